// The ball host's likes and bar as a real host keeps them: a like opens with its countdown and is
// answered, withdrawn or chosen back; matches carry the users' real ids; wines are paid in gold
// and drunk action by action; gifts come only from the room's panels.
#include "tools/host_peer/BallHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// The tests send the user's requests through Answer and play the other members through calls such
// as MemberLikes and MemberBuysWine. They compare the envelopes that come back with the likes,
// matches and gold the host then holds. Setters such as SetLikeAnswer and SetGold have to run
// before the request they are meant to affect.
constexpr int Master = 10001;
constexpr int Rose = 20001;
constexpr int Fox = 20002;

const char* const Room = R"({
  "room_id": 7, "channel_id": 900001, "seats": 4,
  "members": [
    {"masked_id": 20001, "gender": 2, "seat": 1, "name": "Rose"},
    {"masked_id": 20002, "gender": 1, "seat": 3, "name": "Fox"}],
  "cards": []
})";

// The user joins in the constructor, before any likes are open, and that answer is dropped. room
// must stay declared before host because Parse takes its address.
struct Bar {
    Bar() : room(Json::parse(Room)), host(BallHost::Parse(&room, Master)) { (void)host.Answer("joinMaskedBall", Json::object()); }
    static Json Payload(const OutgoingEnvelope& e) { return Json::parse(e.Text); }
    // Names and results of the envelopes, in order.
    static std::vector<std::pair<std::string, int>> Names(const std::vector<OutgoingEnvelope>& out) {
        std::vector<std::pair<std::string, int>> names;
        for (const auto& e : out) names.emplace_back(e.Name, e.Result);
        return names;
    }
    Json room;
    BallHost host;
};

using Names = std::vector<std::pair<std::string, int>>;

