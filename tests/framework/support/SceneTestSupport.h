// Real scenes for the scene-framework tests: a minimal loading scene that starts the target's
// load and records its progress, test scenes with the controller object, the UI canvas and an
// event system, a UI bundle of view templates, the screens of a small test feature, and a fixture
// that loads the module and unloads it again after each test.
#pragma once

#include "tests/framework/support/LoadedModule.h"
#include "support/LogCapture.h"
#include "support/Wait.h"

#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Application.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "framework/App.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/SceneLoadingParamBuilder.h"
#include "framework/Scenes/TargetSceneLoader.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuenTest {

using QuenFramework::Scenes::ExecuteInSceneLoading;
using QuenFramework::Scenes::ISceneAssetBundle;
using QuenFramework::Scenes::SceneBusinessManager;
using QuenFramework::Scenes::SceneController;
using QuenFramework::Scenes::SceneControllerManager;
using QuenFramework::Scenes::UI::SceneView;
using QuenFramework::Scenes::UI::SceneViewController;
using TesselEngine::GameObject;

// A UI bundle: object templates by name, read from template JSON.
class TemplateBundle final : public ISceneAssetBundle {
public:
    void Add(std::string_view json) {
        auto made = TesselEngine::TemplateReader::Parse(json);
        const std::string name = made->name();
        _templates[name] = std::move(made);
    }
    const GameObject* LoadGameObject(const std::string& name) override {
        ++loads;
        const auto found = _templates.find(name);
        return found != _templates.end() ? found->second.get() : nullptr;
    }
    int loads = 0;  // how often the bundle was asked

private:
    std::map<std::string, std::unique_ptr<GameObject>> _templates;
};

// The bundle the test feature's scene sets as its UI bundle.
inline std::shared_ptr<TemplateBundle>& TestBundle() {
    static std::shared_ptr<TemplateBundle> bundle;
    return bundle;
}

// A full-screen panel with an image and the given children.
inline std::string Panel(const std::string& name, const std::string& children = "") {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}],
               "children": [)" +
           children + "]}";
}
// A button of 200 x 100 at a position from the centre of its parent.
inline std::string ButtonAt(const std::string& name, int x, int y) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"}]})";
}

// Screen points (1080 x 1920 pixels, canvas at scale 1) of the test feature's widgets.
inline const TesselEngine::Vector2 ShopButtonPoint{240, 960};
inline const TesselEngine::Vector2 TipButtonPoint{840, 960};
inline const TesselEngine::Vector2 CloseButtonPoint{540, 360};
inline const TesselEngine::Vector2 TipPanelPoint{540, 960};
inline const TesselEngine::Vector2 EmptyAreaPoint{60, 60};

inline std::shared_ptr<TemplateBundle> MakeTestBundle() {
    auto bundle = std::make_shared<TemplateBundle>();
    bundle->Add(Panel("HomeView", ButtonAt("ShopButton", -300, 0) + ", " + ButtonAt("TipButton", 300, 0)));
    bundle->Add(Panel("ShopView", ButtonAt("CloseButton", 0, -600)));
    bundle->Add(Panel("TipView", R"({"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}]})"));
    return bundle;
}

// --- The test feature: business managers, views and screens --------------------------------

class LandManager final : public SceneBusinessManager {};
class ShopManager final : public SceneBusinessManager {};

class TestView final : public SceneView {
public:
    explicit TestView(const TesselEngine::GameObject* prefab) : SceneView(prefab) {}
};

// Clicking the named button of the content view runs action.
inline void OnClick(SceneView& view, const std::string& button, std::function<void()> action) {
    auto* found = view.GetComponentInChild<TesselEngine::Button>(button);
    ASSERT_NE(found, nullptr) << button;
    found->onClick().AddListener(std::move(action));
}

class ShopTabViewController final : public SceneViewController {};

class ShopViewController final : public SceneViewController {
protected:
    void OnCreate(const std::any&) override {
        auto view = std::make_unique<TestView>(GameObjectCache()->GetUIPrefab("ShopView"));
        OnClick(*view, "CloseButton", [this] { Close(); });
        SetContentView(std::move(view));
        AddChildViewController<ShopTabViewController>();
    }
};

class TipViewController final : public SceneViewController {
protected:
    void OnCreate(const std::any&) override {
        auto view = std::make_unique<TestView>(GameObjectCache()->GetUIPrefab("TipView"));
        view->AddTouchEmptyCloseListener([this] { Close(); });
        SetContentView(std::move(view));
    }
};

