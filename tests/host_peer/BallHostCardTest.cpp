// The ball host's masked cards: the user's card edit kept with one free edit spent and the
// user's member renamed, the refusal of a forbidden name and of an edit it cannot read, and
// another user's card change as the room hears it.
#include "tools/host_peer/BallHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// These tests drive a BallHost built from one small room scenario and check each step twice: in
// the envelopes the host returns, and in the state its Snapshot gives afterwards. CardHost joins
// the user to the room first, so that there is a member for a card edit to rename.
constexpr int Master = 10001;

const char* const Room = R"({
  "seats": 4,
  "members": [{"masked_id": 20001, "gender": 2, "seat": 1, "name": "Rose", "avatar": "a1.jpg"}],
  "cards": [{"user_id": 10001, "name": "Mask", "avatar": "me.jpg", "free_cnt": 2}]
})";

// The card travels as JSON text inside the _property string, not as a nested object, hence the
// dump. The host has to parse twice to reach the name.
Json Edit(const std::string& name, const std::string& avatar) {
    return {{"_property", Json{{"avatar", avatar}, {"name", name}}.dump()}};
}

// room is declared before host because members are initialised in that order and Parse takes the
// address of room. Swapping them would hand Parse an object that is not yet built.
struct CardHost {
    CardHost() : room(Json::parse(Room)), host(BallHost::Parse(&room, Master)) {
        (void)host.Answer("joinMaskedBall", Json{{"_gender", 1}});
    }
    // The pointer leads into the snapshot member, which the next call overwrites, so use it at
    // once and don't keep it across calls. It is null when the user is not among the members.
    [[nodiscard]] const BallHost::Member* Own() const {
        snapshot = host.Snapshot();
        const auto own = std::find_if(snapshot.Members.begin(), snapshot.Members.end(), [](const auto& m) { return m.MaskedID == Master; });
        return own == snapshot.Members.end() ? nullptr : &*own;
    }
    Json room;
    BallHost host;
    mutable BallHost::State snapshot;
};

TEST(BallHostCardTest, AnEditIsKeptSpendsAFreeEditAndRenamesTheUsersMember) {
    CardHost ball;
    const auto answers = ball.host.Answer("updMaskedBallUserCard", Edit("Lion", "lion.jpg"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Name, "onUpdMaskedBallUserCard");
    EXPECT_EQ(answers[0].Result, 0);
    // The scenario grants two free edits, so one edit leaves _freeCnt at 1.
    EXPECT_EQ(Json::parse(answers[0].Text), (Json{{"_freeCnt", 1}, {"_name", "Lion"}, {"_avatarFileName", "lion.jpg"}}));
    ASSERT_NE(ball.Own(), nullptr);
    EXPECT_EQ(ball.Own()->Name, "Lion");
    EXPECT_EQ(ball.Own()->Avatar, "lion.jpg");
    const auto query = ball.host.Answer("queryMaskedBallUserCard", Json::object());
    ASSERT_EQ(query.size(), 1u);
    EXPECT_EQ(Json::parse(query[0].Text)["_name"], "Lion");
}

TEST(BallHostCardTest, EditsItCannotTakeAreRefusedAndChangeNothing) {
    struct Case { const char* name; Json payload; int result; };
    // A forbidden word has its own result code, while the three payloads that cannot be read as a
    // card share -1.
    const Case cases[] = {{"forbidden word", Edit("the villain", "v.jpg"), BallHost::ContentViolation},
                          {"no property", Json::object(), -1},
                          {"property is no JSON text", Json{{"_property", "{not json"}}, -1},
                          {"name missing", Json{{"_property", R"({"avatar": "x.jpg"})"}}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, so that the count of 2 checked below cannot come from an
        // earlier case.
        CardHost ball;
        ball.host.SetForbiddenWords({"villain"});
        const auto answers = ball.host.Answer("updMaskedBallUserCard", c.payload);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].Result, c.result);
        const auto cards = ball.host.Snapshot().Cards;
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].Name, "Mask");
        EXPECT_EQ(cards[0].FreeCnt, 2);
    }
}

TEST(BallHostCardTest, AnotherUsersCardChangeIsKeptAndHeard) {
    CardHost ball;
    const auto notices = ball.host.MemberCardChanges(20001, "Rose in Red", "red.jpg");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Name, "onMemberMaskedBallUserCardChg");
    EXPECT_EQ(Json::parse(notices[0].Text), (Json{{"_userID", 20001}, {"_name", "Rose in Red"}, {"_avatar", "red.jpg"}}));
    const auto state = ball.host.Snapshot();
    // Rose is the scenario's only listed member, and she is expected to keep index 0 after the
    // user has joined.
    EXPECT_EQ(state.Members[0].Name, "Rose in Red");
    EXPECT_EQ(state.Members[0].Avatar, "red.jpg");
}

} // namespace
} // namespace HostPeerTest
