// Undo and redo of the dress-up page: each choice is one snapshot of the face and wear slots;
// going back and forth dresses the differences, a new choice drops the redo steps, at most 100
// steps are kept, and a part only one snapshot holds counts as 0 in the other.
#include "tests/character/support/CharacterSceneFixture.h"

namespace QuenCharacterTest {
namespace {

TEST_F(CharacterSceneTest, UndoReturnsToTheWornLookAndRedoRepeatsTheChoice) {
    ASSERT_TRUE(OpenCharacter());
    EXPECT_FALSE(Steps().GoBackEnable());
    ASSERT_TRUE(Choose(1102));
    EXPECT_TRUE(Steps().GoBackEnable());
    EXPECT_FALSE(Steps().GoForwardEnable());

    Steps().GoBack();
    EXPECT_EQ(Selected(1, 1), 1101);
    ASSERT_TRUE(StepUntil([] { return PartOutfit("Tops") == 1101; }));
    EXPECT_TRUE(Steps().GoForwardEnable());

    Steps().GoForward();
    EXPECT_EQ(Selected(1, 1), 1102);
    ASSERT_TRUE(StepUntil([] { return PartOutfit("Tops") == 1102; }));
    EXPECT_FALSE(Steps().GoForwardEnable());
}

TEST_F(CharacterSceneTest, ANewChoiceAfterAnUndoDropsTheRedoStep) {
    ASSERT_TRUE(OpenCharacter());
    ASSERT_TRUE(Choose(1102));
    Steps().GoBack();
    ASSERT_TRUE(Choose(1091));
    EXPECT_FALSE(Steps().GoForwardEnable());
    EXPECT_EQ(Steps().StepCount(), 2u) << "the worn look and the suit";
    const auto& wear = Steps().CurStep()->WearDictionary;
    EXPECT_EQ(wear.at(0), 1091);
    EXPECT_EQ(wear.at(1), 0) << "a suit step empties tops and pants";
    EXPECT_EQ(wear.at(2), 0);

    Steps().GoBack();
    EXPECT_FALSE(Steps().GoBackEnable());
    ASSERT_TRUE(StepUntil([] { return PartOutfit("Tops") == 1101 && PartOutfit("Pants") == 1111; }));
    EXPECT_EQ(Avatar().GetSuitPartID(), 0);
    EXPECT_EQ(Selected(1, 0), 0);
}

TEST_F(CharacterSceneTest, TheHundredAndFirstChoiceDropsTheOldestStep) {
    ASSERT_TRUE(OpenCharacter());
    const OutfitConfig tops[] = {Config(1101), Config(1102)};
    for (int i = 0; i < 100; ++i) Steps().RecordSteps(tops[(i + 1) % 2], false);
    EXPECT_EQ(Steps().CurCount(), 100);
    EXPECT_EQ(Steps().StepCount(), 101u);
    Steps().RecordSteps(Config(1091), false);
    EXPECT_EQ(Steps().CurCount(), 100);
    EXPECT_EQ(Steps().StepCount(), 101u);
    EXPECT_TRUE(Steps().GoBackEnable());
    int undone = 0;
    while (Steps().GoBackEnable()) {
        Steps().GoBack();
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(Steps().CurStep()->WearDictionary.at(1), 1102) << "the worn look went with the oldest step";
}

TEST_F(CharacterSceneTest, APartOnlyOneStepHoldsCountsAsNothingInTheOther) {
    ASSERT_TRUE(OpenCharacter());
    OutfitConfig prop;
    prop.OutfitID = 5;
    prop.Type = OutfitType::Wear;
    prop.OutfitPart = 2000;  // outside the supported parts: only the new step holds it
    Steps().RecordSteps(prop, false);
    Outfits().UpdateWearOutfitSelectedData(prop, false);
    ASSERT_NO_THROW(Steps().GoBack());
    EXPECT_EQ(Selected(1, 2000), 0);
    ASSERT_NO_THROW(Steps().GoForward());
    EXPECT_EQ(Selected(1, 2000), 5);
}

} // namespace
} // namespace QuenCharacterTest
