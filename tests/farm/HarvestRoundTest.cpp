// One round of the own farm over the farm host, driven by taps: a seed chosen in the seed list
// opened from the bottom bar is planted on land 0 (the host's first empty land), both crops ripen
// on the farm timer, a tap on a ripe crop harvests them, six icons fly to the bars with the totals
// only after the last, and the result popups follow one after another. Every request the module
// sends meanwhile is checked in the envelope the host read.
#include "farm/support/SeedList.h"
#include "farm/support/FarmWorld.h"

#include "farm/Modules/Farm/Animation/FarmAnimationManager.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Home/HomeBottomView.h"
#include "uikit/list/ScrollView.h"
#include "TestPaths.h"

#include <string>
#include <vector>

using namespace QuenFarmTest;
using ::Modules::Farm::FarmAnimationManager;
using ::Modules::Farm::FarmVegetableManager;
using QuenGame::Farm::FarmViewController;

namespace {

// The own farm: land 1 grows seed 1 (20 s left), robbed by a friend and holding a gift; land 2 is
// empty. The host answers its harvests with the icons of every land (harvest type Default).
class HarvestRoundTest : public SeedListTest {
protected:
    bool OpenRoundFarm() {
        auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
        (*scenario.Farm)["own_harvest_type"] = 0;
        (*scenario.Farm)["farms"] = Json::array({
            {{"user_id", Master}, {"level", 3}, {"exp", 40}, {"max_exp", 120}, {"coins", 300}, {"stars", 25},
             {"lands", Json::array({{{"land_id", 1}, {"status", 3}, {"veg_id", 1}, {"grow_left", 20}, {"farmer_id", Master},
                                     {"thieves", Json::array({{{"id", Friend}, {"star", 1}, {"coin", 2}}})},
                                     {"product_id", 55}, {"product_cnt", 2}},
                                    {{"land_id", 2}, {"status", 2}}})}},
            {{"user_id", Friend}, {"lands", Json::array({{{"land_id", 1}, {"status", 2}}})}},
        });
        UseScenario(std::move(scenario));
        // The friend strip may still be filling its rows from the host's friend list, and a row
        // asks for its friend's card as it fills: the round starts once that has happened.
        return OpenFarm() && AnsweredRequests("getFriendFarmList", 1) && AnsweredRequests("getFarmLotteryDrawCfg", 1) && Settle();
    }

    [[nodiscard]] static FarmViewController* Home() { return TopScreen<FarmViewController>(); }
    // The home page's root wherever the home page stands in the stack (popups open above it).
    [[nodiscard]] static TesselEngine::GameObject* HomeRoot() {
        TesselEngine::GameObject* root = nullptr;
        (void)Screens().ContainsWhere([&](const QuenFramework::Scenes::UI::SceneViewController& screen) {
            if (dynamic_cast<const FarmViewController*>(&screen) == nullptr) return false;
            root = screen.GameObject();
            return true;
        });
        return root;
    }
    // The active objects of that name right under the home page's root.
    [[nodiscard]] static std::vector<TesselEngine::GameObject*> Flying(const char* name) {
        std::vector<TesselEngine::GameObject*> found;
        auto* home = HomeRoot();
        if (home == nullptr) return found;
        for (const auto& child : home->children()) {
            if (child->name() == name && child->activeSelf()) found.push_back(child.get());
        }
        return found;
    }
    [[nodiscard]] static std::vector<std::string> Totals() {
        std::vector<std::string> texts;
        for (auto* go : Flying(FarmAnimationManager::TextName)) texts.push_back(go->GetComponent<TesselEngine::Text>()->text());
        return texts;
    }
    // The named object anywhere on the canvas.
    [[nodiscard]] static TesselEngine::GameObject* Find(const std::string& name) {
        auto* canvas = TesselEngine::GameObject::Find("__UICanvas");
        return canvas != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(canvas, name) : nullptr;
    }
    [[nodiscard]] static std::string TextUnder(TesselEngine::GameObject* root, const std::string& path) {
        auto* found = root != nullptr ? root->transform()->Find(path) : nullptr;
        auto* text = found != nullptr ? found->gameObject()->GetComponent<TesselEngine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<missing " + path + ">";
    }
    void TouchUnder(TesselEngine::GameObject* root, const std::string& path) {
        auto* found = root != nullptr ? root->transform()->Find(path) : nullptr;
        ASSERT_NE(found, nullptr) << path;
        TapAt(*engine, PointOf(*found->gameObject()));
    }

