// A single-line text input: a tap on it gives it the focus; while focused, the frame's typed
// text (Input::inputString) is added one character (code point) at a time through its
// validation: the onValidateInput hook when one is set, otherwise the built-in character
// validation. The hook answers the character to insert, or 0 to drop it. A backspace removes
// the last character and the return key ends the edit. The shown text goes to textComponent.
//
//   field->SetCharacterValidation(InputField::CharacterValidation::Integer);
//   field->onValidateInput = [](const std::string&, int, char32_t c) { return c == 'x' ? 0 : c; };
#pragma once

#include "engine/EventSystem/EventHandlers.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIEvent.h"

#include <functional>
#include <string>

namespace TesselEngine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    // (text so far, index at which the character goes, the character) -> character or 0.
    using OnValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    InputField() = default;
    InputField(const InputField& other);

    [[nodiscard]] const std::string& text() const { return _text; }
    // Sets the text as it is, without validation (as code may), and raises onValueChanged.
    void SetText(std::string text);
    [[nodiscard]] int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }  // 0: none
    [[nodiscard]] CharacterValidation characterValidation() const { return _characterValidation; }
    void SetCharacterValidation(CharacterValidation validation) { _characterValidation = validation; }
    [[nodiscard]] Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text) { _textComponent = text; }
    [[nodiscard]] bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    OnValidateInput onValidateInput;
    [[nodiscard]] UIEvent<std::string>& onValueChanged() { return _onValueChanged; }
    [[nodiscard]] UIEvent<std::string>& onEndEdit() { return _onEndEdit; }

    // Types one character as the keyboard would: limit, validation, then insertion.
    void Append(char32_t input);
    // The built-in validation of one character.
    [[nodiscard]] char32_t Validate(const std::string& text, int pos, char32_t ch) const;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ShowText();

    std::string _text;
    int _characterLimit = 0;
    CharacterValidation _characterValidation = CharacterValidation::None;
    Ref<Text> _textComponent;
    bool _focused = false;
    UIEvent<std::string> _onValueChanged;
    UIEvent<std::string> _onEndEdit;
};

} // namespace TesselEngine
