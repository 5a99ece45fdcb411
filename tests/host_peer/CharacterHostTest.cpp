// The character host answers from the state it keeps: current and owned outfits, purchases that
// take the balance of the outfit's pay type (or are refused), dressing only owned outfits, and
// the user card with its saved clip.
#include "tools/host_peer/CharacterHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace QuenTools::Host {
namespace {

std::unique_ptr<CharacterHost> MakeHost() {
    std::ifstream file(std::string(HOST_PEER_SCENARIOS_DIR) + "/character_host.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto scenario = Scenario::Parse(text.str());
    auto host = std::make_unique<CharacterHost>(CharacterHost::Parse(*scenario.Character, scenario.MasterID()));
    host->SetCatalogue(Json::array({
        {{"outfit_id", 1151}, {"outfit_type", 1}, {"outfit_part", 7}, {"outfit_price", 25}, {"outfit_pay_type", 1}},
        {{"outfit_id", 1112}, {"outfit_type", 1}, {"outfit_part", 2}, {"outfit_price", 31}, {"outfit_pay_type", 0}},
        {{"outfit_id", 1101}, {"outfit_type", 1}, {"outfit_part", 1}, {"outfit_price", 11}, {"outfit_pay_type", 1}},
    }));
    return host;
}

Json Answered(const std::vector<OutgoingEnvelope>& answers, const std::string& name, int result) {
    EXPECT_EQ(answers.size(), 1u);
    if (answers.empty()) return {};
    EXPECT_EQ(answers[0].Name, name);
    EXPECT_EQ(answers[0].Result, result);
    return Json::parse(answers[0].Text);
}

Json Buy(std::initializer_list<int> ids) {
    Json list = Json::array();
    for (int id : ids) list.push_back({{"_outfitID", id}});
    return {{"_peerID", 10001}, {"_list", list}};
}

TEST(CharacterHost, BuyingTakesTheRightBalanceOrIsRefused) {
    auto owner = MakeHost();
    auto& host = *owner;
    struct Case { const char* name; Json payload; int result; int64_t gold, bind; size_t bought; };
    const Case cases[] = {
        {"bound coins short", Buy({1112}), CharacterHost::TooFewCoins, 500, 20, 0},
        {"unknown outfit", Buy({4242}), CharacterHost::UnknownOutfit, 500, 20, 0},
        {"gold", Buy({1151, 1101}), 0, 475, 20, 1},  // 1101 is owned already: not charged again
        {"again", Buy({1151}), 0, 475, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Answered(host.Answer("buyCharacterOutfit", c.payload), "onBuyCharacterOutfit", c.result);
        EXPECT_EQ(answer["_list"].size(), c.bought);
        const auto leo = host.Snapshot().Users.front();
        EXPECT_EQ(leo.Gold, c.gold);
        EXPECT_EQ(leo.BindGold, c.bind);
    }
    EXPECT_TRUE(host.Snapshot().Users.front().Owned.contains(1151));
    const auto owned = Answered(host.Answer("getCharacterOutfitList", {{"_beQueryID", 10001}}), "onGetCharacterOutfitList", 0);
    EXPECT_TRUE(std::any_of(owned["_list"].begin(), owned["_list"].end(), [](const Json& o) { return o["_outfitID"] == 1151 && o["_outfitPart"] == 7; }));
}

TEST(CharacterHost, DressesOnlyOwnedOutfitsSlotBySlot) {
    auto owner = MakeHost();
    auto& host = *owner;
    (void)Answered(host.Answer("setCharacterOutfit", {{"_list", {{{"_outfitType", 1}, {"_outfitPart", 2}, {"_outfitID", 1112}}}}}),
                   "onSetCharacterOutfit", CharacterHost::NotOwned);
    (void)Answered(host.Answer("setCharacterOutfit", {{"_list", {{{"_outfitType", 1}, {"_outfitPart", 1}, {"_outfitID", 1102}},
                                                                  {{"_outfitType", 1}, {"_outfitPart", 4}, {"_outfitID", 0}}}}}),
                   "onSetCharacterOutfit", 0);
    const auto current = Answered(host.Answer("queryCurCharacterOutfit", {{"_beQueryID", 10001}}), "onQueryCurCharacterOutfit", 0);
    EXPECT_EQ(current["_list"][0]["_outfitID"], 1102) << "the tops slot changed in place";
    EXPECT_EQ(current["_list"][2]["_outfitID"], 0) << "shoes emptied";
    EXPECT_EQ(current["_list"].size(), 5u);
}

TEST(CharacterHost, AnswersTheUserCardWithItsSavedClip) {
    auto owner = MakeHost();
    auto& host = *owner;
    const auto answers = host.AnswerOperation("syncUserCard", {{"user_id", 20001}});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Kind, BridgeType::FromNativeOp);
    EXPECT_EQ(answers[0].Name, "onSyncUserCard");
    EXPECT_EQ(Json::parse(answers[0].Text),
              (Json{{"user_id", 20001}, {"user_name", "Mia"}, {"gender", 2}, {"character_filename", "mia_clip.mp4"}}));
    EXPECT_EQ(host.AnswerOperation("syncUserCard", {{"user_id", 3}})[0].Result, CharacterHost::UnknownUser);
    EXPECT_TRUE(host.AnswerOperation("openFarm", {}).empty());
    EXPECT_TRUE(host.Answer("harvestVegetables", {}).empty());
}

TEST(CharacterHost, AnswersTheUserHonourItKeeps) {
    CharacterHost host(CharacterHost::Parse(Json::parse(R"({"users": [{"user_id": 10001, "wealth": 1200, "charm": 35, "online_minutes": 90}]})"), 10001));
    const auto answers = host.AnswerOperation("syncUserHonor", {{"user_id", 10001}});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Name, "onSyncUserHonor");
    EXPECT_EQ(Json::parse(answers[0].Text), (Json{{"user_id", 10001}, {"wealth", 1200}, {"charm", 35}, {"online_minutes", 90}}));
    EXPECT_EQ(host.AnswerOperation("syncUserHonor", {{"user_id", 3}})[0].Result, CharacterHost::UnknownUser);
}

} // namespace
} // namespace QuenTools::Host

namespace QuenTools::Host {
namespace {

TEST(CharacterHost, RefusesMalformedStatesWithAScenarioError) {
    const char* cases[] = {
        R"({"character": []})",
        R"({"character": {}})",
        R"({"character": {"users": [{"gender": 1}]}})",
        R"({"character": {"users": [{"user_id": 1, "user_name": 5}]}})",
        R"({"character": {"users": [{"user_id": 1, "gold": "lots"}]}})",
        R"({"character": {"users": [{"user_id": 1, "owned": [1, "2"]}]}})",
        R"({"character": {"users": [{"user_id": 1, "current": {"_outfitID": 1}}]}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)Scenario::Parse(text), ScenarioError);
    }
}

} // namespace
} // namespace QuenTools::Host
