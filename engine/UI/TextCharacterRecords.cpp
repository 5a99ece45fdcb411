/*
 * Lays text out on a fixed grid in one pass: a line opens at the start, after a line feed and when
 * a row is full, and each UTF-16 unit gets a record on the current line. Lines that do not fit are
 * cut afterwards, while their characters stay listed. Mark-up is not parsed, so tags take cells
 * like other text.
 */
#include "engine/UI/TextCharacterRecords.h"

#include "engine/UI/Text.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

TextCharacterRecords TextCharacterRecords::LayOut(std::string_view text, const TextGenerationSettings& settings, Rect area) {
    TextCharacterRecords records;
    if (settings.fontSize < 1) return records;
    const float scale = settings.scaleFactor;
    const float advance = Text::AdvancePerFontSize * static_cast<float>(settings.fontSize) * scale;
    const float lineHeight = Text::LineHeightPerFontSize * static_cast<float>(settings.fontSize) * settings.lineSpacing * scale;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Width 100 at font size 14 and scale 1 gives floor(100 / 7) = 14 cells. The small term keeps
    // exact fits from rounding down, and the minimum of 1 lets a very narrow box still progress.
    const int perLine = wrap ? std::max(1, static_cast<int>(std::floor(settings.generationExtents.x * scale / advance + 1e-4f))) : 0;
    const float left = area.xMin() * scale;
    const float top = area.yMax() * scale;
    int column = 0;
    auto newLine = [&] {
        UILineInfo line;
        line.startCharIdx = static_cast<int>(records.characters.size());
        line.height = static_cast<int>(std::lround(lineHeight));
        line.topY = top - lineHeight * static_cast<float>(records.lines.size());
        records.lines.push_back(line);
        column = 0;
    };
    newLine();
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (i + length > text.size()) length = 1;
        // A four-byte code point is a surrogate pair in UTF-16: its second unit gets a zero-width
        // record in the same cell.
        const int units = length == 4 ? 2 : 1;
        // A line feed stays on a full row, which avoids an extra empty line.
        if (lead != '\n' && wrap && column == perLine) newLine();
        const UILineInfo& line = records.lines.back();
        for (int u = 0; u < units; ++u) {
            UICharInfo info;
            info.cursorPos = {left + advance * static_cast<float>(column), line.topY};
            info.charWidth = lead == '\n' || u > 0 ? 0 : advance;
            records.characters.push_back(info);
        }
        i += length;
        if (lead == '\n') {
            newLine();
            continue;
        }
        ++column;
    }
    // Visible: the characters of the lines that fit whole (all of them without truncation).
    size_t fit = records.lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
        fit = std::min(fit, static_cast<size_t>(std::floor(area.height * scale / lineHeight + 1e-4f)));
    }
    // Read before the resize below, which drops the line looked up here.
    records.characterCountVisible = fit < records.lines.size() ? records.lines[fit].startCharIdx : static_cast<int>(records.characters.size());
    records.lines.resize(fit);
    return records;
}

} // namespace TesselEngine
