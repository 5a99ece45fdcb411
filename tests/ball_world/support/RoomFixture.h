// The party room as the movement tests need it: the module loaded with a masked-ball scene
// (its configuration, action and room managers, a walkable floor, the main camera, the
// on-screen joystick and the camera control), the room-server client linked to a room peer on
// loopback, and avatars made from a skeleton template with the movement components.
#pragma once

#include "ball/world/actions/ActionManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerComponents.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/GRSResponse/PacketDef/WalkQuantization.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/CommServices.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "framework/GlobalManagerCenter.h"
#include "engine/Animation/Animator.h"
#include "engine/Input/Input.h"
#include "engine/Kits/Cloth/TouchInput.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/CharacterController.h"
#include "framework/Core/Exceptions.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Camera.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/Server.h"
#include "tests/framework/support/SceneTestSupport.h"
#include "tools/room_peer/RoomPeer.h"
#include "uikit/Joystick/Runtime/Joystick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace RoomTest {

using namespace std::chrono_literals;
using Modules::MaskedBall::ActionManager;
using Modules::MaskedBall::MaskedBallConfigManager;
using Modules::MaskedBall::MaskedBallManager;
using Modules::MaskedBall::PlayerBehavior;
using Modules::MaskedBall::PlayerClip;
using Modules::MaskedBall::PlayerFollow;
using Modules::MaskedBall::PlayerTransformCtrl;
using QuenFramework::App;
using QuenFramework::GrsClient::GrsClientManager;
using TesselEngine::GameObject;
using TesselEngine::Quaternion;
using TesselEngine::Vector2;
using TesselEngine::Vector3;
using SyncWalkPacket = QuenFramework::API::GRSResponse::PacketDef::SyncWalkPacket;
using MemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

// SetUp brings a test to a known start in a fixed sequence: scenes registered, module loaded,
// engine stepped until the room scene stands alone, configuration and managers filled in, and
// finally the room-server client connected to the fixture's own peer. Tests then make avatars,
// queue touches for the joystick and advance time with Steps. What the client sends is read back
// from the frames the peer recorded, with Flush as the barrier before they are looked at. TearDown
// stops the client first, then the peer, the module and the base fixture, and puts the server
// settings back last.
inline constexpr int32_t OwnID = 10001;
inline constexpr double Step = 0.02;  // one physics step per frame
// Bounds the waits on the peer, which take a duration; the client's own state is awaited by
// stepping the engine instead.
inline constexpr auto Guard = 10s;

// The walk clip carries the avatar forward at 1.5 m/s; the hand states sit on the layers the
// room plays them on.
inline const char* const SkeletonTemplate = R"({"name": "Skeleton", "tag": "Player", "layer": 17, "components": [
  {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.25, "height": 1.8},
  {"type": "NavMeshAgent"},
  {"type": "Animator", "controller": {"name": "avatar", "layers": [
    {"name": "Base Layer", "default": "idle", "ikPass": true, "states": [
      {"name": "idle", "clip": {"name": "idle", "length": 1, "loop": true}},
      {"name": "walk", "clip": {"name": "walk", "length": 1, "loop": true, "averageSpeed": [0, 0, 1.5]}},
      {"name": "invitation", "clip": {"name": "invitation", "length": 1}},
      {"name": "gay_hand_l_chance", "clip": {"name": "gay_hand_l_chance", "length": 1}},
      {"name": "gay_hand_r_chance", "clip": {"name": "gay_hand_r_chance", "length": 1}},
      {"name": "heterosexual_hand_l_chance", "clip": {"name": "heterosexual_hand_l_chance", "length": 1}},
      {"name": "heterosexual_hand_r_chance", "clip": {"name": "heterosexual_hand_r_chance", "length": 1}}]},
    {"name": "Sit Layer", "default": "mask1_none", "states": [
      {"name": "mask1_none", "clip": {"name": "mask1_none", "length": 1, "loop": true}},
      {"name": "idle", "clip": "idle"}, {"name": "walk", "clip": "walk"}]},
    {"name": "Right Hand", "default": "mask_stop_right", "states": [
      {"name": "mask_stop_right", "clip": {"name": "mask_stop_right", "length": 1, "loop": true}},
      {"name": "gay_hand_r", "clip": {"name": "gay_hand_r", "length": 1, "loop": true}},
      {"name": "heterosexual_hand_r", "clip": {"name": "heterosexual_hand_r", "length": 1, "loop": true}}]},
    {"name": "Left Hand", "default": "mask_stop_left", "states": [
      {"name": "mask_stop_left", "clip": {"name": "mask_stop_left", "length": 1, "loop": true}},
      {"name": "gay_hand_l", "clip": {"name": "gay_hand_l", "length": 1, "loop": true}},
      {"name": "heterosexual_hand_l", "clip": {"name": "heterosexual_hand_l", "length": 1, "loop": true}}]}]}},
  {"type": "PlayerBehavior"},
  {"type": "PlayerTransformCtrl", "stopDistance": {"keys": [2, 3, 4], "values": [0.5, 0.45, 0.4]}},
  {"type": "PlayerFollow", "handIKTargetPos": "HandIK", "leftHands": "LeftHand", "rightHands": "RightHand"}],
  "children": [
    {"name": "HandIK", "children": [{"name": "Gay_left"}, {"name": "Gay_right"}, {"name": "Mutual_left"}, {"name": "Mutual_right"}]},
    {"name": "LeftHand", "components": [{"type": "Transform", "localPosition": [-0.3, 1, 0]}]},
    {"name": "RightHand", "components": [{"type": "Transform", "localPosition": [0.3, 1, 0]}]}]})";

