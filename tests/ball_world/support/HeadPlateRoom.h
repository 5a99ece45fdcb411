// A room avatar's plate pieces in a real "MaskedBallScene": the module loaded, the scene entered
// through the real scene switch with a controller that registers the room's tables and emoji
// manager, a main camera and an event system in the scene, and an avatar made from a small
// template that holds the head plate ("HeadIcon" with its world-space canvas), the gift-charm
// plate, the head-top bone, a character controller and, on its root, the room's avatar component
// with its movement component, which create, drive and release the plate pieces. Each test ends
// by unloading the module.
#pragma once

#include "ball/world/config/EmojiManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerComponents.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "comm/CommServices.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Loop/PlayerLoop.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/LaunchSettings.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/Server.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Main.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Scenes/SceneComponents.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Utils/PlayerLoopUtils.h"
#include "support/ScratchFolder.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace QuenBallTest {

using Modules::MaskedBall::EmojiManager;
using Modules::MaskedBall::PlayerBehavior;
using Modules::MaskedBall::PlayerColliderTrigger;
using Modules::MaskedBall::PlayerGiftCharm;
using Modules::MaskedBall::PlayerHead;
using MemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

// The room's scene as far as the plate needs it: the emoji manager, the room's tables (which
// the avatar component reads for its flowers), the controller object.
class PlateRoomController final : public QuenFramework::Scenes::SceneController {
public:
    // Static, so the count runs on through every test of the process and is not reset between
    // them. SetUp therefore compares it with a snapshot and not with a fixed number.
    static inline int loads = 0;
    std::string SceneName() const override { return "MaskedBallScene"; }

protected:
    // Both managers are registered before the scene's load is reported, so SetUp can reach
    // EmojiManager::Get() once its wait has ended.
    void OnPreSceneLoad(const std::any&) override {
        RegisterManager<Modules::MaskedBall::MaskedBallConfigManager>();
        RegisterManager<EmojiManager>();
    }
    // The objects passed in are not needed; the rising count is the signal SetUp waits for.
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) override { ++loads; }
};

// Canvas units are 0.005 m: the 300 x 60 name button is 1.5 m x 0.3 m in the room.
inline constexpr const char* AvatarTemplate = R"({"name": "Avatar", "tag": "Player",
  "components": [{"type": "CharacterController", "center": [0, 1, 0], "radius": 0.25, "height": 2},
                 {"type": "PlayerBehavior", "giftCharam": "giftCharam"}, {"type": "PlayerTransformCtrl"}],
  "children": [
    {"name": "HeadIcon", "children": [
      {"name": "Canvas", "components": [{"type": "RectTransform", "sizeDelta": [400, 200], "localScale": [0.005, 0.005, 1]},
                                        {"type": "Canvas", "renderMode": "WorldSpace"}],
       "children": [
        {"name": "Name", "components": [{"type": "RectTransform", "sizeDelta": [300, 60]}, {"type": "Text", "fontSize": 40},
                                        {"type": "Button"}],
         "children": [
          {"name": "Icon", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image", "raycastTarget": false}]},
          {"name": "ShieldImage", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [40, 40]},
                                                                  {"type": "Image", "raycastTarget": false}]}]},
        {"name": "ChatShow", "components": [{"type": "RectTransform", "anchoredPosition": [0, 150], "sizeDelta": [300, 80]},
                                            {"type": "Image", "raycastTarget": false}],
         "children": [
          {"name": "Text", "components": [{"type": "RectTransform", "sizeDelta": [300, 80]},
                                          {"type": "TextPro", "fontSize": 40, "horizontalOverflow": "Wrap", "verticalOverflow": "Overflow",
                                           "raycastTarget": false},
                                          {"type": "TextProQuad", "spriteDict": ["emoji_smile", "emoji_cry", "coin"]},
                                          {"type": "LayoutElement"}]}]}]}]},
    {"name": "giftCharam", "components": [{"type": "Transform", "localPosition": [0, 2.3, 0]}], "children": [
      {"name": "Point", "components": [{"type": "TextMesh"}]},
      {"name": "Charm", "components": [{"type": "Transform", "localPosition": [0, -0.2, 0]}, {"type": "TextMesh"}]}]},
    {"name": "Bip001", "components": [{"type": "Transform", "localPosition": [0, 0.9, 0]}], "children": [
      {"name": "Bip001 Pelvis", "children": [
        {"name": "Bip001 Spine", "components": [{"type": "Transform", "localPosition": [0, 0.2, 0]}], "children": [
          {"name": "Bip001 Spine1", "components": [{"type": "Transform", "localPosition": [0, 0.2, 0]}], "children": [
            {"name": "Bip001 Neck", "components": [{"type": "Transform", "localPosition": [0, 0.2, 0]}], "children": [
              {"name": "Bip001 Head", "components": [{"type": "Transform", "localPosition": [0, 0.1, 0]}], "children": [
                {"name": "Bip001 HeadNub", "components": [{"type": "Transform", "localPosition": [0, 0.2, 0]}]}]}]}]}]}]}]}]})";

