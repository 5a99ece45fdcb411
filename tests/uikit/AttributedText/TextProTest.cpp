// Rich text with inline pictures on a real canvas: bracket tags become placeholders, pictures
// sit on them after the canvas update, pooled children are reused, and a tap on a picture at
// its screen point runs its event.
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "uikit/AttributedText/TextPro.h"
#include "uikit/AttributedText/TextProQuad.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using QuenFramework::AttributedText::TextPro;
using QuenFramework::AttributedText::TextProQuad;

namespace {

std::shared_ptr<Sprite> MakeSprite(const std::string& name, float w, float h) {
    auto texture = std::make_shared<Texture2D>(512, 512);
    auto sprite = Sprite::Create(texture, {0, 0, w, h}, {0.5f, 0.5f});
    sprite->name = name;
    return sprite;
}

// A 1080 x 1920 screen, an event system and a 600 x 200 rich text in the middle of it.
struct RichTextScreen : ::testing::Test {
    Engine engine;
    TextPro* text = nullptr;
    TextProQuad* quad = nullptr;

    RichTextScreen() {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* go = GameObject::Create("Chat");
        go->AddComponent<RectTransform>()->SetSizeDelta({600, 200});
        go->transform()->SetParent(canvas->transform(), false);
        text = go->AddComponent<TextPro>();
        text->SetFontSize(64);
        text->SetVerticalOverflow(VerticalWrapMode::Overflow);
        text->SetRaycastTarget(false);
        quad = go->AddComponent<TextProQuad>();
        quad->spriteDict["coin"] = MakeSprite("coin", 100, 50);
        quad->spriteDict["tall"] = MakeSprite("tall", 50, 100);
        quad->spriteDict["gem"] = MakeSprite("gem", 64, 64);
        engine.Step();
    }
    [[nodiscard]] int ActiveChildren() const {
        int active = 0;
        for (int i = 0; i < text->transform()->childCount(); ++i) active += text->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return active;
    }
    [[nodiscard]] Image* Picture(int i) const { return text->transform()->GetChild(i)->gameObject()->GetComponent<Image>(); }
};

constexpr const char* CoinQuad = "<quad material=1 size=0038 width=2.000 />";

} // namespace

