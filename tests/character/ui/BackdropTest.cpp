// The background page as a finger meets it: a tap puts a wall on the panel at once, a tap on the
// selected one takes it off again (even before its bundle arrived), and closing brings the
// dress-up page back as it was.
#include "tests/character/support/CharacterPagesFixture.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"

namespace QuenCharacterTest {
namespace {

class BackdropTest : public CharacterPagesTest {
protected:
    static std::string WallMaterial() {
        auto* wall = TesselEngine::GameObject::Find("WallPanel");
        auto* renderer = wall != nullptr ? wall->GetComponent<TesselEngine::MeshRenderer>() : nullptr;
        auto material = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
        return material != nullptr ? material->name() : "<none>";
    }
};

TEST_F(BackdropTest, TappingTheSelectedWallAgainRestoresTheFirstMaterial) {
    ASSERT_TRUE(Start({}));
    auto* page = Top<CharacterViewController>();
    const int32_t type = page->CurTypeIndex();
    const std::string first = WallMaterial();
    TapOn(page->NavView()->PaletteBtn);
    auto* backdrop = Top<BackdropViewController>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(page->CurTypeIndex(), 2);
    EXPECT_FALSE(page->OutfitArea()->Visibility()) << "the outfit area hides under the background page";
    auto* list = backdrop->View()->ScrollView;
    ASSERT_TRUE(StepUntil([&] { return Cells(list).size() == 2; }));

    TapOn(Cells(list)[1]);
    EXPECT_EQ(Outfits().GetSelectedBackground(), 1902);
    ASSERT_TRUE(StepUntil([&] { return WallMaterial() != first; })) << "the wall changes at once";
    EXPECT_FALSE(Shown(Child(Cells(list)[0], "SelectedImage")));
    EXPECT_TRUE(Shown(Child(Cells(list)[1], "SelectedImage")));

    TapOn(Cells(list)[0]);
    EXPECT_EQ(Outfits().GetSelectedBackground(), 1901);
    EXPECT_FALSE(Shown(Child(Cells(list)[1], "SelectedImage"))) << "at most one wall shows as selected";

    TapOn(Cells(list)[0]);  // again, before its wall has arrived
    EXPECT_EQ(Outfits().GetSelectedBackground(), 0);
    EXPECT_EQ(WallMaterial(), first);
    ASSERT_TRUE(StepUntil([] { return CharacterConfigManager::Get().IsLoaded(1901); }));
    engine->RunFrames(2);
    EXPECT_EQ(WallMaterial(), first) << "a wall that arrives after it was taken off stays off";

    TapOn(backdrop->View()->CloseButton);
    EXPECT_EQ(Top<CharacterViewController>(), page);
    EXPECT_EQ(page->CurTypeIndex(), type) << "the tab from before comes back";
    EXPECT_TRUE(page->OutfitArea()->Visibility());
}

} // namespace
} // namespace QuenCharacterTest
