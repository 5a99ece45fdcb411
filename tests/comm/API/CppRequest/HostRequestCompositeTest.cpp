// Requests built from the user manager's records: the friend application waits for three
// lookups, feeding a pet for one, and joining the room needs both of the user's cached records.
// None of them goes out half built.
#include "comm/API/CppRequest/FriendCppRequest.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/CppRequest/PetCppRequest.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "tests/comm/support/HostCallTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace QuenFramework::API::CppRequest;
using namespace HostCallTest;

namespace {

// Calls delivered by callback are collected in built, so its size tells whether a request was
// finished inside the call, later, or not at all. The tests steer this through users, either
// caching records beforehand or answering lookups by hand.
class HostRequestComposite : public ::testing::Test {
protected:
    // 100,000 ms, which a friend application sends as _addDT 100. The wall member is constructed
    // before this body runs, so it already exists when the clock is set.
    HostRequestComposite() { SetLocalClock(100'000); }

    void AddFriend(int32_t userID, ApplyFriendModule module) {
        FriendCppRequest::BuildAddFriend(userID, "hi", module, [this](HostCall call) { built.push_back(std::move(call)); });
    }
    void CacheEverything() {
        users.CacheCard(Card(42, "Leo"));
        users.CacheCard(Card(Self, "Mia"));
        // 5000, 120 and 33 go out as _wealth, _grade and _charm in a friend application; joining
        // the room sends the same 120 as _onlineDur.
        users.CacheHonor(Honor(Self, 5000, 120, 33));
    }

    // Members are destroyed in reverse order, so users goes before the engine and the clock
    // override ends last.
    QuenTest::WallClockOverride wall;
    TesselEngine::Engine engine;
    SignedIn user;
    UserLookupStandIn users;
    std::vector<HostCall> built;
};

} // namespace

// _remark is JSON text inside a JSON string, hence the escaped quotes, and its md repeats
// _applyModule. The lookups are listed even though the records are already cached.
TEST_F(HostRequestComposite, FriendApplicationWithEverythingCachedIsBuiltInsideTheCall) {
    CacheEverything();
    AddFriend(42, ApplyFriendModule::Default);

    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].Name, "addFriend");
    EXPECT_EQ(ParamsText(built[0]),
              R"({"_friendID":42,"_friendGrpID":0,"_addDT":100,"_applyModule":0,"_remark":"{\"md\":0,\"apply_msg\":\"hi\"}",)"
              R"("_friendName":"Leo","_userName":"Mia","_wealth":5000,"_grade":120,"_charm":33})");
    EXPECT_EQ(users.lookups, (std::vector<std::string>{"card 42", "card 1001", "honor 1001"}));
}

// The keys of the lookups follow in the order the answers come; only the last answer sends.
TEST_F(HostRequestComposite, FriendApplicationWaitsForTheLastOfThreeAnswers) {
    // Nothing is cached, so all three lookups are still open after the call.
    AddFriend(42, ApplyFriendModule::Default);
    EXPECT_TRUE(built.empty());

    users.AnswerHonor(0, Honor(Self, 5000, 120, 33));
    EXPECT_TRUE(built.empty());
    users.AnswerCard(0, Card(42, "Leo"));
    EXPECT_TRUE(built.empty());
    users.AnswerCard(0, Card(Self, "Mia"));

    ASSERT_EQ(built.size(), 1u);
    // The honour came first, so _wealth, _grade and _charm precede the two names here; with
    // everything cached the names come first.
    EXPECT_EQ(ParamsText(built[0]),
              R"({"_friendID":42,"_friendGrpID":0,"_addDT":100,"_applyModule":0,"_remark":"{\"md\":0,\"apply_msg\":\"hi\"}",)"
              R"("_wealth":5000,"_grade":120,"_charm":33,"_friendName":"Leo","_userName":"Mia"})");

    // A late repeat of an answer does not send the application again.
    users.AnswerCard(0, Card(42, "Leo"));
    EXPECT_EQ(built.size(), 1u);
}

// Two of the three answers are not enough, and no partial call reaches the callback either.
TEST_F(HostRequestComposite, FriendApplicationIsNeverBuiltWhileALookupIsUnanswered) {
    AddFriend(42, ApplyFriendModule::Default);
    users.AnswerCard(0, Card(42, "Leo"));
    users.AnswerCard(0, Card(Self, "Mia"));
    EXPECT_TRUE(built.empty());  // the honour never came
}

