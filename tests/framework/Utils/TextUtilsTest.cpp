// Text fitting on real UI labels with the engine's deterministic font metric (a character is
// half the font size wide, a line 1.2 font sizes high), counted in UTF-16 units; line heights,
// the clipboard and coloured names.
#include "framework/Utils/TextUtils.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Platform/Clipboard.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/RichTextTags.h"
#include "framework/Core/Exceptions.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using QuenFramework::Utils::TextUtils;

namespace {

// A canvas scaled by 2 (1080 x 1920 screen, 540 x 960 reference) holding one label.
struct Ui {
    // Members are initialized before the constructor body runs, so the engine exists by the time
    // the canvas is created.
    Engine engine;
    GameObject* canvas = nullptr;

    Ui() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // 1080 / 540 and 1920 / 960 are both 2, so width and height ask for the same scale.
        scaler->SetReferenceResolution({540, 960});
        engine.Step();
    }

    // 20-unit font: 10 units per character, 24 per line.
    Text* Label(Vector2 size, HorizontalWrapMode wrap = HorizontalWrapMode::Wrap) {
        GameObject* go = GameObject::Create("Name");
        go->AddComponent<RectTransform>()->SetSizeDelta(size);
        go->transform()->SetParent(canvas->transform(), false);
        auto* text = go->AddComponent<Text>();
        // The boxes in the tests count on this size: 100 units hold ten characters of 10, a height
        // of 30 holds one line of 24, and 50 holds two.
        text->SetFontSize(20);
        text->SetHorizontalOverflow(wrap);
        return text;
    }
};

} // namespace

TEST(TextUtils, FitsTextsIntoTheirLabelWithAnEllipsis) {
    struct Case {
        const char* name;
        Vector2 box;
        const char* value;
        const char* want;
    };
    // One unit of the room is given up and three dots are added: a ten-unit line keeps nine units,
    // two lines keep 20 - 1 = 19. After eight letters and an emoji, nine units would end between
    // the two halves of the pair, so the result keeps the pair whole and is ten units long before
    // the dots.
    const Case cases[] = {
        {"empty stays empty", {100, 30}, "", ""},
        {"fits exactly", {100, 30}, "abcdefghij", "abcdefghij"},
        {"one too many", {100, 30}, "abcdefghijk", "abcdefghi..."},
        {"CJK, one unit each", {100, 30}, "一二三四五六七八九十十一", "一二三四五六七八九..."},
        {"two lines", {100, 50}, "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrs..."},
        {"a pair of units is not cut in half", {100, 30}, "abcdefghi\xF0\x9F\x98\x80yz", "abcdefghi..."},
        {"a pair before the cut stays whole", {100, 30}, "abcdefgh\xF0\x9F\x98\x80xyz", "abcdefgh\xF0\x9F\x98\x80..."},
        {"no line fits: unchanged", {100, 10}, "abcdefghijklmnop", "abcdefghijklmnop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine, canvas and label for each row, so no row is measured on a label that an
        // earlier one has used.
        Ui ui;
        EXPECT_EQ(TextUtils::SetTextWithEllipsis(ui.Label(c.box), c.value), c.want);
    }
}

TEST(TextUtils, ALabelThatDoesNotWrapIsMeasuredThroughOneInactiveWrappingCopy) {
    Ui ui;
    Text* label = ui.Label({100, 30}, HorizontalWrapMode::Overflow);
    EXPECT_EQ(TextUtils::SetTextWithEllipsis(label, "abcdefghijk"), "abcdefghi...");
    EXPECT_EQ(TextUtils::SetTextWithEllipsis(label, "abcdefghijklmn"), "abcdefghi...");
    // Two calls have been made by now, so a single child shows that the second one reused the
    // measuring copy. The assertion also guards GetChild(0).
    ASSERT_EQ(label->transform()->childCount(), 1);
    GameObject* copy = label->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copy->name(), "_Text");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Text>()->horizontalOverflow(), HorizontalWrapMode::Wrap);
    EXPECT_EQ(label->horizontalOverflow(), HorizontalWrapMode::Overflow) << "the label itself is left alone";
}

