// The shopping bag as the user meets it: outfits put on in the dress-up page, a background picked
// on the background page, the save button that opens the bag, its ticks, totals and buy button.
#include "tests/character/support/CharacterPagesFixture.h"

namespace QuenCharacterTest {
namespace {

class ShoppingBagsTest : public CharacterPagesTest {
protected:
    // Bound-coin outfits for 50 (hair 22, eyelash 28) and gold ones for 20 (mustache 15 and the
    // first wall 5, picked on the background page), then the save button.
    void FillBag() {
        for (int32_t id : {1022, 1082, 1051}) ASSERT_TRUE(Choose(id)) << id;
        auto* page = Top<CharacterViewController>();
        ASSERT_NE(page, nullptr);
        TapOn(page->NavView()->PaletteBtn);
        auto* backdrop = Top<BackdropViewController>();
        ASSERT_NE(backdrop, nullptr);
        ASSERT_TRUE(StepUntil([&] { return Cells(backdrop->View()->ScrollView).size() == 2; }));
        TapOn(Cells(backdrop->View()->ScrollView)[0]);
        EXPECT_EQ(Outfits().GetSelectedBackground(), 1901);
        TapOn(backdrop->View()->CloseButton);
        ASSERT_EQ(Top<CharacterViewController>(), page);
        TapOn(page->OutfitArea()->Kept);
        ASSERT_NE(Top<ShoppingBagsViewController>(), nullptr) << "unowned outfits: the save button opens the bag";
        ASSERT_TRUE(StepUntil([] { return Cells(Bag().View()->ScrollView).size() == 4; }));
    }
    static ShoppingBagsViewController& Bag() { return *Top<ShoppingBagsViewController>(); }
    static std::vector<int32_t> BagIDs() {
        std::vector<int32_t> ids;
        for (const auto& record : Bag().Data()) ids.push_back(record->Config.OutfitID);
        return ids;
    }
};

// Bound coins 30 pay the first 30 of the bound-coin prices; the other 20 of them and the 20 in gold
// are paid in gold, so the purchase needs at least 40 gold coins.
TEST_F(ShoppingBagsTest, BoundCoinsPayFirstAndTheRestNeedsGold) {
    struct Case {
        const char* name;
        int64_t gold;
        bool bought;
    };
    const Case cases[] = {{"one gold coin short", 39, false}, {"just enough", 40, true}};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            App::Current().Unload();
            ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
            ASSERT_TRUE(StepUntilLinkEnded());
        }
        first = false;
        ASSERT_TRUE(Start({.gold = c.gold, .bind = 30}));
        FillBag();
        auto* view = Bag().View();
        EXPECT_EQ(BagIDs(), (std::vector<int32_t>{1901, 1051, 1082, 1022})) << "the latest choice first";
        EXPECT_EQ(TextOf(view->AmountText), QuenFramework::Utils::Format(L("character_shop_bag_item_count"), 4));
        EXPECT_EQ(TextOf(view->FreePriceText), "30");
        EXPECT_EQ(TextOf(view->PayPriceText), "40");
        EXPECT_TRUE(Shown(view->PayPriceCoinIcon));
        const size_t buys = Requests("buyCharacterOutfit").size();
        TapOn(view->BuyBtn);
        if (!c.bought) {
            auto* alert = Top<AlertView::AlertViewController>();
            ASSERT_NE(alert, nullptr) << "too few gold coins: the top-up question";
            auto* shown = alert->GetContentView<AlertView::AlertViewUI>();
            EXPECT_EQ(TextOf(shown->TitleText), L("gold_not_enough_and_topup"));
            EXPECT_FALSE(Shown(shown->CancelButton));
            TapOn(shown->ConfirmButton);
            EXPECT_NE(Top<ShoppingBagsViewController>(), nullptr) << "the bag stays open beneath";
            ASSERT_TRUE(StepUntil([this] { return Ops("OpenBuyGolds").size() == 1; }));
            ASSERT_TRUE(Settle());
            EXPECT_EQ(Requests("buyCharacterOutfit").size(), buys);
            continue;
        }
        EXPECT_NE(Top<CharacterViewController>(), nullptr) << "the bag closes";
        ASSERT_TRUE(WaitForRequests("buyCharacterOutfit", buys + 1));
        const auto request = Requests("buyCharacterOutfit").back();
        std::vector<int32_t> asked;
        for (const auto& entry : request["_list"]) asked.push_back(entry["_outfitID"].get<int32_t>());
        EXPECT_EQ(asked, (std::vector<int32_t>{1901, 1051, 1082, 1022}));
    }
}

