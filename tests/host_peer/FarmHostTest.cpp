// The farm host: the farms it keeps, crops growing on its clock, and the answers and refusals it
// sends for the farm's requests.
#include "tools/host_peer/FarmHost.h"

#include <gtest/gtest.h>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// The signed-in user's id, equal to the first user_id in the scenarios below, so that farm is the
// user's own and 20001 is somebody else's.
constexpr int Master = 10001;

// One farm host on the test's clock, from a scenario's "farm" object.
struct Farms {
    // The farm object must be declared before the host, whose initialiser reads it through its
    // address.
    explicit Farms(const char* text) : farm(Json::parse(text)), host(FarmHost::Parse(&farm, Master)) {
        // The lambda holds the address of this object, so a fixture must not be copied or moved:
        // the copy's host would go on reading the first one's time.
        host.SetClock([this] { return now; });
    }
    // The answer to a request (its name, result and payload); the host's notices of what it
    // changed for the signed-in user may follow it.
    OutgoingEnvelope Ask(const std::string& func, const Json& payload) {
        const auto answers = host.Answer(func, payload);
        EXPECT_GE(answers.size(), 1u) << func;
        for (size_t i = 1; i < answers.size(); ++i) {
            // Only these two notices may follow an answer; another name fails the test with the
            // request it came after.
            EXPECT_TRUE(answers[i].Name == "onNotifyFarmInfoChg" || answers[i].Name == "onCurrencyChg") << func << ": " << answers[i].Name;
        }
        // The check above does not stop the function, so an empty list gives a default envelope
        // instead of a front() that does not exist.
        return answers.empty() ? OutgoingEnvelope{} : answers.front();
    }
    static Json Payload(const OutgoingEnvelope& answer) { return Json::parse(answer.Text); }

    // The host's time in seconds. It stands still until a test assigns it, so growth is exact and
    // no test has to wait.
    double now = 0;
    Json farm;
    FarmHost host;
};

// The user's farm has a crop 10 seconds from ripe, an empty land 2 and a land 3 that 3 stars can
// unlock; lands 4 to 9 are not listed and count as locked. The other farm has two ripe crops, the
// second protected by its lease_left of 30.
const char* const TwoFarms = R"({
  "farms": [
    {"user_id": 10001, "level": 2, "stars": 5, "fertilizer": 1, "lands": [
      {"land_id": 1, "status": 3, "veg_id": 1, "grow_left": 10},
      {"land_id": 2, "status": 2},
      {"land_id": 3, "status": 1, "unlock_star": 3}]},
    {"user_id": 20001, "lands": [
      {"land_id": 1, "status": 3, "veg_id": 1, "plant_status": 1, "farmer_id": 20001},
      {"land_id": 2, "status": 3, "veg_id": 1, "plant_status": 1, "farmer_id": 20001, "lease_left": 30}]}
  ],
  "vegetables": [{"veg_id": 1, "grow_sec": 10, "reward_coin": 4, "reward_star": 2, "cost_star": 1}]
})";

TEST(FarmHost, CropsGrowOnItsClockAndFertilizerSpeedsThemUp) {
    Farms farms(TwoFarms);
    auto lands = Farms::Payload(farms.Ask("getFarmlandList", {{"_userID", Master}}));
    ASSERT_EQ(lands["_list"].size(), 9u) << "nine lands, the unlisted ones locked";
    EXPECT_EQ(lands["_list"][8]["_landStatus"], 0);
    EXPECT_EQ(lands["_list"][0]["_matureLeftDT"], 10);
    // Four seconds at normal speed take the 10 left down to 6.
    farms.now = 4;
    EXPECT_EQ(Farms::Payload(farms.Ask("getFarmlandList", {{"_userID", Master}}))["_list"][0]["_matureLeftDT"], 6);
    const auto fertilized = Farms::Payload(farms.Ask("applyFertilizer", {{"_farmID", Master}}));
    EXPECT_EQ(fertilized["_speedStatus"], 2);
    // From second 4 to 6 the fertilizer counts double, so 6 - 2 * 2 leaves 2.
    farms.now = 6;  // two seconds at factor 2
    lands = Farms::Payload(farms.Ask("getFarmlandList", {{"_userID", Master}}));
    EXPECT_EQ(lands["_list"][0]["_matureLeftDT"], 2);
    // The speed-up runs in plain seconds, not doubled ones: 300 at second 4, less the 2 gone by.
    EXPECT_EQ(lands["_speedLeftDT"], 298);
    // One more second at factor 2 covers the last 2, so the crop ripens now, three seconds earlier
    // than its 10 at normal speed.
    farms.now = 7;
    lands = Farms::Payload(farms.Ask("getFarmlandList", {{"_userID", Master}}));
    EXPECT_EQ(lands["_list"][0]["_plantStatus"], 1) << "ripe";
    EXPECT_EQ(farms.Ask("applyFertilizer", {{"_farmID", Master}}).Result, FarmHost::NoFertilizer) << "the only fertilizer is used";
}