TEST_F(RichTextScreen, TagsBecomePlaceholdersWithFittedSizes) {
    struct Case {
        const char* name;
        const char* input;
        std::string translated;
        int images;
    };
    const Case cases[] = {
        {"one tag", "[coin]", CoinQuad, 1},
        {"blanks around the name", "a[ coin ]b", std::string("a") + CoinQuad + "b", 1},
        {"unknown name stays text", "[nope]", "[nope]", 0},
        {"two in a row", "[coin][coin]", std::string(CoinQuad) + CoinQuad, 2},
        {"closing bracket without an opening one", "x]y[coin]", std::string("x]y") + CoinQuad, 1},
        {"the later of two openings opens", "[[coin]", std::string("[") + CoinQuad, 1},
        {"an unknown tag keeps its start for the next bracket", "[no]coin]", std::string("[no]coin]"), 0},
        {"empty", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text->SetText(c.input);
        EXPECT_EQ(text->agoText, c.input);
        EXPECT_EQ(text->text(), c.translated);
        EXPECT_EQ(quad->OriginalText(), c.input);
        EXPECT_EQ(static_cast<int>(text->spriteInfoList.size()), c.images);
        EXPECT_EQ(ActiveChildren(), c.images);
    }
    // Font 64 over base 128 halves the 100 x 50 coin to 50 x 25; the placeholder is 1.5 times
    // that: 37.5 high (written 0038, rounded half away from zero) and twice as wide.
    text->SetText("[coin]");
    EXPECT_FLOAT_EQ(text->spriteInfoList[0].size.x, 75);
    EXPECT_FLOAT_EQ(text->spriteInfoList[0].size.y, 37.5f);
    EXPECT_EQ(Picture(0)->gameObject()->name(), "Image-coin");
    EXPECT_EQ(Picture(0)->rectTransform()->sizeDelta(), (Vector2{75, 37.5f}));
}

TEST_F(RichTextScreen, FittingLimitsTheLongerSideFirst) {
    // The width limit is the text's own preferred width: "[tall]" is 6 glyphs of 32 = 192, far
    // above the tall sprite's 25; the height limit 500 only binds a huge picture.
    quad->baseFontSize = 2;  // 32 times: the tall sprite is 1600 x 3200 before fitting
    text->SetText("[tall]");
    // Height first: 3200 -> 500 (width 250), then width 250 -> 192 (height 384).
    ASSERT_EQ(text->spriteInfoList.size(), 1u);
    EXPECT_NEAR(text->spriteInfoList[0].size.x, 192 * 1.5f, 1e-3);
    EXPECT_NEAR(text->spriteInfoList[0].size.y, 384 * 1.5f, 1e-3);
    // A base size of 0 keeps the picture's own size instead of dividing by zero.
    quad->baseFontSize = 0;
    text->SetText("[gem]");
    EXPECT_FLOAT_EQ(text->spriteInfoList[0].size.y, 64 * 1.5f);
}

TEST_F(RichTextScreen, PooledChildrenAreReusedInOrder) {
    text->SetText("[coin][gem][coin]");
    ASSERT_EQ(text->transform()->childCount(), 3);
    GameObject* second = text->transform()->GetChild(1)->gameObject();
    text->SetText("[gem]");
    EXPECT_EQ(ActiveChildren(), 1);
    EXPECT_FALSE(text->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(text->transform()->GetChild(2)->gameObject()->activeSelf());
    EXPECT_EQ(Picture(0)->sprite()->name, "gem");
    text->SetText("[coin][coin][coin][gem]");
    EXPECT_EQ(text->transform()->childCount(), 4);
    EXPECT_EQ(text->transform()->GetChild(1)->gameObject(), second);
    EXPECT_EQ(ActiveChildren(), 4);
    EXPECT_EQ(Picture(3)->gameObject()->name(), "Image-gem");
}

TEST_F(RichTextScreen, PicturesSitOnTheirPlaceholdersAfterTheCanvasUpdate) {
    text->SetText("ab[coin]");
    engine.Step();
    const auto& verts = text->mesh().vertices();
    // Two glyph quads, then the placeholder's quad, folded onto its lower-left corner.
    ASSERT_EQ(verts.size(), 12u);
    const UIVertex lowerLeft = verts[11];
    for (size_t k = 8; k < 11; ++k) EXPECT_EQ(verts[k].position, lowerLeft.position);
    // The text is 600 wide around its centre: "ab" starts at -300 and takes 64.
    EXPECT_FLOAT_EQ(lowerLeft.position.x, -300 + 64);
    const Vector3 at = Picture(0)->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, lowerLeft.position.x + 0.25f * 75 + 75.0f / 5);
    EXPECT_FLOAT_EQ(at.y, lowerLeft.position.y + 0.25f * 37.5f);
    EXPECT_EQ(Picture(0)->transform()->localScale(), Vector3::one());
    // A centred picture moves by half the spare width and grows by the centre scale.
    text->ClearImages();
    TextPro::SpriteInfo centred{quad->spriteDict["gem"], {100, 100}, true, {}};
    text->AddImage(centred);
    text->Rebuild();
    EXPECT_FLOAT_EQ(Picture(0)->transform()->localPosition().x, lowerLeft.position.x + 25 + 20 + (600 - 100) / 2.0f);
    EXPECT_FLOAT_EQ(Picture(0)->transform()->localScale().x, TextPro::SpriteCenterScale);
}

TEST_F(RichTextScreen, TappingAPictureRunsItsEvent) {
    auto event = std::make_shared<QuenFramework::UI::AuthoredEvent<>>();
    Image* during = nullptr;
    int runs = 0;
    event->AddListener([&] {
        ++runs;
        during = text->CurrentClickImage();
    });
    quad->eventDict["pay"] = event;
    text->SetText("go [coin, pay ] now");
    engine.Step();
    const Vector3 centre = Picture(0)->transform()->position();
    InputScript::Tap({centre.x, centre.y});
    engine.RunFrames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(during, Picture(0));
    EXPECT_EQ(text->CurrentClickImage(), nullptr);
    // The same pooled picture, now plain, has no button left to tap.
    text->SetText("[coin]");
    EXPECT_EQ(Picture(0)->GetComponent<Button>(), nullptr);
    engine.Step();
    InputScript::Tap({Picture(0)->transform()->position().x, Picture(0)->transform()->position().y});
    engine.RunFrames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(RichTextScreen, AnUnknownEventIsLoggedAndThePictureStaysPlain) {
    Console::Clear();
    text->SetText("[coin, nowhere,extra]");
    ASSERT_EQ(text->spriteInfoList.size(), 1u);
    EXPECT_FALSE(text->spriteInfoList[0].OnClick);
    bool logged = false;
    for (const auto& line : Console::Lines()) {
        logged = logged || (line.level == ConsoleLevel::Error && line.text == "TextProQuad(Chat) cannot found the Sprite(coin) event =  nowhere.");
    }
    EXPECT_TRUE(logged);
}

// Chat lines carry other users' text: a literal placeholder or tag in it must never add a
// placeholder or move the pictures off their own tags.
TEST_F(RichTextScreen, UserTextCannotAddPlaceholders) {
    // Tag names are read whatever their case, so an upper-case placeholder must be broken too.
    const char* inputs[] = {"<quad size=20 width=1 />[coin]", "[coin]<quad material=1 size=0038 width=2.000 />", "<quad size=9 />",
                            "<quAd size=20 width=1 />[coin]", "<QUAD size=9 />"};
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        text->SetText(input);
        engine.Step();
        EXPECT_EQ(text->cachedTextGenerator().quadCount(), static_cast<int>(text->spriteInfoList.size()));
    }
    // A picture without a placeholder of its own (images added by hand) is hidden, not put on
    // a glyph.
    text->SetText("plain");
    text->AddImage({quad->spriteDict["gem"], {10, 10}, false, {}});
    engine.Step();
    EXPECT_EQ(ActiveChildren(), 0);
}

TEST_F(RichTextScreen, StartForcesWrappingAndVerticalOverflow) {
    Console::Clear();
    auto* go = GameObject::Create("Late");
    go->AddComponent<RectTransform>();
    auto* late = go->AddComponent<TextPro>();
    late->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    late->SetVerticalOverflow(VerticalWrapMode::Truncate);
    engine.Step();
    EXPECT_EQ(late->horizontalOverflow(), HorizontalWrapMode::Wrap);
    EXPECT_EQ(late->verticalOverflow(), VerticalWrapMode::Overflow);
    std::vector<std::string> warnings;
    for (const auto& line : Console::Lines()) {
        if (line.level == ConsoleLevel::Warning) warnings.push_back(line.text);
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{"TextPro needs set [horizontalOverflow] to [Wrap].",
                                                  "TextPro needs set [verticalOverflow] to [Overflow].This can block <quad/> height caculation error in some cases. "}));
}
