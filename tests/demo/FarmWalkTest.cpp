// The demo's farm walk as the demo runs it, on the farm host and the farm web service: each step
// lands and says so, from the harvest through the friend's farm, the planting and the planted
// crop's fertilizing, ripening and harvest with its result popups to the own pet
// (its badge, its patrol, its page opened from the badge and closed, one feed through the
// ask-once question) and the shop (its products, a purchase the balance covers, the success
// popup and the balance after it), the top bar following each harvest, feed and purchase as
// the host tells of them; on a farm without a pet the walk goes on to the shop.
#include "farm/support/FarmSceneFixture.h"

#include "engine/Core/Random.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "tools/demo/FarmWalk.h"
#include "tools/demo/FarmWeb.h"
#include "DemoPaths.h"
#include "TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

using namespace QuenFarmTest;

class FarmWalkTest : public FarmSceneTest {
protected:
    void SetUp() override {
        FarmSceneTest::SetUp();
        QuenDemo::AddFarmWebRoutes(web, QUEN_DEMO_WEB_SCENARIO);
    }

    // The walk's lines, frame by frame as the demo steps it. The farm keeps no time-out on the
    // host's answers, so game time runs as in the demo; the farm host's clock runs with it, so
    // that crops ripen alike on both sides.
    std::vector<std::string> Walk() {
        char* text = nullptr;
        size_t size = 0;
        std::FILE* out = ::open_memstream(&text, &size);
        constexpr double Frame = 1.0 / 30;
        bool done = false;
        {
            QuenDemo::FarmWalk walk(Friend, out);
            done = QuenTest::AdvanceUntil(
                *engine,
                [&] {
                    walk.Frame();
                    AdvancePeer(Frame);
                    return walk.Done();
                },
                Frame, std::chrono::seconds(120));
        }
        std::fclose(out);
        std::vector<std::string> lines;
        std::istringstream read(std::string(text, size));
        std::free(text);
        for (std::string line; std::getline(read, line);) lines.push_back(line);
        EXPECT_TRUE(done) << "the walk did not end";
        return lines;
    }

    // Each expected line starts one of the lines, in this order.
    static void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
        auto at = lines.begin();
        for (const auto& want : expected) {
            at = std::find_if(at, lines.end(), [&](const std::string& line) { return line.starts_with(want); });
            ASSERT_TRUE(at != lines.end()) << "missing, or out of order: \"" << want << "\"\nthe walk said:\n" << Joined(lines);
            ++at;
        }
    }
    // The gold of the second harvest's popup (after the planted crop ripened); 0 when none.
    static int SecondHarvestGold(const std::vector<std::string>& lines) {
        const std::string popup = "  popup HarvestVegetablesViewController: gold ";
        auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("== the crop on land 3 is ripe"); });
        at = std::find_if(at, lines.end(), [&](const std::string& line) { return line.starts_with(popup); });
        return at == lines.end() ? 0 : std::atoi(at->c_str() + popup.size());
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }
};

