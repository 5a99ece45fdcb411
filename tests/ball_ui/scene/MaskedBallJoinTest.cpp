// Joining the room: the members of the host's answer stand dressed on their seats, the module
// registers its seat on the room server the answer names and tells it where the own avatar
// stands; a member who leaves takes its avatar along.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "tools/room_peer/Wire.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

constexpr int32_t Rose = 20001;  // seat 1
constexpr int32_t Fox = 20002;   // seat 3

TEST_F(BallSceneTest, TheJoinedRoomShowsEveryMemberAndRegistersTheOwnSeat) {
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; }));
    auto& room = MaskedBallManager::Get();
    EXPECT_EQ(room.GetJoinState(), MaskedBallManager::JoinState::Joined);
    const struct {
        int32_t maskedID;
        int32_t seat;
    } members[] = {{Rose, 1}, {Master, 2}, {Fox, 3}};
    for (const auto& member : members) {
        ::Modules::MaskedBall::PlayerController* controller = nullptr;
        ASSERT_TRUE(room.TryGetGameObjectWithMaskID(member.maskedID, controller)) << member.maskedID;
        EXPECT_EQ(controller->Info()->SeatID, member.seat) << member.maskedID;
        EXPECT_NE(controller->GameObject(), nullptr) << member.maskedID;
    }
    EXPECT_TRUE(room.IsMaster(2));
    // The own member wears what the preloader found, not what the host's list says.
    ::Modules::MaskedBall::PlayerController* own = nullptr;
    ASSERT_TRUE(room.TryGetGameObjectWithSeatID(2, own));
    ASSERT_TRUE(own->Info()->OutfitInfos.has_value());
    EXPECT_EQ(own->Info()->OutfitInfos->size(), room.OutfitInfos().size());

    // The room peer plays the channel of the answer: the module holds seat 2 there and, once
    // registered, sent where its avatar stands.
    ASSERT_TRUE(StepUntil([&] { return this->room.Members().size() == 1 && this->room.Members()[0].SeatID == 2; }));
    EXPECT_EQ(this->room.Members()[0].UserID, Master);
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& frame : this->room.Frames()) {
            if (frame.Code == QuenTools::Room::Code::Walk) return true;
        }
        return false;
    }));
}

TEST_F(BallSceneTest, AMemberWhoLeavesTakesItsAvatarAlong) {
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; }));
    for (const auto& notice : host.Ball()->MemberLeaves(Fox, 3)) host.SendEnvelope(notice);
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 2; }));
    ::Modules::MaskedBall::PlayerController* gone = nullptr;
    EXPECT_FALSE(MaskedBallManager::Get().TryGetGameObjectWithMaskID(Fox, gone));
    EXPECT_FALSE(MaskedBallManager::Get().TryGetGameObjectWithSeatID(3, gone));
    EXPECT_EQ(host.Ball()->Snapshot().Members.size(), 2u);
}

} // namespace
} // namespace QuenBallTest