    // The module's requests and host operations since a frame, each as the whole envelope the
    // host read.
    [[nodiscard]] std::vector<std::string> Envelopes(size_t from) const {
        std::vector<std::string> sent;
        for (const auto& frame : host.Frames()) {
            if (frame.Index < from) continue;
            if (frame.IsBridgeData(Host::BridgeType::CppRequest) || frame.IsBridgeData(Host::BridgeType::ToNativeOp)) sent.push_back(frame.Text);
        }
        return sent;
    }
    // The same, less the signed-in user's own card and honour, which the top bar looks up again
    // each time the host tells of a new farm record.
    [[nodiscard]] std::vector<std::string> EnvelopesBesidesOwnCard(size_t from) const {
        auto sent = Envelopes(from);
        const std::string card = HostOperation("syncUserCard", R"({"user_id":10001})");
        const std::string honor = HostOperation("syncUserHonor", R"({"user_id":10001})");
        std::erase_if(sent, [&](const std::string& envelope) { return envelope == card || envelope == honor; });
        return sent;
    }
    // The envelopes as the module writes them: the payload travels as JSON text in a string.
    [[nodiscard]] static std::string Request(const std::string& func, const std::string& payload) {
        return "{\"func\":" + Json(func).dump() + ",\"json\":" + Json(payload).dump() + "}";
    }
    [[nodiscard]] static std::string HostOperation(const std::string& name, const std::string& data) {
        return "{\"op_name\":" + Json(name).dump() + ",\"data\":" + Json(data).dump() + "}";
    }
};

} // namespace