// The scene: a 40 m square of floor and walkable mesh round the origin, the camera looking
// along +z, the joystick in the lower left of the canvas and the camera's touch control.
inline void BuildRoomScene() {
    QuenTest::BuildFeatureScene();
    auto* floor = GameObject::Create("Floor");
    // The corners lie 20 m from the origin on each axis at height 0, so an avatar placed with x or
    // z beyond 20 has no mesh under it.
    floor->AddComponent<TesselEngine::NavMeshSurface>()->SetPolygons({{{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}});
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<TesselEngine::Camera>();
    // Only the position is set; the view along +z is the default orientation, so adding a rotation
    // here would change which way the camera faces.
    camera->transform()->SetPosition({0, 5, -10});
    GameObject::Create("CameraControl")->AddComponent<TesselEngine::Kits::Cloth::TouchInput>();

    // The canvas is looked up rather than created, so it must exist before this line runs.
    auto* canvas = GameObject::Find("__UICanvas");
    auto* area = GameObject::Create("Joystick");
    area->transform()->SetParent(canvas->transform(), false);
    auto* rect = area->AddComponent<TesselEngine::RectTransform>();
    // Anchors and pivot all at zero pin the area's lower-left corner to the canvas corner and make
    // the size delta its plain size: 600 wide and 800 high. JoystickPoint at (165, 340) falls
    // inside that.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({600, 800});
    area->AddComponent<TesselEngine::Image>();
    // Parenting with false keeps the child's local values, so it is laid out relative to its new
    // parent instead of holding its world pose.
    const auto child = [](const std::string& name, GameObject* parent) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* r = go->AddComponent<TesselEngine::RectTransform>();
        r->SetSizeDelta({100, 100});
        return r;
    };
    auto* background = child("BackGround", area);
    background->SetAnchorMin({0, 0});
    background->SetAnchorMax({0, 0});
    auto* stick = area->AddComponent<Joystick::Runtime::Joystick>();
    stick->backGround = background;
    // Knob, arrow and scale hang under the background, not the area, so they move along with it
    // when it is placed.
    stick->knob = child("Knob", stick->backGround->gameObject());
    stick->arrow = child("Arrow", stick->backGround->gameObject());
    stick->showScale = child("ShowScale", stick->backGround->gameObject());
    // The toggle must stay after the four references are assigned, because AddComponent ran before
    // any of them was set.
    stick->SetEnabled(false);  // the reset places the background at rest
    stick->SetEnabled(true);
}