TEST(FarmHost, RefusesWhatTheHostRefuses) {
    struct Case {
        const char* name;
        const char* func;
        Json payload;
        int result;
    };
    // The rows share one host at second 0 and are refusals throughout, so none prepares the next.
    // Land 0 in a harvest means whatever is ripe, and here nothing is. Land 2 of the other farm is
    // ripe but leased, which gives Protected, while its unlisted land 5 has no crop to take and
    // gives NotRipe.
    const Case cases[] = {
        {"plant on a locked land", "plantVegetables", {{"_farmID", Master}, {"_landID", 9}, {"_vegID", 1}}, FarmHost::NotUnlocked},
        {"plant on a land that can only be unlocked", "plantVegetables", {{"_farmID", Master}, {"_landID", 3}, {"_vegID", 1}}, FarmHost::NotUnlocked},
        {"plant on a planted land", "plantVegetables", {{"_farmID", Master}, {"_landID", 1}, {"_vegID", 1}}, FarmHost::PlantFailed},
        {"harvest with nothing ripe", "harvestVegetables", {{"_farmID", Master}, {"_landID", 0}}, FarmHost::TooLate},
        {"steal from a protected land", "stealVegetables", {{"_userID", 20001}, {"_landID", 2}}, FarmHost::Protected},
        {"steal from an empty land", "stealVegetables", {{"_userID", 20001}, {"_landID", 5}}, FarmHost::NotRipe},
        {"unlock a locked land", "unlockLand", {{"_landID", 8}}, FarmHost::NotUnlocked},
    };
    Farms farms(TwoFarms);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = farms.Ask(c.func, c.payload);
        EXPECT_EQ(answer.Name, AnswerName(c.func));
        EXPECT_EQ(answer.Result, c.result);
    }
    // Asked on the host directly, because Ask would record a failure for the empty list that is
    // right here.
    EXPECT_TRUE(farms.host.Answer("joinChatRoom", Json::object()).empty()) << "not a farm request";
}

// A seed list opened without a land plants with land 0: the host takes the first empty land, and
// answers too late once none is left.
TEST(FarmHost, PlantingWithoutALandTakesTheFirstEmptyOne) {
    Farms farms(TwoFarms);
    // Land 1 is planted and land 3 is still to be unlocked, so land 2 is the only empty one. Once
    // it is taken, the same request finds none.
    const auto planted = farms.Ask("plantVegetables", {{"_farmID", Master}, {"_landID", 0}, {"_vegID", 1}});
    ASSERT_EQ(planted.Result, 0);
    // The answer lists just the land that was planted, not the nine of the farm; the assertion
    // also guards the index below.
    ASSERT_EQ(Farms::Payload(planted)["_list"].size(), 1u);
    EXPECT_EQ(Farms::Payload(planted)["_list"][0]["_landID"], 2);
    EXPECT_EQ(farms.Ask("plantVegetables", {{"_farmID", Master}, {"_landID", 0}, {"_vegID", 1}}).Result, FarmHost::TooLate);
}

