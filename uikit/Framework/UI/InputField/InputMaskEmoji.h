// Keeps emoji and other symbols out of the text input field on its object: every typed
// character outside the basic plane (emoji come as such) and every non-spacing mark, modifier
// symbol or other symbol is dropped, except the four stroke characters U+2F00 to U+2F03. It
// runs after the field's own filter, whichever that is.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/UI/InputField.h"

namespace Framework::UI::InputField {

class InputMaskEmoji final : public TesselEngine::Behaviour {
public:
    InputMaskEmoji() = default;
    InputMaskEmoji(const InputMaskEmoji& other) : Behaviour(other) {}

    // The character, or 0 to drop it.
    [[nodiscard]] static char32_t OnValidateInput(char32_t addedChar);

protected:
    void Awake() override;

private:
    TesselEngine::Ref<TesselEngine::InputField> _inputField;
};

} // namespace Framework::UI::InputField
