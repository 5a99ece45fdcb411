// Lays text out with the UI's deterministic font metric (see Text.h) inside a box: lines break
// at '\n' and, when wrapping, at the last character that fits (no word breaking); with vertical
// truncation only the lines that fit whole are visible. Sizes are in pixels: the font size and
// the box are scaled by the settings' scale factor. Characters are counted in UTF-16 code units,
// as the platform's strings count them (a character outside the basic plane counts 2).
//
//   TextGenerator generator;
//   generator.Populate(label->text(), label->GetGenerationSettings(label->rectTransform()->rect().size()));
//   int shown = generator.characterCountVisible();
#pragma once

#include "engine/Objects/Vector.h"

#include <string_view>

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
};

class TextGenerator final {
public:
    // Lays out text; false when the settings cannot lay anything out (a font size below 1).
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    // Of the last Populate: the visible characters (UTF-16 units, line breaks included) and lines.
    [[nodiscard]] int characterCountVisible() const { return _visibleCharacters; }
    [[nodiscard]] int lineCount() const { return _lines; }

    // Height in pixels of all lines of text laid out with settings.
    [[nodiscard]] float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    int _visibleCharacters = 0;
    int _lines = 0;
    int _allLines = 0;
};

} // namespace TesselEngine
