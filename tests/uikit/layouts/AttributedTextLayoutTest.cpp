// The rich text's mark-up companion configured in a layout: its tag characters, base size,
// sprites (keyed by their names) and events reach the component, and the copy a screen makes
// translates its authored text and runs its events' authored calls on its own objects.
#include "uikit/support/LayoutFixture.h"

#include "engine/Templates/TemplateException.h"
#include "engine/UI/Text.h"
#include "uikit/AttributedText/TextPro.h"
#include "uikit/AttributedText/TextProQuad.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using namespace TesselTest;
using QuenFramework::AttributedText::TextPro;
using QuenFramework::AttributedText::TextProQuad;

TEST(TextProQuadLayout, EveryAuthoredFieldReachesTheComponent) {
    // The text's children are its pictures: the event's target lies beside it, from the top.
    Layout layout(R"({"name": "Card", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Rich", "components": [{"type": "RectTransform", "sizeDelta": [600, 100]},
        {"type": "TextPro", "fontSize": 64, "text": "pay {coin|pay} now", "horizontalOverflow": "Wrap", "verticalOverflow": "Overflow"},
        {"type": "TextProQuad", "tagStartChar": "{", "tagEndChar": "}", "tagSplitChar": "|", "baseFontSize": 64,
         "spriteDict": [{"name": "coin", "size": [100, 50]}, "star"],
         "eventDict": {"pay": [{"target": "/Paid", "method": "GameObject.SetActive", "argument": true}]}}]},
      {"name": "Paid", "active": false, "components": [{"type": "RectTransform"}]}]})");
    auto* quad = layout.Get<TextProQuad>("Rich");
    auto* text = layout.Get<TextPro>("Rich");
    ASSERT_NE(quad, nullptr);
    ASSERT_NE(text, nullptr);
    const FieldCase cases[] = {
        {"tagStartChar", [&] { return quad->tagStartChar == u'{'; }},
        {"tagEndChar", [&] { return quad->tagEndChar == u'}'; }},
        {"tagSplitChar", [&] { return quad->tagSplitChar == u'|'; }},
        {"baseFontSize", [&] { return quad->baseFontSize == 64; }},
        {"spriteDict keyed by the sprites' names (stored, then loaded)",
         [&] { return quad->spriteDict.size() == 2 && quad->spriteDict.count("star") == 1 && quad->spriteDict.at("coin")->rect.width == 100; }},
        {"spriteDict's stored keys", [&] { return quad->spriteDict.serializationKeys == QuenFramework::AttributedText::SerializationSpriteDict::Keys{"coin", "star"}; }},
        {"eventDict", [&] { return quad->eventDict.size() == 1 && quad->eventDict.at("pay")->persistentCalls.size() == 1; }},
        {"the authored text translated once", [&] { return text->agoText == "pay {coin|pay} now" && text->text().find("<quad") != std::string::npos; }},
        {"one picture for the tag", [&] { return text->spriteInfoList.size() == 1 && text->spriteInfoList[0].OnClick != nullptr; }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.reached()) << c.field;

    // The picture's click runs the event's authored call on this copy's own child.
    text->spriteInfoList[0].OnClick();
    ASSERT_NE(layout.Find("Paid"), nullptr);
    EXPECT_TRUE(layout.Find("Paid")->gameObject()->activeSelf());
}

TEST(TextProQuadLayout, MalformedFieldsAreRefused) {
    struct Case {
        const char* name;
        const char* fields;
    };
    const Case cases[] = {
        {"two tag characters", R"("tagStartChar": "[[")"},
        {"a character outside the basic plane", R"("tagEndChar": "\ud83d\ude00")"},
        {"sprites not a list", R"("spriteDict": {"coin": 1})"},
        {"an unknown method", R"("eventDict": {"pay": [{"method": "Shell.run", "argument": "x"}]})"},
        {"a call without the argument it needs", R"("eventDict": {"pay": [{"method": "GameObject.SetActive"}]})"},
    };
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = std::string(R"({"name": "Rich", "components": [{"type": "TextPro"}, {"type": "TextProQuad", )") + c.fields + "}]}";
        EXPECT_THROW((void)TemplateReader::Parse(json), TemplateException);
    }
}