// The friend's card is cached here, yet _friendName stays empty: module 18 skips that lookup, so
// two answers complete the application instead of three.
TEST_F(HostRequestComposite, FriendApplicationFromTheRoomNeverAsksForTheFriendsCard) {
    CacheEverything();
    AddFriend(42, ApplyFriendModule::MaskedBall);

    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(ParamsText(built[0]),
              R"({"_friendID":42,"_friendGrpID":0,"_addDT":100,"_applyModule":18,"_remark":"{\"md\":18,\"apply_msg\":\"hi\"}",)"
              R"("_friendName":"","_userName":"Mia","_wealth":5000,"_grade":120,"_charm":33})");
    EXPECT_EQ(users.lookups, (std::vector<std::string>{"card 1001", "honor 1001"}));
}

// The local clock's reading taken as if it were UTC, rounded half to even.
TEST_F(HostRequestComposite, FriendApplicationTimeIsTheLocalClockRounded) {
    CacheEverything();
    struct Case { int64_t localMs; int64_t addDT; };
    // Exact halves go to the even second: 100.5 gives 100 and 101.5 gives 102. One millisecond to
    // either side of a half decides normally: 100.499 gives 100 and 100.501 gives 101.
    const Case cases[] = {{100'000, 100}, {100'500, 100}, {101'500, 102}, {100'499, 100}, {100'501, 101}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.localMs);
        SetLocalClock(c.localMs);
        // Calls pile up in built; without clearing, built[0] would still be the first case's.
        built.clear();
        AddFriend(42, ApplyFriendModule::Default);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].Params["_addDT"].get<int64_t>(), c.addDT);
    }
}

TEST_F(HostRequestComposite, FeedingAPetWaitsForTheUsersCard) {
    PetCppRequest::BuildFeedPet(9007199254740993LL, [this](HostCall call) { built.push_back(std::move(call)); });
    EXPECT_TRUE(built.empty());
    // This answer also leaves the card cached, which the second feeding below relies on.
    users.AnswerCard(0, Card(Self, "Mia"));
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].Name, "feedPet");
    EXPECT_EQ(ParamsText(built[0]), R"({"_petID":9007199254740993,"_userID":1001,"_userName":"Mia"})");

    // Cached: at once, inside the call.
    PetCppRequest::BuildFeedPet(5, [this](HostCall call) { built.push_back(std::move(call)); });
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(ParamsText(built[1]), R"({"_petID":5,"_userID":1001,"_userName":"Mia"})");
}

TEST_F(HostRequestComposite, JoiningTheRoomCarriesTheCachedCardHonourAndMasterData) {
    users.CacheCard(Card(Self, "Mia"));
    users.CacheHonor(Honor(Self, 5000, 120, 33));
    const std::vector<MaskedBallCppRequest::OutfitInfo> outfits{{1, 2, 501}};

    // The call comes back directly as an optional, not through a callback, since only the cache is
    // read.
    const auto call = MaskedBallCppRequest::BuildJoinMaskedBall(outfits);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->Name, "joinMaskedBall");
    EXPECT_EQ(ParamsText(*call),
              R"({"_gameType":1,"_userName":"Mia","_planetID":0,"_userID":1001,"_wealth":5000,"_onlineDur":120,"_charm":33,)"
              R"("_clientVersion":345,"_sceneType":0,"_gender":2,"_phoneOS":1,"_phoneType":1,)"
              R"("_curOutfitList":[{"_outfitType":1,"_outfitPart":2,"_outfitID":501}]})");
    // Wearing nothing does not stop the join; the list is sent empty.
    EXPECT_NE(ParamsText(*MaskedBallCppRequest::BuildJoinMaskedBall({})).find(R"("_curOutfitList":[]})"), std::string::npos);
    EXPECT_TRUE(users.lookups.empty());
}

TEST_F(HostRequestComposite, JoiningTheRoomWithoutTheCachedRecordsBuildsNothing) {
    QuenTest::LogCapture log;
    // Neither record is cached at first, then the card alone: both attempts are refused. The log
    // line checked below describes the second one, with the card present and the honour missing.
    EXPECT_FALSE(MaskedBallCppRequest::BuildJoinMaskedBall({}).has_value());
    users.CacheCard(Card(Self, "Mia"));
    EXPECT_FALSE(MaskedBallCppRequest::BuildJoinMaskedBall({}).has_value());
    EXPECT_TRUE(log.Contains("joinMaskedBall not sent, card cached=True, honor cached=False"));
    EXPECT_TRUE(users.lookups.empty());  // the cache only, no lookups
}
