// Scene controllers on real scenes: switching through the loading scene, every life-cycle step
// of controllers, business managers and view controllers in its order, screens opened and
// closed by clicks, the back key, the stage contracts, start-up's scene steps and the unload.
#include "tests/framework/support/SceneTestSupport.h"

#include "engine/Debug/Console.h"
#include "framework/Core/Exceptions.h"
#include "framework/Main.h"
#include "framework/Utils/SceneMapUtils.h"

#include <future>
#include <thread>

using namespace QuenTest;
using QuenFramework::App;
using QuenFramework::Main;
using QuenFramework::Scenes::SceneLoadingParamBuilder;
using TesselEngine::SceneManager;
using Lines = std::vector<std::string>;

namespace {

using SceneControllerTest = SceneFrameworkTest;

// The lines a switch to the test feature's scene logs once the loading scene runs.
const Lines TestSceneLoads = {
    "=== OnSceneLoaded, name=LoadingScene",
    "=== TestSceneController.OnPreSceneLoad",
    "====== Register LandManager and onCreate",
    "====== Register ShopManager and onCreate",
    "Start Load TestScene",
    "HomeViewController.OnSceneLoading",
    "=== OnSceneLoaded, name=TestScene",
    "=== TestSceneController.OnSceneLoaded",
    "====== TestScene LandManager.OnStart",
    "====== TestScene ShopManager.OnStart",
    "HomeViewController.OnCreate",
    "HomeViewController.OnResume",
    "=== OnSceneUnloaded, name=LoadingScene",
};

// Joins the parts in the order given, copying their lines, so an expectation can put its own lines
// in front of a shared list. The first step below joins one Load line with the thirteen of
// TestSceneLoads and so expects fourteen.
Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

// The whole life of a scene: loaded through the loading scene, screens opened and closed by
// clicks and the back key, left for another scene, and the module unloaded.
TEST_F(SceneControllerTest, EveryLifeCycleStepRunsInOrderFromLoadToUnload) {
    struct Step {
        const char* name;
        std::function<void()> act;
        Lines lines;
    };
    // The tab controller is expected to resume twice, once right after its own creation and again
    // just before the shop resumes. Home is paused before anything of the shop is created.
    const Lines openShop = {"HomeViewController.OnPause", "ShopViewController.OnCreate", "ShopTabViewController.OnCreate",
                            "ShopTabViewController.OnResume", "ShopTabViewController.OnResume", "ShopViewController.OnResume"};
    // Closing mirrors opening from the inside out: the tab is paused and destroyed ahead of the
    // shop in both passes. Home resumes last and without an OnCreate, because it was only paused
    // while the shop covered it.
    const Lines closeShop = {"ShopTabViewController.OnPause", "ShopViewController.OnPause", "ShopTabViewController.OnDestroy",
                             "ShopViewController.OnDestroy", "HomeViewController.OnResume"};
    // The steps share one running module, and each starts from the screen the one before left, so
    // moving or removing a step changes what later ones log. An empty list demands silence. The
    // shop is reopened before the switch so that leaving a scene with two screens is covered: Home
    // then gets OnDestroy without OnPause, being paused already. Managers get OnStop before the
    // scene unloads and OnDestroy after it.
    const Step steps[] = {
        {"switch to the test scene", [&] { SwitchTo<TestSceneController>(std::string("from host")); },
         Concat({{"Load<TestSceneController>"}, TestSceneLoads})},
        {"click the shop button", [&] { Tap(ShopButtonPoint); }, openShop},
        {"click the shop's close button", [&] { Tap(CloseButtonPoint); }, closeShop},
        {"click the tip button: a popup", [&] { Tap(TipButtonPoint); },
         {"HomeViewController.OnPause", "TipViewController.OnCreate", "TipViewController.OnResume"}},
        {"a click on the popup's panel keeps it", [&] { Tap(TipPanelPoint); }, {}},
        {"a click on the popup's empty area closes it", [&] { Tap(EmptyAreaPoint); },
         {"TipViewController.OnPause", "TipViewController.OnDestroy", "HomeViewController.OnResume"}},
        {"open the shop again", [&] { Tap(ShopButtonPoint); }, openShop},
        {"the back key held for four frames closes one screen", [&] { HoldBackKey(4); }, closeShop},
        {"the back key on the root screen keeps it", [&] { HoldBackKey(2); }, {}},
        {"open the shop for the switch", [&] { Tap(ShopButtonPoint); }, openShop},
        {"switch to another scene", [&] { SwitchTo<OtherSceneController>(); },
         {"Load<OtherSceneController>", "=== TestSceneController.OnPreSceneUnload", "ShopTabViewController.OnPause",
          "ShopViewController.OnPause", "ShopTabViewController.OnDestroy", "ShopViewController.OnDestroy", "HomeViewController.OnDestroy",
          "====== TestScene LandManager.OnStop", "====== TestScene ShopManager.OnStop", "=== OnSceneUnloaded, name=TestScene",
          "=== TestSceneController.OnSceneUnloaded", "====== TestScene LandManager.OnDestroy", "====== TestScene ShopManager.OnDestroy",
          "=== OnSceneLoaded, name=LoadingScene", "=== OtherSceneController.OnPreSceneLoad", "Start Load OtherScene",
          "=== OnSceneLoaded, name=OtherScene", "=== OtherSceneController.OnSceneLoaded", "PlainViewController.OnCreate",
          "PlainViewController.OnResume", "=== OnSceneUnloaded, name=LoadingScene"}},
        {"unload the module", [&] { UnloadModule(); },
         {"=== OtherSceneController.OnPreSceneUnload", "PlainViewController.OnPause", "PlainViewController.OnDestroy",
          "=== OnSceneUnloaded, name=OtherScene", "=== OtherSceneController.OnSceneUnloaded", "=== OnSceneUnloaded, name=DontDestroyOnLoad"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A new capture for each step keeps the lines of earlier steps out of the comparison,
        // which is on the whole list: an extra, missing or swapped line fails the step.
        LogCapture log;
        step.act();
        EXPECT_EQ(LifeCycleLines(log), step.lines);
    }
    EXPECT_EQ(App::Current().State(), App::AppState::Unloaded);
    EXPECT_EQ(SceneControllerManager::Get<SceneController>(), nullptr);
    // Exactly one entry means the controller was pre-loaded once over the whole run. The size is
    // asserted because the next line reads element 0. That read needs the exact stored type, which
    // is why the first step passes a std::string and not a plain literal.
    ASSERT_EQ(TestSceneController::preLoadParams.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(TestSceneController::preLoadParams[0]), "from host");
}

TEST_F(SceneControllerTest, TheLoadingSceneSeesTheTargetsLookAndShowsItsProgress) {
    // Load is called directly and no frame runs before the next two checks, so they see the switch
    // while it is still pending: the look of the target scene and its parameter are already in
    // place for the loading scene to read.
    App::Current().Load<TestSceneController>(42);
    EXPECT_EQ(SceneControllerManager::LoadingParam()->PresetUIPath, SceneLoadingParamBuilder::Farm().PresetUIPath);
    EXPECT_EQ(std::any_cast<int>(SceneControllerManager::TargetSceneParam()), 42);
    // Once the target scene is in, the parameter must have been handed over, so the checks at the
    // end of this test expect both pending values to be empty.
    RunUntil([] { return SceneManager::GetSceneByName("TestScene").isLoaded(); });

    EXPECT_EQ(Loading().presetUIPaths, Lines{"UI/Splash/Prefab/FarmLoadingUI"});
    const auto& progress = Loading().progress;
    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    // Sorted allows equal neighbours, so a frame without progress is fine, but a value lower than
    // the one before it fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f) << "0.9 of the engine reads as done";
    // Without a value strictly between 0 and 1, a list that jumps from 0 straight to 1 would
    // satisfy the two checks above.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; })) << "it climbs";
    EXPECT_FALSE(SceneControllerManager::TargetSceneParam().has_value()) << "handed to the controller, then dropped";
    EXPECT_FALSE(SceneControllerManager::LoadingParam().has_value()) << "no switch pending";
}

TEST_F(SceneControllerTest, SwitchingOffTheMainThreadIsRefused) {
    SwitchTo<TestSceneController>();
    LogCapture log;
    // The launch::async policy matters: a deferred task would run inside get() on this same
    // thread, and the refusal being tested would not be provoked. The lambda turns the outcome
    // into a string, so a call that is accepted shows up as "no error" in the comparison below.
    auto refused = std::async(std::launch::async, [] {
        try {
            App::Current().Load<OtherSceneController>();
        } catch (const QuenFramework::InvalidOperationException& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    });
    ASSERT_EQ(refused.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(refused.get(), "MUST be called from MainThread");
    // A switch takes effect over later frames, so a few are run to give a request that was wrongly
    // accepted the chance to log something.
    engine->RunFrames(3);
    EXPECT_EQ(LifeCycleLines(log), Lines{}) << "nothing was pre-unloaded or loaded";
    EXPECT_NE(SceneControllerManager::Get<TestSceneController>(), nullptr);
}

// The second Load arrives between the arrival of the loading scene and the start of its target.
// The log must then open with that second Load, hold no OnPreSceneUnload line of any controller,
// and show no pre-load of the first target.
TEST_F(SceneControllerTest, ASwitchDuringTheLoadingSceneSkipsThePreUnload) {
    App::Current().Load<TestSceneController>();
    engine->Step();  // the loading scene is in, its target not yet started
    ASSERT_TRUE(SceneManager::GetSceneByName("LoadingScene").isLoaded());
    LogCapture log;
    SwitchTo<OtherSceneController>();
    const Lines lines = LifeCycleLines(log);
    // Asserted because front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Load<OtherSceneController>");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with(".OnPreSceneUnload"); }), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "=== TestSceneController.OnPreSceneLoad"), 0) << "the first target was replaced";
}

TEST_F(SceneControllerTest, TheBackKeyActsOncePerPressAndNeverEmptiesTheStack) {
    struct Case {
        const char* name;
        int frames;
    };
    SwitchTo<TestSceneController>();
    // Both rows expect the same counts although the key is held for one frame in the first and for
    // five in the second, which ties the reaction to the press and not to the frames it lasts.
    for (const Case c : {Case{"one frame", 1}, Case{"held for five frames", 5}}) {
        SCOPED_TRACE(c.name);
        // Each pass starts on the root screen, because the pass before closed its shop again. The
        // first press closes the shop.
        Tap(ShopButtonPoint);
        LogCapture log;
        HoldBackKey(c.frames);
        EXPECT_EQ(Count(log, "OnAndroidBackButtonPressed"), 1);
        EXPECT_EQ(Count(log, "ShopViewController.OnDestroy"), 1);
        // The second press finds only the root screen. It must still be handled, which the count
        // of one shows, but without any controller being paused or destroyed.
        LogCapture root;
        HoldBackKey(c.frames);
        EXPECT_EQ(Count(root, "OnAndroidBackButtonPressed"), 1);
        EXPECT_EQ(LifeCycleLines(root), Lines{}) << "the root screen stays";
    }
}

TEST_F(SceneControllerTest, TheBackKeyWithoutAScreenOnlyLogs) {
    // The script names a scene and sets no root screen, so the key is pressed while the controller
    // stack is empty. The name has to be set before the switch, which uses it to choose the scene.
    ScriptedSceneController::script.sceneName = "TestScene";
    SwitchTo<ScriptedSceneController>();
    LogCapture log;
    HoldBackKey(1);
    EXPECT_TRUE(log.Contains("__OnAndroidBackButtonPressed Stack is empty"));
}

TEST_F(SceneControllerTest, PauseReachesTheSceneAndItsScreens) {
    SwitchTo<TestSceneController>();
    bool sceneHeard = false;
    SceneControllerManager::Get<TestSceneController>()->SceneBehaviour()->ApplicationPauseChanged().Subscribe([&](bool p) { sceneHeard = p; });
    LogCapture log;
    // No frame is run after either call, so the checks below hold only if the reports reach the
    // log and the subscriber during the calls themselves.
    TesselEngine::Application::SimulateApplicationPause(true);
    TesselEngine::Application::SimulateApplicationPause(false);
    EXPECT_TRUE(log.Contains("OnApplicationPause, pauseStatus=True"));
    EXPECT_TRUE(log.Contains("OnApplicationPause, pauseStatus=False"));
    EXPECT_FALSE(sceneHeard) << "the last report was the return";
}

// Contract violations at each stage, with their texts.
TEST_F(SceneControllerTest, StageContractsRaiseTheirTexts) {
    using Script = ScriptedSceneController::Script;
    using C = ScriptedSceneController;
    // A row pairs a call with the stage it is made in: place puts the probe into one hook of the
    // script, probe makes the call, and error is the text expected from it.
    struct Case {
        const char* name;
        std::function<void(Script&, std::function<void(C&)>)> place;  // where in the life the probe runs
        std::function<void(C&)> probe;
        std::string error;
    };
    // Each of these helpers fills one hook of the script, so the stage is chosen by naming the
    // helper in the row.
    auto atPreLoad = [](Script& s, std::function<void(C&)> p) { s.preLoad = std::move(p); };
    auto atLoading = [](Script& s, std::function<void(C&)> p) { s.loading = std::move(p); };
    auto atLoaded = [](Script& s, std::function<void(C&)> p) { s.loaded = std::move(p); };
    // The first four rows make a call at the wrong stage. In the last three the stage is right but
    // something that had to happen earlier did not: a registration, or setting the UI bundle. A
    // missing manager and a missing screen give different texts.
    const Case cases[] = {
        {"manager registered while loading", atLoading, [](C& c) { c.Register<LandManager>(); },
         "Please register the Manager in the Created or PreLoad stage"},
        {"manager fetched in pre-load", atPreLoad, [](C& c) { (void)c.Get<LandManager>(); }, "Please get the Manager in the Loaded or PreUnload stage"},
        {"screen registered while loading", atLoading, [](C& c) { c.RegisterViewController<PlainViewController>(); },
         "Please call RegisterController method in the Created or PreLoad stage"},
        {"root set in pre-load", atPreLoad, [](C& c) { c.SetRoot<PlainViewController>(); }, "Please call SetRootViewController method in the Loaded stage"},
        {"root not registered", atLoaded, [](C& c) { c.SetRoot<PlainViewController>(); }, "PlainViewController is not registered"},
        {"UI bundle not set", atLoaded, [](C& c) { (void)c.GetUIAssetBundle(); },
         "Please call SetUIAssetBundle in the OnSceneLoading of SceneController first"},
        {"manager never registered", atLoaded, [](C& c) { (void)c.Get<ShopManager>(); }, "The given key was not present in the dictionary."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error = "no error";
        // The script is static and survives the switch, so it is emptied for each row. Otherwise a
        // hook filled by an earlier row would run again beside the new one.
        ScriptedSceneController::script = {};
        // The exception is caught inside the hook, where it is raised, so it does not travel on
        // into the framework and the switch can finish. The references to error and c stay good
        // because the switch completes within the same turn of the loop.
        c.place(ScriptedSceneController::script, [&](C& controller) {
            try {
                c.probe(controller);
            } catch (const std::exception& e) {
                error = e.what();
            }
        });
        SwitchTo<ScriptedSceneController>();
        // The text stays "no error" both when the call is accepted and when the hook does not run
        // at all, so either case fails the row.
        EXPECT_EQ(error, c.error);
    }
}

// Declares two entries in SceneLoadingHooks where one is allowed. The functions can be empty
// because the refusal comes at registration, before a hook would be called.
class TwoHooksViewController final : public SceneViewController {
public:
    static void First(SceneController&) {}
    static void Second(SceneController&) {}
    static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"First", &First}, {"Second", &Second}};
};

TEST_F(SceneControllerTest, AScreenTypeWithTwoSceneLoadingHooksIsRefused) {
    std::string error;
    ScriptedSceneController::script.preLoad = [&](ScriptedSceneController& c) {
        try {
            // The try block surrounds only the registration, so the text proves that this call
            // itself refuses the type, and not a later loading step.
            c.RegisterViewController<TwoHooksViewController>();
        } catch (const std::exception& e) {
            error = e.what();
        }
    };
    SwitchTo<ScriptedSceneController>();
    EXPECT_EQ(error, "SceneViewController has and should have only one static method using [ExecuteInSceneLoading] Attribute");
}

TEST_F(SceneControllerTest, AManagerTypeRegisteredTwiceIsRefused) {
    std::string error;
    ScriptedSceneController::script.preLoad = [&](ScriptedSceneController& c) {
        // The first registration stays outside the try block, so an error from it cannot pass for
        // the refusal of the second.
        c.Register<LandManager>();
        try {
            c.Register<LandManager>();
        } catch (const QuenFramework::ArgumentException& e) {
            error = e.what();
        }
    };
    LogCapture log;
    SwitchTo<ScriptedSceneController>();
    EXPECT_EQ(error, "An item with the same key has already been added.");
    // The refused duplicate must leave the first manager registered and working: it starts once,
    // neither twice nor not at all.
    EXPECT_EQ(Count(log, "====== TestScene LandManager.OnStart"), 1);
}

// A scene whose root objects break the controller's expectations fails at its load.
TEST_F(SceneControllerTest, MalformedScenesFailAtLoad) {
    // Each scene lacks, or has too much of, one thing the controller looks for among the root
    // objects, and error is the text that names the problem.
    struct Case {
        const char* scene;
        std::string error;
    };
    const Case cases[] = {
        {"NoControllerScene", "No GameObject named __Controller was found in the current scene"},
        {"NoCanvasScene", "No GameObject named __UICanvas was found in the current scene"},
        {"NoBehaviourScene", "__Controller does not mount the SceneBehaviour script component"},
        {"TwoBehavioursScene", "__Controller can only mount one SceneBehaviour script component"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ScriptedSceneController::script = {};
        ScriptedSceneController::script.sceneName = c.scene;
        // The rows share one console, so it is emptied first. Otherwise a text left by an earlier
        // load could satisfy the search below.
        TesselEngine::Console::Clear();
        App::Current().Load<ScriptedSceneController>();
        // Waits for the target to be in and the loading scene to be out, which also shows that a
        // failing controller does not leave the loading scene up.
        RunUntil([&] { return SceneManager::GetSceneByName(c.scene).isLoaded() && !SceneManager::GetSceneByName("LoadingScene").isLoaded(); });
        const auto lines = TesselEngine::Console::Lines();
        // The failure reaches the test through the console and not as an exception. The text is
        // searched for within each line, since a line may carry more than the message.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text.find(c.error) != std::string::npos; }));
    }
}

class SplashSceneController final : public SceneController {
public:
    std::string SceneName() const override { return "SplashScene"; }
};

// Start-up starts the scene framework: the splash's controller pre-loads at every load, and the
// engine's notifications reach it.
TEST_F(SceneControllerTest, StartUpMakesTheSplashCurrentAtEveryLoad) {
    // The fixture has already loaded the module, so it is unloaded first to let Main::Load go
    // through a full start-up. The splash controller has to be named before that call, because its
    // pre-load runs during it.
    UnloadModule();
    SceneControllerManager::SetSplashSceneController<SplashSceneController>();
    LogCapture log;
    Main::Load();
    // Cleared as soon as start-up has used it, so that a later load of the module does not create
    // this controller. The one already created stays current, as the checks below show.
    SceneControllerManager::SetSplashSceneController({});
    EXPECT_EQ(LifeCycleLines(log), Lines{"=== SplashSceneController.OnPreSceneLoad"});
    EXPECT_TRUE(log.Contains("SceneControllerManager.Start"));
    ASSERT_NE(App::Current().Get<SplashSceneController>(), nullptr);

    // The splash scene is loaded straight through the engine, not through a controller switch. The
    // controller hears of it only from the engine's own scene notification, which is what this
    // part checks.
    SceneManager::LoadScene("SplashScene");
    engine->Step();
    EXPECT_TRUE(log.Contains("=== SplashSceneController.OnSceneLoaded"));
    EXPECT_TRUE(QuenFramework::Utils::SceneMapUtils::SceneIsLoaded("SplashScene"));
    EXPECT_FALSE(QuenFramework::Utils::SceneMapUtils::SceneIsLoaded(QuenFramework::Utils::SceneMapUtils::FarmScene));
}

TEST_F(SceneControllerTest, NotificationsForTheLoadingSceneOrUnnamedScenesChangeNothing) {
    SwitchTo<TestSceneController>();
    LogCapture log;
    // A default Scene has no name and so belongs to no controller. The OnSceneUnloaded line
    // expected below has to come from the second call, which names the current scene.
    SceneControllerManager::OnSceneUnloaded(TesselEngine::Scene{});
    SceneControllerManager::OnSceneUnloaded(SceneManager::GetSceneByName("TestScene"));  // a live handle, for its name
    EXPECT_TRUE(log.Contains("=== TestSceneController.OnSceneUnloaded"));
    LogCapture ignored;
    SwitchTo<OtherSceneController>();
    // Sent after the switch has finished, so a notification wrongly taken for the current scene
    // would disturb OtherSceneController, which must still be the current one at the end.
    SceneControllerManager::OnSceneLoaded(TesselEngine::Scene{}, TesselEngine::LoadSceneMode::Single);
    EXPECT_EQ(Count(ignored, "=== OnSceneLoaded, name="), 1);
    EXPECT_NE(SceneControllerManager::Get<OtherSceneController>(), nullptr);
}

// On a tablet the UI canvas takes the 1620-wide reference layout.
TEST_F(SceneControllerTest, TabletsGetTheWideCanvas) {
    // The screen measures 2048 by 1536, a diagonal of 2560 pixels, which at 264 dpi comes to about
    // 9.7 inches.
    TesselEngine::LaunchSettings tablet;
    tablet.screenWidth = 2048;
    tablet.screenHeight = 1536;
    tablet.dpi = 264;
    // The old engine is destroyed before the new one is built. A plain assignment would construct
    // the second while the first is still alive.
    engine.reset();
    engine = std::make_unique<TesselEngine::Engine>(tablet);
    // The module was loaded in the engine that has just gone, so loading and preparing are
    // repeated for the new one.
    LoadModule();
    Prepare();
    TesselEngine::Vector2 size;
    // The canvas is measured inside the loaded hook, when the scene's objects exist, and only its
    // size is carried out to the checks after the switch.
    ScriptedSceneController::script.loaded = [&](ScriptedSceneController&) {
        auto* canvas = TesselEngine::GameObject::Find("__UICanvas");
        size = dynamic_cast<TesselEngine::RectTransform*>(canvas->transform())->sizeDelta();
        EXPECT_EQ(canvas->GetComponent<TesselEngine::CanvasScaler>()->referenceResolution(), (TesselEngine::Vector2{1620, 2160}));
    };
    SwitchTo<ScriptedSceneController>();
    EXPECT_FLOAT_EQ(size.x, 1620);
    // The height follows from the screen's shape and not from the 2160 of the reference: 1620 *
    // 1536 / 2048 = 1215.
    EXPECT_FLOAT_EQ(size.y, 1215);
}

TEST(SceneLoadingParamBuilder, BuildsTheThreeLooks) {
    using QuenFramework::Scenes::SceneLoadingParam;
    // One anchors value stands for the minimum, the maximum and the pivot, which are equal in each
    // of the three looks.
    struct Case {
        const char* name;
        SceneLoadingParam look;
        std::string preset, logo;
        TesselEngine::Vector2 anchors, position, size;
        TesselEngine::Color hintText, gradientTo;
    };
    // Colour parts are written as a byte over 255.0f, so 166 becomes about 0.651. The float
    // divisor is needed, since 166 / 255 in integers would be 0. Only the farm look has a logo
    // image; the other two expect an empty path.
    const Case cases[] = {
        {"farm", SceneLoadingParamBuilder::Farm(), "UI/Splash/Prefab/FarmLoadingUI", "UI/Splash/Texture/farm_img_splash_title", {0.5f, 1},
         {0, -232}, {654, 248}, {166 / 255.0f, 101 / 255.0f, 31 / 255.0f, 1}, {1, 157 / 255.0f, 63 / 255.0f, 1}},
        {"character", SceneLoadingParamBuilder::Character(), "UI/Splash/Prefab/CharacterLoadingUI", "", {0.5f, 0.5f}, {0, 200}, {432, 432},
         {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}, {254 / 255.0f, 91 / 255.0f, 91 / 255.0f, 1}},
        {"masked ball", SceneLoadingParamBuilder::MeskedBall(), "UI/Splash/Prefab/MaskedBallLoadingUI", "", {0.5f, 0.5f}, {0, 200}, {432, 432},
         {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}, {160 / 255.0f, 136 / 255.0f, 252 / 255.0f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.look.PresetUIPath, c.preset);
        EXPECT_EQ(c.look.LogoImage, c.logo);
        EXPECT_EQ(c.look.LogoAnchorsMin, c.anchors);
        EXPECT_EQ(c.look.LogoAnchorsMax, c.anchors);
        EXPECT_EQ(c.look.LogoAnchorsPivot, c.anchors);
        EXPECT_EQ(c.look.LogoPostion, c.position);
        EXPECT_EQ(c.look.LogoSize, c.size);
        EXPECT_EQ(c.look.HintTextColor, c.hintText);
        // Asserted because the next lines read element 1, the end of the gradient at time 1.
        ASSERT_EQ(c.look.gradientColorKeys.size(), 2u);
        EXPECT_EQ(c.look.gradientColorKeys[1].color, c.gradientTo);
        EXPECT_FLOAT_EQ(c.look.gradientColorKeys[1].time, 1);
        ASSERT_EQ(c.look.gradientAlphaKeys.size(), 2u);
        EXPECT_FLOAT_EQ(c.look.gradientAlphaKeys[0].alpha, 1);
    }
}
