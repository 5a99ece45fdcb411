// The dress-up page's save button over the real recording and the host peer: the first save of
// a scene opened from the pub guide offers the masked ball, later saves only say so.
#include "tests/character/support/CharacterPagesFixture.h"

#include "character/avatar/CharacterRecorder.h"
#include "character/avatar/CharacterUploadManager.h"

namespace QuenCharacterTest {
namespace {

constexpr int PubGuide = 3;
constexpr double Frame = 1.0 / 60;

class SaveFlowTest : public CharacterPagesTest {
protected:
    static CharacterUploadManager& Upload() { return CharacterUploadManager::Get(); }
    // Taps the save button, lets the clip record while game time passes, then waits for the
    // host's answers without it.
    void SaveByTap(int32_t outfitID) {
        ASSERT_TRUE(TapOutfit(outfitID));
        ASSERT_TRUE(SelectionLoaded());
        TapOn(Top<CharacterViewController>()->OutfitArea()->Kept);
        ASSERT_EQ(Upload().UploadState(), CharacterUploadManager::State::Uploading);
        ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return !Upload().Recorder()->IsRecording(); }, Frame, Guard));
        ASSERT_TRUE(StepUntil([] { return Upload().UploadState() == CharacterUploadManager::State::None; }));
        engine->Step(0);
    }
};

TEST_F(SaveFlowTest, FirstSaveFromThePubGuideOffersTheMaskedBall) {
    ASSERT_TRUE(Start({.module = PubGuide}));
    SaveByTap(1102);
    auto* alert = Top<AlertView::AlertViewController>();
    ASSERT_NE(alert, nullptr);
    auto* shown = alert->GetContentView<AlertView::AlertViewUI>();
    EXPECT_EQ(TextOf(shown->TitleText), L("character_goto_masked_ball_scene"));
    EXPECT_TRUE(Shown(shown->CancelButton));
    TapOn(shown->CancelButton);
    EXPECT_NE(Top<CharacterViewController>(), nullptr);

    const size_t toasts = Toasts().size();
    SaveByTap(1101);
    EXPECT_EQ(Top<AlertView::AlertViewController>(), nullptr) << "only the first save asks";
    ASSERT_GT(Toasts().size(), toasts);
    EXPECT_EQ(Toasts().back(), L("character_save_outfit_success"));
}

TEST_F(SaveFlowTest, GoingToTheMaskedBallAsksTheHostAndLeaves) {
    ASSERT_TRUE(Start({.module = PubGuide}));
    SaveByTap(1102);
    auto* alert = Top<AlertView::AlertViewController>();
    ASSERT_NE(alert, nullptr);
    TapOn(alert->GetContentView<AlertView::AlertViewUI>()->ConfirmButton);
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    // The host's reading thread records what the module sent before it unloaded.
    EXPECT_TRUE(QuenTest::WaitUntil([this] { return Ops("openWhisperWhenUnload").size() == 1; }, Guard));
    EXPECT_EQ(Ops("logPubToCharacterSave").size(), 1u);
}

// The back key waits while a save runs, and offers the exit choices once it has ended.
TEST_F(SaveFlowTest, TheBackKeyIsIgnoredWhileASaveRuns) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(TapOutfit(1102));
    ASSERT_TRUE(SelectionLoaded());
    TapOn(Top<CharacterViewController>()->OutfitArea()->Kept);
    ASSERT_EQ(Upload().UploadState(), CharacterUploadManager::State::Uploading);
    TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
    for (int frame = 0; frame < 3; ++frame) engine->Step(0);
    EXPECT_NE(Top<CharacterViewController>(), nullptr) << "no exit choices while uploading";
    EXPECT_GE(IndexOf("Character androidBack in Uploading"), 0);
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return !Upload().Recorder()->IsRecording(); }, Frame, Guard));
    ASSERT_TRUE(StepUntil([] { return Upload().UploadState() == CharacterUploadManager::State::None; }));

    ASSERT_TRUE(TapOutfit(1101));
    ASSERT_TRUE(SelectionLoaded());
    TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
    for (int frame = 0; frame < 3; ++frame) engine->Step(0);
    EXPECT_NE(Top<TipsPopoutViewController>(), nullptr) << "an owned change: the save-or-leave choices";
    // A touch beside the sheet closes it.
    TapAt({540, 1800});
    EXPECT_NE(Top<CharacterViewController>(), nullptr);
}

// A cell's buy button, the bag's buy button, then the purchase's run: the host charges, the clip
// records, and two seconds after the purchase's toast the save's.
TEST_F(SaveFlowTest, BuyingThroughTheBagSaysSoThenSaves) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(TapOutfit(1051, true));  // mustache, 15 gold
    ASSERT_NE(Top<ShoppingBagsViewController>(), nullptr);
    ASSERT_TRUE(SelectionLoaded());
    engine->Step(0);
    TapOn(Top<ShoppingBagsViewController>()->View()->BuyBtn);
    ASSERT_NE(Top<CharacterViewController>(), nullptr);
    // The host's answer to the purchase starts the recording: waited for without game time.
    ASSERT_TRUE(StepUntil([] { return Upload().Recorder()->IsRecording(); }));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return !Upload().Recorder()->IsRecording(); }, Frame, Guard));
    ASSERT_TRUE(StepUntil([] { return Upload().UploadState() == CharacterUploadManager::State::None; }));
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), L("character_buy_outfit_success"));
    EXPECT_TRUE(Outfits().IsOutfitOwned(1051));
    engine->RunFor(1.9, Frame);
    EXPECT_EQ(Toasts().back(), L("character_buy_outfit_success"));
    engine->RunFor(0.2, Frame);
    EXPECT_EQ(Toasts().back(), L("character_save_outfit_success"));
}

// An outfit that repels worn ones has them taken off through the page, each as a step of its own.
TEST_F(SaveFlowTest, RepelledOutfitsComeOffAsStepsOfTheirOwn) {
    ASSERT_TRUE(Start({}));
    ASSERT_TRUE(Choose(1161));  // the face dress repels the hair 1021 and the shoes 1131
    ASSERT_TRUE(SelectionLoaded());
    ASSERT_TRUE(StepUntil([] { return Selected(1, 4) != 1131 && Selected(0, 1) != 1021; }));
    auto* area = Top<CharacterViewController>()->OutfitArea();
    TapOn(area->BackStep);
    ASSERT_TRUE(SelectionLoaded());
    EXPECT_TRUE(Selected(1, 4) == 1131 || Selected(0, 1) == 1021) << "one undo brings one of them back";
    EXPECT_FALSE(Selected(1, 4) == 1131 && Selected(0, 1) == 1021);
    EXPECT_EQ(Selected(1, 8), 1161) << "the face dress stays";
}

} // namespace
} // namespace QuenCharacterTest