TEST_F(ShoppingBagsTest, UntickingEverythingShowsNoFreeCoinsAndDisablesBuying) {
    ASSERT_TRUE(Start({.gold = 500, .bind = 30}));
    FillBag();
    auto* view = Bag().View();
    for (auto* cell : Cells(view->ScrollView)) TapOn(Child(cell, "IsBuy"));
    EXPECT_EQ(TextOf(view->AmountText), QuenFramework::Utils::Format(L("character_shop_bag_item_count"), 0));
    EXPECT_EQ(TextOf(view->FreePriceText), "0");
    EXPECT_TRUE(Shown(view->FreePriceText));
    EXPECT_FALSE(Shown(view->PayPriceText));
    EXPECT_FALSE(view->BuyBtn->enabled());
    EXPECT_FALSE(view->BuyEffect->enabled());
    const size_t buys = Requests("buyCharacterOutfit").size();
    TapOn(view->BuyBtn);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests("buyCharacterOutfit").size(), buys);
    EXPECT_NE(Top<ShoppingBagsViewController>(), nullptr);

    TapOn(Child(Cells(view->ScrollView)[1], "IsBuy"));  // the mustache, 15 gold
    EXPECT_EQ(TextOf(view->PayPriceText), "15");
    EXPECT_FALSE(Shown(view->FreePriceText)) << "nothing in bound coins";
    EXPECT_TRUE(view->BuyBtn->enabled());
}

// The remove button takes the outfit off the avatar at once and out of the bag.
TEST_F(ShoppingBagsTest, RemovingAnOutfitTakesItOffAndOutOfTheBag) {
    ASSERT_TRUE(Start({.gold = 500, .bind = 30}));
    FillBag();
    TapOn(Child(Cells(Bag().View()->ScrollView)[2], "Cancel"));  // the eyelash
    EXPECT_EQ(BagIDs(), (std::vector<int32_t>{1901, 1051, 1022}));
    EXPECT_NE(Selected(0, 7), 1082) << "the eyelash is no longer chosen";
    EXPECT_EQ(TextOf(Bag().View()->FreePriceText), "22");
}

// A cell's buy button puts the outfit on and opens the bag with only that outfit ticked; a face
// suit's ticks its members.
TEST_F(ShoppingBagsTest, ACellsBuyButtonTicksOnlyItsOutfit) {
    struct Case {
        const char* name;
        int32_t outfit;                // the cell whose buy button is tapped; 0: the face suit 12
        std::vector<int32_t> ticked;   // the bag's ticked outfits
    };
    const Case cases[] = {
        {"an outfit", 1132, {1132}},
        {"a face suit", 0, {1042, 1032, 1022, 1012}},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(first ? Start({}) : Restart({}));
        first = false;
        ASSERT_TRUE(Choose(1082));  // another unowned outfit already on
        if (c.outfit != 0) {
            ASSERT_TRUE(TapOutfit(c.outfit, true));
        } else {
            auto* page = Top<CharacterViewController>();
            if (page->CurTypeIndex() != 0) TapOn(page->TypeTabView()->FaceTog);
            auto* area = page->OutfitArea();
            ASSERT_TRUE(TapRecord<OutfitPartInfo>(area->Label, [](const OutfitPartInfo& part) { return part.OutfitPart == OutfitPartInfo::FaceSuitPartID; }));
            engine->Step(0);
            const int index = RecordIndex<OutfitConfig>(area->CharacterContent, [](const OutfitConfig& shown) { return shown.SuitID == 12; });
            ASSERT_GE(index, 0);
            ASSERT_TRUE(StepUntil([&] { return static_cast<int>(Cells(area->CharacterContent).size()) > index && Cells(area->CharacterContent)[index] != nullptr; }));
            TapOn(Child(Cells(area->CharacterContent)[static_cast<size_t>(index)], "Buy/BuyBnt"));
        }
        ASSERT_NE(Top<ShoppingBagsViewController>(), nullptr);
        ASSERT_TRUE(SelectionLoaded());
        std::vector<int32_t> ticked;
        bool others = false;
        for (const auto& record : Bag().Data()) {
            if (record->IsSelected) ticked.push_back(record->Config.OutfitID);
            others = others || record->Config.OutfitID == 1082;
        }
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_TRUE(others) << "the other unowned outfit is listed, unticked";
    }
}

} // namespace
} // namespace QuenCharacterTest
