// The farm host's pets: where a farm's pet is, its record, and feeding it up to its maximum,
// refused while it is away; bad pet entries are refused with where they are.
#include "tools/host_peer/FarmHost.h"

#include <gtest/gtest.h>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// The id of the signed-in user. Pet 501 names no owner in the entries below and is answered as
// belonging to this id, while pet 601 names 20001 and 20003.
constexpr int Master = 10001;

// The signed-in user starts with 30 gold: two feeds of 12 and a third refused.
const Json MasterData = {{"master_id", Master}, {"gold_coins", 30}};

// A host built from a scenario's farm object and the master data above, with a call that sends one
// request and takes its answer apart.
struct Pets {
    explicit Pets(const char* text) : farm(Json::parse(text)), host(FarmHost::Parse(&farm, Master, &MasterData)) {}
    // The answer; after it the host may tell of the balances it changed.
    std::pair<int, Json> Ask(const std::string& func, const Json& payload) {
        // The host answers with a list: the answer itself comes first, and notices may follow it.
        const auto answers = host.Answer(func, payload);
        EXPECT_GE(answers.size(), 1u) << func;
        for (size_t i = 1; i < answers.size(); ++i) EXPECT_EQ(answers[i].Name, "onCurrencyChg") << func;
        // EXPECT_GE records a failure but lets the function run on, so an empty list must leave
        // here, before front() is called on it. No case expects -1, so the caller's check fails
        // too.
        if (answers.empty()) return {-1, {}};
        // The answer's name is the request's with its first letter raised and "on" before it:
        // "feedPet" is answered by "onFeedPet".
        EXPECT_EQ(answers.front().Name, "on" + std::string(1, static_cast<char>(std::toupper(func[0]))) + func.substr(1));
        return {answers.front().Result, Json::parse(answers.front().Text)};
    }
    // Must stay declared before the host: members are initialised in declaration order, and the
    // host's initialiser parses this object through its address.
    Json farm;
    FarmHost host;
};

// One host serves the whole table, so the feeds build on each other. Pet 501 goes from 90 by 20 to
// 110, held at the maximum of 100. The gold goes from 30 to 18 to 6, and the third feed would need
// 12. A feed at full energy is still paid for and answered with 0.
TEST(FarmHostPets, AnswersWhereThePetIsItsRecordAndFeeding) {
    Pets pets(R"({"pets": [
        {"pet_id": 501, "type": 1, "level": 2, "energy": 90, "max_energy": 100, "feed_energy": 20, "feed_coin": 12},
        {"pet_id": 601, "owner_id": 20001, "owner_id2": 20003, "owner_type": 1, "cp_id": 77, "type": 2, "state": 1, "room_id": 5}]})");
    struct Case {
        const char* name;
        const char* func;
        Json payload;
        int result;
        Json expected;  // the keys checked
    };
    // The order of the rows matters: the record after the first feed and the refusal for want of
    // gold hold only once the rows above them have run.
    const Case cases[] = {
        {"own pet at home", "queryPetState", {{"_peerID", Master}}, 0, {{"_peerID", Master}, {"_petID", 501}, {"_petType", 1}, {"_state", 0}, {"_roomID", 0}}},
        {"a couple's pet by its second owner", "queryPetState", {{"_peerID", 20003}}, 0, {{"_petID", 601}, {"_state", 1}, {"_roomID", 5}}},
        {"no pet", "queryPetState", {{"_peerID", 30000}}, 0, {{"_peerID", 30000}, {"_petID", 0}}},
        {"record", "queryPetInfo", {{"_petID", 501}}, 0,
         {{"_petID", 501}, {"_gradeLevel", 2}, {"_curGradeLevel", "2"}, {"_ownerID", Master}, {"_feedGold", 12}, {"_vitalityCur", 90}, {"_vitalityMax", 100}, {"_tripMinVitality", 30}}},
        {"couple's record", "queryPetInfo", {{"_petID", 601}}, 0, {{"_ownerType", 1}, {"_ownerID2", 20003}, {"_cpID", 77}}},
        {"unknown record", "queryPetInfo", {{"_petID", 9}}, 1, {{"_petID", nullptr}}},
        {"feeding stops at the maximum", "feedPet", {{"_petID", 501}, {"_userID", Master}, {"_userName", "Mia"}}, 0, {{"_vitalityCur", 100}}},
        {"the record follows", "queryPetInfo", {{"_petID", 501}}, 0, {{"_vitalityCur", 100}}},
        {"a second feed for the last 18 gold", "feedPet", {{"_petID", 501}, {"_userID", Master}, {"_userName", "Mia"}}, 0, {{"_vitalityCur", 100}}},
        {"6 gold do not pay a third", "feedPet", {{"_petID", 501}, {"_userID", Master}, {"_userName", "Mia"}}, FarmHost::NoGold, {{"_vitalityCur", 100}}},
        {"away on a trip", "feedPet", {{"_petID", 601}}, 1020056, {{"_vitalityCur", 100}}},
        {"unknown pet", "feedPet", {{"_petID", 9}}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [result, payload] = pets.Ask(c.func, c.payload);
        EXPECT_EQ(result, c.result);
        // A key the payload lacks reads as null, so the unknown record's null _petID also holds
        // when the key is absent. The unknown pet's row expects no keys, so only its result is
        // checked.
        for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(payload.value(key, Json()), value) << key;
    }
    EXPECT_EQ(pets.host.Snapshot().Farms.front().Gold, 6) << "each feed paid its 12 gold, the refused one nothing";
}

