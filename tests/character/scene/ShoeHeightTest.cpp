// The avatar stands on its shoes: the skeleton's height is the shoe-type row's altitude of the
// chosen shoes, of the shoes the part reports when none is chosen, or the barefoot row of the
// avatar's gender once the shoes come off.
#include "tests/character/support/CharacterSceneFixture.h"

namespace QuenCharacterTest {
namespace {

class ShoeHeightTest : public CharacterSceneTest {
protected:
    struct Shoes {
        int32_t user;
        int32_t worn;
        float wornAltitude;
        int32_t other;
        float otherAltitude;
        float barefootAltitude;  // the row of minus the gender
    };

    [[nodiscard]] static float Height() { return Avatar().Skeleton()->transform()->position().y; }

    void Walk(const Shoes& shoes) {
        OpenSceneFor(shoes.user, 1);
        ASSERT_TRUE(OpenCharacter());
        ASSERT_EQ(PartOutfit("Shoes"), shoes.worn);
        EXPECT_FLOAT_EQ(Height(), shoes.wornAltitude) << "the worn shoes";
        ASSERT_TRUE(Choose(shoes.other));
        EXPECT_FLOAT_EQ(Height(), shoes.otherAltitude) << "the chosen shoes";
        ASSERT_TRUE(Choose(shoes.other, /*cancel*/ true));
        EXPECT_EQ(PartOutfit("Shoes"), 0);
        EXPECT_FLOAT_EQ(Height(), shoes.barefootAltitude) << "barefoot";
        ASSERT_TRUE(Choose(shoes.worn));
        EXPECT_FLOAT_EQ(Height(), shoes.wornAltitude) << "the first shoes again";
    }
};

// configs.xml: -1 0.02, -2 0.015, 1131 0.03, 1132 0.05, 2131 0.04, 2132 0.08.
TEST_F(ShoeHeightTest, TheMaleAvatarStandsOnItsShoesOrBarefootRow) { Walk({Master, 1131, 0.03f, 1132, 0.05f, 0.02f}); }

TEST_F(ShoeHeightTest, TheFemaleAvatarStandsOnItsShoesOrBarefootRow) { Walk({Friend, 2131, 0.04f, 2132, 0.08f, 0.015f}); }

} // namespace
} // namespace QuenCharacterTest