// The steps build on one another: the planting fills the last empty land, the theft pays before
// the harvest, and the final state adds up both.
TEST(FarmHost, PlantHarvestAndStealChangeTheFarms) {
    Farms farms(TwoFarms);
    auto planted = farms.Ask("plantVegetables", {{"_farmID", Master}, {"_landID", 2}, {"_vegID", 1}});
    ASSERT_EQ(planted.Result, 0);
    EXPECT_EQ(Farms::Payload(planted)["_list"].size(), 1u);
    EXPECT_EQ(Farms::Payload(planted)["_list"][0]["_farmerID"], Master);
    // Land 1 is planted here as in the refusals test, but the code differs: with an empty land
    // elsewhere the host answers PlantFailed, with none left TooLate.
    EXPECT_EQ(farms.Ask("plantVegetables", {{"_farmID", Master}, {"_landID", 1}, {"_vegID", 1}}).Result, FarmHost::TooLate)
        << "no empty land is left";

    // Of the crop's 4 coins the thief gets 2, which the coin total at the end counts.
    auto stolen = farms.Ask("stealVegetables", {{"_userID", 20001}, {"_landID", 1}});
    ASSERT_EQ(stolen.Result, 0);
    EXPECT_EQ(farms.Ask("stealVegetables", {{"_userID", 20001}, {"_landID", 1}}).Result, FarmHost::TooLate) << "once per thief";

    // Both crops ripen at this very second: land 1 had 10 left at the start, and land 2 was
    // planted at 0 with a grow_sec of 10.
    farms.now = 10;
    const auto harvest = farms.Ask("harvestVegetables", {{"_farmID", Master}, {"_landID", 0}});
    ASSERT_EQ(harvest.Result, 0);
    const auto payload = Farms::Payload(harvest);
    EXPECT_EQ(payload["_landList"].size(), 2u);
    // Two lands at 4 coins each.
    EXPECT_EQ(payload["_rewardCoin"], 8);
    EXPECT_EQ(payload["_harvestType"], 1);
    const auto state = farms.host.Snapshot();
    // A harvested land goes back to status 2, empty and ready to be planted again.
    EXPECT_EQ(state.Farms[0].Lands[0].Status, 2);
    EXPECT_EQ(state.Farms[0].Coin, 2 + 8) << "the stolen coins and the harvest";
    // The refused second theft must not add the thief again.
    EXPECT_EQ(state.Farms[1].Lands[0].Thieves.size(), 1u);
}

// Each harvested land carries its own rewards and its special gift (once); the own farm's harvest
// type is the scenario's.
TEST(FarmHost, HarvestedLandsCarryTheirRewardsAndGifts) {
    // Only land 1 has a product, and the harvest type is 0 where the test above got 1 without the
    // setting, so both values can be told apart from the defaults.
    Farms farms(R"({
      "own_harvest_type": 0,
      "farms": [{"user_id": 10001, "exp": 40, "lands": [
        {"land_id": 1, "status": 3, "veg_id": 1, "plant_status": 1, "product_id": 55, "product_cnt": 2},
        {"land_id": 2, "status": 3, "veg_id": 1, "plant_status": 1}]}],
      "vegetables": [{"veg_id": 1, "reward_coin": 4, "reward_star": 2, "reward_exp": 7}]
    })");
    auto payload = Farms::Payload(farms.Ask("harvestVegetables", {{"_farmID", Master}, {"_landID", 0}}));
    EXPECT_EQ(payload["_harvestType"], 0);
    // Two lands at 7 each; with the account's 40 it would be 54.
    EXPECT_EQ(payload["_totalExp"], 14) << "the experience this harvest earned, not the account's";
    ASSERT_EQ(payload["_landList"].size(), 2u);
    for (const auto& land : payload["_landList"]) {
        SCOPED_TRACE(land.dump());
        EXPECT_EQ(land["_rewardCoin"], 4);
        EXPECT_EQ(land["_rewardStar"], 2);
        EXPECT_EQ(land["_totalExp"], 7);
    }
    EXPECT_EQ(payload["_landList"][0]["_productID"], 55);
    EXPECT_EQ(payload["_landList"][0]["_productCnt"], 2);
    EXPECT_FALSE(payload["_landList"][1].contains("_productID"));

    (void)farms.Ask("plantVegetables", {{"_farmID", Master}, {"_landID", 1}, {"_vegID", 1}});
    // Far enough on for the new crop to be ripe, which the list of one land below confirms.
    farms.now = 100;
    payload = Farms::Payload(farms.Ask("harvestVegetables", {{"_farmID", Master}, {"_landID", 1}}));
    // Without this stop, an empty list would leave no land whose missing gift could be checked.
    ASSERT_EQ(payload["_landList"].size(), 1u);
    EXPECT_FALSE(payload["_landList"][0].contains("_productID")) << "a gift is found once";
}

