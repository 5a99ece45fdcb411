// The gift backpack on the farm host: the grid padded to whole lines on a phone and a tablet,
// the gift shards first, times counting down while the popup is open (an expired gift leaves the
// grid), the descriptions from the web peer's item configuration in the tapped cell's bubble.
#include "tests/farm/support/FarmPopupFixture.h"

#include "comm/Modules/Foundation/MasterManager.h"
#include "farm/QuenGame/Farm/Backpack/BackpackViewController.h"
#include "farm/QuenGame/Farm/FarmBackpackManager.h"
#include "framework/GlobalManagerCenter.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace QuenFarmTest {
namespace {

using QuenGame::Farm::BackpackViewController;
using Entry = BackpackViewController::GiftBackpackItem;

class BackpackTest : public FarmPopupTest {
protected:
    static void SetShards(int32_t count) {
        QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().SetGiftSharedCount(count);
    }
    static Json Gifts(int count, int left = 0) {
        Json list = Json::array();
        for (int i = 1; i <= count; ++i) list.push_back({{"_backpackID", i}, {"_leftDur", left}, {"_productCnt", 1}, {"_productID", 7000 + i}});
        return list;
    }
    // The grid's records: backpack ids in order.
    static std::vector<int64_t> Grid() {
        std::vector<int64_t> ids;
        for (uint32_t i = 0; i < List()->numItems(); ++i) ids.push_back(List()->GetData<Entry>(static_cast<int>(i))->BackpackID);
        return ids;
    }
    static TesselEngine::Vector2 AnchoredOf(TesselEngine::GameObject* object) {
        return object->GetComponent<TesselEngine::RectTransform>()->anchoredPosition();
    }
};

TEST_F(BackpackTest, PadsTheGridToAFullGridOrWholeLines) {
    struct Case { const char* name; bool tablet; int gifts; int shards; size_t cells; };
    const Case cases[] = {
        {"10 gifts on a phone", false, 10, 0, 12}, {"5 gifts on a phone", false, 5, 0, 9},
        {"shards and 2 gifts on a phone", false, 2, 3, 9}, {"5 gifts on a tablet", true, 5, 0, 16},
        {"17 gifts on a tablet", true, 17, 0, 20},
    };
    Unanswered({"getGiftBackpackList"});
    ASSERT_TRUE(OpenFarm());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTablet(c.tablet);
        SetShards(c.shards);
        const size_t from = host.FrameCount();
        Open<BackpackViewController>();
        ASSERT_TRUE(WaitForRequests("getGiftBackpackList", 1, from));
        Answer("onGetGiftBackpackList", {{"_list", Gifts(c.gifts)}});
        ASSERT_TRUE(Pump([&] { return List()->numItems() == c.cells && Cells().size() == c.cells; }));
        const auto grid = Grid();
        std::vector<int64_t> expected;
        if (c.shards > 0) expected.push_back(Entry::GiftSharedID);
        for (int i = 1; i <= c.gifts; ++i) expected.push_back(i);
        expected.resize(c.cells, 0);
        EXPECT_EQ(grid, expected);
        EXPECT_EQ(List()->fixedCount(), c.tablet ? 4u : 3u);
        EXPECT_EQ(List()->margin().left, c.tablet ? 76 : 30);
        // An empty slot shows nothing of a gift.
        auto* empty = Cells().back();
        EXPECT_FALSE(empty->transform()->Find("CountText")->gameObject()->activeSelf());
        if (c.shards > 0) {
            EXPECT_EQ(TextOf(Cells()[0], "Dwonbg/NameText"), Text("farm_gift_shared"));
            EXPECT_EQ(TextOf(Cells()[0], "CountText"), "3\xE4\xB8\xAA");
            EXPECT_FALSE(Cells()[0]->transform()->Find("Cost")->gameObject()->activeSelf());
        }
        Top<BackpackViewController>()->Close();
        engine->Step(0);
    }
}

