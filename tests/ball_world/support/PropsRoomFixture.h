// The party room as its props need it: the module loaded with a masked-ball scene whose
// controller registers the room's configuration and room managers and the card, settings and
// sound managers, and whose scene holds the sound sources ("AudioSources" with "StageSound",
// "AudioSourceDice" and "Ambient"), the floor's reflection ("System"), and the camera rig
// "CameraControl" with its touch input, "Follow", "LookAt" and the free-look "Main Camera"
// carrying the post-processing pass.
#pragma once

#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "ball/world/props/MaskedBallSettingManager.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/props/PropsComponents.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/CommServices.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Input/Input.h"
#include "engine/Kits/CameraRig/FreeLook.h"
#include "engine/Kits/Cloth/TouchInput.h"
#include "engine/Objects/Transform.h"
#include "engine/Platform/PlayerPrefs.h"
#include "engine/Rendering/Camera.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Server.h"
#include "tests/framework/support/SceneTestSupport.h"
#include "tests/support/Wait.h"
#include "uikit/fx/PlanarReflection.h"
#include "uikit/fx/PostProcessing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace PropsTest {

using QuenFramework::App;
using TesselEngine::GameObject;

// Signed in through MasterManager in SetUp and also part of the preference keys that TearDown
// deletes, so both follow when it changes.
inline constexpr int32_t OwnID = 10001;

// What the scene is built with; a test sets it before SetUp loads the scene.
struct PropsScene {
    bool reflection = true;
    bool postProcessing = true;
    float stageClipSeconds = 3.5f;  // 0: the stage source has no clip
    // The same rule as for the stage clip holds here: with 0 the source exists but has no clip.
    float ambientClipSeconds = 2;
};

// One object for the whole process. BuildPropsScene reads it only when the scene is built, so a
// change also counts when made in BeforeRoomLoads, but not after SetUp. TearDown puts the defaults
// back for the next test.
inline PropsScene& SceneOptions() {
    static PropsScene options;
    return options;
}

inline void BuildPropsScene() {
    QuenTest::BuildFeatureScene();
    const auto& options = SceneOptions();
    // Without the reflection the "System" object is missing altogether, not just its component.
    if (options.reflection) GameObject::Create("System")->AddComponent<PlanarReflection>();

    auto* sources = GameObject::Create("AudioSources");
    // Makes one named child of "AudioSources" with its own AudioSource. The clip takes the name of
    // the object, so a test can tell clips apart by name.
    const auto source = [&](const char* name, float seconds) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(sources->transform(), false);
        auto* audio = go->AddComponent<TesselEngine::AudioSource>();
        // Only the clip depends on the length. With stageClipSeconds at 0, "StageSound" is still
        // found and still has its AudioSource.
        if (seconds > 0) audio->SetClip(std::make_shared<TesselEngine::AudioClip>(name, seconds));
        return audio;
    };
    source("StageSound", options.stageClipSeconds);
    source("AudioSourceDice", 1.5f);
    source("Ambient", options.ambientClipSeconds);

    auto* rig = TesselEngine::TemplateReader::Instantiate(R"({"name": "CameraControl", "components": [
        {"type": "TouchInput"}, {"type": "CameraSetting"}],
      "children": [{"name": "Follow"}, {"name": "LookAt", "components": [{"type": "Transform", "localPosition": [0, 1.2, 0]}]},
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"},
          {"type": "FreeLook", "orbits": [[4, 1], [1.5, 4], [0.3, 3.2]]}]}]})");
    // Added in code because it is optional, while the template is fixed. The lookup relies on
    // "Main Camera" being a child of the rig under exactly that name.
    if (options.postProcessing) rig->transform()->Find("Main Camera")->gameObject()->AddComponent<PostProcessing>();
}

class PropsSceneController final : public QuenFramework::Scenes::SceneController {
public:
    [[nodiscard]] std::string SceneName() const override { return "MaskedBallScene"; }

protected:
    void OnPreSceneLoad(const std::any&) override {
        RegisterManager<Modules::MaskedBall::MaskedBallConfigManager>();
        RegisterManager<Modules::MaskedBall::MaskedBallManager>();
        RegisterManager<Modules::MaskedBall::MaskedBallUserCardManager>();
        RegisterManager<Modules::MaskedBall::MaskedBallSettingManager>();
        RegisterManager<Modules::MaskedBall::AudioSourcesManager>();
        // Registered here so that OnSceneLoaded can make it the root.
        RegisterViewController<QuenTest::PlainViewController>();
    }
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) override { SetRoot<QuenTest::PlainViewController>(); }
};