TEST_F(FarmWalkTest, WalksTheFarmOpensThePetPageFeedsTheOwnPetAndBuysInTheShop) {
    TesselEngine::Random::InitState(7);
    ASSERT_TRUE(OpenFarm());
    QuenFramework::Storage::UserSpacePrefs::Current().SetBool("MasterFeedPet", false);  // never asked on this device
    // The demo's pet is a 3D pet at home, hungry before its feed: its page says its own hungry tip.
    const auto hungryTip = ::Modules::Farm::Pet::PetConfigManager::Get().GetTips(1, QuenFramework::Modules::Farm::Pet::State::Action::Hungry);
    ASSERT_FALSE(hungryTip.empty());
    const size_t from = host.FrameCount();
    const auto lines = Walk();
    const std::string days = Text("farm_shop_timeunit_day");
    // The second harvest takes the lands ripe by then on the test clock; the balances after it
    // follow from what its popup says it earned.
    const int secondGold = SecondHarvestGold(lines);
    const std::string afterHarvest = std::to_string(531 + secondGold);
    const std::string afterFeed = std::to_string(531 + secondGold - 10);
    const std::string afterPurchase = std::to_string(531 + secondGold - 110);
    // The bar follows the host's notices: the harvest, whenever its notice comes in...
    ExpectInOrder(lines, {"== the user taps the ripe crop on land 3", "  home  top bar: Lv3, exp 55/120, stars 31, gold 529, vouchers 3"});
    ExpectInOrder(lines, {
        "== the user taps the ripe crop on land 3",
        "  popup HarvestVegetablesViewController: gold 9, stars 6, exp 15",  // what the harvest earned, read before going on
        "== the user taps the pesticide button",
        "  home  top bar: Lv3, exp 55/120, stars 32, gold 529, vouchers 3",  // ...then the spray's star
        "== the user taps friend 20001 in the friend strip",
        "== the user taps the ripe crop on land 1 of friend 20001's farm",
        "  home  top bar: Lv5, exp 0/100, stars 33, gold 531, vouchers 3",  // the friend's level, the user's own counters
        "  popup StealVegetablesInfoViewController: gold 2, stars 1",
        "== the user closes StealVegetablesInfoViewController",
        "== the user taps their own farm in the friend strip",
        "== back on the own farm",
        "== land 3 is planted",
        "== the user taps the fertilizer button (2 left)",
        "== the crop on land 3 is ripe; the user taps it",
        "  home  top bar: Lv3, exp ",
        "  popup HarvestVegetablesViewController: gold ",
        "== the user closes HarvestVegetablesViewController",
        "== the harvest of land 3 is in",
        "== the own pet Biscuit (level 1) is on the farm",
        "  pet   badge shown, energy 50 of 100, 50% on its hunger bar",
        "  pet   walks its patrol on the walkable ground, now at (",
        "== the user taps the pet's avatar badge",
        "  home  top screen PetDetailViewController",
        "  page  Biscuit, id 00042, level badge farm_img_pet_lv1.png, group badge farm_pet_group_type_2.png",
        "  page  \"Keeps the crows off the carrots\", 3 gifts, 12 likes",
        "  page  no energy bar",
        "  page  tip \"" + hungryTip + "\"",
        "  page  the 3D show's picture shows (512 x 512)",
        "== the user closes the pet page",
        "  home  top screen FarmViewController",
        "== the pet page closed, the home page is back",
        "== the user taps the pet",
        "== the pet's feed bar shows; the user taps its feed button (10 gold)",
        "== the feed question asks \"" + Text("farm_first_feed_pet_tips") + "\"; the user confirms",
        "== the pet is fed: energy 70 of 100, 70% on its hunger bar",
        "== the user taps the shop button (balance: gold " + afterFeed + ", vouchers 3)",
        "  shop  6 products",
        "  shop  Golden frame: 520/7" + days + " gold",
        "  shop  Silver frame: 521 gold",
        "  shop  Cloud bubble: 3/30" + days + " vouchers",
        "  shop  Maple card: 100 gold",
        "  shop  Fertilizer: 10 gold",
        "  shop  Rose: 4 vouchers",
        "== the user buys Maple card for 100 gold (balance: gold " + afterFeed + ", vouchers 3)",
        "  shop  purchase-success popup for Maple card, toast \"" + Text("buy_success") + "\"",
        "== the user closes the purchase-success popup (balance: gold " + afterPurchase + ", vouchers 3)",
        "== the user closes the shop",
        "== back on the home page (balance: gold " + afterPurchase + ", vouchers 3)",
    });
    // The bar showed each of those balances as the host told them.
    for (const auto& gold : {afterHarvest, afterFeed, afterPurchase}) {
        SCOPED_TRACE(gold);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with("  home  top bar: ") && line.find(", gold " + gold + ",") != std::string::npos;
        })) << Joined(lines);
    }
    EXPECT_EQ(Requests("feedPet", from).size(), 1u);
    EXPECT_EQ(Requests("buyOrnament", from), (std::vector<Json>{{{"_ornamentID", 51}, {"_ornamentType", 3}, {"_payType", 1},
                                                                  {"_peerID", Master}, {"_duration", 0}}}));
    EXPECT_EQ(Farm().UserID(), Master);
    // Planted, fertilized, ripe and harvested: the host has the land empty again.
    EXPECT_EQ(Requests("plantVegetables", from).size(), 1u);
    EXPECT_EQ(Requests("applyFertilizer", from), (std::vector<Json>{{{"_farmID", Master}}}));
    EXPECT_EQ(Requests("harvestVegetables", from).size(), 2u);
    EXPECT_EQ(Land(3).LandStatus, LandItem::Status::Empty);
}

TEST_F(FarmWalkTest, OnAFarmWithoutAPetGoesOnToTheShop) {
    UseScenario(Host::Scenario::Load(PETLESS_HOST_SCENARIO));
    ASSERT_TRUE(OpenFarm());
    const size_t from = host.FrameCount();
    const auto lines = Walk();
    ExpectInOrder(lines, {
        "== land 3 is planted",
        "== the crop on land 3 is ripe; the user taps it",
        "== the harvest of land 3 is in",
        "== the own farm keeps no pet",
        "== the user taps the shop button (balance: gold ",
        "  shop  6 products",
        "== the user buys Maple card for 100 gold (balance: gold ",
        "== the user closes the shop",
        "== back on the home page",
    });
    EXPECT_TRUE(Requests("feedPet", from).empty());
    EXPECT_EQ(Requests("buyOrnament", from).size(), 1u);
}

} // namespace