// Names the room scene and registers what goes with it. A derived controller adds managers through
// RegisterMoreManagers and leaves OnPreSceneLoad alone, which keeps the base managers registered
// first.
class RoomSceneController : public QuenFramework::Scenes::SceneController {
public:
    // SetUp registers the scene under this same string and waits for an active scene of that name;
    // if only one of them changed, the wait could not succeed.
    [[nodiscard]] std::string SceneName() const override { return "MaskedBallScene"; }

protected:
    void OnPreSceneLoad(const std::any&) override {
        RegisterManager<MaskedBallConfigManager>();
        RegisterManager<ActionManager>();
        RegisterManager<MaskedBallManager>();
        RegisterMoreManagers();
        // OnSceneLoaded makes this same type the root, so the two must name the same view
        // controller.
        RegisterViewController<QuenTest::PlainViewController>();
    }
    // A room that needs more of its managers registers them here, after these three.
    virtual void RegisterMoreManagers() {}
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) override { SetRoot<QuenTest::PlainViewController>(); }
};

// The room's configuration with the hand-holding chance actions.
inline const char* const RoomConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<conifgs>
  <interact_actions>
    <interact id="21" peer_id="21" animation="gay_hand_l_chance"/>
    <interact id="22" peer_id="22" animation="gay_hand_r_chance"/>
    <interact id="23" peer_id="23" animation="heterosexual_hand_l_chance"/>
    <interact id="24" peer_id="24" animation="heterosexual_hand_r_chance"/>
  </interact_actions>
</conifgs>)";

// The comm layer's services for every test of this executable, installed before the first
// load, so that the module has its room-server client and its global managers.
class CommServicesEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        // A provider that is already installed is kept, so the services are not installed a second
        // time over it.
        if (App::CoreServiceProvider() == nullptr) QuenFramework::InstallCommServices();
    }
};
// Being an inline variable, it exists once in the executable however many test files include this
// header, so the environment is registered once. GoogleTest takes ownership of the pointer and
// deletes it.
inline ::testing::Environment* const commServices = ::testing::AddGlobalTestEnvironment(new CommServicesEnvironment);

