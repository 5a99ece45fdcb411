// The emoji filter on a real input field: tap the field, type, see what stays out.
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "uikit/Framework/UI/InputField/InputMaskEmoji.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using Framework::UI::InputField::InputMaskEmoji;

namespace {

struct ChatField {
    Engine engine;
    InputField* field = nullptr;

    explicit ChatField(InputField::OnValidateInput existing = {}) {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* go = GameObject::Create("Input");
        go->AddComponent<RectTransform>()->SetSizeDelta({600, 100});
        go->transform()->SetParent(canvas->transform(), false);
        go->AddComponent<Image>();
        field = go->AddComponent<InputField>();
        field->onValidateInput = std::move(existing);
        go->AddComponent<InputMaskEmoji>();
        InputScript::Tap({540, 960});
        engine.RunFrames(2);
    }
    std::string Type(const std::string& text) {
        InputScript::TypeText(text);
        engine.Step();
        return field->text();
    }
};

} // namespace

TEST(InputMaskEmoji, DropsEmojiAndSymbolsAndKeepsText) {
    struct Case {
        const char* name;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"a surrogate pair (grinning face)", "\xF0\x9F\x98\x80", ""},
        {"a supplementary ideograph goes too", "\xF0\xA0\x80\x80", ""},
        {"the stroke characters stay", "\xE2\xBC\x80\xE2\xBC\x81\xE2\xBC\x82\xE2\xBC\x83", "\xE2\xBC\x80\xE2\xBC\x81\xE2\xBC\x82\xE2\xBC\x83"},
        {"another Kangxi radical is a symbol", "\xE2\xBC\x84", ""},
        {"other symbols: heart, snowman", "\xE2\x9D\xA4\xE2\x98\x83", ""},
        {"modifier symbol and combining mark", "^\xCC\x81", ""},
        {"letters, digits, CJK and punctuation stay", "Hi 5, \xE4\xBD\xA0\xE5\xA5\xBD!", "Hi 5, \xE4\xBD\xA0\xE5\xA5\xBD!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChatField chat;
        EXPECT_EQ(chat.Type(c.typed), c.kept);
    }
}

TEST(InputMaskEmoji, RunsAfterTheFieldsOwnFilter) {
    {
        ChatField chat([](const std::string&, int, char32_t c) -> char32_t { return c == 'a' ? U'\u2764' : c; });
        EXPECT_EQ(chat.Type("ab"), "b");
    }
    ChatField digits;
    digits.field->SetCharacterValidation(InputField::CharacterValidation::Integer);
    EXPECT_EQ(digits.Type("1x2\xF0\x9F\x98\x80"), "12");
}
