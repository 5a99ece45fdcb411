// The room manager's share of the walk protocol over a room peer on loopback, with members
// built and dressed from the room's real bundles: the own pose after the registration, walks
// that come before their member, the server's snapshot as teleports, and the server's walkers
// replayed on the module's avatars.
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "engine/Objects/Transform.h"
#include "support/LogCapture.h"
#include "tests/ball_world/support/RoomAvatarFixture.h"
#include "tools/room_peer/RoomPeer.h"

#include <algorithm>
#include <cmath>
#include <chrono>

namespace QuenTest {
namespace {

using namespace std::chrono_literals;
using Modules::MaskedBall::MaskedBallManager;
using Modules::MaskedBall::PlayerClip;
using Modules::MaskedBall::PlayerTransformCtrl;
using QuenFramework::API::GrsRequest::MaskedBallGrsRequest;
using QuenFramework::GrsClient::GrsClientManager;
using QuenTools::Room::WalkEntry;
using TesselEngine::Vector3;
namespace Code = QuenTools::Room::Code;

constexpr auto Guard = 20s;
constexpr uint64_t Channel = 900001;

class RoomWalkTest : public RoomAvatarFixture {
protected:
    void SetUp() override {
        RoomAvatarFixture::SetUp();
        EnterRoom();
        ASSERT_FALSE(HasFatalFailure());
        manager = std::make_unique<MaskedBallManager>();
        manager->OnCreate();
        manager->OnStart();
        client = QuenFramework::App::Current().GrsClient();
        ASSERT_NE(client, nullptr);
        client->SetSignedInUserSource([] { return QuenFramework::GrsClient::GrsSignedInUser{std::string("55"), Own, 7}; });
        client->SetIsSync(false);
    }
    void TearDown() override {
        if (manager != nullptr) manager->OnStop();
        if (client != nullptr) {
            client->Stop();
            EXPECT_TRUE(StepUntil([&] { return client->CurrentStatus() == GrsClientManager::Status::Disconnected; }));
        }
        room->Stop();
        RoomAvatarFixture::TearDown();
    }

    // A fresh room server for each connection.
    void Connect(QuenTools::Room::Script script) {
        room = std::make_unique<QuenTools::Room::RoomPeer>();
        room->SetScript(std::move(script));
        room->Start();
        client->Connect("127.0.0.1", room->Port());
        ASSERT_TRUE(room->WaitForConnection(Guard));
        ASSERT_TRUE(StepUntil([&] { return client->CurrentStatus() == GrsClientManager::Status::Connected; }));
    }
    // Registers on the seat and runs frames until the answer has reached the room manager.
    void Register(int32_t seat) {
        const size_t before = room->FrameCount();
        MaskedBallGrsRequest::SendRegister(Channel, seat);
        ASSERT_TRUE(room->WaitForFrame(QuenTools::Room::IsCode(Code::Register), Guard, before).has_value());
        FlushPeer();
    }
    // Everything the module sent before has reached the peer.
    void FlushModule() {
        const size_t before = room->FrameCount();
        MaskedBallGrsRequest::SendAction(0, 0, 0);
        ASSERT_TRUE(room->WaitForFrame(QuenTools::Room::IsCode(Code::ActionRequest), Guard, before).has_value());
    }
    // Everything the peer sent before has been handled on the main thread: a frame of a code
    // without a handler goes through the same loops after it, and is logged on the way.
    void FlushPeer() {
        const std::string marker = "GrsClientManager Unregistered Sync handler: Common Channel=DEF_GRS_LGS_SPEAKER_VOICE_RQ";
        const auto count = [&] {
            const auto messages = log.Messages();
            return std::count(messages.begin(), messages.end(), marker);
        };
        const auto before = count();
        room->SendUnknownCode(17527);
        ASSERT_TRUE(StepUntil([&] { return count() > before; }));
        engine->Step(0);
    }
    [[nodiscard]] size_t Walks(size_t from = 0) const {
        size_t count = 0;
        for (const auto& frame : room->Frames()) {
            if (frame.Index >= from && frame.Is(Code::Walk)) ++count;
        }
        return count;
    }
    static PlayerTransformCtrl* Ctrl(Modules::MaskedBall::PlayerController* member) { return member->TransformCtrl(); }
    [[nodiscard]] Modules::MaskedBall::PlayerController* AtSeat(int32_t seat) const {
        Modules::MaskedBall::PlayerController* member = nullptr;
        return manager->TryGetGameObjectWithSeatID(seat, member) ? member : nullptr;
    }

