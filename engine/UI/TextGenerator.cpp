/*
 * Lays out marked-up text and builds its quads in three steps. Elements cuts the string into
 * glyphs, breaks, tags and placeholders with sizes in pixels; Lines groups them into rows;
 * Populate drops rows that do not fit, aligns the rest and fills the members. The preferred-size
 * methods run the same Populate with limits lifted, so they replace the results of an earlier
 * layout. Positions count from the pivot with y upwards, and character indices count UTF-16 units.
 */
#include "engine/UI/TextGenerator.h"

#include "engine/UI/RichTextTags.h"
#include "engine/UI/Text.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

namespace {

constexpr std::string_view ZeroWidthSpace = "\xE2\x80\x8B";  // U+200B takes no room, as in any font

// One run of the text that the layout places: a glyph, a line break, a tag or a placeholder.
struct Element {
    enum class Kind { Glyph, Break, Tag, Quad };
    Kind kind = Kind::Glyph;
    int units = 1;        // UTF-16 code units it spans
    float advance = 0;    // pixels
    float height = 0;     // pixels: font size of a glyph, box height of a quad
    Color color;
};

struct Line {
    size_t first = 0;     // elements [first, end)
    size_t end = 0;
    float width = 0;
    float height = 0;
    // Largest glyph or box size on the line; it sets the line's height and baseline.
    float maxSize = 0;
};

// Length in bytes and UTF-16 units of the code point at text[i]; a malformed byte is one unit.
void CodePoint(std::string_view text, size_t i, size_t& length, int& units) {
    const auto lead = static_cast<unsigned char>(text[i]);
    length = 1;
    if (lead >= 0xF0 && lead < 0xF8) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    // Leads of 0xF8 and above fell into the three-byte case, and a sequence cut off by the end of
    // the text must not be read past it; both count as one byte.
    if (lead >= 0xF8 || i + length > text.size()) length = 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            length = 1;
            break;
        }
    }
    // Four-byte code points lie above U+FFFF and take a surrogate pair.
    units = length == 4 ? 2 : 1;
}

int Utf16Units(std::string_view text) {
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        int u = 0;
        CodePoint(text, i, length, u);
        units += u;
        i += length;
    }
    return units;
}

std::vector<Element> Elements(std::string_view text, const TextGenerationSettings& settings) {
    const float baseSize = static_cast<float>(settings.fontSize) * settings.scaleFactor;
    std::vector<Element> elements;
    elements.reserve(text.size());
    // Opening tags push and closing tags pop. The base entry stays at the bottom, because a
    // closing tag that would remove it is taken as text, so back() has a value throughout. Colour
    // and size have separate stacks, so their tags may overlap.
    std::vector<Color> colors{settings.color};
    std::vector<float> sizes{baseSize};
    for (size_t i = 0; i < text.size();) {
        RichTextTag tag;
        // A closing tag with nothing open is text.
        if (settings.richText && text[i] == '<' && RichTextTags::Parse(text, i, tag) &&
            !(tag.kind == RichTextTag::Kind::ColorClose && colors.size() == 1) && !(tag.kind == RichTextTag::Kind::SizeClose && sizes.size() == 1)) {
            Element e;
            e.kind = Element::Kind::Tag;
            e.units = Utf16Units(text.substr(i, tag.length));
            switch (tag.kind) {
            case RichTextTag::Kind::ColorOpen: colors.push_back(tag.color); break;
            case RichTextTag::Kind::ColorClose: colors.pop_back(); break;
            case RichTextTag::Kind::SizeOpen: sizes.push_back(tag.size * settings.scaleFactor); break;
            case RichTextTag::Kind::SizeClose: sizes.pop_back(); break;
            case RichTextTag::Kind::Quad:
                e.kind = Element::Kind::Quad;
                // A negative size falls back to the current font size; at 20 pixels with width 1.5
                // the box advances 30.
                e.height = tag.size >= 0 ? tag.size * settings.scaleFactor : sizes.back();
                e.advance = e.height * tag.width;
                break;
            }
            e.color = colors.back();
            elements.push_back(e);
            i += tag.length;
            continue;
        }
        size_t length = 0;
        Element e;
        CodePoint(text, i, length, e.units);
        e.color = colors.back();
        e.height = sizes.back();
        if (text[i] == '\n') {
            e.kind = Element::Kind::Break;
        } else if (text.substr(i, length) != ZeroWidthSpace) {
            e.advance = Text::AdvancePerFontSize * e.height;
        }
        elements.push_back(e);
        i += length;
    }
    return elements;
}

std::vector<Line> Lines(const std::vector<Element>& elements, const TextGenerationSettings& settings) {
    const float width = settings.generationExtents.x * settings.scaleFactor;
    // Wrapping breaks between elements, not at words: with width 20 and an advance of 7, 14 + 7
    // exceeds 20, so the third glyph starts a new line. Tags have no advance and so do not cause a
    // break.
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float baseSize = static_cast<float>(settings.fontSize) * settings.scaleFactor;
    std::vector<Line> lines;
    Line line;
    bool placed = false;  // the line holds something with room, so it may break before the next
    auto close = [&](size_t end) {
        line.end = end;
        // A line that holds nothing with a size, such as the empty one after a final line feed,
        // takes the base font size.
        if (line.maxSize <= 0) line.maxSize = baseSize;
        line.height = Text::LineHeightPerFontSize * line.maxSize * settings.lineSpacing;
        lines.push_back(line);
        line = Line{};
        line.first = end;
        placed = false;
    };
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        if (e.kind == Element::Kind::Break) {
            line.maxSize = std::max(line.maxSize, e.height);
            close(i + 1);
            continue;
        }
        // At least one glyph per line, so that a box narrower than one glyph still progresses.
        if (wrap && placed && e.advance > 0 && line.width + e.advance > width + 1e-4f * e.advance) close(i);
        line.width += e.advance;
        if (e.kind != Element::Kind::Tag) {
            line.maxSize = std::max(line.maxSize, e.height);
            placed = placed || e.advance > 0;
        }
    }
    // After a final break no element is left, yet an empty line still follows: "a\n" has two
    // lines. back() is reached only when lines is not empty, which means that elements is not
    // empty either.
    if (line.first < elements.size() || lines.empty() || elements.back().kind == Element::Kind::Break) close(elements.size());
    return lines;
}