// The page's fields of the record, and the diary state answered to the signed-in user's own pet only.
TEST(FarmHostPets, AnswersTheRecordsPageFieldsAndTheOwnPetsDiaryState) {
    Pets pets(R"({"pets": [
        {"pet_id": 501, "name": "Rex", "intro": "Woof", "show_id": 42, "praise_cnt": 7, "gift_cnt": 3, "group_type": 2,
         "unread": {"has_unread": 1, "go_home": 1, "send_dt": 1767000000}},
        {"pet_id": 601, "owner_id": 20001, "unread": {"has_unread": 1}}]})");
    const auto [result, record] = pets.Ask("queryPetInfo", {{"_petID", 501}});
    EXPECT_EQ(result, 0);
    const Json expected = {{"_petName", "Rex"}, {"_petIntro", "Woof"}, {"_showID", 42}, {"_allPraiseCnt", 7}, {"_receiveGiftCnt", 3}, {"_groupType", 2}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(record.value(key, Json()), value) << key;
    const auto answers = pets.host.AnswerOperation("syncPetUnreadMsgState", nullptr);
    // An assertion that stops the test, since front() is read next and an empty list has none.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().Kind, BridgeType::FromNativeOp);
    EXPECT_EQ(answers.front().Name, "onSyncPetUnreadMsgState");
    // The whole object is compared, so an additional key would fail here, unlike in the loop
    // above. The entry gives no type and is answered as pet_type 1, and pet 601's diary state must
    // not show up.
    EXPECT_EQ(Json::parse(answers.front().Text),
              (Json{{"pet_id", 501}, {"pet_type", 1}, {"_sendDT", 1767000000}, {"has_unread", 1}, {"go_home", 1}}));
    // An operation the host does not handle gives an empty list, not an error.
    EXPECT_TRUE(pets.host.AnswerOperation("openPetStore", nullptr).empty());

    // Without a diary state for the user's own pet the operation is left to the scenario.
    Pets silent(R"({"pets": [{"pet_id": 501}, {"pet_id": 601, "owner_id": 20001, "unread": {"has_unread": 1}}]})");
    EXPECT_TRUE(silent.host.AnswerOperation("syncPetUnreadMsgState", nullptr).empty());
}

TEST(FarmHostPets, BadPetEntriesAreRefusedWithWhere) {
    // Each text breaks one rule: an object where the list belongs, a number as an entry, a string
    // as a type, a number as a name or intro, a diary state that is no object or holds a string.
    // The energy of 5000000000 is above 2147483647, the largest 32-bit signed value.
    const char* const cases[] = {R"({"pets": {}})", R"({"pets": [3]})", R"({"pets": [{"type": "dog"}]})", R"({"pets": [{"name": 5}]})",
                                 R"({"pets": [{"energy": 5000000000}]})",
                                 R"({"pets": [{"intro": 1}]})", R"({"pets": [{"unread": 1}]})", R"({"pets": [{"unread": {"go_home": "yes"}}]})"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const Json farm = Json::parse(text);
        EXPECT_THROW((void)FarmHost::Parse(&farm, Master), ScenarioError);
    }
    // A farm object without "pets" is valid and gives no pets, so a missing list differs from one
    // of the wrong kind.
    const Json none = Json::object();
    EXPECT_TRUE(FarmHost::Parse(&none, Master).Pets.empty());
}

} // namespace
} // namespace HostPeerTest