// The host's gift with 61 s left counts down while the grid is open and leaves it at 0; the
// grid is padded again and keeps the slots it had.
TEST_F(BackpackTest, AGiftExpiringWhileTheGridIsOpenLeavesIt) {
    auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
    scenario.Farm = Json{{"couple", {{"user_id", Master}, {"peer_id", Friend}, {"cp_fertilizer", 2}}},
                         {"backpack", {{{"backpack_id", 7}, {"product_id", 7001}, {"count", 2}, {"left", 61}},
                                       {{"backpack_id", 8}, {"product_id", 7002}, {"count", 1}, {"left", 0}}}}};
    UseScenario(std::move(scenario));
    ASSERT_TRUE(OpenFarm());
    SetShards(1);
    Open<BackpackViewController>();
    ASSERT_TRUE(Pump([] { return List()->numItems() == 9 && Cells().size() == 9; }));
    EXPECT_EQ(Grid(), (std::vector<int64_t>{Entry::GiftSharedID, 7, 8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(TextOf(Cells()[1], "TimeImage/TimeText"), "1" + Text("time_minutes"));
    EXPECT_EQ(TextOf(Cells()[2], "TimeImage/TimeText"), Text("time_foever"));
    EXPECT_EQ(TextOf(Cells()[1], "CountText"), "2\xE4\xB8\xAA");

    Advance(2, 0.05);
    EXPECT_EQ(TextOf(Cells()[1], "TimeImage/TimeText"), "59" + Text("time_seconds"));
    EXPECT_EQ(TextOf(Cells()[2], "TimeImage/TimeText"), Text("time_foever")) << "a gift without a limit is never counted";

    Advance(59, 0.05);
    EXPECT_EQ(Grid(), (std::vector<int64_t>{Entry::GiftSharedID, 8, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Cells().size(), 9u);
}

// The bubble shows the entry's description, 400 left of the cell (600 for the last of a line),
// for a second; an empty slot shows none.
TEST_F(BackpackTest, BubbleDescribesTheTappedEntry) {
    Unanswered({"getGiftBackpackList"});
    ASSERT_TRUE(OpenFarm());
    SetShards(0);
    Open<BackpackViewController>();
    ASSERT_TRUE(WaitForGets("/farm/backpack_item_config", 1));
    ASSERT_TRUE(Pump([] { return !QuenGame::Farm::FarmBackpackManager::Get().Configs().empty(); }));
    Answer("onGetGiftBackpackList", {{"_list", Gifts(3)}});
    ASSERT_TRUE(Pump([] { return Cells().size() == 9; }));
    // The rose's information names it, prices it and shows its tag; a gift without information keeps the template's.
    ASSERT_TRUE(Pump([] { return TextOf(Cells()[0], "Dwonbg/NameText") == "Rose"; }));
    EXPECT_EQ(TextOf(Cells()[0], "Cost/CostValueText"), "4");
    EXPECT_TRUE(Cells()[0]->transform()->Find("TagImage")->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(Cells()[0], "TagImage/Text"), "new");
    EXPECT_FALSE(Cells()[1]->transform()->Find("TagImage")->gameObject()->activeSelf());
    auto* bubble = Widget("BubbleImage");
    struct Case { size_t cell; std::string text; float left; };
    const Case cases[] = {{0, "A rose for a friend", 400}, {1, Text("farm_back_gift_des"), 400}, {2, Text("farm_back_gift_des"), 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        TapOn(Cells()[c.cell]);
        EXPECT_TRUE(bubble->activeSelf());
        EXPECT_EQ(Widget<TesselEngine::Text>("BubbleText")->text(), c.text);
        EXPECT_FLOAT_EQ(AnchoredOf(bubble).x, AnchoredOf(Cells()[c.cell]).x - c.left);
        EXPECT_FLOAT_EQ(AnchoredOf(bubble).y, AnchoredOf(Cells()[c.cell]).y + 500 + List()->content()->anchoredPosition().y);
    }
    Advance(1.1, 0.05);
    EXPECT_FALSE(bubble->activeSelf());
    TapOn(Cells()[5]);
    EXPECT_FALSE(bubble->activeSelf()) << "an empty slot has nothing to describe";
}

} // namespace
} // namespace QuenFarmTest