// The two image names match the first two entries of the TextProQuad's spriteDict in
// AvatarTemplate, so "[smile]" leads to "emoji_smile" and "[cry]" to "emoji_cry". The third entry,
// "coin", has no emoji key here. Renaming an image means changing both strings.
inline constexpr const char* Emojis = R"(<conifgs><emoji id="1" key="[smile]" image="emoji_smile"/><emoji id="2" key="[cry]" image="emoji_cry"/></conifgs>)";

// Every message of the ids it listens to, in delivery order.
class EventLog final : public QuenFramework::Core::EventMessageHandler {
public:
    // Registers for each id given, so the log holds nothing from before its construction; create
    // it ahead of the action whose messages a test checks.
    EventLog(std::initializer_list<int> ids) {
        for (int id : ids) RegisterEventMessage(id);
    }
    // Type and data are copied into the log, so a test can look at them after the message itself
    // is gone. If the data holds a pointer, only the pointer is copied, not what it points to.
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { messages.emplace_back(message.Type, message.Data); }
    std::vector<std::pair<int, std::any>> messages;
};

// SetUp enters the room with no avatar in it; tests add their own with AddAvatar, steer them with
// SetWalking and TapAt, and step the engine themselves in between. The engine is made anew for
// each test, while the App and the registrations behind LoadModule are shared by the process.
class HeadPlateRoom : public ::testing::Test {
protected:
    // The order matters: the engine comes first, then the module, then the component types, the
    // servers and the scene, and only then the load that uses them all. A failed wait ends SetUp
    // early, and TearDown still runs after it.
    void SetUp() override {
        TesselEngine::LaunchSettings settings;
        settings.rootFolder = QuenTest::ProcessScratchFolder("quen_ball_plate").string();
        engine = std::make_unique<TesselEngine::Engine>(settings);
        LoadModule();
        // AvatarTemplate names PlayerBehavior and PlayerTransformCtrl by type string, so their
        // types have to be in the registry before AddAvatar instantiates it.
        Modules::MaskedBall::RegisterPlayerComponents(TesselEngine::ComponentRegistry::Current());
        auto& app = QuenFramework::App::Current();
        // Sets the state directly instead of stepping through the start-up until it is reached.
        app.SetState(QuenFramework::App::AppState::AllInitialized);
        // The room's configuration manager asks the web service for the wine list when it starts:
        // a closed local port, so that the ask fails at once and reaches nothing outside.
        QuenFramework::ServerSettings closed;
        // The loop goes over pointers so that each assignment lands in "closed" itself; going over
        // the values would change copies and leave the real origins in place.
        for (auto* origins : {&closed.ws, &closed.wds, &closed.wdsCdn, &closed.cdn, &closed.uws, &closed.uwds, &closed.uwus,
                              &closed.uwdsCdn, &closed.client, &closed.log}) {
            *origins = {"http://127.0.0.1:1", "http://127.0.0.1:1"};
        }
        // The settings and the environment are both in place before Load below, because the load
        // creates the configuration manager that sends the request.
        app.Server()->SetSettings(closed);
        app.SetServer(static_cast<int>(QuenFramework::Server::ServerEnv::Test));
        // The name has to equal PlateRoomController::SceneName(), which ties the controller to
        // this scene. The builder does not run here but when the scene is loaded.
        TesselEngine::SceneManager::Register("MaskedBallScene", 23, [](TesselEngine::Scene) {
            TesselEngine::TemplateReader::Instantiate(R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})");
            TesselEngine::TemplateReader::Instantiate(
                R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})");
            TesselEngine::TemplateReader::Instantiate(R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})");
            auto* camera = TesselEngine::GameObject::Create("Main Camera");
            camera->SetTag("MainCamera");
            // An avatar at the default position stands at the origin, so the camera is 5 units
            // from it along z. Its height of 2 is the top of the avatar's capsule, which has its
            // centre at y = 1 and a height of 2 and so spans y = 0 to 2.
            camera->transform()->SetPosition({0, 2, -5});
            camera->AddComponent<TesselEngine::Camera>();
        });
        // Taken before Load, since the count may already be above zero: in the second test of a
        // process it is 1, and the wait below ends only once it reaches 2.
        const int loadsBefore = PlateRoomController::loads;
        app.Load<PlateRoomController>();
        // All three conditions are needed. The count shows that this load, not an earlier one,
        // reached the controller; the active scene shows that the switch took place; and the
        // loading scene must be gone so that tests start with the room alone.
        ASSERT_TRUE(QuenTest::StepUntil(*engine, [&] {
            return PlateRoomController::loads > loadsBefore && TesselEngine::SceneManager::GetActiveScene().name() == "MaskedBallScene" &&
                   !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
        }));
        // Has to follow the wait, because the emoji manager is registered by the room's controller
        // during the load.
        EmojiManager::Get().LoadEmojis(Emojis);
    }

    // Takes things down in the reverse order of SetUp: the module while the engine can still step,
    // then the player loop hook, and the engine last.
    void TearDown() override {
        auto& app = QuenFramework::App::Current();
        // A test may have unloaded the module itself, and a module that was never loaded has
        // nothing to unload; in both cases the unload is skipped.
        if (app.State() != QuenFramework::App::AppState::Unloaded && app.State() != QuenFramework::App::AppState::None) {
            app.Unload();
            (void)QuenTest::StepUntil(*engine, [&] { return app.State() == QuenFramework::App::AppState::Unloaded; });
        }
        // Done while the engine still exists. LoadModule looks for the hook in the next test and
        // puts it back if it is not there.
        QuenFramework::PlayerLoopHooker::Unload();
        engine.reset();
    }

    // A member's avatar standing at the position, initialised with its record (no dressing).
    PlayerBehavior& AddAvatar(TesselEngine::Vector3 at = {}, std::shared_ptr<MemberInfo> info = nullptr) {
        // Without a record the avatar gets a default one with a fresh id: the first is 101 with
        // the name "mask101", the next 102 with "mask102". A record passed in is used as it is and
        // does not advance the counter, so its id should not collide with these.
        if (info == nullptr) {
            info = std::make_shared<MemberInfo>();
            info->MaskedID = ++_lastMaskedID;
            info->Gender = 2;
            info->MakedBallName = "mask" + std::to_string(info->MaskedID);
        }
        auto* avatar = TesselEngine::TemplateReader::Instantiate(AvatarTemplate);
        // The position is set before Initialize, so whatever Initialize reads from the transform
        // is already the final place.
        avatar->transform()->SetPosition(at);
        auto& behavior = *avatar->GetComponent<PlayerBehavior>();
        // The record is moved in, so "info" must not be used after this line. The returned
        // reference points at a component of the avatar and is valid only while that object lives.
        behavior.Initialize(std::move(info), nullptr);
        return behavior;
    }
    // What the avatar's movement reports.
    static void SetWalking(PlayerBehavior& avatar, bool walking) { avatar.transformCtrl->isWalking = walking; }

    // Dereferences the main camera without a check, so it may be called only while the room's
    // scene with its camera is loaded.
    static TesselEngine::Camera& MainCamera() { return *TesselEngine::Camera::main(); }

    // A finger's tap at a point of the room, seen through the main camera.
    void TapAt(TesselEngine::Vector3 world) {
        // The projection uses the camera as it stands at the moment of the call, so move the
        // camera or the avatar before tapping. Only x and y go into the tap; the depth is dropped.
        const auto screen = MainCamera().WorldToScreenPoint(world);
        TesselEngine::InputScript::Tap({screen.x, screen.y});
        // Runs two frames before returning, so a test can check the effect of the tap right after
        // the call and must count these frames when it measures time.
        engine->RunFrames(2);
    }

    // Created in SetUp and released at the end of TearDown; a test that keeps pointers to scene
    // objects must not use them beyond that.
    std::unique_ptr<TesselEngine::Engine> engine;

