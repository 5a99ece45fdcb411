// A UI label. Its font metric is fixed and deterministic, so layouts can be tested: every
// character (UTF-8 code point) advances 0.5 x fontSize, a line is 1.2 x fontSize x lineSpacing
// high; preferred width is the longest line, preferred height all lines. With rich text on
// (the default) the mark-up of RichTextTags.h takes no room. Its mesh is the generator's quads
// in canvas units, two triangles each.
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

    [[nodiscard]] virtual const std::string& text() const { return _text; }
    // Marks the mesh for rebuilding at the next canvas update.
    virtual void SetText(std::string text);
    [[nodiscard]] int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    [[nodiscard]] bool supportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool rich) { _supportRichText = rich; }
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

    // In canvas units: the longest line (broken at '\n' only), and all lines in the width of
    // the rectangle.
    [[nodiscard]] float preferredWidth() const;
    [[nodiscard]] float preferredHeight() const;  // no rectangle: no wrapping
    // Pixels per canvas unit (the canvas's scale factor; 1 without a canvas).
    [[nodiscard]] float pixelsPerUnit() const;
    // The layout of the last mesh rebuild.
    [[nodiscard]] const TextGenerator& cachedTextGenerator() const { return _generator; }
    // Code points of the text.
    [[nodiscard]] static size_t CharacterCount(const std::string& utf8);

protected:
    // The visible glyph quads, then the placeholder quads, in the rectangle's local space.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::string _text;
    int _fontSize = 14;
    float _lineSpacing = 1;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _supportRichText = true;
    TextGenerator _generator;
};

} // namespace TesselEngine
