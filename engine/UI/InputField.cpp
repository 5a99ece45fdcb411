/*
 * Keeps a line of UTF-8 text and edits it at its end while the field has the focus. A left click
 * sets the focus; Update then splits each frame's typed text into code points and passes ordinary
 * ones to Append, which asks the hook or Validate and hands the result to SetText. SetText
 * refreshes the label before raising onValueChanged. Return ends the edit with onEndEdit, while
 * disabling the component drops the focus without that event.
 */
#include "engine/UI/InputField.h"

#include "engine/EventSystem/PointerEventData.h"
#include "engine/Input/Input.h"

namespace TesselEngine {

namespace {

// Packs a code point into one to four bytes, with six bits in each continuation byte: U+00E9
// becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        // Either a continuation byte stands where a lead is expected, or the text ends inside a
        // sequence. Stepping on by a single byte keeps a valid character that follows.
        if (length == 0 || i + length > text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool ok = true;
        for (size_t k = 1; k < length; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += length;
    }
    return out;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

// A copy takes over the text and the rules, but starts without focus, label or listeners for its
// two events.
InputField::InputField(const InputField& other)
    : Selectable(other), onValidateInput(other.onValidateInput), _text(other._text), _characterLimit(other._characterLimit),
      _characterValidation(other._characterValidation) {}

void InputField::SetText(std::string text) {
    // Setting the same text again raises no event.
    if (text == _text) return;
    _text = std::move(text);
    ShowText();
    _onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that calls this again does not raise onEndEdit
    // twice.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDisable() { _focused = false; }

void InputField::Update() {
    if (!_focused) return;
    const std::string typed = Input::inputString();
    for (char32_t c : CodePoints(typed)) {
        // The validation hook and the onValueChanged listeners run inside this loop and may end
        // the edit; the rest of the typed text is then dropped.
        if (!_focused) return;
        if (c == '\b') {
            // Going through code points removes a multi-byte character whole.
            auto points = CodePoints(_text);
            if (points.empty()) continue;
            points.pop_back();
            std::string shorter;
            for (char32_t p : points) AppendUtf8(shorter, p);
            SetText(std::move(shorter));
            continue;
        }
        if (c == '\n' || c == '\r') {
            DeactivateInputField();
            return;
        }
        Append(c);
    }
}

void InputField::Append(char32_t input) {
    // The limit and the index count code points, not bytes: with a limit of 3, a text of two
    // characters in three bytes still has room for one more.
    const auto count = static_cast<int>(CodePoints(_text).size());
    if (_characterLimit > 0 && count >= _characterLimit) return;
    // A hook replaces Validate altogether and may answer a different character from the one typed.
    const char32_t c = onValidateInput ? onValidateInput(_text, count, input) : Validate(_text, count, input);
    if (c == 0) return;
    std::string longer = _text;
    AppendUtf8(longer, c);
    SetText(std::move(longer));
}

char32_t InputField::Validate(const std::string& text, int pos, char32_t ch) const {
    switch (_characterValidation) {
    case CharacterValidation::None: return ch;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
        if (IsDigit(ch)) return ch;
        // The sign is accepted only as the first character, and the point only once and only for
        // Decimal.
        if (ch == '-' && pos == 0 && text.find('-') == std::string::npos) return ch;
        if (ch == '.' && _characterValidation == CharacterValidation::Decimal && text.find('.') == std::string::npos) return ch;
        return 0;
    }
    case CharacterValidation::Alphanumeric: return IsDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
    case CharacterValidation::Name: {
        // Empty text counts as following a space, so typing aNN lee gives Ann Lee.
        const char last = text.empty() ? ' ' : text.back();
        if (IsAsciiLetter(ch)) {
            // Words start with a capital and go on in lower case.
            const bool wordStart = last == ' ';
            if (wordStart && ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
            if (!wordStart && ch >= 'A' && ch <= 'Z') return ch - 'A' + 'a';
            return ch;
        }
        // A space or apostrophe can neither come first nor follow another of the two.
        if (ch == ' ' || ch == '\'') return !text.empty() && last != ' ' && last != '\'' ? ch : 0;
        return 0;
    }
    case CharacterValidation::EmailAddress: {
        if (IsDigit(ch) || IsAsciiLetter(ch)) return ch;
        if (ch == '@') return text.find('@') == std::string::npos ? ch : 0;
        static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~";
        if (allowed.find(ch) != std::u32string::npos) return ch;
        // A dot may neither start the address nor follow another dot.
        if (ch == '.') return !text.empty() && text.back() != '.' ? ch : 0;
        return 0;
    }
    }
    return ch;
}

void InputField::ShowText() {
    if (Text* shown = _textComponent.Get()) shown->SetText(_text);
}

} // namespace TesselEngine
