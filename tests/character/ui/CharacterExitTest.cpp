// What the dress-up page's close button offers for each state of the selection, and the action
// sheet it offers it in.
#include "tests/character/support/CharacterPagesFixture.h"

namespace QuenCharacterTest {
namespace {

class CharacterExitTest : public CharacterPagesTest {
protected:
    // Unloads the module between two rows of a case table and steps the engine until both the
    // unload and the link have ended. After a row that left the module unloaded there is nothing
    // to do, so it returns at once.
    void Restart() {
        if (App::Current().State() == App::AppState::Unloaded || App::Current().State() == App::AppState::None) return;
        App::Current().Unload();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
        ASSERT_TRUE(StepUntilLinkEnded());
    }
};

// Each row starts the module with its own saved clip, puts outfits on and taps close. An unowned
// outfit such as 1022 leads to the buy sheet; an owned change such as 1102, or a missing clip,
// leads to the save sheet; with neither, the page leaves without asking.
TEST_F(CharacterExitTest, OffersFollowWhatTheSelectionNeeds) {
    enum class Offer { Buy, Save, Leave };
    struct Case {
        const char* name;
        std::string clip;             // the user's saved clip
        std::vector<int32_t> choose;  // put on before closing
        Offer offer;
    };
    const Case cases[] = {
        {"an unowned outfit on", "leo.mp4", {1022}, Offer::Buy},
        {"only owned changes", "leo.mp4", {1102}, Offer::Save},
        {"nothing changed, a saved clip", "leo.mp4", {}, Offer::Leave},
        {"nothing changed, no clip yet", "", {}, Offer::Save},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ASSERT_TRUE(Start({.characterFile = c.clip}));
        for (int32_t id : c.choose) ASSERT_TRUE(Choose(id));
        auto* page = Top<CharacterViewController>();
        ASSERT_NE(page, nullptr);
        TapOn(page->NavView()->Close);
        if (c.offer == Offer::Leave) {
            // Compares with GE because the state may already have moved past Unloading when the
            // tap returns. The row ends here, as there is no sheet to check.
            EXPECT_GE(App::Current().State(), App::AppState::Unloading) << "the module unloads";
            ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
            continue;
        }
        // Both sheets list cancel last, which is why the tap below can use Buttons.back() for
        // either of them.
        const std::vector<Choice> buy = {{L("character_go_buy"), false, true}, {L("character_not_buy_exit"), true, true}, {L("character_cancel"), false, false}};
        const std::vector<Choice> save = {{L("character_save_and_exit"), false, true}, {L("character_not_save_exit"), true, true}, {L("character_cancel"), false, false}};
        EXPECT_EQ(Choices(), c.offer == Offer::Buy ? buy : save);
        auto* tips = Top<TipsPopoutViewController>();
        ASSERT_NE(tips, nullptr);
        TapOn(tips->View()->Buttons.back());  // cancel
        EXPECT_EQ(Top<CharacterViewController>(), page) << "cancel closes the sheet and nothing else";
    }
}

// Both chosen outfits are unowned, so the bag must hold exactly two records, each ticked without a
// further tap. The front button is the sheet's first choice, going to buy.
TEST_F(CharacterExitTest, GoingToBuyOpensTheBagWithEverythingTicked) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(Choose(1022));
    ASSERT_TRUE(Choose(1152));
    TapOn(Top<CharacterViewController>()->NavView()->Close);
    ASSERT_NE(Top<TipsPopoutViewController>(), nullptr);
    TapOn(Top<TipsPopoutViewController>()->View()->Buttons.front());
    auto* bag = Top<ShoppingBagsViewController>();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->Data().size(), 2u);
    for (const auto& record : bag->Data()) EXPECT_TRUE(record->IsSelected) << record->Config.OutfitID;
}

TEST_F(CharacterExitTest, LeavingWithoutBuyingUnloadsTheModule) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(Choose(1022));
    TapOn(Top<CharacterViewController>()->NavView()->Close);
    ASSERT_NE(Top<TipsPopoutViewController>(), nullptr);
    // Index 1 is the second choice of the buy sheet, leaving without buying.
    TapOn(Top<TipsPopoutViewController>()->View()->Buttons[1]);
    // The unload has to finish before the requests are counted, so that a purchase sent on the way
    // out would show up too.
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    EXPECT_TRUE(Requests("buyCharacterOutfit").empty());
}

} // namespace
} // namespace QuenCharacterTest