TEST_F(HarvestRoundTest, PlantFromTheBottomBarRipenHarvestWithSixIconsThenThePopupsInOrder) {
    ASSERT_TRUE(OpenRoundFarm());
    ASSERT_TRUE(Pump([] { return !FarmVegetableManager::Get().VegetableConfigs().empty(); }));
    ASSERT_EQ(Land(1).PlantStatus, LandItem::LandPlantStatus::Growing);
    ASSERT_EQ(Land(2).LandStatus, LandItem::Status::Empty);

    // The bottom bar's seed button opens the list without a land.
    FarmVegetableManager::SetFarmVegetableOrderID(2);
    size_t from = host.FrameCount();
    ASSERT_NE(Home(), nullptr);
    TapOn(*engine, Home()->BottomView()->ButtonOf(QuenGame::Farm::Home::HomeBottomView::FuncBtnEnum::eFB_BtnCrop));
    ASSERT_TRUE(SeedListOpen());
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1, from));
    ASSERT_TRUE(HostReadAll());
    EXPECT_EQ(Envelopes(from), std::vector<std::string>{Request("getVegetables", R"({"_farmID":10001,"_orderType":0})")});

    // Seed 2 is sent with land 0; the host plants it on its first empty land.
    from = host.FrameCount();
    TapPart(1, "ContentImage");  // seed 2, second in the list
    EXPECT_FALSE(SeedListOpen());
    ASSERT_TRUE(AnsweredRequests("plantVegetables", 1, from));
    EXPECT_EQ(Envelopes(from), std::vector<std::string>{Request("plantVegetables", R"({"_farmID":10001,"_landID":0,"_vegID":2})")});
    ASSERT_EQ(Land(2).LandStatus, LandItem::Status::Planting);
    EXPECT_EQ(Land(2).VegID, 2);
    const int left = Land(2).ShowMatureLeftDT;
    ASSERT_GT(left, Land(1).ShowMatureLeftDT);

    // Both ripen on the farm timer, the host's crops on its clock with them.
    from = host.FrameCount();
    AdvancePeer(left + 1);
    Advance(left, 0.25);
    EXPECT_EQ(Land(1).PlantStatus, LandItem::LandPlantStatus::Mature);
    EXPECT_EQ(Land(2).PlantStatus, LandItem::LandPlantStatus::Mature);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(HostReadAll());
    EXPECT_EQ(Envelopes(from), std::vector<std::string>{}) << "ripening asks the host nothing";

    // A tap on a ripe crop harvests every ripe crop of the own farm.
    from = host.FrameCount();
    TapAt(*engine, ScreenPointOf(*CropOf(1)));
    ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
    EXPECT_EQ(EnvelopesBesidesOwnCard(from), std::vector<std::string>{Request("harvestVegetables", R"({"_farmID":10001,"_landID":0})")});

    // After the crops have shrunk, gold, star and experience icons fly from each land.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return !Flying(FarmAnimationManager::IconName).empty(); }, 0.05));
    EXPECT_EQ(Flying(FarmAnimationManager::IconName).size(), 6u);
    EXPECT_TRUE(Totals().empty());
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return !Totals().empty(); }, 0.05));
    EXPECT_TRUE(Flying(FarmAnimationManager::IconName).empty()) << "the totals follow the last icon";
    // Seed 1 gives 3 coins, 2 stars and 5 experience, seed 2 6, 4 and 10.
    EXPECT_EQ(Totals(), (std::vector<std::string>{"+9", "+6", "+15"}));
    EXPECT_EQ(Find("HarvestVegetableThiefUI"), nullptr) << "no popup while the totals show";

    // Then the thieves, and once they are closed, the gift.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return Find("HarvestVegetableThiefUI") != nullptr; }, 0.05));
    EXPECT_TRUE(Totals().empty());
    auto* thieves = Find("HarvestVegetableThiefUI");
    EXPECT_EQ(TextUnder(thieves, "Content/GoldItem/GoldText"), "9");
    EXPECT_EQ(TextUnder(thieves, "Content/StarItem/StarText"), "6");
    auto* list = thieves->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numItems(), 1u);
    // The thief's name comes with the host's user card (the host's notice of the new farm record
    // has the top bar ask for the user's own card and honour too).
    const auto thiefCard = HostOperation("syncUserCard", R"({"user_id":20001})");
    ASSERT_TRUE(Pump([&] {
        const auto sent = Envelopes(from);
        return std::find(sent.begin(), sent.end(), thiefCard) != sent.end();
    }));
    Operation("onSyncUserCard", {{"user_id", Friend}, {"user_name", "Al"}});
    TesselEngine::GameObject* cell = nullptr;
    for (const auto& item : list->cellsInUse()) {
        if (item.active && item.actualIndex == 0 && item.transform) cell = item.transform->gameObject();
    }
    EXPECT_EQ(TextUnder(cell, "ContentImage/NameText"), "Al");
    EXPECT_EQ(Find("HarvestSpecialGiftUI"), nullptr);
    TouchUnder(thieves, "Content/ConfirmButton");
    engine->RunFrames(2);
    EXPECT_EQ(Find("HarvestVegetableThiefUI"), nullptr);
    auto* gifts = Find("HarvestSpecialGiftUI");
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(TextUnder(gifts, "Content/GridImage/Slot0/GoldImage/CntText"), "2");
    TouchUnder(gifts, "Content/ConfirmButton");
    engine->RunFrames(2);
    EXPECT_EQ(Find("HarvestSpecialGiftUI"), nullptr);
    EXPECT_FALSE(SeedListOpen()) << "the thieves' step leaves out the planting step";
    EXPECT_EQ(Land(1).LandStatus, LandItem::Status::Empty);
    EXPECT_EQ(Land(2).LandStatus, LandItem::Status::Empty);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(HostReadAll());
    EXPECT_EQ(EnvelopesBesidesOwnCard(from), (std::vector<std::string>{Request("harvestVegetables", R"({"_farmID":10001,"_landID":0})"),
                                                                        HostOperation("syncUserCard", R"({"user_id":20001})")}))
        << "the flight and the popups ask the host nothing more";
}
