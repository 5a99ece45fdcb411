// The farm's layouts that use the UI kit's widgets carry their values: each avatar frame is a
// rounded image with its radius (the notice list's portrait 108, as the list sets it), and the
// coin label's mark-up holds the coin sprite. Each widget's object is read from the farm's own
// template file as the bundle carries it.
#include "uikit/support/LayoutFixture.h"

#include "uikit/AttributedText/TextProQuad.h"
#include "uikit/UI/UriRoundedImage.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace TesselEngine;
using namespace TesselTest;

namespace {

nlohmann::json Read(const std::string& prefab) {
    std::ifstream in(std::string(QUEN_ASSETS_DIR) + "/Bundles/Farm/UI/Prefab/" + prefab);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The object at path (names from the root's children down), alone, as a template of its own.
std::string ObjectAt(const nlohmann::json& root, const std::string& path) {
    const nlohmann::json* at = &root;
    std::stringstream names(path);
    for (std::string name; std::getline(names, name, '/');) {
        const nlohmann::json* next = nullptr;
        const auto children = at->find("children");
        if (children == at->end()) return "";
        for (const auto& child : *children) {
            if (child.value("name", "") == name) next = &child;
        }
        if (next == nullptr) return "";
        at = next;
    }
    nlohmann::json alone = *at;
    alone.erase("children");
    return alone.dump();
}

} // namespace

TEST(FarmLayouts, AvatarFramesAreRoundedWithTheirRadius) {
    struct Case {
        const char* prefab;
        const char* path;
        float radius;
    };
    const Case cases[] = {
        {"Notice/NoticeUI.prefab", "Background/List/Cell/AvatarImageBg/AvatarImage", 108},
        {"Overlay/CropGrowProgress.prefab", "AvatarBGImage/AvatarImage", 42},
        {"Friend/FriendUI.prefab", "FriendCell/AvatarImage", 40},
        {"Friend/FriendUI.prefab", "ScrollView/Cell/AvatarImageBg/AvatarImage", 40},
        {"Land/HarvestVegetableThiefUI.prefab", "Content/ThiefList/Cell/ContentImage/AvatarImage", 40},
        {"Home/LevelInfoUI.prefab", "Panel/AvatarImage", 60},
        {"Home/HomeTopUI.prefab", "BtnFarmInfo/AvatarImage", 40},
        {"Home/UpgradeUI.prefab", "Panel/AvatarImage", 60},
        {"Shop/ShopProductPreviewUI.prefab", "LayoutGroup/HeadIcon", 60},
        {"Pesticides/PesticidesUI.prefab", "Content/PesticidesView", 24},
    };
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " " + c.path);
        const std::string object = ObjectAt(Read(c.prefab), c.path);
        ASSERT_FALSE(object.empty());
        auto tree = TemplateReader::Parse(object);
        auto* image = tree->GetComponent<QuenFramework::UI::UriRoundedImage>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Radius, c.radius);
        EXPECT_GT(image->TriangleNum, 1);
    }
}

TEST(FarmLayouts, CoinLabelsHoldTheCoinSprite) {
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    for (const char* prefab : {"Home/LevelInfoUI.prefab", "Home/UpgradeUI.prefab"}) {
        SCOPED_TRACE(prefab);
        const std::string object = ObjectAt(Read(prefab), "Panel/RewardGoldText");
        ASSERT_FALSE(object.empty());
        auto tree = TemplateReader::Parse(object);
        auto* quad = tree->GetComponent<QuenFramework::AttributedText::TextProQuad>();
        ASSERT_NE(quad, nullptr);
        ASSERT_EQ(quad->spriteDict.count("coin"), 1u);
        EXPECT_GT(quad->spriteDict.at("coin")->rect.height, 0);
    }
}
