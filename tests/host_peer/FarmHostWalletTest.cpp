// The farm host's wallet: the signed-in user's gold, bound gold, vouchers and stars start from the
// start-up's master data, purchases, feeds, draws, seed and land unlocks are paid from them at the
// host's prices and refused with the host's codes when short, harvests, thefts, claims and prizes
// pay into them, and every change is told with the notices the module listens for.
#include "tools/host_peer/FarmHost.h"

#include <gtest/gtest.h>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

constexpr int Master = 10001;

// The start-up's master data of farm_host.json: 500 gold, 20 bound gold, 3 vouchers.
const Json MasterData = {{"master_id", Master}, {"gold_coins", 500}, {"bind_coins", 20}, {"farm_stamp", 3}, {"gift_shard", 1}};

struct Wallet {
    explicit Wallet(const char* text = "{}") : farm(Json::parse(text)), host(FarmHost::Parse(&farm, Master, &MasterData)) {
        host.SetClock([this] { return now; });
    }
    struct Reply {
        int result = -1;
        Json payload;
        std::vector<std::string> notices;  // the names of what followed the answer
        Json farmInfo;                     // the "onNotifyFarmInfoChg" record, null when none came
        Json currency;                     // the "onCurrencyChg" balances, null when none came
    };
    Reply Ask(const std::string& func, const Json& payload) {
        const auto answers = host.Answer(func, payload);
        Reply reply;
        if (answers.empty()) {
            ADD_FAILURE() << func << " had no answer";
            return reply;
        }
        EXPECT_EQ(answers.front().Name, AnswerName(func));
        reply.result = answers.front().Result;
        reply.payload = Json::parse(answers.front().Text);
        for (size_t i = 1; i < answers.size(); ++i) {
            const auto& notice = answers[i];
            EXPECT_EQ(notice.Kind, BridgeType::CppResponse);
            EXPECT_EQ(notice.Result, 0);
            reply.notices.push_back(notice.Name);
            if (notice.Name == "onNotifyFarmInfoChg") reply.farmInfo = Json::parse(notice.Text);
            if (notice.Name == "onCurrencyChg") reply.currency = Json::parse(Json::parse(notice.Text)["_currencyInfo"].get<std::string>());
        }
        return reply;
    }
    FarmHost::Farm Own() { return host.Snapshot().Farms.front(); }

    double now = 0;
    Json farm;
    FarmHost host;
};

Json Balances(std::int64_t gold, std::int64_t bound, std::int64_t vouchers) {
    return {{"coin", gold}, {"bind_coin", bound}, {"farm_stamp", vouchers}, {"gift_shard", 1}};
}

TEST(FarmHostWallet, StartsFromTheMasterDataAndAnswersTheCurrencyQuery) {
    Wallet wallet;
    const auto own = wallet.Own();
    EXPECT_EQ(own.UserID, Master);
    EXPECT_EQ(own.Gold, 500);
    EXPECT_EQ(own.BindGold, 20);
    EXPECT_EQ(own.Vouchers, 3);
    const auto reply = wallet.Ask("getCurrencyInfo", {{"_userID", Master}, {"_queryUserID", Master}});
    EXPECT_EQ(reply.result, 0);
    EXPECT_EQ(Json::parse(reply.payload["_currencyInfo"].get<std::string>()), Balances(500, 20, 3));
    EXPECT_TRUE(reply.notices.empty()) << "a query changes nothing";

    Wallet given(R"({"farms": [{"user_id": 10001, "gold": 7, "vouchers": 0}]})");
    EXPECT_EQ(given.Own().Gold, 7) << "the farm's own figures come before the master data";
    EXPECT_EQ(given.Own().BindGold, 20);
    EXPECT_EQ(given.Own().Vouchers, 0);
}

