// The dress-up scene's start: the data preloader gathers the shown user's card, catalogue and
// worn outfits (for the signed-in user also the style tabs and face suits), the scene takes the
// module it was opened from, and the avatar wears what the host says in dressing order.
#include "tests/character/support/CharacterSceneFixture.h"

namespace QuenCharacterTest {
namespace {

// Opens with the fixture's own scenario, without OpenSceneFor, so user and module are the
// defaults. The later checks compare two views of the same outfits: PartOutfit for the avatar's
// parts and Selected for the scene's outfit state.
TEST_F(CharacterSceneTest, OwnAvatarPreloadsTabsSuitsConfigsAndWornOutfits) {
    ASSERT_TRUE(OpenCharacter());
    EXPECT_EQ(CharacterManager::GetCurUserID(), Master);
    EXPECT_EQ(CharacterManager::GetCurCharacterID(), 1);
    const auto* preloader = SceneControllerManager::Get<CharacterSceneController>()->DataPreloader().get();
    ASSERT_NE(preloader, nullptr);
    EXPECT_TRUE(preloader->IsFinished());
    EXPECT_TRUE(preloader->TabConfig.has_value());
    EXPECT_TRUE(preloader->SuitConfigList.has_value());
    EXPECT_EQ(Outfits().FromModule, CharacterManager::FromModuleType::Setting);
    EXPECT_NE(CharacterConfigManager::Get().TabConfig(), nullptr);

    EXPECT_EQ(PartOutfit("Tops"), 1101);
    EXPECT_EQ(PartOutfit("Pants"), 1111);
    EXPECT_EQ(PartOutfit("Shoes"), 1131);
    EXPECT_EQ(PartOutfit("Hair"), 1021);
    // Selected takes the outfit type, then the part: (1, 1) is the tops slot and (0, 3) the mouth,
    // whose outfit is 1041.
    EXPECT_EQ(Selected(1, 1), 1101);
    EXPECT_EQ(Selected(0, 3), 1041);
}

TEST_F(CharacterSceneTest, AnotherUsersAvatarNeedsNoTabsOrSuits) {
    struct Case { const char* name; int module; CharacterManager::FromModuleType expected; };
    const Case cases[] = {
        {"profile", 2, CharacterManager::FromModuleType::Profile},
        {"default", 0, CharacterManager::FromModuleType::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case finds the application still open from the first. It must be unloaded and
        // its link ended before another scene can be opened; on a fresh start there is nothing to
        // unload.
        if (App::Current().State() != App::AppState::None && App::Current().State() != App::AppState::Unloaded) {
            App::Current().Unload();
            ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
            ASSERT_TRUE(StepUntilLinkEnded());
        }
        OpenSceneFor(Friend, c.module);
        // Limits the request loop below to this case's own opening.
        web.ClearRequests();
        ASSERT_TRUE(OpenCharacter());
        EXPECT_EQ(CharacterManager::GetCurUserID(), Friend);
        EXPECT_EQ(CharacterManager::GetCurCharacterID(), 2);
        EXPECT_EQ(Outfits().FromModule, c.expected);
        const auto* preloader = SceneControllerManager::Get<CharacterSceneController>()->DataPreloader().get();
        EXPECT_FALSE(preloader->TabConfig.has_value());
        EXPECT_FALSE(preloader->SuitConfigList.has_value());
        for (const auto& request : web.Requests()) {
            EXPECT_NE(request.Path, Web::OutfitStyleConfigListPath);
            EXPECT_NE(request.Path, Web::FaceSuitConfigListPath);
        }
        // The latest entry is read because the host's record may still hold the previous case's
        // query.
        EXPECT_EQ(Requests("queryCurCharacterOutfit").back(), (Json{{"_beQueryID", Friend}}));
        EXPECT_EQ(PartOutfit("Suit"), 2091) << "the friend's suit";
        // A worn suit leaves the tops slot at 0, while shoes are independent of it and keep their
        // own outfit.
        EXPECT_EQ(PartOutfit("Tops"), 0);
        EXPECT_EQ(PartOutfit("Shoes"), 2131);
    }
}

} // namespace
} // namespace QuenCharacterTest