class HomeViewController final : public SceneViewController {
public:
    static void OnSceneLoading(SceneController& controller) {
        for (const char* name : {"HomeView", "ShopView", "TipView"}) controller.GameObjectCache().TryAddUIPrefab(name);
    }
    static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any&) override {
        auto view = std::make_unique<TestView>(GameObjectCache()->GetUIPrefab("HomeView"));
        OnClick(*view, "ShopButton", [this] { Open<ShopViewController>(); });
        OnClick(*view, "TipButton", [this] { Popup<TipViewController>(); });
        SetContentView(std::move(view));
    }
};

class PlainViewController final : public SceneViewController {};

// The test feature's scene: two managers, three screen types (one registered twice), the home
// screen as root. What it was given and asked is recorded for the tests.
class TestSceneController final : public SceneController {
public:
    static inline std::vector<std::any> preLoadParams;

    std::string SceneName() const override { return "TestScene"; }
    std::optional<QuenFramework::Scenes::SceneLoadingParam> LoadingParams() const override {
        return QuenFramework::Scenes::SceneLoadingParamBuilder::Farm();
    }

protected:
    void OnPreSceneLoad(const std::any& param) override {
        preLoadParams.push_back(param);
        RegisterManager<LandManager>();
        RegisterManager<ShopManager>();
        RegisterViewController<HomeViewController>();
        RegisterViewController<ShopViewController>();
        RegisterViewController<TipViewController>();
        RegisterViewController<HomeViewController>();
    }
    void OnSceneLoading() override {
        SetUIAssetBundle(7);
        GameObjectCache().SetUIAssetBundle(TestBundle());
    }
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) override { SetRoot<HomeViewController>(); }
};

class OtherSceneController final : public SceneController {
public:
    std::string SceneName() const override { return "OtherScene"; }

protected:
    void OnPreSceneLoad(const std::any&) override { RegisterViewController<PlainViewController>(); }
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) override { SetRoot<PlainViewController>(); }
};

class ScriptedSceneController;

// What a scripted controller's scene is and what its steps do.
struct SceneScript {
    std::string sceneName = "TestScene";
    std::function<void(ScriptedSceneController&)> preLoad, loading, loaded, preUnload, unloaded;
};

// A controller whose scene and steps each test chooses.
class ScriptedSceneController final : public SceneController {
public:
    using Script = SceneScript;
    static inline Script script;

    std::string SceneName() const override { return script.sceneName; }

    // The protected steps, for the scripts.
    template <typename T>
    void Register() {
        RegisterManager<T>();
    }

protected:
    void OnPreSceneLoad(const std::any&) override { Run(script.preLoad); }
    void OnSceneLoading() override { Run(script.loading); }
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) override { Run(script.loaded); }
    void OnPreSceneUnload() override { Run(script.preUnload); }
    void OnSceneUnloaded() override { Run(script.unloaded); }

private:
    void Run(const std::function<void(ScriptedSceneController&)>& step) {
        if (step) step(*this);
    }
};

// --- Scenes ------------------------------------------------------------------------------------

// What the loading screens saw: the looks they were given and the progress they showed.
struct LoadingRecord {
    std::vector<std::string> presetUIPaths;
    std::vector<float> progress;  // the engine's progress / 0.9, clamped to 0..1, once per frame
};
inline LoadingRecord& Loading() {
    static LoadingRecord record;
    return record;
}

// The loading scene's screen: reads the pending target's look and starts its load.
class TestLoadingScreen final : public TesselEngine::Behaviour {
protected:
    void Start() override {
        const auto look = SceneControllerManager::LoadingParam();
        Loading().presetUIPaths.push_back(look ? look->PresetUIPath : "");
        _loader = gameObject()->AddComponent<QuenFramework::Scenes::TargetSceneLoader>();
    }
    void Update() override {
        if (!_loader) return;
        Loading().progress.push_back(std::clamp(_loader->LoadingProgress() / 0.9f, 0.0f, 1.0f));
    }

private:
    TesselEngine::Ref<QuenFramework::Scenes::TargetSceneLoader> _loader;
};

// A feature scene's objects: "__Controller" with its SceneBehaviour(s), "__UICanvas" (skipped
// or doubled as asked) and an event system.
inline void BuildFeatureScene(int sceneBehaviours = 1, bool controller = true, bool canvas = true) {
    if (controller) {
        GameObject* go = GameObject::Create("__Controller");
        for (int i = 0; i < sceneBehaviours; ++i) go->AddComponent<QuenFramework::Scenes::SceneBehaviour>();
    }
    if (canvas) {
        GameObject* go = GameObject::Create("__UICanvas");
        go->AddComponent<TesselEngine::RectTransform>();
        go->AddComponent<TesselEngine::Canvas>();
        go->AddComponent<TesselEngine::CanvasScaler>();
    }
    GameObject::Create("EventSystem")->AddComponent<TesselEngine::EventSystem>();
}