// Each purchase costs the host's own price in its currency (bound gold first), whatever price the
// module passes along; one the wallet does not cover is refused and changes nothing.
TEST(FarmHostWallet, PurchasesPayTheHostsPricesAndAreRefusedWhenShort) {
    struct Case {
        const char* name;
        const char* func;
        Json payload;
        int result;
        Json balances;  // after the answer; null: no currency notice
    };
    const Case cases[] = {
        {"a frame of 521 gold, one more than 520", "buyOrnament", {{"_ornamentID", 32}, {"_ornamentType", 1}, {"_payType", 1}, {"_peerID", Master}, {"_duration", 0}},
         FarmHost::NoGold, nullptr},
        {"a decoration of 100 gold, the bound gold first", "buyOrnament", {{"_ornamentID", 51}, {"_ornamentType", 3}, {"_payType", 1}, {"_peerID", Master}, {"_duration", 0}},
         0, Balances(420, 0, 3)},
        {"a gift of 4 vouchers, one short", "buyBackpackProduct", {{"_productID", 7001}, {"_getType", 7}, {"_getValue", 0}}, FarmHost::NoVouchers, nullptr},
        {"a bubble of exactly the 3 vouchers", "buyMsgBubble", {{"_bubbleID", 41}, {"_isPayGold", 0}, {"_peerID", Master}, {"_duration", 30}},
         0, Balances(420, 0, 0)},
        {"fertilizer for 10 gold", "buyFertilizer", Json::object(), 0, Balances(410, 0, 0)},
        {"an ornament the host does not sell", "buyOrnament", {{"_ornamentID", 99}, {"_ornamentType", 1}, {"_payType", 1}, {"_peerID", Master}, {"_duration", 0}},
         FarmHost::NotForSale, nullptr},
        {"a frame of 411 gold, one more than the 410 left", "buyOrnament", {{"_ornamentID", 31}, {"_ornamentType", 1}, {"_payType", 1}, {"_peerID", Master}, {"_duration", 7}},
         FarmHost::NoGold, nullptr},
    };
    Wallet wallet(R"({"shop": [{"type": 1, "id": 31, "buy_type": 2, "price": 411}, {"type": 1, "id": 32, "buy_type": 2, "price": 521},
                               {"type": 2, "id": 41, "buy_type": 1, "price": 3}, {"type": 3, "id": 51, "buy_type": 2, "price": 100},
                               {"type": 5, "id": 0, "buy_type": 2, "price": 10}, {"type": 7, "id": 7001, "buy_type": 1, "price": 4}]})");
    const auto fertilizer = wallet.Own().Fertilizer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = wallet.Ask(c.func, c.payload);
        EXPECT_EQ(reply.result, c.result);
        EXPECT_EQ(reply.currency, c.balances);
    }
    const auto own = wallet.Own();
    EXPECT_EQ(own.Gold + own.BindGold, 410);
    EXPECT_EQ(own.Vouchers, 0);
    EXPECT_EQ(own.Fertilizer, fertilizer + 1);
    EXPECT_TRUE(wallet.host.Snapshot().Backpack.empty()) << "the refused gift never reached the backpack";
}

// A harvest pays its stars, gold and experience, less the stars pests ate, and the host tells
// both the new farm record and the new balances; a theft does the same for the thief.
TEST(FarmHostWallet, HarvestsAndTheftsPayInLessWhatPestsAteAndAreTold) {
    Wallet wallet(R"({"farms": [
        {"user_id": 10001, "stars": 10, "exp": 0, "lands": [
          {"land_id": 1, "status": 3, "veg_id": 1, "grow_left": 5, "pest": 1},
          {"land_id": 2, "status": 3, "veg_id": 1, "plant_status": 1}]},
        {"user_id": 20001, "lands": [{"land_id": 1, "status": 3, "veg_id": 1, "plant_status": 1, "farmer_id": 20001, "pest": 1}]}],
      "vegetables": [{"veg_id": 1, "reward_coin": 4, "reward_star": 3, "reward_exp": 7, "pest_star": 2}]})");
    wallet.now = 10;  // land 1 ripens, its pest having eaten 2 stars
    const auto harvest = wallet.Ask("harvestVegetables", {{"_farmID", Master}, {"_landID", 0}});
    ASSERT_EQ(harvest.result, 0);
    EXPECT_EQ(harvest.payload["_rewardStar"], 6);
    EXPECT_EQ(harvest.payload["_pestStar"], 2);
    EXPECT_EQ(harvest.payload["_rewardCoin"], 8);
    EXPECT_EQ(harvest.notices, (std::vector<std::string>{"onNotifyFarmInfoChg", "onCurrencyChg"}));
    EXPECT_EQ(harvest.farmInfo["_userID"], Master);
    EXPECT_EQ(harvest.farmInfo["_star"], 10 + 6 - 2);
    EXPECT_EQ(harvest.farmInfo["_curExp"], 14);
    EXPECT_EQ(harvest.farmInfo["_totalCoin"], 8);
    EXPECT_EQ(harvest.currency, Balances(508, 20, 3));

    const auto theft = wallet.Ask("stealVegetables", {{"_userID", 20001}, {"_landID", 1}});
    ASSERT_EQ(theft.result, 0);
    EXPECT_EQ(theft.payload["_pestStar"], 2) << "the thief pays for the pest on what he takes";
    EXPECT_EQ(theft.farmInfo["_star"], 14 + 1 - 2);
    EXPECT_EQ(theft.currency, Balances(510, 20, 3));

    const auto late = wallet.Ask("harvestVegetables", {{"_farmID", Master}, {"_landID", 0}});
    EXPECT_EQ(late.result, FarmHost::TooLate);
    EXPECT_TRUE(late.notices.empty()) << "a refusal changes nothing to tell";
}

