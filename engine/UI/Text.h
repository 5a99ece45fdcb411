// A UI label. Its font metric is fixed and deterministic, so layouts can be tested: every
// character (UTF-8 code point) advances 0.5 x fontSize, a line is 1.2 x fontSize x lineSpacing
// high; preferred width is the longest line, preferred height all lines.
#pragma once

#include "engine/UI/Graphic.h"
#include "engine/UI/TextGenerator.h"

#include <string>

namespace TesselEngine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    static constexpr float AdvancePerFontSize = 0.5f;
    static constexpr float LineHeightPerFontSize = 1.2f;

    Text() = default;
    Text(const Text&) = default;

    [[nodiscard]] const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    [[nodiscard]] int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    [[nodiscard]] float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    [[nodiscard]] TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

    [[nodiscard]] HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
    [[nodiscard]] VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }
    // This label's settings for laying text out in a box of extents (canvas units), scaled by
    // its canvas.
    [[nodiscard]] TextGenerationSettings GetGenerationSettings(Vector2 extents) const;

    [[nodiscard]] float preferredWidth() const;
    [[nodiscard]] float preferredHeight() const;
    // Code points of the text.
    [[nodiscard]] static size_t CharacterCount(const std::string& utf8);

private:
    std::string _text;
    int _fontSize = 14;
    float _lineSpacing = 1;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
};

} // namespace TesselEngine
