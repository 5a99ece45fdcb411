/*
 * Rewrites a label's finished mesh: the triangles are unpacked into a flat stream, glyph quads are
 * shifted and coloured there, line quads are appended, and the mesh is rebuilt. The generator's
 * records are copied into members first, because the helpers read characters, lines and the
 * visible count from there. Line positions repeat the glyphs' spacing through Base and CursorX, so
 * any change to the spacing must be made in both places.
 */
#include "uikit/text/TextExpand.h"

#include "engine/UI/Canvas.h"

#include <algorithm>

namespace QuenFramework::UI::TextExpand {

using namespace TesselEngine;

namespace {

// The mesh as a triangle list: three vertices a triangle.
std::vector<UIVertex> TriangleStream(const VertexHelper& vh) {
    // Shared corners are duplicated, so a quad of four vertices and six indices becomes six
    // vertices that can be changed independently.
    std::vector<UIVertex> out;
    out.reserve(vh.indices().size());
    for (int index : vh.indices()) out.push_back(vh.vertices()[static_cast<size_t>(index)]);
    return out;
}

void FromTriangleStream(VertexHelper& vh, const std::vector<UIVertex>& triangles) {
    vh.Clear();
    // One or two vertices left over at the end form no triangle and are dropped.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int at = vh.currentVertCount();
        vh.AddVert(triangles[i]);
        vh.AddVert(triangles[i + 1]);
        vh.AddVert(triangles[i + 2]);
        vh.AddTriangle(at, at + 1, at + 2);
    }
}

// Per UTF-16 unit of the text: whether it is a line feed.
std::vector<bool> LineFeeds(const std::string& utf8) {
    std::vector<bool> feeds;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (i + length > utf8.size()) length = 1;
        feeds.push_back(lead == '\n');
        // A four-byte sequence takes two UTF-16 units, so it adds two entries and keeps later
        // indexes aligned: "a", a line feed and an emoji give false, true, false, false.
        if (length == 4) feeds.push_back(false);
        i += length;
    }
    return feeds;
}

} // namespace

void TextExpand::SetLineHeight(float height) {
    _lineHeight = std::clamp(height, 0.0f, 100.0f);
    _lineHeightHalf = _lineHeight / 2;
}

// Finds the line whose start is at or before c and whose successor starts after it. Of lines
// sharing a start, the last one wins, since the earlier ranges are empty. An index before the
// first line or past the last character gives -1, which callers must check before using it as an
// index.
int TextExpand::LineOf(int c) const {
    for (size_t k = 0; k < lines.size(); ++k) {
        const int start = lines[k].startCharIdx;
        const bool last = k + 1 == lines.size();
        if (!last && start <= c && c < lines[k + 1].startCharIdx) return static_cast<int>(k);
        if (last && start <= c && c < static_cast<int>(characters.size())) return static_cast<int>(k);
    }
    return -1;
}

float TextExpand::Base(int k) const {
    const UILineInfo& line = lines[static_cast<size_t>(k)];
    const float height = line.height;
    // With topY 40, height 20, lineOffset 2 and 2 pixels per unit, the base is (40 - 20 - 2) / 2 =
    // 9, or (40 - 10 - 2) / 2 = 14 when aligned to the middle.
    float base = (line.topY - (lineAlignToMiddle ? height / 2 : height) - lineOffset) / pixelsPerUnit;
    if (useAlign) base += lineSpace * static_cast<float>(k);
    return base;
}

float TextExpand::CursorX(int c) const {
    float x = characters[static_cast<size_t>(c)].cursorPos.x / pixelsPerUnit;
    if (useAlign && static_cast<size_t>(c) < columns.size()) x += wordSpace * static_cast<float>(columns[static_cast<size_t>(c)]);
    return x;
}

// Per character, the glyphs before it on its line: a tag or a line break draws no glyph, so it
// widens nothing.
void TextExpand::CountColumns(const std::vector<int>& quadCharacters) {
    // For "ab<b>c" with the tag undrawn, c gets column 2, not 5, so the tag leaves no gap in the
    // spacing.
    std::vector<bool> draws(characters.size(), false);
    for (int c : quadCharacters) {
        if (c >= 0 && static_cast<size_t>(c) < draws.size()) draws[static_cast<size_t>(c)] = true;
    }
    columns.assign(characters.size(), 0);
    int column = 0;
    int line = -1;
    for (size_t c = 0; c < characters.size(); ++c) {
        const int k = LineOf(static_cast<int>(c));
        if (k != line) {
            line = k;
            column = 0;
        }
        columns[c] = column;
        if (draws[c]) ++column;
    }
}