    LogCapture log;
    std::unique_ptr<QuenTools::Room::RoomPeer> room = std::make_unique<QuenTools::Room::RoomPeer>();
    GrsClientManager* client = nullptr;
    std::unique_ptr<MaskedBallManager> manager;
};

QuenTools::Room::Script Quiet() {
    QuenTools::Room::Script script;
    script.Registration.SyncOnSuccess = false;
    return script;
}

// The own pose goes out once, at the later of the registration's success and the own avatar's
// arrival; a refused registration sends none.
TEST_F(RoomWalkTest, OwnFirstPoseFollowsRegistrationAndOwnAvatar) {
    struct Case {
        const char* name;
        bool avatarFirst;
        int32_t result;
        size_t walks;
    };
    const Case cases[] = {
        {"own avatar, then registration", true, 0, 1},
        {"registration, then own avatar", false, 0, 1},
        {"refused registration", true, 5010001, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto script = Quiet();
        script.Registration.Result = c.result;
        Connect(script);
        if (c.avatarFirst) {
            ASSERT_NE(manager->AddMember(Member(Own, Male, 2)), nullptr);
        }
        Register(2);
        FlushModule();
        EXPECT_EQ(Walks(), c.avatarFirst ? c.walks : 0);
        if (!c.avatarFirst) {
            ASSERT_NE(manager->AddMember(Member(Own, Male, 2)), nullptr);
        }
        FlushModule();
        EXPECT_EQ(Walks(), c.walks);
        if (c.walks == 1) {
            const auto messages = log.Messages();
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                                    [](const std::string& m) { return m.starts_with("MaskedBall GRSClient Send Pos = (1.50, "); }));
            const auto walk = room->WaitForFrame(QuenTools::Room::IsCode(Code::Walk), Guard);
            ASSERT_TRUE(walk.has_value());
            const auto* update = walk->As<QuenTools::Room::WalkUpdate>();
            ASSERT_NE(update, nullptr);
            EXPECT_FALSE(update->IsWalking);
            EXPECT_EQ(update->InHandsState, 0);
            EXPECT_EQ(update->X, 15000);  // seat 2's configured place
            EXPECT_EQ(update->Z, 20000);
            EXPECT_EQ(update->Yaw, 1800000);
        }
        manager->ClearData();
        client->Disconnect();
        ASSERT_TRUE(StepUntil([&] { return client->CurrentStatus() == GrsClientManager::Status::Disconnected; }));
        room->Stop();
        engine->Step(0);
    }
}

// A walk for a seat without a member is kept, and the member who then joins on that seat
// starts at its pose instead of the seat's configured place, once; the own seat's walks are
// not the room manager's to apply.
TEST_F(RoomWalkTest, WalksBeforeTheirMemberPlaceTheMemberOnJoin) {
    Connect(Quiet());
    ASSERT_NE(manager->AddMember(Member(Own, Male, 2)), nullptr);
    const Vector3 ownAt = AtSeat(2)->PlayerBehavior()->transform()->position();
    room->SendWalkBroadcast({WalkEntry::FromPose(3, false, 0, 2, 0, -1, 45), WalkEntry::FromPose(2, true, 0, 9, 0, 9, 0)});
    FlushPeer();
    EXPECT_TRUE(log.Contains("GrsClient MaskedBall OnServerToClientSync GameObj NULL"));
    ASSERT_NE(manager->CachedWalk(3), nullptr);
    EXPECT_EQ(manager->CachedWalk(2), nullptr);
    EXPECT_EQ(AtSeat(2)->PlayerBehavior()->transform()->position(), ownAt);

    struct Case {
        const char* name;
        int32_t maskedID;
        int32_t seat;
        Vector3 at;
        float yaw;
    };
    const Case cases[] = {
        {"seat 3 walked before its member", 30, 3, {2, 0, -1}, 45},
        {"seat 4 without a walk: its configured place", 40, 4, {3, 0, 1}, 225},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* member = manager->AddMember(Member(c.maskedID, Female, c.seat));
        ASSERT_NE(member, nullptr);
        const auto* avatar = member->PlayerBehavior()->transform();
        EXPECT_LT(std::abs(avatar->position().x - c.at.x) + std::abs(avatar->position().z - c.at.z), 1e-3f);
        EXPECT_NEAR(Modules::MaskedBall::PositiveEuler(avatar->rotation()).y, c.yaw, 0.01f);
        EXPECT_EQ(manager->CachedWalk(c.seat), nullptr);
        EXPECT_EQ(member->Info()->Position[0], c.at.x);
    }
    // A second member on a held seat is not added.
    EXPECT_EQ(manager->AddMember(Member(31, Female, 3)), nullptr);
}

// The server's snapshot between sync start and sync end places avatars at once, without
// walking them; after it, a walking entry walks them.
TEST_F(RoomWalkTest, SnapshotTeleportsAndLaterWalksReplay) {
    Connect(Quiet());
    auto* member = manager->AddMember(Member(30, Female, 3));
    ASSERT_NE(member, nullptr);
    auto* behavior = member->PlayerBehavior();
    room->SendSync({{WalkEntry::FromPose(3, true, 0, 4, 0, 4, 90)}});
    ASSERT_TRUE(StepUntil([&] { return client->IsSyncFinished(); }));
    EXPECT_FALSE(client->IsSync());
    EXPECT_TRUE(log.Contains("GrsClient MaskedBall Online Sync packet=Position=(4.000000, 0.000000, 4.000000) Rotation=(0.000000, 90.000000, 0.000000) "
                             "SeatID=3 IsWalking=True isInSofaArea=False Hands=0"));
    const Vector3 placed = behavior->transform()->position();
    EXPECT_LT(std::abs(placed.x - 4) + std::abs(placed.z - 4), 1e-3f);
    for (int i = 0; i < 5; ++i) engine->Step(0.02);
    EXPECT_FALSE(behavior->IsPlayClip(PlayerClip::HashWalk));

    room->SendWalkBroadcast({WalkEntry::FromPose(3, true, 0, 5, 0, 4, 90)});
    FlushPeer();
    for (int i = 0; i < 10; ++i) engine->Step(0.02);
    EXPECT_TRUE(behavior->IsPlayClip(PlayerClip::HashWalk));
    EXPECT_TRUE(Ctrl(member)->IsWalking());
    EXPECT_GT(behavior->transform()->position().x, 4.05f);
}

// The server's walker, stepped every third physics step of the module's clock, is replayed on
// the module's avatar of its seat and ends standing at its stop pose.
TEST_F(RoomWalkTest, ServerWalkerIsReplayedToItsStopPose) {
    auto script = Quiet();
    QuenTools::Room::WalkerScript walker;
    walker.SeatID = 6;
    for (int i = 0; i <= 20; ++i) walker.Path.push_back(WalkEntry::FromPose(6, true, 0, -1 + 0.09f * static_cast<float>(i), 0, 3, 90));
    script.Walkers = {walker};
    Connect(script);
    Register(2);
    auto* member = manager->AddMember(Member(60, Male, 6));
    ASSERT_NE(member, nullptr);
    auto* behavior = member->PlayerBehavior();
    Ctrl(member)->ForceModifyPosition({-1, 0, 3}, {0, 90, 0}, false);
    int steps = 0;
    while (room->StepWalkers() > 0 && steps < 300) {
        FlushPeer();
        for (int i = 0; i < 3; ++i, ++steps) engine->Step(0.02);
    }
    FlushPeer();
    for (int i = 0; i < 200 && !Ctrl(member)->IsStopSync(); ++i) engine->Step(0.02);
    EXPECT_TRUE(Ctrl(member)->IsStopSync());
    const Vector3 end = behavior->transform()->position();
    EXPECT_NEAR(end.x, 0.8f, 0.05f);
    EXPECT_NEAR(end.z, 3, 0.01f);
    for (int i = 0; i < 10; ++i) engine->Step(0.02);
    EXPECT_TRUE(behavior->IsPlayClip(PlayerClip::HashIdle));
}

} // namespace
} // namespace QuenTest
