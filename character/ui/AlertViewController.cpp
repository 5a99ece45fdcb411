/*
 * Shows a message with two buttons and runs the chosen action after closing. OnSceneLoading
 * registers the components and the prefab that AlertViewUI later takes from the cache. OnCreate
 * keeps a copy of the parameters, fills the text through Unescape and connects both buttons to
 * Run. The helpers at the top decode hexadecimal escapes and write them as UTF-8.
 */
#include "character/ui/AlertViewController.h"

#include "character/ui/CharacterUIComponents.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

#include <cstdint>

namespace QuenGame::Character::AlertView {

namespace {

// Writes one to three bytes, enough for codes up to 0xFFFF, the largest that four hex digits give.
// For example 0xE9 becomes C3 A9, and 0x4F60 becomes E4 BD A0.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of `digits` hex digits at text[at]; -1 when they are not all there.
int64_t HexAt(std::string_view text, size_t at, size_t digits) {
    // The length is checked before any digit is read, so the loop stays inside the text. "0041"
    // gives 65, while "00" with four digits wanted gives -1.
    if (at + digits > text.size()) return -1;
    int64_t value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const int digit = HexValue(text[at + i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

AlertViewUI::AlertViewUI(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::CharacterUI(Template))) {
    TitleText = GetComponentInChild<TesselEngine::Text>("TitleText");
    CancelButton = GetComponentInChild<TesselEngine::Button>("CancelButton");
    ConfirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
}

void AlertViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterCharacterUIComponents();
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::CharacterUI(AlertViewUI::Template));
}

std::string AlertViewController::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'f': out += '\f'; break;
        case 'v': out += '\v'; break;
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'e': out += '\x1B'; break;
        case 'u':
            if (const int64_t code = HexAt(text, i + 1, 4); code >= 0) {
                AppendUtf8(out, static_cast<uint32_t>(code));
                // i stands on the 'u', so adding 4 puts it on the last digit and the loop's own
                // increment moves past it.
                i += 4;
            } else {
                out += c;
            }
            break;
        case 'x':
            if (const int64_t code = HexAt(text, i + 1, 2); code >= 0) {
                // The two digits are a character code, not a raw byte, so \xE9 adds the two bytes
                // C3 A9.
                AppendUtf8(out, static_cast<uint32_t>(code));
                i += 2;
            } else {
                out += c;
            }
            break;
        // This also handles the doubled backslash, which yields a single one.
        default: out += c; break;
        }
    }
    return out;
}

void AlertViewController::OnCreate(const std::any& param) {
    auto view = std::make_unique<AlertViewUI>(*GameObjectCache());
    // The reference is taken before the move, after which the local pointer is null.
    AlertViewUI& shown = *view;
    SetContentView(std::move(view));
    // The cast yields null unless param holds exactly an AlertParams; the dialog then opens with
    // empty text and a hidden cancel button, and confirm merely closes it.
    if (const auto* params = std::any_cast<AlertParams>(&param)) _params = *params;
    if (!_params) QuenFramework::Log::QuenLogger::Warn("Character AlertViewController opened without AlertParams");
    if (shown.TitleText != nullptr) shown.TitleText->SetText(_params ? Unescape(_params->Text()) : std::string());
    if (auto* cancel = shown.CancelButton) {
        cancel->gameObject()->SetActive(_params && _params->ShowCancel);
        cancel->onClick().AddListener([this] { Run(_params ? _params->CancelAction() : AlertParams::Action{}); });
    }
    if (auto* confirm = shown.ConfirmButton) {
        confirm->onClick().AddListener([this] { Run(_params ? _params->ConfirmAction() : AlertParams::Action{}); });
    }
}

// The action is copied first: closing releases the dialog after this frame's hooks.
void AlertViewController::Run(const AlertParams::Action& action) {
    const auto copy = action;
    Close();
    // Either action may be empty, and calling an empty std::function would throw.
    if (copy) copy();
}

} // namespace QuenGame::Character::AlertView