// GoogleTest makes a new fixture object for each test, so the peer, the template and the saved
// settings below belong to a single test. Registrations with the scene manager, the component
// registry and the global manager centre are shared by the process, which is why SetUp checks
// before adding to them.
class RoomFixture : public QuenTest::LoadedModuleTest {
protected:
    void SetUp() override {
        // The base comes first because the engine and the current App are used from here on.
        LoadedModuleTest::SetUp();
        // Drops touches left over from an earlier test, which would otherwise reach this test's
        // joystick.
        TesselEngine::InputScript::Clear();
        // The registration may still be there from an earlier test in the same process, hence the
        // check.
        if (!TesselEngine::SceneManager::IsRegistered("LoadingScene")) {
            TesselEngine::SceneManager::Register("LoadingScene", 1, [](TesselEngine::Scene) {
                GameObject::Create("LoadingScreen")->AddComponent<QuenTest::TestLoadingScreen>();
            });
        }
        // The room's wine list is pulled over HTTP when the room starts: from nowhere here.
        auto& app = App::Current();
        // Kept before being replaced, so that TearDown can hand the original settings back to
        // later tests.
        _savedServerSettings = app.Server()->Settings();
        QuenFramework::ServerSettings settings;
        // One loop gives the same unreachable loopback pair to each origin list named here, so a
        // request made through any of them ends on this machine.
        for (auto* origins : {&settings.ws, &settings.wds, &settings.wdsCdn, &settings.cdn, &settings.uws, &settings.uwds,
                              &settings.uwus, &settings.uwdsCdn, &settings.client, &settings.log})
            *origins = {"http://127.0.0.1:1", "http://127.0.0.1:1"};
        // The replaced origins go in before the server environment is selected, so the selection
        // already works with them.
        app.Server()->SetSettings(settings);
        app.SetServer(static_cast<int>(QuenFramework::Server::ServerEnv::Test));
        if (!TesselEngine::SceneManager::IsRegistered("MaskedBallScene")) {
            // The scene is built by a callback when it is loaded, not here, so each load gets new
            // floor, camera and joystick objects.
            TesselEngine::SceneManager::Register("MaskedBallScene", 9, [](TesselEngine::Scene) { BuildRoomScene(); });
        }
        auto& registry = TesselEngine::ComponentRegistry::Current();
        // PlayerBehavior stands for the whole group: if it is known, the others were registered
        // with it. This has to precede parsing the skeleton template, which names these component
        // types.
        if (!registry.IsRegistered("PlayerBehavior")) Modules::MaskedBall::RegisterPlayerComponents(registry);
        LoadRoomController();
        engine->Step();  // the loading scene comes in at the end of this frame
        using QuenFramework::Scenes::SceneControllerManager;
        // All three conditions are needed. The controller can exist before its scene is active,
        // and while the loading scene is still present the count is 2, so stepping goes on until
        // the room is the only scene left.
        ASSERT_TRUE(QuenTest::StepUntil(*engine, [] {
            return SceneControllerManager::Get<RoomSceneController>() != nullptr && TesselEngine::SceneManager::sceneCount() == 1 &&
                   TesselEngine::SceneManager::GetActiveScene().name() == "MaskedBallScene";
        }));
        // The loader ignores the name it is asked for and returns RoomConfig each time, so no
        // configuration bundle is needed. It runs after the wait because the config manager is
        // registered by the room's controller.
        MaskedBallConfigManager::Get().LoadConfig(
            [](const std::string&) { return std::make_shared<const TesselEngine::TextAsset>("configs", RoomConfig); });
        auto& types = QuenFramework::GlobalManagerCenter::ManagerTypes;
        using QuenFramework::Modules::Foundation::MasterManager;
        // The type list is static and outlives a test; MasterManager serves as the marker that the
        // group is already in it, which avoids adding it again.
        if (std::none_of(types.begin(), types.end(), [](const auto& t) { return t.type == typeid(MasterManager); }))
            QuenFramework::Modules::Foundation::RegisterCommGlobalManagers();
        // Destroying and then creating gives each test managers without state from the one before.
        // It must follow the registration, or MasterManager would not be among those created, and
        // pointers to global managers taken earlier do not survive it.
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        QuenFramework::GlobalManagerCenter::CreateManagers();
        auto* master = MasterManager::TryGet();
        ASSERT_NE(master, nullptr);
        // The same id is reported by the client's signed-in user below, so the module and the room
        // link agree on who the local player is.
        master->SetUserID(OwnID);
        _template = TesselEngine::TemplateReader::Parse(SkeletonTemplate);

        client = App::Current().GrsClient();
        ASSERT_NE(client, nullptr);
        // Set before Connect, so the user can be supplied as soon as the link needs it.
        client->SetSignedInUserSource([] { return QuenFramework::GrsClient::GrsSignedInUser{std::string("55"), OwnID, 7}; });
        // Sync is switched off at both ends: here on the client, and in the peer's script for a
        // successful registration.
        client->SetIsSync(false);
        QuenTools::Room::Script script;
        script.Registration.SyncOnSuccess = false;
        peer.SetScript(script);
        peer.Start();
        // The port is asked of the peer after Start instead of being written down here.
        client->Connect("127.0.0.1", peer.Port());
        // Two waits, because the ends learn of the link separately: first the peer reports the
        // connection, then the engine is stepped until the client's status says so too.
        ASSERT_TRUE(peer.WaitForConnection(Guard));
        ASSERT_TRUE(QuenTest::StepUntil(*engine, [&] { return client->CurrentStatus() == GrsClientManager::Status::Connected; }));
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when an assertion ended SetUp early, so the client may
        // still be null here.
        if (client != nullptr) {
            client->Stop();
            // The client is given its steps to disconnect while the peer is still running. EXPECT
            // rather than ASSERT lets the rest of the clean-up go on if it does not.
            EXPECT_TRUE(QuenTest::StepUntil(*engine, [&] { return client->CurrentStatus() == GrsClientManager::Status::Disconnected; }));
        }
        peer.Stop();
        using State = App::AppState;
        auto& app = App::Current();
        // A test may have unloaded the module itself, or SetUp may have stopped before loading it;
        // in both cases there is nothing to unload.
        if (app.State() != State::Unloaded && app.State() != State::None) {
            app.Unload();
            engine->Step();
        }
        LoadedModuleTest::TearDown();
        App::Current().Server()->SetSettings(_savedServerSettings);
    }

