/*
 * Takes one scene from pre-load to unload: each step sets _lifeCycle and then calls the scene's
 * own override for that stage. The stage is set first, so the checks on registering, setting the
 * root and getting managers already see the new one. Loading runs the hooks of the registered
 * types, loaded binds the __Controller and __UICanvas objects and starts the managers, and the two
 * unload steps take down screens, subscriptions, managers and bundles in turn. The steps do not
 * check their own order, so the caller has to keep it.
 */
#include "framework/Scenes/SceneController.h"

#include "engine/Objects/RectTransform.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Screen.h"
#include "framework/App.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "framework/Scenes/detail/Teardown.h"
#include "framework/Utils/DeviceUtils.h"

namespace QuenFramework::Scenes {

using Log::QuenLogger;
using Stage = SceneController::SceneControllerLifeCycle;


SceneController::SceneController() = default;

// The back-button handler captures this, so it must be gone before the controller is. This covers
// a controller that is destroyed without a pre-unload.
SceneController::~SceneController() {
    if (auto* behaviour = _sceneBehaviour.Get()) behaviour->BackButtonPressed().Unsubscribe(_backButtonToken);
}

Scenes::SceneBehaviour* SceneController::SceneBehaviour() const { return _sceneBehaviour.Get(); }

// Created (0) and PreLoad (1) pass; from Loading (2) on it throws, because __DoSceneLoading walks
// the type list and a hook that added to it could invalidate that loop. It runs before the
// duplicate check, so a late call throws even for a type already known.
void SceneController::CheckRegisterViewController(const RegisteredViewController& type) const {
    if (_lifeCycle > Stage::PreLoad) throw InvalidOperationException("Please call RegisterController method in the Created or PreLoad stage");
    if (type.hooks.size() > 1) {
        throw Exception("SceneViewController has and should have only one static method using [ExecuteInSceneLoading] Attribute");
    }
}

void SceneController::SetRootViewController(std::type_index type, const std::string& name, const UI::SceneViewController::Factory& factory,
                                            std::any param) {
    if (_lifeCycle != Stage::Loaded) throw InvalidOperationException("Please call SetRootViewController method in the Loaded stage");
    // The root must be a registered type, since only registered types had their loading hooks run
    // before this stage.
    const bool known = std::any_of(_regViewControllerTypes.begin(), _regViewControllerTypes.end(),
                                   [&](const RegisteredViewController& r) { return r.type == type; });
    if (!known) throw InvalidOperationException(name + " is not registered");
    _sceneViewControllerStack->Push(factory, false, std::move(param));
}

void SceneController::LoadAssetBundle(int bundleType) {
    if (auto* repository = App::Current().AssetBundleRepository()) repository->Load(bundleType);
}

std::shared_ptr<ISceneAssetBundle> SceneController::GetAssetBundle(int bundleType) const {
    auto* repository = App::Current().AssetBundleRepository();
    return repository != nullptr ? repository->Get(bundleType) : nullptr;
}

std::shared_ptr<ISceneAssetBundle> SceneController::GetUIAssetBundle() const {
    // Zero marks "none set", so a bundle type numbered 0 cannot serve as the UI bundle.
    if (_uiAssetBundleType == 0) throw InvalidOperationException("Please call SetUIAssetBundle in the OnSceneLoading of SceneController first");
    return GetAssetBundle(_uiAssetBundleType);
}

void SceneController::__DoPreSceneLoad(const std::any& param) {
    _lifeCycle = Stage::PreLoad;
    OnPreSceneLoad(param);
}

void SceneController::__DoSceneLoading() {
    _lifeCycle = Stage::Loading;
    // The scene's override comes before the hooks, so what it prepares, such as the UI bundle
    // type, is in place when they run with this controller.
    OnSceneLoading();
    for (const auto& type : _regViewControllerTypes) {
        for (const auto& hook : type.hooks) {
            QuenLogger::Info("{0}.{1}", type.name, hook.method);
            hook.hook(*this);
        }
    }
}

void SceneController::__DoSceneLoaded(const std::vector<TesselEngine::GameObject*>& rootGameObjects) {
    _lifeCycle = Stage::Loaded;
    TesselEngine::GameObject* controller = nullptr;
    TesselEngine::GameObject* canvas = nullptr;
    // Only root objects count: a nested object with either name is not seen, and of two roots with
    // the same name the later one is taken.
    for (TesselEngine::GameObject* root : rootGameObjects) {
        if (root->name() == "__Controller") controller = root;
        if (root->name() == "__UICanvas") canvas = root;
    }
    if (controller == nullptr) throw Exception("No GameObject named __Controller was found in the current scene");
    if (canvas == nullptr) throw Exception("No GameObject named __UICanvas was found in the current scene");
    _gameObject = controller;
    _uiCanvasGameObject = canvas;

    const auto behaviours = controller->GetComponents<Scenes::SceneBehaviour>();
    if (behaviours.empty()) throw InvalidOperationException("__Controller does not mount the SceneBehaviour script component");
    if (behaviours.size() > 1) throw InvalidOperationException("__Controller can only mount one SceneBehaviour script component");
    _sceneBehaviour = behaviours.front();
    _backButtonToken = behaviours.front()->BackButtonPressed().Subscribe([this] { __OnAndroidBackButtonPressed(); });

    // The stack is handed the UI bundle type as it stands now, so SetUIAssetBundle has to be
    // called earlier, for example in OnSceneLoading. The stack exists before the managers start,
    // and they start before OnSceneLoaded, where SetRoot pushes the first screen; that screen can
    // therefore count on started managers.
    _sceneViewControllerStack = std::make_unique<UI::SceneViewControllerStack>(canvas, &_gameObjectCache, _uiAssetBundleType);
    const std::string sceneName = SceneName();
    _businessManager.ForEach([&](SceneBusinessManager& manager) {
        QuenLogger::Info("====== {0} {1}.OnStart", sceneName, manager.Name());
        manager.OnStart();
    });
    UpdateIPadResolution();
    OnSceneLoaded(rootGameObjects);
}

void SceneController::UpdateIPadResolution() {
    if (!Utils::DeviceUtils::IsIpad()) return;
    TesselEngine::GameObject* canvas = TesselEngine::GameObject::Find("__UICanvas");
    if (canvas == nullptr) return;
    // The UI kit's orientation adapter, when the canvas carries one, takes its tablet
    // configurations here once the UI kit is part of the module.
    if (auto* scaler = canvas->GetComponent<TesselEngine::CanvasScaler>()) scaler->SetReferenceResolution({1620, 2160});
    if (auto* rect = dynamic_cast<TesselEngine::RectTransform*>(canvas->transform())) {
        // The width stays 1620 and the height follows the screen's shape: 1536 x 2048 gives 1620 /
        // 1536 * 2048 = 2160, and 2048 x 1536 gives 1215. The casts to float matter, as 1620 /
        // 2048 in whole numbers would be 0.
        const auto width = static_cast<float>(TesselEngine::Screen::width());
        const auto height = static_cast<float>(TesselEngine::Screen::height());
        rect->SetSizeDelta({1620, 1620 / width * height});
    }
}

// Screens go first, while the managers still run and Get still hands them out. Back presses and
// event messages are cut off next, then the managers stop, and the scene's own override comes
// last. The stack is null for a controller that never reached __DoSceneLoaded.
void SceneController::__DoPreSceneUnload() {
    _lifeCycle = Stage::PreUnload;
    if (_sceneViewControllerStack) _sceneViewControllerStack->Destroy();
    if (auto* behaviour = _sceneBehaviour.Get()) behaviour->BackButtonPressed().Unsubscribe(_backButtonToken);
    UnRegisterAllEventMessage();
    const std::string sceneName = SceneName();
    _businessManager.ForEach([&](SceneBusinessManager& manager) {
        QuenLogger::Info("====== {0} {1}.OnStop", sceneName, manager.Name());
        manager.OnStop();
    });
    detail::StopBehaviour(_sceneBehaviour.Get());
    OnPreSceneUnload();
}

// Get throws from this stage on, although the managers live until the Clear below; OnSceneUnloaded
// must not ask for them.
void SceneController::__DoSceneUnloaded() {
    _lifeCycle = Stage::Unloaded;
    OnSceneUnloaded();
    _gameObjectCache.Clear();
    const std::string sceneName = SceneName();
    _businessManager.ForEach([&](SceneBusinessManager& manager) {
        QuenLogger::Info("====== {0} {1}.OnDestroy", sceneName, manager.Name());
        manager.OnDestroy();
    });
    _businessManager.Clear();
    // What the managers held until their OnDestroy is unreferenced only now.
    TesselEngine::Resources::UnloadUnusedAssets();
    // Comes last, so the managers' OnDestroy runs before the scene's bundles are let go.
    if (auto* repository = App::Current().AssetBundleRepository()) repository->UnloadLoadedAssetBundles();
}

void SceneController::__OnAndroidBackButtonPressed() {
    // The stack is missing before the scene has loaded and empty until a root is set; a press in
    // either state is logged and dropped, and Peek is reached only with a screen on top.
    if (!_sceneViewControllerStack || _sceneViewControllerStack->IsEmpty()) {
        QuenLogger::Info("__OnAndroidBackButtonPressed Stack is empty");
        return;
    }
    _sceneViewControllerStack->Peek().OnAndroidBackButtonPressed();
}

UI::SceneViewController* SceneController::TopViewController() const {
    return _sceneViewControllerStack && !_sceneViewControllerStack->IsEmpty() ? &_sceneViewControllerStack->Peek() : nullptr;
}

} // namespace QuenFramework::Scenes
