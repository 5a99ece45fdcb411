// Walks over the navigation mesh to a point, the distance the own avatar has walked, and the
// joystick's refusals: what the own avatar's state or the room forbids.
#include "tests/ball_world/support/RoomFixture.h"

namespace RoomTest {
namespace {

class AutoWalkTest : public RoomFixture {};

// An auto-walk ends when the destination is within the stopping distance, or within 0.1 m more
// for stopping distances of 0.1 m or less; then the callback runs once and the agent is off.
TEST_F(AutoWalkTest, AutoWalkArrivesByItsStoppingDistance) {
    struct Case {
        const char* name;
        float stoppingDistance;
        float reach;
    };
    const Case cases[] = {{"0.05 m: ends within 0.15 m", 0.05f, 0.15f}, {"0.1 m: ends within 0.2 m", 0.1f, 0.2f}, {"0.5 m: ends within 0.5 m", 0.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* avatar = MakeAvatar(20002, 5, 1, {0, 0, 0});
        auto* ctrl = Ctrl(avatar);
        const Vector3 target{3, 0, 4};
        int arrived = 0;
        float gapAtArrival = -1;
        ctrl->AutoNavToPosition(target, c.stoppingDistance, [&] {
            ++arrived;
            gapAtArrival = Vector3::Distance(avatar->transform()->position(), target);
        });
        EXPECT_TRUE(ctrl->IsNavWalking());
        EXPECT_NEAR(Modules::MaskedBall::PositiveEuler(avatar->transform()->rotation()).y, 36.8699f, 0.01f);  // towards the target
        for (int i = 0; i < 1000 && arrived == 0; ++i) Steps(1);
        ASSERT_EQ(arrived, 1);
        EXPECT_LE(gapAtArrival, c.reach + 1e-3f);
        EXPECT_GT(gapAtArrival, c.reach - 0.05f);  // less than a step of walking short of the bound
        EXPECT_FALSE(ctrl->IsNavWalking());
        EXPECT_FALSE(ctrl->IsWalking());
        EXPECT_FALSE(avatar->GetComponent<TesselEngine::NavMeshAgent>()->enabled());
        EXPECT_TRUE(avatar->GetComponent<TesselEngine::CharacterController>()->enabled());
        Steps(20);
        EXPECT_EQ(arrived, 1);
        TesselEngine::Object::DestroyImmediate(avatar->gameObject());
    }
}

// Cancelling an auto-walk stops it where it is, without its callback.
TEST_F(AutoWalkTest, CancelledAutoWalkStopsWithoutItsCallback) {
    auto* avatar = MakeAvatar(20002, 5, 1, {0, 0, 0});
    auto* ctrl = Ctrl(avatar);
    int arrived = 0;
    ctrl->AutoNavToPosition({0, 0, 5}, 0.1f, [&] { ++arrived; });
    Steps(20);
    ctrl->CancelAutoNav();
    Steps(5);
    const Vector3 stopped = avatar->transform()->position();
    Steps(50);
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(ctrl->IsNavWalking());
    EXPECT_GT(stopped.z, 0.1f);
    EXPECT_LT(Vector3::Distance(avatar->transform()->position(), stopped), 0.05f);
    EXPECT_TRUE(avatar->IsPlayClip(PlayerClip::HashIdle));
}

// The distance reported when the room is left counts the own avatar's walks from its spawn
// point, not from the scene's origin.
TEST_F(AutoWalkTest, WalkedDistanceStartsAtTheSpawnPoint) {
    auto& room = MaskedBallManager::Get();
    const double before = room.DisplacementDistance();
    auto* own = MakeAvatar(OwnID, 4, 1, {6, 0, 8});  // 10 m from the origin
    Steps(3);
    PressJoystick({0, 100});
    Steps(30);
    ReleaseJoystick();
    Steps(1);
    PressJoystick({100, 0});
    Steps(30);
    const double walked = room.DisplacementDistance() - before;
    const float fromSpawn = Vector3::Distance(own->transform()->position(), {6, 0, 8});
    EXPECT_GT(walked, 0.5);
    EXPECT_LT(walked, 3.0);
    EXPECT_GE(walked + 0.05, fromSpawn);  // the way, at least as long as the straight line
    ReleaseJoystick();
    Steps(1);
}

// Pushes the joystick may not act on: the room's block, an auto-walk, embracing, inviting,
// following, the pending sit or stand request; a seated avatar is stood up instead.
TEST_F(AutoWalkTest, JoystickIsIgnoredWhereTheStateForbidsWalking) {
    using Modules::MaskedBall::PlayerState;
    struct Case {
        const char* name;
        std::function<void(PlayerBehavior*)> arrange;
        bool walks;
    };
    const Case cases[] = {
        {"free", [](PlayerBehavior*) {}, true},
        {"the room blocks the joystick", [](PlayerBehavior*) { MaskedBallManager::Get().DisableDragJoystick = true; }, false},
        {"embracing", [](PlayerBehavior* b) { b->state.IsInEmbrace = true; }, false},
        {"inviting", [](PlayerBehavior* b) { b->state.IsInInvite = true; }, false},
        {"following", [](PlayerBehavior* b) { b->state.IsFollowTarget = true; }, false},
        {"seated (stands up instead)", [](PlayerBehavior* b) { b->state.IsSitDown = true; }, false},
        {"holding hands as a leader without a follower beside", [](PlayerBehavior* b) {
             b->state.IsInHoldHands = true;
             Follow(b)->playerState = PlayerFollow::PlayerState::Initiator;
         }, false},
        {"holding hands without being the leader", [](PlayerBehavior* b) { b->state.IsInHoldHands = true; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* own = MakeAvatar(OwnID, 4, 1, {0, 0, 0});
        c.arrange(own);
        PressJoystick({0, 100});
        Steps(5);
        EXPECT_EQ(Ctrl(own)->IsWalking(), c.walks);
        auto* touch = GameObject::Find("CameraControl")->GetComponent<TesselEngine::Kits::Cloth::TouchInput>();
        EXPECT_EQ(touch->filteredFingerId(), c.walks ? 0 : -1);
        ReleaseJoystick();
        Steps(2);
        MaskedBallManager::Get().DisableDragJoystick = false;
        TesselEngine::Object::DestroyImmediate(own->gameObject());
    }
}

// The walkable point beside a member: the side itself when the mesh is there, else the side
// turned round the member in steps of 360/179 degrees, one step past the first walkable one.
TEST_F(AutoWalkTest, WalkablePointBesideAMemberTurnsUntilTheMeshIsNear) {
    struct Case {
        const char* name;
        Vector3 at;
        ActionManager::Orientation side;
        bool turned;
        std::optional<Vector3> point;
    };
    const Case cases[] = {
        {"left, on the mesh", {0, 0, 0}, ActionManager::Orientation::A, false, Vector3{-0.6f, 0, 0}},
        {"front, on the mesh", {0, 0, 0}, ActionManager::Orientation::W, false, Vector3{0, 0, 0.6f}},
        {"right, on the mesh", {0, 0, 0}, ActionManager::Orientation::D, false, Vector3{0.6f, 0, 0}},
        {"behind, on the mesh", {0, 0, 0}, ActionManager::Orientation::S, false, Vector3{0, 0, -0.6f}},
        {"left at the mesh's left edge", {-19.8f, 0, 0}, ActionManager::Orientation::A, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create("Target");
        go->transform()->SetPosition(c.at);
        Vector3 pos;
        EXPECT_EQ(ActionManager::GetTargetPos(*go->transform(), 0.6f, pos, c.side), c.turned);
        if (c.point) {
            EXPECT_LT(Vector3::Distance(pos, *c.point), 1e-4f);
        } else {
            EXPECT_NEAR(Vector3::Distance(pos, c.at), 0.6f, 1e-4f);
            EXPECT_GE(pos.x, -20.12f);  // within the sampling distance of the mesh
        }
        TesselEngine::Object::DestroyImmediate(go);
    }
    auto* go = GameObject::Create("Target");
    Vector3 pos;
    EXPECT_THROW((void)ActionManager::GetTargetPos(*go->transform(), 0.6f, pos, static_cast<ActionManager::Orientation>(7)),
                 QuenFramework::ArgumentOutOfRangeException);
}

// Standing up when not seated runs the callback at once; while the own stand request is pending
// a second one is dropped.
TEST_F(AutoWalkTest, StandUpRunsAtOnceWhenNotSeated) {
    auto& actions = ActionManager::Get();
    int done = 0;
    actions.StandUp([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(actions.IsMasterInSitAction());
}

} // namespace
} // namespace RoomTest