// Derived fixtures change the room through SceneOptions and BeforeRoomLoads; by the time a test
// body runs, the room is loaded and its objects have started.
class PropsRoomFixture : public QuenTest::LoadedModuleTest {
protected:
    void SetUp() override {
        LoadedModuleTest::SetUp();
        // Drops scripted input that an earlier test may have left, so that it cannot reach the
        // camera rig's touch input.
        TesselEngine::InputScript::Clear();
        // The provider outlives a single test, so the services are installed only when there is
        // none yet.
        if (App::CoreServiceProvider() == nullptr) QuenFramework::InstallCommServices();
        using QuenFramework::Modules::Foundation::MasterManager;
        auto& types = QuenFramework::GlobalManagerCenter::ManagerTypes;
        // The presence of MasterManager's type tells that the common managers were registered by
        // an earlier test.
        if (std::none_of(types.begin(), types.end(), [](const auto& t) { return t.type == typeid(MasterManager); }))
            QuenFramework::Modules::Foundation::RegisterCommGlobalManagers();
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        QuenFramework::GlobalManagerCenter::CreateManagers();
        ASSERT_NE(MasterManager::TryGet(), nullptr);
        // Has to come after CreateManagers, since an id set before would be lost with the
        // destroyed manager.
        MasterManager::TryGet()->SetUserID(OwnID);

        // The room's wine list is pulled over HTTP when the room starts: from nowhere here.
        auto& app = App::Current();
        // Kept before the replacement below, so that TearDown can give later tests in the process
        // the settings they expect.
        _savedServerSettings = app.Server()->Settings();
        QuenFramework::ServerSettings settings;
        // Pointers again let the assignment change the fields of "settings" and not copies of
        // them.
        for (auto* origins : {&settings.ws, &settings.wds, &settings.wdsCdn, &settings.cdn, &settings.uws, &settings.uwds,
                              &settings.uwus, &settings.uwdsCdn, &settings.client, &settings.log})
            *origins = {"http://127.0.0.1:1", "http://127.0.0.1:1"};
        app.Server()->SetSettings(settings);
        app.SetServer(static_cast<int>(QuenFramework::Server::ServerEnv::Test));

        // At this point the engine, the common managers, the user id and the servers are ready,
        // while the room's scene is not registered and none of its managers exist. An override
        // must not register "MaskedBallScene" itself, or the check below fails.
        BeforeRoomLoads();
        if (!TesselEngine::SceneManager::IsRegistered("LoadingScene")) {
            TesselEngine::SceneManager::Register("LoadingScene", 1, [](TesselEngine::Scene) {
                GameObject::Create("LoadingScreen")->AddComponent<QuenTest::TestLoadingScreen>();
            });
        }
        // Stops at once if the name is already taken, instead of running the tests against a scene
        // that was not built by BuildPropsScene.
        ASSERT_FALSE(TesselEngine::SceneManager::IsRegistered("MaskedBallScene"));
        TesselEngine::SceneManager::Register("MaskedBallScene", 9, [](TesselEngine::Scene) { BuildPropsScene(); });
        // Needed before the load, because the scene's builder names component types by string in
        // the rig's template.
        Modules::MaskedBall::RegisterPropsComponents(TesselEngine::ComponentRegistry::Current());
        App::Current().Load<PropsSceneController>({});
        engine->Step();  // the loading scene comes in at the end of this frame
        using QuenFramework::Scenes::SceneControllerManager;
        // The controller exists, the room is the active scene, and a scene count of 1 shows that
        // the loading scene has gone.
        ASSERT_TRUE(QuenTest::StepUntil(*engine, [] {
            return SceneControllerManager::Get<PropsSceneController>() != nullptr && TesselEngine::SceneManager::sceneCount() == 1 &&
                   TesselEngine::SceneManager::GetActiveScene().name() == "MaskedBallScene";
        }));
        engine->Step(0);  // the scene's objects start
    }
    // Runs in the module's engine before the room loads (preferences the room reads as it starts).
    virtual void BeforeRoomLoads() {}

    void TearDown() override {
        // Preferences are not part of the scene, so they are deleted by key to keep a value set in
        // one test from being read by the next.
        for (const char* key : {"Global___TargetFps", "Global___TargetQuality"}) TesselEngine::PlayerPrefs::DeleteKey(key);
        for (const char* key : {"MaskedBallVolumeToggle", "MaskedBallVolume"}) {
            // The volume keys belong to the user: for this id the second one is
            // "User_10001___MaskedBallVolume".
            TesselEngine::PlayerPrefs::DeleteKey("User_" + std::to_string(OwnID) + "___" + key);
        }
        using State = App::AppState;
        auto& app = App::Current();
        // Skipped when the test has already unloaded the module. The step after Unload uses the
        // engine, so this comes before the base class's TearDown.
        if (app.State() != State::Unloaded && app.State() != State::None) {
            app.Unload();
            engine->Step();
        }
        LoadedModuleTest::TearDown();
        App::Current().Server()->SetSettings(_savedServerSettings);
        SceneOptions() = {};
    }

    // The name must be that of an object in the scene, since the result of Find is used unchecked:
    // "StageSound", "AudioSourceDice" or "Ambient". The parent "AudioSources" carries no source of
    // its own.
    [[nodiscard]] static TesselEngine::AudioSource* Source(const char* name) {
        return GameObject::Find(name)->GetComponent<TesselEngine::AudioSource>();
    }

private:
    // Filled in SetUp and handed back at the end of TearDown.
    QuenFramework::ServerSettings _savedServerSettings;
};

} // namespace PropsTest
