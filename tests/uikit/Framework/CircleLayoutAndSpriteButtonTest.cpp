// The circle layout over real children frame by frame, and the sprite button's pictures from
// a real bundle file.
#include "tests/engine/support/AssetTestSupport.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Image.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "uikit/Framework/UI/Btn/ButtonCutSprite.h"
#include "uikit/Framework/UI/_UIScrollView/SimpleCricleLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace TesselEngine;
using Framework::UI::_UIScrollView::SimpleCricleLayout;

namespace {

struct Fan {
    Engine engine;
    SimpleCricleLayout* layout = nullptr;
    std::vector<GameObject*> children;

    explicit Fan(int count) {
        auto* root = GameObject::Create("Fan");
        root->AddComponent<RectTransform>();
        for (int i = 0; i < count; ++i) {
            auto* child = GameObject::Create("Wine" + std::to_string(i));
            child->AddComponent<RectTransform>();
            child->transform()->SetParent(root->transform(), false);
            children.push_back(child);
        }
        if (!children.empty()) {  // a grandchild, which the layout leaves alone
            auto* deeper = GameObject::Create("Deeper");
            deeper->AddComponent<RectTransform>();
            deeper->transform()->SetParent(children[0]->transform(), false);
        }
        layout = root->AddComponent<SimpleCricleLayout>();
        layout->radius = 100;
        layout->cellSize = {40, 60};
    }
    static void ExpectAt(GameObject* child, float degrees, float radius) {
        SCOPED_TRACE(child->name());
        const auto* rect = static_cast<RectTransform*>(child->transform());
        const float theta = degrees * std::numbers::pi_v<float> / 180;
        EXPECT_NEAR(rect->anchoredPosition().x, radius * std::cos(theta), 1e-3);
        EXPECT_NEAR(rect->anchoredPosition().y, radius * std::sin(theta), 1e-3);
    }
};

} // namespace

TEST(SimpleCricleLayout, PlacesActiveDirectChildrenAtEqualSteps) {
    Fan fan(3);
    fan.engine.Step();
    ASSERT_EQ(fan.layout->listRect.size(), 3u);
    Fan::ExpectAt(fan.children[0], 30, 100);
    Fan::ExpectAt(fan.children[1], 60, 100);
    Fan::ExpectAt(fan.children[2], 90, 100);
    EXPECT_EQ(static_cast<RectTransform*>(fan.children[2]->transform())->sizeDelta(), (Vector2{40, 60}));
    // The middle child goes: the third moves to 60 degrees in the next frame.
    fan.children[1]->SetActive(false);
    fan.engine.Step();
    Fan::ExpectAt(fan.children[2], 60, 100);
    // From the first change on, direct writes of radius and size show every frame.
    fan.layout->radius = 50;
    fan.layout->cellSize = {0.53846157f * 50, 0.7692308f * 50};
    fan.engine.Step();
    Fan::ExpectAt(fan.children[2], 60, 50);
    EXPECT_NEAR(static_cast<RectTransform*>(fan.children[0]->transform())->sizeDelta().x, 26.923f, 1e-3);
    EXPECT_NEAR(fan.layout->GerCurPosByIndex(2).y, 50, 1e-3);
}

TEST(SimpleCricleLayout, BeforeAnyChangeItLaysOutOnlyWhenAsked) {
    Fan fan(0);
    fan.engine.Step();  // no children: the count stays 0, nothing has changed
    auto* late = GameObject::Create("Late");
    auto* rect = late->AddComponent<RectTransform>();
    fan.layout->isAutoRefresh = false;
    late->transform()->SetParent(fan.layout->transform(), false);
    fan.engine.Step();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{}));
    fan.layout->SetStartAngle(0);
    fan.layout->RefreshAll();
    Fan::ExpectAt(late, 0, 100);
    fan.layout->isAutoRefresh = true;
    fan.layout->SetAngle(90);
    fan.engine.Step();
    Fan::ExpectAt(late, 0, 100);
}

TEST(ButtonCutSprite, ReplacesOnlyTheNormalPictureAndThePressedSprite) {
    AssetTest::TempFolder folder;
    const std::string normal = "Assets/Bundles/MaskedBall/Config/wine.png";
    const std::string pressed = "Assets/Bundles/MaskedBall/Config/wine_enter.png";
    const std::vector<uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255};
    AssetTest::WriteBytes(folder.File("config"), BundleFormat::WriteRuntime({{normal, BundleEntryType::Image, AssetTest::Png(2, 1, red)},
                                                                              {pressed, BundleEntryType::Image, AssetTest::Png(1, 2, red)}}));
    Engine engine;
    QuenFramework::Asset::AssetBundleProxy bundle(QuenFramework::Asset::AssetBundleSource::Local, AssetBundle::LoadFromFile(folder.File("config")));
    auto* go = GameObject::Create("WineButton");
    go->AddComponent<RectTransform>();
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Framework::UI::Btn::ButtonCutSprite>();
    auto texture = std::make_shared<Texture2D>(4, 4);
    SpriteState authored{Sprite::Create(texture, {0, 0, 1, 1}, {}), Sprite::Create(texture, {0, 0, 2, 2}, {}),
                         Sprite::Create(texture, {0, 0, 3, 3}, {}), Sprite::Create(texture, {0, 0, 4, 4}, {})};
    button->SetSpriteState(authored);
    engine.Step();
    button->CutPressedSprite(bundle, normal, pressed);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->texture->width(), 2);
    const SpriteState now = button->spriteState();
    ASSERT_NE(now.pressedSprite, nullptr);
    EXPECT_EQ(now.pressedSprite->texture->height(), 2);
    EXPECT_EQ(now.highlightedSprite, authored.highlightedSprite);
    EXPECT_EQ(now.selectedSprite, authored.selectedSprite);
    EXPECT_EQ(now.disabledSprite, authored.disabledSprite);
}
