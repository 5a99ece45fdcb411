#include "engine/UI/TextGenerator.h"

#include "engine/UI/Text.h"

#include <cmath>
#include <vector>

namespace TesselEngine {

namespace {

struct Glyph {
    int units;       // UTF-16 code units
    bool lineBreak;
};

// Code points of UTF-8 text with their UTF-16 widths; a malformed byte counts as one unit.
std::vector<Glyph> Glyphs(std::string_view text) {
    std::vector<Glyph> glyphs;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0 && lead < 0xF8) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        if (lead >= 0xF8 || i + length > text.size()) length = 1;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        glyphs.push_back({length == 4 ? 2 : 1, lead == '\n'});
        i += length;
    }
    return glyphs;
}

// UTF-16 units per laid-out line.
std::vector<int> Lines(const std::vector<Glyph>& glyphs, const TextGenerationSettings& settings) {
    const float advance = Text::AdvancePerFontSize * static_cast<float>(settings.fontSize) * settings.scaleFactor;
    const float width = settings.generationExtents.x * settings.scaleFactor;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // At least one character per line, so that a box narrower than one glyph still progresses.
    const int perLine = wrap ? std::max(1, static_cast<int>(std::floor(width / advance + 1e-4f))) : 0;
    std::vector<int> lines;
    int units = 0;
    int onLine = 0;
    bool open = false;
    for (const Glyph& glyph : glyphs) {
        if (glyph.lineBreak) {
            lines.push_back(units + 1);
            units = onLine = 0;
            open = false;
            continue;
        }
        if (wrap && onLine == perLine) {
            lines.push_back(units);
            units = onLine = 0;
        }
        units += glyph.units;
        ++onLine;
        open = true;
    }
    if (open || lines.empty() || glyphs.back().lineBreak) lines.push_back(units);
    return lines;
}

float LineHeight(const TextGenerationSettings& settings) {
    return Text::LineHeightPerFontSize * static_cast<float>(settings.fontSize) * settings.lineSpacing * settings.scaleFactor;
}

} // namespace

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    _visibleCharacters = _lines = _allLines = 0;
    if (settings.fontSize < 1) return false;
    if (text.empty()) return true;
    const auto lines = Lines(Glyphs(text), settings);
    _allLines = static_cast<int>(lines.size());
    int fit = _allLines;
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        const float height = settings.generationExtents.y * settings.scaleFactor;
        const float lineHeight = LineHeight(settings);
        fit = lineHeight > 0 ? std::min(fit, static_cast<int>(std::floor(height / lineHeight + 1e-4f))) : fit;
    }
    _lines = fit;
    for (int i = 0; i < fit; ++i) _visibleCharacters += lines[static_cast<size_t>(i)];
    return true;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings unbounded = settings;
    unbounded.verticalOverflow = VerticalWrapMode::Overflow;
    if (!Populate(text, unbounded)) return 0;
    return static_cast<float>(_allLines) * LineHeight(settings);
}

} // namespace TesselEngine
