// Lays text out with the UI's deterministic font metric (see Text.h) inside a box: lines break
// at '\n' and, when wrapping, at the last character that fits (no word breaking); with vertical
// truncation only the lines that fit whole are visible. Sizes are in pixels: the font size and
// the box are scaled by the settings' scale factor. Characters are counted in UTF-16 code units,
// as the platform's strings count them (a character outside the basic plane counts 2).
//
// With rich text on, <color>, <size> and <quad/> tags take no room and draw nothing; a quad
// reserves a box of its own and is drawn as a group of four vertices after all glyphs, in text
// order. U+200B (zero-width space) takes no room. Every quad (glyph or placeholder) lists its corners top left, top right, bottom right,
// bottom left, so a group's fourth vertex is its lower-left corner. Positions are pixels around
// the settings' pivot of the box; y grows upwards.
//
//   TextGenerator generator;
//   generator.Populate(label->text(), label->GetGenerationSettings(label->rectTransform()->rect().size()));
//   int shown = generator.characterCountVisible();
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/UI/Color.h"
#include "engine/UI/VertexHelper.h"

#include <string_view>
#include <vector>

namespace TesselEngine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    Vector2 generationExtents;  // the box, in canvas units
    int fontSize = 14;
    float lineSpacing = 1;
    float scaleFactor = 1;      // canvas units to pixels
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = false;
    Color color = Color::white();
    Vector2 pivot{0.5f, 0.5f};  // where in the box the vertex origin lies
    // 0 left / 1 centre / 2 right, and 0 upper / 1 middle / 2 lower.
    int horizontalAlignment = 0;
    int verticalAlignment = 0;
};

// One UTF-16 unit of the text: its left edge at the top of its line, and its advance (0 for
// tags, line breaks and the second half of a surrogate pair).
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0;
};

struct UILineInfo {
    int startCharIdx = 0;  // first UTF-16 unit of the line
    float height = 0;
    float topY = 0;
};

class TextGenerator final {
public:
    // Lays out text; false when the settings cannot lay anything out (a font size below 1).
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    // Of the last Populate: the visible characters (UTF-16 units, line breaks included) and lines.
    [[nodiscard]] int characterCountVisible() const { return _visibleCharacters; }
    [[nodiscard]] int lineCount() const { return _lines; }
    // Glyph quads of the visible lines in text order, then one quad per visible placeholder.
    [[nodiscard]] const std::vector<UIVertex>& verts() const { return _verts; }
    [[nodiscard]] int quadCount() const { return _quadCount; }
    // For every quad of verts(), in the same order: the first UTF-16 unit of the character or
    // placeholder tag it draws (line breaks and other tags draw none).
    [[nodiscard]] const std::vector<int>& quadCharacters() const { return _quadCharacters; }
    // Every UTF-16 unit of the text, and the visible lines.
    [[nodiscard]] const std::vector<UICharInfo>& characters() const { return _characters; }
    [[nodiscard]] const std::vector<UILineInfo>& lines() const { return _lineInfos; }

    // Width in pixels of the longest line, lines broken only at '\n'.
    [[nodiscard]] float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // Height in pixels of all lines of text laid out with settings.
    [[nodiscard]] float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    int _visibleCharacters = 0;
    int _lines = 0;
    int _quadCount = 0;
    std::vector<int> _quadCharacters;
    float _allLinesHeight = 0;
    float _widest = 0;
    std::vector<UIVertex> _verts;
    std::vector<UICharInfo> _characters;
    std::vector<UILineInfo> _lineInfos;
};

} // namespace TesselEngine