void AddQuad(std::vector<UIVertex>& verts, float x0, float y0, float x1, float y1, Color color) {
    const Color32 c = Color32::FromColor(color);
    // Clockwise from the top left; Text::OnPopulateMesh builds its two triangles from this order.
    verts.push_back({{x0, y1, 0}, c, {0, 1}});
    verts.push_back({{x1, y1, 0}, c, {1, 1}});
    verts.push_back({{x1, y0, 0}, c, {1, 0}});
    verts.push_back({{x0, y0, 0}, c, {0, 0}});
}

} // namespace

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    _visibleCharacters = _lines = _quadCount = 0;
    _allLinesHeight = _widest = 0;
    _verts.clear();
    _characters.clear();
    _lineInfos.clear();
    _quadCharacters.clear();
    if (settings.fontSize < 1) return false;
    // Empty text succeeds with no lines and zero height.
    if (text.empty()) return true;
    const auto elements = Elements(text, settings);
    const auto lines = Lines(elements, settings);

    const float boxHeight = settings.generationExtents.y * settings.scaleFactor;
    const float boxWidth = settings.generationExtents.x * settings.scaleFactor;
    size_t fit = lines.size();
    float shownHeight = 0;
    for (const Line& line : lines) _allLinesHeight += line.height;
    for (const Line& line : lines) _widest = std::max(_widest, line.width);
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        // With a box of 40 and lines of 16.8, two lines reach 33.6 and a third would reach 50.4,
        // so fit is 2.
        fit = 0;
        while (fit < lines.size() && shownHeight + lines[fit].height <= boxHeight + 1e-4f * lines[fit].height) shownHeight += lines[fit++].height;
    } else {
        shownHeight = _allLinesHeight;
    }
    _lines = static_cast<int>(fit);

    const float left = -settings.pivot.x * boxWidth;
    const float top = (1 - settings.pivot.y) * boxHeight;
    // Alignments 0, 1 and 2 put none, half or the whole of the spare height above the text.
    // Overflowing text can make the spare height negative, which with 1 or 2 raises the first line
    // over the box's top.
    float y = top - (boxHeight - shownHeight) * static_cast<float>(settings.verticalAlignment) / 2;
    std::vector<UIVertex> quads;
    std::vector<int> placeholderCharacters;
    int unit = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const bool visible = l < fit;
        if (visible) _lineInfos.push_back({unit, line.height, y});
        // At spacing 1 and size 14 the line is 16.8 high and the baseline lies 14 below y. Mixed
        // sizes share it: a glyph's quad reaches 0.2 of its size below and its full size above.
        const float baseline = y - line.height + (Text::LineHeightPerFontSize - 1) * line.maxSize;
        float x = left + (boxWidth - line.width) * static_cast<float>(settings.horizontalAlignment) / 2;
        for (size_t i = line.first; i < line.end; ++i) {
            const Element& e = elements[i];
            _characters.push_back({{x, y}, e.advance});
            // One record per UTF-16 unit keeps the record index equal to the unit index; the first
            // carries the width, the rest sit at its right edge with none. Hidden lines are
            // recorded too.
            for (int k = 1; k < e.units; ++k) _characters.push_back({{x + e.advance, y}, 0});
            const int first = unit;
            unit += e.units;
            if (visible) {
                _visibleCharacters += e.units;
                if (e.kind == Element::Kind::Glyph) {
                    AddQuad(_verts, x, baseline - (Text::LineHeightPerFontSize - 1) * e.height, x + e.advance, baseline + e.height, e.color);
                    _quadCharacters.push_back(first);
                } else if (e.kind == Element::Kind::Quad) {
                    AddQuad(quads, x, baseline, x + e.advance, baseline + e.height, settings.color);
                    placeholderCharacters.push_back(first);
                    ++_quadCount;
                }
            }
            x += e.advance;
        }
        y -= line.height;
    }
    // Placeholders go last in both lists alike, so quad n has vertices 4n to 4n + 3 and
    // _quadCharacters[n] is its first unit.
    _verts.insert(_verts.end(), quads.begin(), quads.end());
    _quadCharacters.insert(_quadCharacters.end(), placeholderCharacters.begin(), placeholderCharacters.end());
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings unbounded = settings;
    unbounded.horizontalOverflow = HorizontalWrapMode::Overflow;
    unbounded.verticalOverflow = VerticalWrapMode::Overflow;
    if (!Populate(text, unbounded)) return 0;
    return _widest;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings unbounded = settings;
    // The horizontal mode is kept, so wrapping at the given width still decides the number of
    // lines.
    unbounded.verticalOverflow = VerticalWrapMode::Overflow;
    if (!Populate(text, unbounded)) return 0;
    return _allLinesHeight;
}

} // namespace TesselEngine
