// The scene's first screen follows the module it was opened from: the dress-up page from the
// settings and the pub guide, the show page from anywhere else.
#include "tests/character/support/CharacterPagesFixture.h"

namespace QuenCharacterTest {
namespace {

TEST_F(CharacterPagesTest, TheFirstScreenFollowsTheModuleTheSceneWasOpenedFrom) {
    struct Case {
        const char* name;
        int module;
        bool dressUp;  // the dress-up page, else the show page
    };
    const Case cases[] = {
        {"default", 0, false},
        {"setting", 1, true},
        {"profile", 2, false},
        {"pub guide", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Restart({.module = c.module}));
        EXPECT_EQ(Screens().Count(), 1);
        EXPECT_EQ(Top<CharacterViewController>() != nullptr, c.dressUp);
        EXPECT_EQ(Top<ShowViewController>() != nullptr, !c.dressUp);
    }
}

} // namespace
} // namespace QuenCharacterTest
