// The room's registry of member avatars: its three indexes stay in step, including when the same
// member is added again at a new seat, or another member takes a seat that is held.
#include "ball/world/player/PlayerContainer.h"
#include "engine/Objects/GameObject.h"
#include "tests/ball_world/support/RoomAvatarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace QuenTest;
using Modules::MaskedBall::PlayerContainer;

// Fills a PlayerContainer with controllers built by the fixture and reads it back by seat, by
// masked id and as a join-ordered list of member infos. Made builds a controller that is then
// moved into Add, and the small lookup helpers turn a miss into null, so results can be compared
// by pointer. Controllers that leave through Add, Remove or Clear come back to the caller, and
// they are still loaded at that point. EnterRoom runs before the first controller is made.
class PlayerContainerTest : public RoomAvatarFixture {
protected:
    // The gender follows the parity of the id, so 62 is female and 61 male, and the cases mix both
    // bodies without naming one.
    std::unique_ptr<PlayerController> Made(int32_t maskedID, int32_t seat) {
        return std::make_unique<PlayerController>(Member(maskedID, maskedID % 2 == 0 ? Female : Male, seat));
    }
    [[nodiscard]] static std::vector<int32_t> JoinOrder(const PlayerContainer& players) {
        std::vector<int32_t> ids;
        for (const auto& info : players.GetAllMemberInfos()) ids.push_back(info->MaskedID);
        return ids;
    }
    // Returns null on a miss, so one comparison covers both the bool result and the pointer.
    [[nodiscard]] static PlayerController* BySeat(const PlayerContainer& players, int32_t seat) {
        PlayerController* found = nullptr;
        return players.TryGetValueWithSeatID(seat, found) ? found : nullptr;
    }
    [[nodiscard]] static PlayerController* ByMember(const PlayerContainer& players, int32_t maskedID) {
        PlayerController* found = nullptr;
        return players.TryGetValueWithMaskedID(maskedID, found) ? found : nullptr;
    }
};

TEST_F(PlayerContainerTest, MembersAreFoundBySeatAndMaskedIDAndListedInJoinOrder) {
    EnterRoom();
    PlayerContainer players;
    auto first = Made(51, 3);
    // Taken before the move, because first is empty afterwards; the lookups below must return this
    // same object, not just an equal member.
    auto* firstRaw = first.get();
    EXPECT_TRUE(players.Add(std::move(first)).empty());
    EXPECT_TRUE(players.Add(Made(52, 1)).empty());
    EXPECT_TRUE(players.Add(Made(53, 2)).empty());

    EXPECT_EQ(players.Count(), 3);
    EXPECT_EQ(JoinOrder(players), (std::vector<int32_t>{51, 52, 53}));
    EXPECT_EQ(BySeat(players, 3), firstRaw);
    EXPECT_EQ(ByMember(players, 51), firstRaw);
    EXPECT_TRUE(players.ContainsSeat(2));
    EXPECT_TRUE(players.ContainsUser(53));
    // Ids 51 to 53 and seats 1 to 3 do not overlap, so a lookup that mixed up the two keys would
    // show here.
    EXPECT_FALSE(players.ContainsSeat(51));
    EXPECT_FALSE(players.ContainsUser(3));
    // Starts out non-null, so the null below proves that a miss clears the out parameter instead
    // of leaving it alone.
    PlayerController* none = firstRaw;
    EXPECT_FALSE(players.TryGetValueWithSeatID(9, none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(players.Players().size(), 3u);

    // A masked id that is not registered changes nothing.
    EXPECT_EQ(players.Remove(99), nullptr);
    EXPECT_EQ(players.Count(), 3);

    // Member 52 sits in the middle of the join order and holds seat 1; all three indexes must drop
    // it while 51 and 53 keep their order.
    auto removed = players.Remove(52);
    ASSERT_NE(removed, nullptr);
    EXPECT_FALSE(removed->IsUnLoad());  // the caller unloads it
    EXPECT_FALSE(players.ContainsSeat(1));
    EXPECT_FALSE(players.ContainsUser(52));
    EXPECT_EQ(JoinOrder(players), (std::vector<int32_t>{51, 53}));
    removed->Unload();

    auto all = players.Clear();
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(players.Count(), 0);
    EXPECT_TRUE(players.GetAllMemberInfos().empty());
    EXPECT_FALSE(players.ContainsUser(51));
}

// A member added again, or a seat taken by another member, hands the earlier controller back
// out of all three indexes; once the caller unloads it no stale avatar remains.
TEST_F(PlayerContainerTest, ARegistrationThatReplacesAnotherHandsItBackOutOfEveryIndex) {
    // A member added again moves to the end of the join order: 61 re-added before or at its own
    // seat gives {62, 61}. In the fourth case the newcomer collides twice, with 61 through seat 1
    // and with 62 through its id, so 2 - 2 + 1 = 1 member is left.
    struct Case {
        const char* name;
        int32_t maskedID;
        int32_t seat;
        std::vector<int32_t> replaced;  // masked ids handed back
        std::vector<int32_t> order;     // join order afterwards
        int count;
    };
    // Registered before each case: 61 at seat 1, 62 at seat 2.
    const Case cases[] = {
        {"the same member at a new seat", 61, 5, {61}, {62, 61}, 2},
        {"the same member at its own seat", 61, 1, {61}, {62, 61}, 2},
        {"another member at a held seat", 63, 2, {62}, {61, 63}, 2},
        {"a member at the seat of another and with the id of a third", 62, 1, {61, 62}, {62}, 1},
        {"a new member at a free seat", 64, 4, {}, {61, 62, 64}, 3},
    };
    EnterRoom();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerContainer players;
        (void)players.Add(Made(61, 1));
        (void)players.Add(Made(62, 2));
        // Collected before the Add under test, so the newcomer is not among them. Each reference
        // turns false once its avatar is destroyed.
        std::vector<TesselEngine::Ref<TesselEngine::GameObject>> before;
        for (auto* player : players.Players()) before.push_back(player->GameObject());

        auto added = Made(c.maskedID, c.seat);
        auto* addedRaw = added.get();
        auto replaced = players.Add(std::move(added));
        std::vector<int32_t> replacedIDs;
        for (const auto& old : replaced) replacedIDs.push_back(old->Info()->MaskedID);
        // The expected ids are written in ascending order; the order in which Add hands
        // controllers back is not checked.
        std::sort(replacedIDs.begin(), replacedIDs.end());
        EXPECT_EQ(replacedIDs, c.replaced);
        EXPECT_EQ(JoinOrder(players), c.order);
        EXPECT_EQ(players.Count(), c.count);
        EXPECT_EQ(ByMember(players, c.maskedID), addedRaw);
        EXPECT_EQ(BySeat(players, c.seat), addedRaw);
        EXPECT_EQ(static_cast<int>(players.Players().size()), c.count);
        for (const auto& old : replaced) {
            // The old seat may rightly be occupied again, by the newcomer, as when 61 returns to
            // seat 1. Only a seat that still leads to the replaced controller fails.
            EXPECT_FALSE(players.ContainsSeat(old->Info()->SeatID) && BySeat(players, old->Info()->SeatID) == old.get());
            old->Unload();
        }
        engine->Step(0);
        int alive = 0;
        for (const auto& object : before) alive += static_cast<bool>(object);
        // Starting from two avatars, replacing both leaves 0 alive, and a new member at a free
        // seat leaves 2.
        EXPECT_EQ(alive, 2 - static_cast<int>(c.replaced.size()));
        for (auto& gone : players.Clear()) gone->Unload();
        engine->Step(0);
    }
}

} // namespace
