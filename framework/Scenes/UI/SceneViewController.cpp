/*
 * Runs one screen or popup through its life: __Init builds the screen object, __DoCreate hands
 * over the open parameter, resume and pause may alternate, and __DoDestroy takes everything down.
 * Each step sets the stage and then calls the matching hook of the derived class. Opening and
 * closing go through the stack pointer, which is null until __Init, so a constructor can't open
 * other screens. Children share the parent's stack pointer, cache and bundle type but are owned by
 * the parent and are not on the stack themselves.
 */
#include "framework/Scenes/UI/SceneViewController.h"

#include "engine/Objects/RectTransform.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/TypeName.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "framework/Scenes/detail/Teardown.h"

#include <algorithm>
#include <typeindex>

namespace QuenFramework::Scenes::UI {

using Log::QuenLogger;
using Stage = SceneViewController::SceneViewControllerLifeCycle;

SceneViewController::SceneViewController() = default;

SceneViewController::~SceneViewController() {
    // The pause handler captures this. A controller freed without __DoDestroy must still take it
    // off, or a surviving behaviour would call into freed memory.
    if (auto* behaviour = _viewControllerBehaviour.Get()) behaviour->ApplicationPauseChanged().Unsubscribe(_pauseToken);
}

const std::string& SceneViewController::Name() const {
    if (_name.empty()) _name = Core::TypeName(std::type_index(typeid(*this)));
    return _name;
}

SceneViewControllerBehaviour* SceneViewController::ViewControllerBehaviour() const { return _viewControllerBehaviour.Get(); }

void SceneViewController::PushOnStack(const Factory& factory, bool popup, std::any param) {
    if (_controllerStack == nullptr) throw InvalidOperationException("There is no SceneViewControllerStack");
    _controllerStack->Push(factory, popup, std::move(param));
}

bool SceneViewController::StackContains(const std::function<bool(const SceneViewController&)>& match) const {
    return _controllerStack != nullptr && _controllerStack->ContainsWhere(match);
}

void SceneViewController::Close() {
    if (_lifeCycle == Stage::Destroyed || _controllerStack == nullptr) return;
    // Children are not on the stack, so the search climbs to the outermost parent first. For a
    // screen S with child C and grandchild G, G.Close() removes S and with it C and G.
    SceneViewController* member = this;
    while (member->_parentViewController != nullptr) member = member->_parentViewController;
    _controllerStack->Remove(*member);
}

void SceneViewController::AddChild(const Factory& factory, std::any param) {
    auto child = factory();
    SceneViewController& added = *child;
    // The order matters: __Init gives the child its screen object and stack before OnCreate can
    // use them, and the parent link is set by then, so a Close from inside the child finds the
    // right screen.
    added.__Init(_controllerStack, _gameObjectCache, _gameObject.Get(), _uiAssetBundleType);
    added._parentViewController = this;
    _childViewControllers.push_back(std::move(child));
    added.__DoCreate(param, false);
    added.__DoResume();
}

void SceneViewController::SetContentView(std::unique_ptr<SceneView> view) { AddSubview(std::move(view), nullptr); }

void SceneViewController::AddSubview(std::unique_ptr<SceneView> view, TesselEngine::Transform* transformParent) {
    if (_lifeCycle == Stage::Destroyed) throw InvalidOperationException("Cannot call AddSubview method in Destroyed stage");
    if (view == nullptr) throw ArgumentNullException("view");
    TesselEngine::GameObject* object = view->GameObject();
    _subviews.push_back(std::move(view));
    // A view whose object is already gone is still owned and listed, but there is nothing to place
    // or show.
    if (object == nullptr) return;
    TesselEngine::Transform* parent = transformParent;
    if (parent == nullptr && _gameObject) parent = _gameObject->transform();
    object->transform()->SetParent(parent, false);
    // The copy may come from an inactive template, so it is switched on explicitly.
    object->SetActive(true);
}

void SceneViewController::RemoveSubView(SceneView& view) {
    if (_lifeCycle == Stage::Destroyed) throw InvalidOperationException("Cannot call RemoveSubView method in Destroyed stage");
    const auto found = std::find_if(_subviews.begin(), _subviews.end(), [&](const auto& v) { return v.get() == &view; });
    // A view that this controller doesn't own is ignored.
    if (found == _subviews.end()) return;
    // Ownership moves to a local first, because erasing the entry would otherwise free the view
    // before its teardown has run.
    auto removed = std::move(*found);
    _subviews.erase(found);
    if (TesselEngine::GameObject* object = removed->GameObject()) object->transform()->SetParent(nullptr, false);
    removed->__DoDestroy();
    detail::ReleaseLater(std::move(removed));
}

std::shared_ptr<ISceneAssetBundle> SceneViewController::GetAssetBundle(int bundleType) const {
    auto* repository = App::Current().AssetBundleRepository();
    return repository != nullptr ? repository->Get(bundleType) : nullptr;
}

std::shared_ptr<ISceneAssetBundle> SceneViewController::GetUIAssetBundle() const { return GetAssetBundle(_uiAssetBundleType); }

void SceneViewController::OnAndroidBackButtonPressed() {
    if (_controllerStack == nullptr || _controllerStack->Count() <= 1) return;
    _controllerStack->Pop();
}

void SceneViewController::__Init(SceneViewControllerStack* stack, SceneGameObjectCache* gameObjectCache,
                                 TesselEngine::GameObject* parentGameObject, int32_t uiAssetBundleType) {
    // Name() gives the concrete class here because __Init runs on a finished object, not from the
    // constructor.
    TesselEngine::GameObject* screen = TesselEngine::GameObject::Create(Name());
    auto* rect = screen->AddComponent<TesselEngine::RectTransform>();
    if (parentGameObject != nullptr) rect->SetParent(parentGameObject->transform(), false);
    // Anchors at opposite corners with a zero size delta make the screen fill its parent, whatever
    // the parent's size.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalPosition({0, 0, 0});
    rect->SetSizeDelta({0, 0});
    _gameObject = screen;
    auto* behaviour = screen->AddComponent<SceneViewControllerBehaviour>();
    _viewControllerBehaviour = behaviour;
    // The token is kept because both __DoDestroy and the destructor need it to remove this
    // handler.
    _pauseToken = behaviour->ApplicationPauseChanged().Subscribe([this](bool paused) { OnApplicationPauseChanged(paused); });
    _controllerStack = stack;
    _gameObjectCache = gameObjectCache;
    _uiAssetBundleType = uiAssetBundleType;
}

void SceneViewController::__DoCreate(const std::any& param, bool isPopup) {
    _lifeCycle = Stage::Created;
    // The list starts empty at this point, so views have to be added from OnCreate onwards.
    _subviews.clear();
    _isPopup = isPopup;
    QuenLogger::Info("{0}.OnCreate", Name());
    OnCreate(param);
}

void SceneViewController::__DoResume() {
    // Children go first, so they are already resumed when this controller's OnResume runs.
    // __DoPause keeps the same order.
    for (const auto& child : _childViewControllers) child->__DoResume();
    _lifeCycle = Stage::Resumed;
    QuenLogger::Info("{0}.OnResume", Name());
    OnResume();
}

void SceneViewController::__DoPause() {
    for (const auto& child : _childViewControllers) child->__DoPause();
    _lifeCycle = Stage::Paused;
    QuenLogger::Info("{0}.OnPause", Name());
    OnPause();
}

void SceneViewController::__DoDestroy() {
    // Children are torn down while this controller's screen, which holds their objects, still
    // exists.
    for (const auto& child : _childViewControllers) child->__DoDestroy();
    for (auto& child : _childViewControllers) detail::ReleaseLater(std::move(child));
    _childViewControllers.clear();

    // Set before the views go and the hooks run: from here on Close does nothing, and AddSubview
    // and RemoveSubView throw.
    _lifeCycle = Stage::Destroyed;

    SceneViewControllerBehaviour* behaviour = _viewControllerBehaviour.Get();
    if (behaviour != nullptr) behaviour->ApplicationPauseChanged().Unsubscribe(_pauseToken);
    UnRegisterAllEventMessage();
    detail::StopBehaviour(behaviour);

    // All views run their teardown before the first is handed to ReleaseLater, which leaves null
    // entries behind; clear() then drops those.
    for (const auto& view : _subviews) view->__DoDestroy();
    for (auto& view : _subviews) detail::ReleaseLater(std::move(view));
    _subviews.clear();

    if (TesselEngine::GameObject* screen = _gameObject.Get()) {
        screen->transform()->SetParent(nullptr, false);
        TesselEngine::Object::Destroy(screen);
    }
    _gameObject = nullptr;

    QuenLogger::Info("{0}.OnDestroy", Name());
    // Runs last, so an override finds GameObject() and GetContentView() null and must not rely on
    // its widgets.
    OnDestroy();
}

} // namespace QuenFramework::Scenes::UI