    // The room's controller; a fixture that needs more managers loads one derived from it.
    virtual void LoadRoomController() { App::Current().Load<RoomSceneController>({}); }

    // An avatar standing at the pose, initialised for the member.
    PlayerBehavior* MakeAvatar(int32_t maskedID, int32_t seatID, int32_t gender, Vector3 position, float yaw = 0) {
        // Each call makes a separate copy, so a test can put several avatars in the room. The
        // template is parsed in SetUp and has to be there already.
        auto* avatar = TesselEngine::Object::Instantiate(*_template);
        // The pose is set before Initialize, so the behaviour is initialised where the avatar will
        // stand and not at the template's origin.
        avatar->transform()->SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
        auto* behavior = avatar->GetComponent<PlayerBehavior>();
        auto info = std::make_shared<MemberInfo>();
        info->MaskedID = maskedID;
        info->SeatID = seatID;
        info->Gender = gender;
        behavior->Initialize(info, nullptr);
        return behavior;
    }
    static PlayerTransformCtrl* Ctrl(PlayerBehavior* behavior) { return behavior->GetComponent<PlayerTransformCtrl>(); }
    static PlayerFollow* Follow(PlayerBehavior* behavior) { return behavior->GetComponent<PlayerFollow>(); }

    // The joystick's finger: pressed at its rest point, dragged by offset (pixels).
    void PressJoystick(Vector2 offset) {
        // Each phase gets its own frame of zero length, so press and drag are seen one after the
        // other without any walking time passing. An offset of (0, 100) takes the finger from
        // (165, 340) to (165, 440), where it stays down until ReleaseJoystick.
        TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Began, JoystickPoint);
        engine->Step(0);
        TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Moved, JoystickPoint + offset);
        engine->Step(0);
    }
    void ReleaseJoystick() {
        // Ends the touch with the same finger id, 0, that PressJoystick began. It lifts at the
        // rest point whatever the drag was.
        TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Ended, JoystickPoint);
        engine->Step(0);
    }
    [[nodiscard]] Joystick::Runtime::Joystick* Stick() const {
        return GameObject::Find("Joystick")->GetComponent<Joystick::Runtime::Joystick>();
    }

    // Physics steps with the clock moving.
    void Steps(int count) {
        // With Step at 0.02, Steps(50) moves the clock on by one second.
        for (int i = 0; i < count; ++i) engine->Step(Step);
    }

    // Walk frames the peer has recorded from index on.
    [[nodiscard]] std::vector<QuenTools::Room::ReceivedFrame> WalkFrames(size_t from = 0) const {
        std::vector<QuenTools::Room::ReceivedFrame> walks;
        // Works on one local list, so frames arriving during the loop do not shift the indexes.
        // The start index counts frames of all kinds: with Walk, ActionRequest, Walk recorded,
        // from = 1 returns just the last one. A start past the end returns an empty list.
        const auto frames = peer.Frames();
        for (size_t i = from; i < frames.size(); ++i) {
            if (frames[i].Is(QuenTools::Room::Code::Walk)) walks.push_back(frames[i]);
        }
        return walks;
    }
    // Everything the module wrote before this call has reached the peer: an alive frame goes
    // out after it on the same link.
    void Flush() {
        // Counted before sending, so an action request from earlier cannot satisfy the wait. The
        // request itself is recorded too, so a FrameCount taken after Flush includes it.
        const size_t before = peer.FrameCount();
        QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendAction(0, 0, 0);
        // A failed ASSERT here leaves Flush alone; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(peer.WaitForFrame(QuenTools::Room::IsCode(QuenTools::Room::Code::ActionRequest), Guard, before).has_value());
    }

    static constexpr Vector2 JoystickPoint{165, 340};

    QuenTools::Room::RoomPeer peer;
    // Borrowed from the App and null until SetUp fetches it, which TearDown relies on.
    GrsClientManager* client = nullptr;

private:
    std::unique_ptr<GameObject> _template;
    QuenFramework::ServerSettings _savedServerSettings;
};

} // namespace RoomTest