TEST(TextUtils, FailuresAreLoggedAndRaisedWithTheirReason) {
    Ui ui;
    // Opened ahead of the call whose log line it has to see.
    QuenTest::LogCapture log;
    try {
        (void)TextUtils::SetTextWithEllipsis(nullptr, "abc");
        // Reached when nothing was thrown. Without it the checks in the handler would be skipped
        // and the test would pass.
        FAIL() << "no error";
    } catch (const QuenFramework::Exception& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Utils.TextUtils.SetTextWithEllipsis:", 0), 0u) << text;
        // The full message has to be in the log, not just its prefix, so the logged and the raised
        // text cannot drift apart.
        EXPECT_TRUE(log.Contains(text));
    }
}

TEST(TextUtils, LineHeightIsOneLineInCanvasUnitsWithTheSpacingAppliedAgain) {
    Ui ui;
    Text* label = ui.Label({100, 100});
    EXPECT_FLOAT_EQ(TextUtils::CalculateLineHeight(*label), 24.0f);
    label->SetLineSpacing(1.5f);
    // The spacing counts twice: 1.2 * 20 * 1.5 is 36, and a second factor of 1.5 makes it 54. The
    // check at default spacing cannot tell one factor from two.
    EXPECT_FLOAT_EQ(TextUtils::CalculateLineHeight(*label), 1.2f * 20 * 1.5f * 1.5f);
}

TEST(TextUtils, ClipboardAndNameColours) {
    Engine engine;
    // A known value to start from, so that copying an empty string can be seen to leave the
    // clipboard alone instead of clearing it.
    Clipboard::SetText("kept");
    TextUtils::CopyToClipboard("");
    EXPECT_EQ(Clipboard::Text(), "kept");
    TextUtils::CopyToClipboard("room 42");
    EXPECT_EQ(Clipboard::Text(), "room 42");
    EXPECT_EQ(TextUtils::SetNameColor(2, "Lan"), "<color='#FF5BA8'>Lan</color>");
    EXPECT_EQ(TextUtils::SetNameColor(1, "Bo"), "<color='#339FFF'>Bo</color>");
    // 0 gets the same colour as 1; of the values tried here, 2 alone differs.
    EXPECT_EQ(TextUtils::SetNameColor(0, "Bo"), "<color='#339FFF'>Bo</color>");
}

// A name that looks like mark-up stays text once escaped, inside the colour it is put in.
TEST(TextUtils, EscapedNamesAreNeverTags) {
    TesselEngine::Engine engine;
    struct Case { const char* name; const char* escaped; };
    // A zero-width space, U+200B or E2 80 8B, goes in after an opening < or [, while closing
    // brackets stay as they are. Two literals are split because b and c are hex digits and would
    // otherwise be read as part of the escape \x8B.
    const Case cases[] = {
        {"Ann", "Ann"},
        {"</Color><size=90>big", "<\xE2\x80\x8B/Color><\xE2\x80\x8Bsize=90>big"},
        {"a<b", "a<\xE2\x80\x8B" "b"},
        {"[coin]", "[\xE2\x80\x8B" "coin]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string escaped = TextUtils::EscapeRichText(c.name);
        EXPECT_EQ(escaped, c.escaped);
        const std::string line = "<Color=orange>" + escaped + "</Color>";
        size_t tags = 0;
        // Goes through all positions instead of jumping past a parsed tag, so a tag starting
        // inside the name would be counted too.
        for (size_t i = 0; i < line.size(); ++i) {
            TesselEngine::RichTextTag tag;
            // Parsing is tried at '<' only, so for the "[coin]" row the escape itself is covered
            // by the comparison above, not by this count.
            if (line[i] == '<' && TesselEngine::RichTextTags::Parse(line, i, tag)) ++tags;
        }
        EXPECT_EQ(tags, 2u) << "only the colour's own tags";
    }
}
