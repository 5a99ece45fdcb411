// The dress-up page's tabs as a finger meets them: the first visit on the face tab, later ones on
// the clothing tab, the face/clothing switch with its red dots, part and style tabs, the grid,
// and the look of undo and redo.
#include "tests/character/support/CharacterPagesFixture.h"

#include "character/scene/CharacterRedbadgeManager.h"
#include "framework/Storage/UserSpacePrefKey.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "uikit/UI/UIImage/RoundedImage.h"

namespace QuenCharacterTest {
namespace {

class CharacterViewTest : public CharacterPagesTest {
protected:
    // Looks the page up at each call instead of keeping it, because Restart and the sheets change
    // what is on top. It needs the dress-up page to be the top one.
    static CharacterViewController& Page() { return *Top<CharacterViewController>(); }
    static std::string HasEditKey() { return QuenFramework::Storage::ToString(QuenFramework::Storage::UserSpacePrefKey::CharacterHasEdit); }
};

// The stored flag decides the opening tab. With it false the page opens on type 0, the face, and
// sets it to true; the second Restart then finds it true and opens on type 1, the clothing.
TEST_F(CharacterViewTest, FirstVisitOpensTheFaceTabAndLaterOnesTheClothingTab) {
    ASSERT_TRUE(Start({}));
    QuenFramework::Storage::UserSpacePrefs::Current().SetBool(HasEditKey(), false);
    ASSERT_TRUE(Restart({}));
    EXPECT_EQ(Page().CurTypeIndex(), 0);
    EXPECT_EQ(Outfits().CurTypeIndex, 0);
    EXPECT_TRUE(Page().TypeTabView()->FaceTog->isOn());
    EXPECT_FALSE(Page().TypeTabView()->ClothingTog->isOn());
    EXPECT_TRUE(QuenFramework::Storage::UserSpacePrefs::Current().GetBool(HasEditKey(), false));
    ASSERT_TRUE(Restart({}));
    EXPECT_EQ(Page().CurTypeIndex(), 1);
    EXPECT_TRUE(Page().TypeTabView()->ClothingTog->isOn());
}

TEST_F(CharacterViewTest, TheTypeTogglesSwitchOnlyToTheOtherType) {
    // Clearing the flag and restarting puts the page on the face tab, so that the clothing tab is
    // the other type and its dot has not been cleared by a visit.
    ASSERT_TRUE(Start({}));
    QuenFramework::Storage::UserSpacePrefs::Current().SetBool(HasEditKey(), false);
    ASSERT_TRUE(Restart({}));
    auto* tabs = Page().TypeTabView();
    ASSERT_EQ(Page().CurTypeIndex(), 0);
    // The expected dot is read from the manager before any switch, so the check holds whether or
    // not the catalogue has new clothing.
    const bool wearDot = CharacterRedbadgeManager::Get().HasNewTypeData(1);
    EXPECT_EQ(Shown(tabs->RedDotClothing), wearDot);

    TapOn(tabs->FaceTog);
    EXPECT_EQ(Page().CurTypeIndex(), 0) << "the face tab is current: nothing happens";
    EXPECT_TRUE(tabs->FaceTog->isOn());

    // Switching moves the toggle, hides the dot and clears the manager's new mark for type 1.
    // Checking the manager as well shows that the dot is not merely hidden.
    TapOn(tabs->ClothingTog);
    EXPECT_EQ(Page().CurTypeIndex(), 1);
    EXPECT_FALSE(tabs->FaceTog->isOn());
    EXPECT_FALSE(Shown(tabs->RedDotClothing));
    EXPECT_FALSE(CharacterRedbadgeManager::Get().HasNewTypeData(1)) << "the Wear type's dot is cleared";
    EXPECT_EQ(tabs->ClothingIcon->color().r, 0) << "the current type's icon is black";
    EXPECT_EQ(tabs->FaceIcon->color().r, 1);
}

TEST_F(CharacterViewTest, PartAndStyleTabsChooseWhatTheGridShows) {
    ASSERT_TRUE(Start({}));
    // Taps only when another type is current, so the test does not depend on which tab the page
    // opened with.
    if (Page().CurTypeIndex() != 1) TapOn(Page().TypeTabView()->ClothingTog);
    auto* area = Page().OutfitArea();
    // The tabs are found by the record they show, not by position, so their order may change
    // without breaking the test. Part 1 with style 2 leaves one outfit, 1102.
    ASSERT_TRUE(TapRecord<OutfitPartInfo>(area->Label, [](const OutfitPartInfo& part) { return part.OutfitPart == 1; }));
    ASSERT_TRUE(TapRecord<OutfitStyleInfo>(area->Caption, [](const OutfitStyleInfo& style) { return style.OutfitStyleType == 2; }));
    ASSERT_EQ(Page().CurStyleIndex(), area->Caption->DataContext->SelectedTag);
    // The grid gets one engine step after the taps before its items are read.
    engine->Step(0);
    std::vector<int32_t> shown;
    for (int i = 0; i < static_cast<int>(area->CharacterContent->numItems()); ++i) shown.push_back(area->CharacterContent->GetData<OutfitConfig>(i)->OutfitID);
    EXPECT_EQ(shown, (std::vector<int32_t>{1102})) << "the formal tops";
    EXPECT_FALSE(Shown(area->EmptyImage));

    const int part = Page().CurPartIndex();
    // The current part index serves as the cell index, so this taps the tab that is already
    // selected. Had the tap counted as a change, the style would have gone back to 0, as it does
    // for part 4 below.
    TapOn(Cells(area->Label)[static_cast<size_t>(part)]);
    EXPECT_EQ(Page().CurPartIndex(), part);
    EXPECT_NE(Page().CurStyleIndex(), 0) << "the same part tab again changes nothing";

    ASSERT_TRUE(TapRecord<OutfitPartInfo>(area->Label, [](const OutfitPartInfo& info) { return info.OutfitPart == 4; }));
    EXPECT_EQ(Page().CurStyleIndex(), 0) << "another part tab starts at its first style";
    EXPECT_EQ(Outfits().CurSelectedPartType, 4);
}

// An alpha of 0.4 means no step to go to and 0.6 means there is one. Choosing 1102 over the worn
// 1101 lights undo only; undo brings 1101 back and lights redo only; redo puts 1102 on again.
TEST_F(CharacterViewTest, UndoAndRedoLookEnabledOnlyWithAStepToGoTo) {
    ASSERT_TRUE(Start({}));
    auto* area = Page().OutfitArea();
    EXPECT_FLOAT_EQ(area->BackStepImage->color().a, 0.4f);
    EXPECT_FLOAT_EQ(area->ForwardStepImage->color().a, 0.4f);
    ASSERT_TRUE(TapOutfit(1102));
    // The selection has to finish loading before the icons are read, and again after each step.
    ASSERT_TRUE(SelectionLoaded());
    EXPECT_FLOAT_EQ(area->BackStepImage->color().a, 0.6f);
    EXPECT_FLOAT_EQ(area->ForwardStepImage->color().a, 0.4f);
    TapOn(area->BackStep);
    ASSERT_TRUE(SelectionLoaded());
    EXPECT_EQ(Selected(1, 1), 1101);
    EXPECT_FLOAT_EQ(area->BackStepImage->color().a, 0.4f);
    EXPECT_FLOAT_EQ(area->ForwardStepImage->color().a, 0.6f);
    TapOn(area->ForwardStep);
    ASSERT_TRUE(SelectionLoaded());
    EXPECT_EQ(Selected(1, 1), 1102);
}

TEST_F(CharacterViewTest, TheBarShowsTheBalancesAndTheSaveButtonWhatTheSelectionNeeds) {
    ASSERT_TRUE(Start({.gold = 500, .bind = 20}));
    EXPECT_EQ(TextOf(Page().NavView()->PayCoinText), "500");
    EXPECT_EQ(TextOf(Page().NavView()->BindCoinText), "20");
    auto* area = Page().OutfitArea();
    // The save button is read only after the owned-outfit list has been requested and the answer
    // has settled.
    ASSERT_TRUE(WaitForRequests("getCharacterOutfitList", 1));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(area->Kept->enabled()) << "no clip yet: saving the worn look is offered";
    // One unowned outfit gives the buy label with a count of 1. The second tap on the same outfit
    // takes it off, so nothing is left to buy and the label returns to save.
    ASSERT_TRUE(TapOutfit(1132));  // unowned shoes
    ASSERT_TRUE(SelectionLoaded());
    EXPECT_EQ(TextOf(area->KeptText), QuenFramework::Utils::Format(L("character_buy"), 1));
    ASSERT_TRUE(TapOutfit(1132));  // off again
    ASSERT_TRUE(SelectionLoaded());
    EXPECT_EQ(TextOf(area->KeptText), L("character_save"));

    // The worn look is the same as before, but now a clip is saved, so the button and its effect
    // must both end up disabled.
    ASSERT_TRUE(Restart({.characterFile = "leo.mp4"}));
    // The button follows the host's answer with the owned outfits.
    ASSERT_TRUE(StepUntil([] { return !Page().OutfitArea()->Kept->enabled(); })) << "the worn look with a saved clip: nothing to save";
    EXPECT_FALSE(Page().OutfitArea()->KeptEffect->enabled());
}

// Resetting to the last save turns the chosen 1102 back into the worn 1101. The default look goes
// further and empties the tops slot to 0, but only for the current type, so face outfit 1021
// remains.
TEST_F(CharacterViewTest, ResetOffersTheLastSaveOrTheDefaultLookOfTheCurrentType) {
    ASSERT_TRUE(Start({}));
    if (Page().CurTypeIndex() != 1) TapOn(Page().TypeTabView()->ClothingTog);
    ASSERT_TRUE(TapOutfit(1102));
    ASSERT_TRUE(SelectionLoaded());
    TapOn(Page().OutfitArea()->ResetBtn);
    // The order matters here, because the taps below pick their choice by index: 0 is the last
    // save and 1 the default look.
    EXPECT_EQ(Choices(), (std::vector<Choice>{{L("character_reset_to_last_save"), false, true}, {L("character_reset_ware"), false, true}, {L("character_cancel"), true, false}}));
    TapOn(Top<TipsPopoutViewController>()->View()->Buttons[0]);
    ASSERT_TRUE(SelectionLoaded());
    EXPECT_EQ(Selected(1, 1), 1101) << "back to the worn tops";
    EXPECT_EQ(PartOutfit("Tops"), 1101);

    TapOn(Page().OutfitArea()->ResetBtn);
    TapOn(Top<TipsPopoutViewController>()->View()->Buttons[1]);
    EXPECT_EQ(Selected(1, 1), 0) << "the default look empties the wear slots";
    EXPECT_EQ(Selected(0, 1), 1021) << "the face stays";

    // With the face tab current the same button opens a sheet whose first two choices carry the
    // face texts.
    TapOn(Page().TypeTabView()->FaceTog);
    TapOn(Page().OutfitArea()->ResetBtn);
    EXPECT_EQ(Choices().front().text, L("character_reset_to_last_save_face"));
    EXPECT_EQ(Choices()[1].text, L("character_reset_face"));
}

} // namespace
} // namespace QuenCharacterTest
