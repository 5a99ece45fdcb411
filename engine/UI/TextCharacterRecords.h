// Per-character and per-line records of a label laid out with the UI's deterministic font
// metric (see Text.h), for mesh effects that work glyph by glyph: each character's cursor and
// advance, each line's first character, height and top, and how many characters are visible.
// Positions are in pixels (the canvas scale applied) in the label rectangle's local frame, so
// dividing by the scale gives local units; lines go down from the rectangle's top edge, left
// aligned. Characters count UTF-16 units, as TextGenerator does (a line feed is a character);
// only the lines that fit are listed.
#pragma once

#include "engine/Objects/Rect.h"
#include "engine/UI/TextGenerator.h"

#include <string_view>
#include <vector>

namespace TesselEngine {

struct UICharInfo {
    Vector2 cursorPos;   // left edge of the character, on its line's top
    float charWidth = 0;
};

struct UILineInfo {
    int startCharIdx = 0;
    int height = 0;      // pixels
    float topY = 0;      // pixels
};

struct TextCharacterRecords {
    std::vector<UICharInfo> characters;
    std::vector<UILineInfo> lines;
    int characterCountVisible = 0;

    [[nodiscard]] static TextCharacterRecords LayOut(std::string_view text, const TextGenerationSettings& settings, Rect area);
};

} // namespace TesselEngine
