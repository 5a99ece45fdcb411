// UI text helpers: fitting a text into its label with an ellipsis, the height of one line,
// the clipboard, and coloured member names. Lengths are counted in UTF-16 code units, as the
// platform's strings count them. Main thread only (except the clipboard).
//
//   label->SetText(TextUtils::SetTextWithEllipsis(label, nickname));   // "A very long na..."
#pragma once

#include "engine/UI/Text.h"

#include <string>
#include <string_view>

namespace QuenFramework::Utils {

class TextUtils final {
public:
    // The value when it fits the label, otherwise the part that fits less one character, then
    // "...". A label that does not wrap is measured through a wrapping copy, its child "_Text"
    // (made once, then kept inactive). A character outside the basic plane is never cut in half.
    // Failures are logged and raised as "Utils.TextUtils.SetTextWithEllipsis:" + the reason.
    [[nodiscard]] static std::string SetTextWithEllipsis(TesselEngine::Text* textTemp, std::string_view value);
    // The height of one line of the label in canvas units, line spacing applied once more.
    [[nodiscard]] static float CalculateLineHeight(const TesselEngine::Text& text);
    // An empty text leaves the clipboard alone.
    static void CopyToClipboard(std::string_view text);
    // The name in pink for gender 2 (female), otherwise in blue, as rich text.
    [[nodiscard]] static std::string SetNameColor(int gender, std::string_view name);
    // Text from other users made safe to put into rich text: a zero-width space after every '<'
    // and '[' keeps a name such as "</color>" or "[coin]" from being read as a tag or an inline
    // sprite, while it still reads the same.
    [[nodiscard]] static std::string EscapeRichText(std::string_view text);
};

} // namespace QuenFramework::Utils