private:
    // Raised before use, so the first id is 101. Each test has its own fixture object, and so the
    // numbering starts over in every test.
    int32_t _lastMaskedID = 100;

    // Can run many times in one process. Since an earlier test may have left parts of the module
    // in place, each step first looks whether its work is done, except for the managers, which are
    // rebuilt every time.
    static void LoadModule() {
        using QuenFramework::App;
        auto& app = App::Current();
        // The services go in before the first Main::Load and only then. After an unload the state
        // is Unloaded, not None, so the next line loads the module again without installing them
        // twice.
        if (app.State() == App::AppState::None) QuenFramework::InstallCommServices();
        if (app.State() == App::AppState::None || app.State() == App::AppState::Unloaded) QuenFramework::Main::Load();
        using QuenFramework::Utils::PlayerLoopUtils;
        // A negative index means that OnUpdate is not in the Update phase of the current loop.
        // Hooking only in that case keeps it from being entered a second time.
        if (PlayerLoopUtils::FindPlayerLoopEntryIndex(&QuenFramework::PlayerLoopHooker::OnUpdate, TesselEngine::PlayerLoop::GetCurrentPlayerLoop(),
                                                      typeid(TesselEngine::PlayerLoopPhases::Update)) < 0) {
            QuenFramework::PlayerLoopHooker::HookPlayerLoop();
        }
        using TesselEngine::SceneManager;
        // The subscribers of sceneLoaded stand for the whole block: if there are any, the
        // controller manager, both subscriptions and the scene components are taken as set up
        // already. A new step added here is therefore skipped too whenever the event has a
        // subscriber.
        if (!SceneManager::sceneLoaded().HasSubscribers()) {
            QuenFramework::Scenes::SceneControllerManager::Init("LoadingScene");
            SceneManager::sceneLoaded().Subscribe(&QuenFramework::Main::OnSceneLoaded);
            SceneManager::sceneUnloaded().Subscribe(&QuenFramework::Main::OnSceneUnloaded);
            QuenFramework::Scenes::SceneComponents::Register(TesselEngine::ComponentRegistry::Current());
        }
        auto& types = QuenFramework::GlobalManagerCenter::ManagerTypes;
        using QuenFramework::Modules::Foundation::MasterManager;
        // MasterManager serves as the marker for the whole common set: if its type is listed, the
        // set is not registered again.
        if (std::none_of(types.begin(), types.end(), [](const auto& t) { return t.type == typeid(MasterManager); })) {
            QuenFramework::Modules::Foundation::RegisterCommGlobalManagers();
        }
        // Must come after the registration, so that the types just added are created as well.
        // Destroying first gives each test new managers without the data of the test before.
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        QuenFramework::GlobalManagerCenter::CreateManagers();
    }
};

} // namespace QuenBallTest