TEST(FarmHost, BadFarmObjectsAreRefusedWithWhere) {
    // In order: a list that is a number, a farm without its user_id, a land beyond the nine, a
    // negative time left, and a number where true or false belongs.
    const char* const cases[] = {
        R"({"farms": 3})",
        R"({"farms": [{"level": 2}]})",
        R"({"farms": [{"user_id": 1, "lands": [{"land_id": 10}]}]})",
        R"({"farms": [{"user_id": 1, "lands": [{"land_id": 1, "grow_left": -1}]}]})",
        R"({"farms": [{"user_id": 1, "is_friend": 1}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const Json farm = Json::parse(text);
        EXPECT_THROW((void)FarmHost::Parse(&farm, Master), ScenarioError);
    }
    // A scenario parses its farm object at once, so a bad one fails while loading and not at the
    // first request.
    EXPECT_THROW((void)Scenario::Parse(R"({"farm": {"farms": [{"level": 2}]}})"), ScenarioError) << "refused with the scenario";
    EXPECT_FALSE(Scenario::Parse("{}").Farm);
    // A null object means the built-in farms, with the signed-in user's first; the test above
    // relies on that place too when it reads Farms[0].
    const auto builtIn = FarmHost::Parse(nullptr, Master);
    ASSERT_GE(builtIn.Farms.size(), 3u);
    EXPECT_EQ(builtIn.Farms.front().UserID, Master);
}

// The prize wheel: its configuration as the host sends it, draws of the scripted rewards, the
// free draw used up, the user's gold spent and refused when short, unknown counts and scripted
// refusals.
TEST(FarmHost, TheWheelDrawsWhatTheScenarioScriptsAndRefusesWhatTheHostRefuses) {
    // The draws are places in the reward script, taken in turn and started over at the end: 2, 0,
    // 2, 0 and so on.
    Farms farms(R"({"farms": [{"user_id": 10001, "gold": 120}], "lottery": {"has_free": true, "draws": [2, 0],
                    "rewards": [{"reward_id": 0, "reward_cnt": 5}, {"reward_id": 2, "reward_cnt": 9, "reward_type": 6, "product_id": 77}],
                    "options": [{"draw_cnt": 1, "price": 20}, {"draw_cnt": 3, "price": 100, "original_price": 150}],
                    "refuse": {"code": 1020099, "count": 1}}})");
    const auto config = Farms::Payload(farms.Ask("getFarmLotteryDrawCfg", Json::object()));
    EXPECT_EQ(config["_hasFree"], 1);
    // The entry sets no weight, and the host sends 0 for it. The comparison covers the whole
    // object, so no other key may appear.
    EXPECT_EQ(config["_list"][1], (Json{{"_rewardID", 2}, {"_rewardCnt", 9}, {"_rewardType", 6}, {"_rewardWeight", 0}, {"_productID", 77}}));
    EXPECT_EQ(config["_goldList"][1], (Json{{"_drawCnt", 3}, {"_originalPrice", 150}, {"_price", 100}}));

    struct Case { const char* name; int count; int result; std::vector<int> ids; };
    // The order carries the test. The refusal uses up neither the free draw nor the script. The
    // free draw takes 2, the unknown count takes nothing, three draws take 0, 2, 0 for 100 of the
    // 120 gold, and the next takes 2 for the last 20. With 0 gold left, the 100 for three is
    // refused.
    const Case cases[] = {
        {"the scripted refusal", 1, 1020099, {}},
        {"the free draw", 1, 0, {2}},
        {"a count no option has", 2, FarmHost::NoDrawOption, {}},
        {"three for 100 gold", 3, 0, {0, 2, 0}},
        {"the free draw is used up and 20 gold are left", 1, 0, {2}},
        {"too little gold", 3, FarmHost::NoGold, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = farms.Ask("farmLotteryDraw", {{"_count", c.count}});
        EXPECT_EQ(answer.Name, "onFarmLotteryDraw");
        EXPECT_EQ(answer.Result, c.result);
        std::vector<int> ids;
        // A payload without "_list" reads as an empty one, so refusals can be compared with an
        // empty id list.
        for (const auto& reward : Farms::Payload(answer).value("_list", Json::array())) ids.push_back(reward["_rewardID"].get<int>());
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_EQ(Farms::Payload(farms.Ask("getFarmLotteryDrawCfg", Json::object()))["_hasFree"], 0);
    EXPECT_EQ(farms.host.Snapshot().Farms.front().Gold, 0);

    // Each breaks one kind: the wheel, a reward, the free flag, a draw and the refusal.
    const char* const bad[] = {R"({"lottery": 1})", R"({"lottery": {"rewards": [3]}})", R"({"lottery": {"has_free": 1}})",
                               R"({"lottery": {"draws": ["a"]}})", R"({"lottery": {"refuse": 5}})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        const Json farm = Json::parse(text);
        EXPECT_THROW((void)FarmHost::Parse(&farm, Master), ScenarioError);
    }
}

} // namespace
} // namespace HostPeerTest
