// Outfits that cannot be worn together: putting one on takes off each worn outfit its repel row
// names (one 1500006 each, with the outfit to take off) and shows one toast naming them all.
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/Format.h"
#include "tests/character/support/CharacterSceneFixture.h"

namespace QuenCharacterTest {
namespace {

TEST_F(CharacterSceneTest, AnOutfitRepellingHairAndShoesAsksForBothOffWithOneToast) {
    ASSERT_TRUE(OpenCharacter());
    const int cancel = QuenFramework::Modules::EventMsgTypes::Character::OnCancelCharacterOutfit;
    EventLog events{cancel};
    std::vector<int32_t> asked;
    struct Watch final : QuenFramework::Core::EventMessageHandler {
        std::vector<int32_t>* asked = nullptr;
        void HandleEventMessage(const QuenFramework::Core::EventMessage&) override { asked->push_back(CharacterManager::Get().OutfitConfig()->OutfitID); }
    } watch;
    watch.asked = &asked;
    watch.RegisterEventMessage(cancel);
    const size_t toasts = Toasts().size();

    ASSERT_TRUE(Choose(1161));
    EXPECT_EQ(events.Count(cancel), 2u);
    EXPECT_EQ(asked, (std::vector<int32_t>{1021, 1131})) << "hair first, then shoes";
    ASSERT_EQ(Toasts().size(), toasts + 1);
    const std::string expected = QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("character_part_repel"),
                                                              Config(1161).OutfitName.value_or(""),
                                                              Config(1021).OutfitName.value_or("") + "\xE3\x80\x81" + Config(1131).OutfitName.value_or(""));
    EXPECT_EQ(Toasts().back(), expected);

    ASSERT_TRUE(Choose(1162));
    EXPECT_EQ(events.Count(cancel), 2u) << "an outfit without a repel row asks nothing";
    EXPECT_EQ(Toasts().size(), toasts + 1);
}

} // namespace
} // namespace QuenCharacterTest
