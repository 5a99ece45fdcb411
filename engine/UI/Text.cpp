#include "engine/UI/Text.h"

#include "engine/UI/Canvas.h"

#include <algorithm>

namespace TesselEngine {

size_t Text::CharacterCount(const std::string& utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings;
    settings.generationExtents = extents;
    settings.fontSize = _fontSize;
    settings.lineSpacing = _lineSpacing;
    const Canvas* owner = canvas();
    settings.scaleFactor = owner != nullptr ? owner->scaleFactor() : 1.0f;
    settings.horizontalOverflow = _horizontalOverflow;
    settings.verticalOverflow = _verticalOverflow;
    return settings;
}

float Text::preferredWidth() const {
    size_t longest = 0;
    size_t start = 0;
    while (start <= _text.size()) {
        const size_t end = std::min(_text.find('\n', start), _text.size());
        longest = std::max(longest, CharacterCount(_text.substr(start, end - start)));
        start = end + 1;
    }
    return static_cast<float>(longest) * AdvancePerFontSize * static_cast<float>(_fontSize);
}

float Text::preferredHeight() const {
    if (_text.empty()) return 0;
    const auto lines = static_cast<float>(std::count(_text.begin(), _text.end(), '\n') + 1);
    return lines * LineHeightPerFontSize * static_cast<float>(_fontSize) * _lineSpacing;
}

} // namespace TesselEngine