inline void RegisterTestScenes() {
    using TesselEngine::SceneManager;
    SceneManager::Register("LoadingScene", 0, [](TesselEngine::Scene) { GameObject::Create("LoadingScreen")->AddComponent<TestLoadingScreen>(); });
    SceneManager::Register("TestScene", 1, [](TesselEngine::Scene) { BuildFeatureScene(); });
    SceneManager::Register("OtherScene", 2, [](TesselEngine::Scene) { BuildFeatureScene(); });
    SceneManager::Register("NoControllerScene", 3, [](TesselEngine::Scene) { BuildFeatureScene(1, false, true); });
    SceneManager::Register("NoCanvasScene", 4, [](TesselEngine::Scene) { BuildFeatureScene(1, true, false); });
    SceneManager::Register("NoBehaviourScene", 5, [](TesselEngine::Scene) { BuildFeatureScene(0); });
    SceneManager::Register("TwoBehavioursScene", 6, [](TesselEngine::Scene) { BuildFeatureScene(2); });
    SceneManager::Register("SplashScene", 7, [](TesselEngine::Scene) { BuildFeatureScene(); });
}

// The module loaded into a fresh engine with the test scenes; after the test the module is
// unloaded the way the host leaves it, so the next test starts without a scene controller.
class SceneFrameworkTest : public LoadedModuleTest {
protected:
    void SetUp() override {
        LoadedModuleTest::SetUp();
        Prepare();
    }
    void TearDown() override {
        UnloadModule();
        TestBundle().reset();
        LoadedModuleTest::TearDown();
    }

    // For tests that swap the engine for one with other launch settings.
    void Prepare() {
        RegisterTestScenes();
        TestBundle() = MakeTestBundle();
        Loading() = {};
        TestSceneController::preLoadParams.clear();
        ScriptedSceneController::script = {};
        TesselEngine::InputScript::Clear();
    }
    void UnloadModule() {
        using State = QuenFramework::App::AppState;
        auto& app = QuenFramework::App::Current();
        if (app.State() == State::Unloaded || app.State() == State::None) return;
        app.Unload();
        engine->Step();
    }

    // Switches to T and runs frames until its scene is loaded and the loading scene gone.
    template <typename T>
    void SwitchTo(std::any param = {}) {
        QuenFramework::App::Current().Load<T>(std::move(param));
        engine->Step();  // the loading scene comes in at the end of this frame
        RunUntil([] { return SceneControllerManager::Get<T>() != nullptr && TesselEngine::SceneManager::sceneCount() == 1 &&
                             !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded() &&
                             TesselEngine::SceneManager::GetActiveScene().name() != "LoadingScene"; });
    }
    void RunUntil(const std::function<bool()>& done) { ASSERT_TRUE(QuenTest::StepUntil(*engine, done)) << "not reached"; }
    void Tap(TesselEngine::Vector2 point) {
        TesselEngine::InputScript::Tap(point);
        engine->RunFrames(2);
    }
    void HoldBackKey(int frames) {
        TesselEngine::InputScript::PressKey(TesselEngine::KeyCode::Escape);
        engine->RunFrames(frames);
        TesselEngine::InputScript::ReleaseKey(TesselEngine::KeyCode::Escape);
        engine->RunFrames(1);
    }
};

// The life-cycle lines among what was logged: switches, controller and manager steps, scene
// notifications, scene-loading hooks and view-controller steps.
inline std::vector<std::string> LifeCycleLines(const LogCapture& log) {
    static const char* const suffixes[] = {".OnCreate", ".OnResume", ".OnPause", ".OnDestroy", ".OnSceneLoading"};
    std::vector<std::string> lines;
    for (const auto& line : log.Messages()) {
        const bool step = line.starts_with("Load<") || line.starts_with("=== ") || line.starts_with("====== ") || line.starts_with("Start Load ") ||
                          std::any_of(std::begin(suffixes), std::end(suffixes), [&](const char* s) { return line.ends_with(s); });
        if (step) lines.push_back(line);
    }
    return lines;
}

inline int Count(const LogCapture& log, const std::string& message) {
    const auto messages = log.Messages();
    return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

} // namespace QuenTest
