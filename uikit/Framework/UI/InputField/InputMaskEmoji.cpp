/*
 * Wraps the validation callback of the input field on the same object, so a character passes the
 * field's own filter first and the symbol filter second.
 */
#include "uikit/Framework/UI/InputField/InputMaskEmoji.h"

#include <unicode/uchar.h>

namespace Framework::UI::InputField {

char32_t InputMaskEmoji::OnValidateInput(char32_t addedChar) {
    // Tested before the category, since Unicode classes these as other symbols and the switch
    // would drop them.
    if (addedChar >= 0x2F00 && addedChar <= 0x2F03) return addedChar;
    // Above U+FFFF a character is a surrogate pair in UTF-16 and both of its halves are dropped.
    if (addedChar > 0xFFFF) return 0;
    switch (u_charType(static_cast<UChar32>(addedChar))) {
    case U_NON_SPACING_MARK:
    case U_SURROGATE:
    case U_MODIFIER_SYMBOL:
    case U_OTHER_SYMBOL: return 0;
    default: return addedChar;
    }
}

void InputMaskEmoji::Awake() {
    _inputField = GetComponent<TesselEngine::InputField>();
    TesselEngine::InputField* field = _inputField.Get();
    if (field == nullptr) return;
    // Copied first because the assignment below overwrites this very member. The new callback
    // captures no this, so it does not rely on this component staying alive.
    auto previous = field->onValidateInput;
    TesselEngine::Ref<TesselEngine::InputField> owner(field);
    field->onValidateInput = [previous, owner](const std::string& text, int charIndex, char32_t addedChar) -> char32_t {
        char32_t c = addedChar;
        if (previous) {
            c = previous(text, charIndex, c);
        } else if (owner) {
            // Without an earlier callback the field's built-in validation is called, as the new
            // callback takes its place.
            c = owner->Validate(text, charIndex, c);
        }
        return c == 0 ? 0 : OnValidateInput(c);
    };
}

} // namespace Framework::UI::InputField
