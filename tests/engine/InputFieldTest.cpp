// The input field as a user meets it: tap it, type, and see what its validation lets in.
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

namespace {

// A 400 x 100 field in the middle of a 1080 x 1920 screen, its text in a child.
struct FieldScreen {
    // Declared first, so the engine is running before the constructor's body creates any object.
    Engine engine;
    InputField* field = nullptr;
    Text* shown = nullptr;

    // Builds canvas, event system, field and label, then steps once so that the finished hierarchy
    // has been through a frame before any input arrives.
    FieldScreen() {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* go = GameObject::Create("Field");
        go->AddComponent<RectTransform>()->SetSizeDelta({400, 100});
        go->transform()->SetParent(canvas->transform(), false);
        go->AddComponent<Image>();
        field = go->AddComponent<InputField>();
        auto* label = GameObject::Create("Text");
        label->AddComponent<RectTransform>();
        label->transform()->SetParent(go->transform(), false);
        shown = label->AddComponent<Text>();
        // The label lies over the field, so it is taken out of hit testing and the tap reaches the
        // field.
        shown->SetRaycastTarget(false);
        field->SetTextComponent(shown);
        engine.Step();
    }
    void TapField() {
        // The middle of the screen: 1080 / 2 and 1920 / 2. The field spans x 340 to 740 and y 910
        // to 1010 around it.
        InputScript::Tap({540, 960});
        engine.RunFrames(2);
    }
    // One step consumes the whole string, however many characters it holds.
    void Type(const std::string& text) {
        InputScript::TypeText(text);
        engine.Step();
    }
};

} // namespace

TEST(InputField, TypedTextGoesInOnlyAfterATapOnTheField) {
    FieldScreen screen;
    // Text typed without focus is dropped, not kept for later: it does not turn up after the tap.
    screen.Type("ignored");
    EXPECT_EQ(screen.field->text(), "");
    screen.TapField();
    ASSERT_TRUE(screen.field->isFocused());
    std::vector<std::string> changes;
    screen.field->onValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    screen.Type("h\xC3\xA9");
    EXPECT_EQ(screen.field->text(), "h\xC3\xA9");
    EXPECT_EQ(screen.shown->text(), "h\xC3\xA9");
    // The event fires once per character, not per byte or per call: three bytes typed in one go
    // give two changes.
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "h\xC3\xA9"}));
    // Backspace removes a whole character, here both bytes of the accented letter.
    screen.Type("\b");
    EXPECT_EQ(screen.field->text(), "h");
    std::string ended;
    screen.field->onEndEdit().AddListener([&](const std::string& t) { ended = t; });
    // The newline ends the edit, so the x behind it in the same input no longer goes in.
    screen.Type("\nx");
    EXPECT_FALSE(screen.field->isFocused());
    EXPECT_EQ(ended, "h");
    EXPECT_EQ(screen.field->text(), "h");
}

TEST(InputField, ValidationAndTheHookDecideEachCharacter) {
    struct Case {
        const char* name;
        InputField::CharacterValidation validation;
        // 0 means no limit.
        int limit;
        const char* typed;
        const char* result;
    };
    using V = InputField::CharacterValidation;
    // Refused characters are skipped and typing goes on. For the integer, the second minus is not
    // at the start and "a" and "." are no digits, leaving -123. The name case also changes
    // letters: capitals start each word, the rest turn lower case, and the second space is
    // dropped. The limit of 3 admits three two-byte letters, six bytes.
    const Case cases[] = {
        {"integer", V::Integer, 0, "-1-2a.3", "-123"},
        {"decimal", V::Decimal, 0, "1.2.3-", "1.23"},
        {"alphanumeric", V::Alphanumeric, 0, "a b_9", "ab9"},
        {"name", V::Name, 0, "jOHN  doe", "John Doe"},
        {"email", V::EmailAddress, 0, "a..b@c@d", "a.b@cd"},
        {"limit counts characters", V::None, 3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own engine and field, so text and focus start afresh.
        FieldScreen screen;
        screen.field->SetCharacterValidation(c.validation);
        screen.field->SetCharacterLimit(c.limit);
        screen.TapField();
        screen.Type(c.typed);
        EXPECT_EQ(screen.field->text(), c.result);
    }
    // The hook replaces the built-in validation and may change or drop characters.
    FieldScreen screen;
    // Integer would refuse every letter typed below, so "Ab" can only come from the hook.
    screen.field->SetCharacterValidation(V::Integer);
    // The hook sees the text so far, the insertion index and the new character. Returning 0 drops
    // the character; any other value goes in. For "axb", a becomes A at index 0, x is dropped, and
    // b arrives at index 1.
    screen.field->onValidateInput = [](const std::string& text, int index, char32_t c) -> char32_t {
        EXPECT_EQ(static_cast<size_t>(index), text.size());
        if (c == 'x') return 0;
        return c == 'a' ? U'A' : c;
    };
    screen.TapField();
    screen.Type("axb");
    EXPECT_EQ(screen.field->text(), "Ab");
}