TEST(BallHostLikesTest, EachLikeOperationAnswersFromTheOpenLikes) {
    struct Case {
        const char* name;
        std::function<void(BallHost&)> before;
        Json request;
        Names out;
    };
    // before sets up the state that decides the outcome. The same request, liking Rose, gives two
    // envelopes when she is silent, three when she refuses or has already liked the user, and one
    // when the user's like for Fox is still open. _opType 0 likes, 1 refuses and 2 withdraws.
    const Case cases[] = {
        {"a like waits for its answer", {}, {{"_peerID", Rose}, {"_opType", 0}}, {{"onMaskedBallLike", 0}, {"onMemberMaskedBallSelected", 0}}},
        {"a scripted refusal follows at once", [](BallHost& h) { h.SetLikeAnswer(Rose, BallHost::LikeAnswer::Refuse); },
         {{"_peerID", Rose}, {"_opType", 0}},
         {{"onMaskedBallLike", 0}, {"onMemberMaskedBallSelected", 0}, {"onMemberMaskedBallRefuseLike", 0}}},
        {"liking back is a match", [](BallHost& h) { (void)h.MemberLikes(Rose, Master); }, {{"_peerID", Rose}, {"_opType", 0}},
         {{"onMaskedBallLike", 0}, {"onMemberMaskedBallSelected", 0}, {"onMemberMaskedBallSuccess", 0}}},
        {"a second own like is refused", [](BallHost& h) { (void)h.Answer("maskedBallLike", {{"_peerID", Fox}, {"_opType", 0}}); },
         {{"_peerID", Rose}, {"_opType", 0}}, {{"onMaskedBallLike", BallHost::AlreadyLiking}}},
        {"refusing a like that is not open", {}, {{"_peerID", Rose}, {"_opType", 1}}, {{"onMaskedBallLike", BallHost::NoSuchLike}}},
        {"withdrawing the own like", [](BallHost& h) { (void)h.Answer("maskedBallLike", {{"_peerID", Rose}, {"_opType", 0}}); },
         {{"_peerID", Rose}, {"_opType", 2}}, {{"onMaskedBallLike", 0}, {"onMemberMaskedBallCancelLike", 0}}},
        {"liking a stranger", {}, {{"_peerID", 99}, {"_opType", 0}}, {{"onMaskedBallLike", BallHost::NotInRoom}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bar bar;
        // An empty std::function throws when called, and some cases leave before empty, hence the
        // check.
        if (c.before) c.before(bar.host);
        EXPECT_EQ(Bar::Names(bar.host.Answer("maskedBallLike", c.request)), c.out);
    }
}

TEST(BallHostLikesTest, AMatchNamesTheAcceptingMemberFirstWithTheRealIds) {
    Bar bar;
    bar.host.SetTrueUserID(Rose, 7720001);
    bar.host.SetLikeAnswer(Rose, BallHost::LikeAnswer::Accept);
    const auto out = bar.host.Answer("maskedBallLike", {{"_peerID", Rose}, {"_opType", 0}});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(Bar::Payload(out[0]), (Json{{"_peerID", Rose}, {"_duration", 30}}));
    // Rose accepted, so she is _userID although the user liked first. The user was given no real
    // id here, so _truePeerID is simply the masked one.
    EXPECT_EQ(Bar::Payload(out[2]), (Json{{"_reason", 0}, {"_userID", Rose}, {"_peerID", Master}, {"_trueUserID", 7720001}, {"_truePeerID", Master}}));
    // A match closes the like: it moves from the open ones to the matches and is not kept in both.
    EXPECT_TRUE(bar.host.Snapshot().Elope.Open.empty());
    ASSERT_EQ(bar.host.Snapshot().Elope.Matches.size(), 1u);
}

TEST(BallHostLikesTest, AJoiningModuleHearsTheOpenLikesAndALeaverTakesItsLikesAlong) {
    Bar bar;
    (void)bar.host.MemberLikes(Fox, Rose);
    // The user is already in the room and joins again, as a module that starts late would, to get
    // the open likes sent once more.
    const auto joined = bar.host.Answer("joinMaskedBall", Json::object());
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[1].Name, "onMemberMaskedBallInfo");
    // Likes are grouped by the member who is liked: Rose has a list with Fox in it.
    // _likeLeftDuration is 0 as the user has no like of its own open.
    EXPECT_EQ(Bar::Payload(joined[1]),
              (Json{{"_state", 0}, {"_chooseList", {{{"_userID", Rose}, {"_list", {{{"_userID", Fox}, {"_countDown", 30}}}}}}}, {"_likeLeftDuration", 0}}));
    (void)bar.host.MemberLeaves(Fox, 3);
    EXPECT_TRUE(bar.host.Snapshot().Elope.Open.empty());
    // With Fox gone no like is open, so the join answer comes without the info notice.
    EXPECT_EQ(bar.host.Answer("joinMaskedBall", Json::object()).size(), 1u);
}

TEST(BallHostLikesTest, WinesArePaidInGoldAndDrunkOneActionAtATime) {
    Bar bar;
    // Just enough for one glass: wine 2 costs 30, so 40 leaves 10 and the second purchase below
    // fails for lack of gold.
    bar.host.SetGold(40);
    auto out = bar.host.Answer("buyMaskedBallWine", {{"_wineID", 2}, {"_peerID", Master}, {"_module", 24}});
    ASSERT_EQ(Bar::Names(out), (Names{{"onBuyMaskedBallWine", 0}, {"onMemberMaskedBallBuyWine", 0}, {"onNotifyMaskedBallWineActionCnt", 0}}));
    EXPECT_EQ(Bar::Payload(out[1]), (Json{{"_userID", Master}, {"_peerID", Master}, {"_wineID", 2}, {"_isChg", 1}}));
    EXPECT_EQ(Bar::Payload(out[2]), (Json{{"_wineID", 2}, {"_curActionCnt", 2}}));  // the user's own glass, full
    EXPECT_EQ(bar.host.Snapshot().Gifts.Gold, 10);
    EXPECT_EQ(Bar::Names(bar.host.Answer("buyMaskedBallWine", {{"_wineID", 2}, {"_peerID", Rose}})), (Names{{"onBuyMaskedBallWine", BallHost::GoldTooLow}}));
    // The unknown wine is reported as such even though the 10 gold left might not pay for it
    // either.
    EXPECT_EQ(Bar::Names(bar.host.Answer("buyMaskedBallWine", {{"_wineID", 9}, {"_peerID", Rose}})), (Names{{"onBuyMaskedBallWine", BallHost::NoSuchProduct}}));

    // The full glass holds two actions, so the count goes from 2 to 1 and then 0. The third drink
    // below finds the glass empty and is refused.
    for (const int left : {1, 0}) {
        SCOPED_TRACE(left);
        out = bar.host.Answer("drinkMaskedBallWine", {{"_wineID", 2}, {"_actionType", 1}});
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(Bar::Payload(out[1]), (Json{{"_userID", Master}, {"_wineID", 2}, {"_actionType", 1}, {"_wcnt", left}}));
        EXPECT_EQ(Bar::Payload(out[2]), (Json{{"_wineID", 2}, {"_curActionCnt", left}}));
    }
    EXPECT_EQ(Bar::Names(bar.host.Answer("drinkMaskedBallWine", {{"_wineID", 2}, {"_actionType", 1}})),
              (Names{{"onDrinkMaskedBallWine", BallHost::NoWineInHand}}));
}

TEST(BallHostLikesTest, AFullGlassOfTheSameWineIsNoChange) {
    Bar bar;
    // Only the order differs between these two calls. Both are announced to the room, but the
    // second finds Rose's glass already full of wine 3, so _isChg goes from 1 to 0.
    const auto first = bar.host.MemberBuysWine(Fox, Rose, 3);
    const auto again = bar.host.MemberBuysWine(Fox, Rose, 3);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(Bar::Payload(first[0])["_isChg"], 1);
    EXPECT_EQ(Bar::Payload(again[0])["_isChg"], 0);
}

TEST(BallHostLikesTest, GiftsComeFromTheRoomsPanelsOnly) {
    Bar bar;
    const auto given = bar.host.Answer("giveGift", {{"_recverID", Rose}, {"_productID", 1002}, {"_productCnt", 2}, {"_giveModule", 25}});
    ASSERT_EQ(Bar::Names(given), (Names{{"onGiveGift", 0}, {"onMemberMaskedBallReceiveGift", 0}}));
    // Two pieces come to 104, so each is worth 52, and the same sum shows up as charm, as points
    // and as the gold spent.
    EXPECT_EQ(Bar::Payload(given[1]),
              (Json{{"_userID", Master}, {"_productID", 1002}, {"_peerID", Rose}, {"_charm", 104}, {"_point", 104}, {"_productCnt", 2}}));
    // No gold was set in this test, so the host's starting sum of 500 applies.
    EXPECT_EQ(bar.host.Snapshot().Gifts.Gold, 500 - 104);
    // The product and receiver are the same as before and only the module differs. The host sends
    // no envelope at all here, not even a refusal code.
    EXPECT_TRUE(bar.host.Answer("giveGift", {{"_recverID", Rose}, {"_productID", 1002}, {"_giveModule", 5}}).empty());
}

} // namespace
} // namespace HostPeerTest
