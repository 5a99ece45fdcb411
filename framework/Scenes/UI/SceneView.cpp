/*
 * Makes a live copy of a UI template and wraps it for the view's code. Both constructors end in
 * Mount, which remembers the object and adds its LifeCycleBehaviour. Child lookup, visibility and
 * click handling go through these two references, and do nothing or answer null or false when a
 * reference gives null. Teardown is the job of __DoDestroy, which the owning controller has to
 * call before it lets go of the view.
 */
#include "framework/Scenes/UI/SceneView.h"

#include "engine/Resources/Resources.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/TypeName.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/detail/Teardown.h"

#include <typeindex>

namespace QuenFramework::Scenes::UI {



namespace {

// Depth first; a direct match ends the search of this level, a subtree is searched before the
// next sibling.
TesselEngine::GameObject* FindChild(const TesselEngine::GameObject& parent, const std::string& name) {
    // If the children are Panel and Close, in that order, and Panel holds a Close of its own, a
    // search for Close returns the one inside Panel. Reordering siblings in a template can
    // therefore change the result for a name used twice.
    for (const auto& child : parent.children()) {
        if (child->name() == name) return child.get();
        if (TesselEngine::GameObject* found = FindChild(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

SceneView::SceneView(const TesselEngine::GameObject* prefab) {
    if (prefab == nullptr) throw ArgumentException("The Object you want to instantiate is null.");
    TesselEngine::GameObject* copy = TesselEngine::Object::Instantiate(*prefab);
    copy->SetName(prefab->name());
    Mount(copy);
}

SceneView::SceneView(const std::string& name) {
    const auto resource = TesselEngine::Resources::Load("UI/" + name);
    if (resource == nullptr) throw ArgumentNullException("prefab is not a real prefab name");
    Mount(TesselEngine::TemplateReader::Instantiate(resource->Text()));
}

SceneView::~SceneView() = default;

void SceneView::Mount(TesselEngine::GameObject* copy) {
    _gameObject = copy;
    _viewBehaviour = copy->AddComponent<LifeCycleBehaviour>();
}

const std::string& SceneView::Name() const {
    // The first answer is kept. While this base class's constructor runs, typeid still yields
    // SceneView, so a call from there would fix that name for good.
    if (_name.empty()) _name = Core::TypeName(std::type_index(typeid(*this)));
    return _name;
}

LifeCycleBehaviour* SceneView::ViewBehaviour() const { return _viewBehaviour.Get(); }

bool SceneView::Visibility() const {
    const TesselEngine::GameObject* go = _gameObject.Get();
    return go != nullptr && go->activeSelf();
}

void SceneView::SetVisibility(bool visible) {
    if (TesselEngine::GameObject* go = _gameObject.Get()) go->SetActive(visible);
}

TesselEngine::GameObject* SceneView::GetChild(const std::string& name) const { return GetChild(_gameObject.Get(), name); }

TesselEngine::GameObject* SceneView::GetChild(const TesselEngine::GameObject* parent, const std::string& childName) {
    if (parent == nullptr) return nullptr;
    return FindChild(*parent, childName);
}

void SceneView::AddTouchEmptyCloseListener(std::function<void()> action) {
    if (LifeCycleBehaviour* behaviour = _viewBehaviour.Get()) behaviour->AddTouchEmptyCloseListener(std::move(action));
}

std::shared_ptr<ISceneAssetBundle> SceneView::GetAssetBundle(int bundleType) const {
    auto* repository = App::Current().AssetBundleRepository();
    return repository != nullptr ? repository->Get(bundleType) : nullptr;
}

void SceneView::__DoDestroy() {
    // The behaviour is stopped before its object is destroyed, so its coroutines end first.
    // OnDestroy comes last, when destruction of the object has already been requested.
    detail::StopBehaviour(_viewBehaviour.Get());
    if (TesselEngine::GameObject* go = _gameObject.Get()) TesselEngine::Object::Destroy(go);
    OnDestroy();
}

} // namespace QuenFramework::Scenes::UI