// Planting costs the seed's stars and is refused without them; a seed of the next level is
// unlocked early for its stars (refused when short or not yet unlockable) and can be planted after.
TEST(FarmHostWallet, SeedsAndPlantingCostStars) {
    Wallet wallet(R"({"farms": [{"user_id": 10001, "level": 1, "stars": 6, "lands": [{"land_id": 1, "status": 2}, {"land_id": 2, "status": 2}]}],
                      "vegetables": [{"veg_id": 1, "unlock_level": 1, "cost_star": 2},
                                     {"veg_id": 2, "unlock_level": 2, "unlock_star": 3, "cost_star": 1},
                                     {"veg_id": 3, "unlock_level": 3, "unlock_star": 1}]})");
    const auto statuses = [&] {
        std::vector<int> seen;
        const auto seeds = wallet.Ask("getVegetables", {{"_farmID", Master}, {"_orderType", 0}});
        for (const auto& seed : seeds.payload["_list"]) seen.push_back(seed["_vegStatus"]);
        return seen;
    };
    EXPECT_EQ(statuses(), (std::vector<int>{0, 1, 2}));
    struct Case { const char* name; const char* func; Json payload; int result; std::int64_t stars; };
    const Case cases[] = {
        {"a seed two levels up cannot be unlocked", "unlockVegetables", {{"_vegID", 3}}, FarmHost::NotUnlocked, 6},
        {"planting costs the seed's 2 stars", "plantVegetables", {{"_farmID", Master}, {"_landID", 1}, {"_vegID", 1}}, 0, 4},
        {"the next level's seed for 3 stars", "unlockVegetables", {{"_vegID", 2}}, 0, 1},
        {"unlocked already", "unlockVegetables", {{"_vegID", 2}}, FarmHost::NotUnlocked, 1},
        {"2 stars are more than the 1 left", "plantVegetables", {{"_farmID", Master}, {"_landID", 2}, {"_vegID", 1}}, FarmHost::NoStars, 1},
        {"the unlocked seed for its 1 star", "plantVegetables", {{"_farmID", Master}, {"_landID", 2}, {"_vegID", 2}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = wallet.Ask(c.func, c.payload);
        EXPECT_EQ(reply.result, c.result);
        EXPECT_EQ(wallet.Own().Star, c.stars);
        if (c.result == 0) {
            EXPECT_EQ(reply.farmInfo["_star"], c.stars) << "the host tells the new stars";
        } else {
            EXPECT_TRUE(reply.notices.empty());
        }
    }
    EXPECT_EQ(statuses(), (std::vector<int>{0, 0, 2}));

    Wallet poor(R"({"farms": [{"user_id": 10001, "level": 1, "stars": 2}], "vegetables": [{"veg_id": 2, "unlock_level": 2, "unlock_star": 3}]})");
    const auto refused = poor.Ask("unlockVegetables", {{"_vegID", 2}});
    EXPECT_EQ(refused.result, FarmHost::NoStars);
    EXPECT_EQ(refused.payload["_vegStatus"], 1) << "still to be unlocked";
}

// A draw is paid from the user's gold and its prizes go where each kind belongs: stars and
// fertilizer to the farm, gold and vouchers to the wallet, gifts to the backpack.
TEST(FarmHostWallet, DrawsArePaidFromTheGoldAndPrizesPaidIn) {
    Wallet wallet(R"({"farms": [{"user_id": 10001, "stars": 0, "fertilizer": 0}],
                      "lottery": {"draws": [0, 1, 3, 4, 5],
                                  "rewards": [{"reward_id": 0, "reward_type": 0, "reward_cnt": 5}, {"reward_id": 1, "reward_type": 1, "reward_cnt": 30},
                                              {"reward_id": 3, "reward_type": 3, "reward_cnt": 2}, {"reward_id": 4, "reward_type": 4, "reward_cnt": 1},
                                              {"reward_id": 5, "reward_type": 6, "reward_cnt": 2, "product_id": 3001}],
                                  "options": [{"draw_cnt": 5, "price": 515}, {"draw_cnt": 1, "price": 40}]}})");
    const auto draw = wallet.Ask("farmLotteryDraw", {{"_count", 5}});
    ASSERT_EQ(draw.result, 0);
    EXPECT_EQ(draw.payload["_list"].size(), 5u);
    EXPECT_EQ(draw.currency, Balances(30 + 5, 0, 5)) << "515 of 520 paid, bound gold first; 30 gold and 2 vouchers won";
    EXPECT_EQ(draw.farmInfo["_star"], 5);
    EXPECT_EQ(draw.farmInfo["_fertilizer"], 1);
    const auto backpack = wallet.host.Snapshot().Backpack;
    ASSERT_EQ(backpack.size(), 1u);
    EXPECT_EQ(backpack[0].ProductID, 3001);
    EXPECT_EQ(backpack[0].Count, 2);

    const auto refused = wallet.Ask("farmLotteryDraw", {{"_count", 1}});
    EXPECT_EQ(refused.result, FarmHost::NoGold) << "35 gold do not pay a 40-gold draw";
    EXPECT_TRUE(refused.notices.empty());
}

// A task's reward goes to its own counter: vouchers and gold to the wallet.
TEST(FarmHostWallet, TaskClaimsPayIntoTheWallet) {
    Wallet wallet(R"({"tasks": [{"task_id": 1, "status": 1, "reward_type": 3, "reward_cnt": 4},
                                {"task_id": 2, "status": 1, "reward_type": 1, "reward_cnt": 15}]})");
    EXPECT_EQ(wallet.Ask("getFarmTaskReward", {{"_taskID", 1}}).currency, Balances(500, 20, 7));
    EXPECT_EQ(wallet.Ask("getFarmTaskReward", {{"_taskID", 2}}).currency, Balances(515, 20, 7));
}

} // namespace
} // namespace HostPeerTest