void TextExpand::Segment(int start, int end, float base) {
    // On a line holding just a line feed this puts end before start, and the next check then draws
    // nothing.
    if (ignoreBreakSign && end >= 0 && static_cast<size_t>(end) < textChars.size() && textChars[static_cast<size_t>(end)]) end -= 1;
    if (end < start || start < 0 || static_cast<size_t>(end) >= characters.size()) return;
    const float x0 = CursorX(start);
    const float x1 = CursorX(end) + characters[static_cast<size_t>(end)].charWidth / pixelsPerUnit;
    // With a thickness of 4 and a base of 10, the line spans 12 to 8 when justified, otherwise 10
    // to 6.
    const float top = base + (lineHeightJustify ? _lineHeightHalf : 0);
    const float bottom = top - _lineHeight;
    const Vector2 corners[6] = {{x0, top}, {x1, top}, {x1, bottom}, {x0, top}, {x1, bottom}, {x0, bottom}};
    for (size_t i = 0; i < 6; ++i) {
        underlineUIVertexs[i] = UIVertex{{corners[i].x, corners[i].y, 0}, lineColor, starUV};
        stream.push_back(underlineUIVertexs[i]);
    }
}

void TextExpand::AllLines() {
    for (size_t k = 0; k < lines.size(); ++k) {
        const int start = lines[k].startCharIdx;
        const bool last = k + 1 == lines.size();
        // A line ends just before the next one starts; the last has no successor and ends at the
        // last visible character.
        const int end = last ? characterCountVisible - 1 : lines[k + 1].startCharIdx - 1;
        if (!last && lines[k + 1].startCharIdx == start) continue;
        if (last && characterCountVisible == 0) continue;
        Segment(start, end, Base(static_cast<int>(k)));
    }
}

void TextExpand::CustomRanges() {
    for (const auto& [a, b] : customLineIndexArray) {
        // The ends may come in either order and are clipped to the visible text. With lines
        // starting at 0 and 5, the pair (7, 2) becomes 2..4 on the first line and 5..7 on the
        // second.
        const int start = std::max(std::min(a, b), 0);
        const int end = std::min(std::max(a, b), characterCountVisible - 1);
        if (start >= characterCountVisible) continue;
        const int ls = LineOf(start);
        const int le = LineOf(end);
        if (ls < 0 || le < 0) continue;
        if (ls == le) {
            Segment(start, end, Base(ls));
            continue;
        }
        for (int k = ls; k <= le; ++k) {
            const int from = k == ls ? start : lines[static_cast<size_t>(k)].startCharIdx;
            const int to = k == le ? end : lines[static_cast<size_t>(k) + 1].startCharIdx - 1;
            Segment(from, to, Base(k));
        }
    }
}

void TextExpand::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || (!useUnderline && !useAlign && !useGradientColor)) return;
    text = GetComponent<Text>();
    if (text == nullptr || text->rectTransform() == nullptr) return;
    const Rect area = text->rectTransform()->rect();
    if (!(area.width > 0) || !(area.height > 0)) return;

    // The label laid its text out for this very rebuild, just before its effects run.
    const float scale = text->pixelsPerUnit();
    // Base and CursorX divide by this value, so a scale that is not positive is replaced by 1.
    pixelsPerUnit = scale > 0 ? scale : 1;
    const TextGenerator& generator = text->cachedTextGenerator();
    characters = generator.characters();
    lines = generator.lines();
    characterCountVisible = generator.characterCountVisible();
    textChars = useUnderline && ignoreBreakSign ? LineFeeds(text->text()) : std::vector<bool>{};

    stream = TriangleStream(vh);
    vh.Clear();

    // Quad g of the mesh draws character quadCharacters[g]: line breaks and tags draw none.
    const std::vector<int>& quadCharacters = generator.quadCharacters();
    if (useAlign) CountColumns(quadCharacters);
    if (useAlign || useGradientColor) {
        // Follows the vertex order of a quad, in which the bottom right and top left corners occur
        // twice; hence colours 4 and 1 are repeated.
        gradientColors = {gradientColor1, gradientColor2, gradientColor4, gradientColor4, gradientColor3, gradientColor1};
        for (size_t g = 0; g * 6 + 5 < stream.size(); ++g) {
            Vector3 shift;
            bool move = false;
            if (useAlign && g < quadCharacters.size()) {
                const int c = quadCharacters[g];
                const int k = LineOf(c);
                if (k >= 0) {
                    // The shift grows with position: with wordSpace 3 and lineSpace -4, the third
                    // glyph of the third line moves by (6, -8).
                    shift = {wordSpace * static_cast<float>(columns[static_cast<size_t>(c)]), lineSpace * static_cast<float>(k), 0};
                    move = true;
                }
            }
            for (size_t v = 0; v < 6; ++v) {
                UIVertex& vertex = stream[g * 6 + v];
                if (useGradientColor) vertex.color = gradientColors[v];
                if (move) vertex.position = vertex.position + shift;
            }
        }
    }
    // Lines are appended after the glyph loop, so it neither recolours them nor shifts them a
    // second time.
    if (useUnderline) {
        if (useCustomLineIndexArray) CustomRanges();
        else AllLines();
    }
    FromTriangleStream(vh, stream);
}

} // namespace QuenFramework::UI::TextExpand
