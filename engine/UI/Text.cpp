/*
 * Feeds the label's properties to a TextGenerator and converts its pixel results to canvas units.
 * Measuring and mesh building share GetGenerationSettings, so they agree on font size, spacing and
 * scale; both read the string through the virtual text(). Measurements use a temporary generator,
 * which leaves the layout of the last mesh in _generator untouched.
 */
#include "engine/UI/Text.h"

#include "engine/UI/Canvas.h"

#include <algorithm>

namespace TesselEngine {

size_t Text::CharacterCount(const std::string& utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx; counting the others counts code points, so
    // a four-byte character is 1 here but 2 units in TextGenerator.
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void Text::SetText(std::string text) {
    _text = std::move(text);
    SetVerticesDirty();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings;
    settings.generationExtents = extents;
    settings.fontSize = _fontSize;
    settings.lineSpacing = _lineSpacing;
    settings.scaleFactor = pixelsPerUnit();
    settings.horizontalOverflow = _horizontalOverflow;
    settings.verticalOverflow = _verticalOverflow;
    settings.richText = _supportRichText;
    settings.color = color();
    if (const RectTransform* rect = rectTransform()) settings.pivot = rect->pivot();
    // TextAnchor runs row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
    settings.horizontalAlignment = static_cast<int>(_alignment) % 3;
    settings.verticalAlignment = static_cast<int>(_alignment) / 3;
    return settings;
}

float Text::pixelsPerUnit() const {
    const Canvas* owner = canvas();
    return owner != nullptr ? owner->scaleFactor() : 1.0f;
}

float Text::preferredWidth() const {
    TextGenerator generator;
    // Zero extents are enough, since GetPreferredWidth turns wrapping off.
    return generator.GetPreferredWidth(text(), GetGenerationSettings({})) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    const RectTransform* rect = rectTransform();
    TextGenerationSettings settings = GetGenerationSettings(rect != nullptr ? rect->rect().size() : Vector2{});
    // Without a rectangle there is no width to wrap in.
    if (rect == nullptr) settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    TextGenerator generator;
    return generator.GetPreferredHeight(text(), settings) / pixelsPerUnit();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const TextGenerationSettings settings = GetGenerationSettings(r.size());
    _generator.Populate(text(), settings);
    const float unitsPerPixel = 1 / settings.scaleFactor;
    const auto& verts = _generator.verts();
    for (size_t q = 0; q + 3 < verts.size(); q += 4) {
        // The helper may already hold vertices, so the triangle indices start from its current
        // count.
        const int first = vh.currentVertCount();
        for (size_t k = 0; k < 4; ++k) {
            UIVertex v = verts[q + k];
            v.position = v.position * unitsPerPixel;
            vh.AddVert(v);
        }
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);
    }
}

} // namespace TesselEngine
