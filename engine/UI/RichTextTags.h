// The mark-up a rich text understands: <color=...>...</color>, <size=N>...</size> and the
// self-closing placeholder <quad size=N width=W ... />. Anything else in angle brackets is
// plain text. The parser reads one tag at a given byte offset and never reads past the text.
//
//   RichTextTag tag;
//   if (RichTextTags::Parse(text, i, tag)) i += tag.length;   // a tag: skip it, apply it
#pragma once

#include "engine/UI/Color.h"

#include <cstddef>
#include <string_view>

namespace TesselEngine {

struct RichTextTag {
    enum class Kind { ColorOpen, ColorClose, SizeOpen, SizeClose, Quad };
    Kind kind = Kind::ColorOpen;
    size_t length = 0;     // bytes from '<' to '>' inclusive
    Color color;           // ColorOpen
    float size = 0;        // SizeOpen: font size; Quad: height in font units (negative: not given)
    float width = 1;       // Quad: width as a fraction of its height
};

class RichTextTags final {
public:
    // Reads a tag starting at text[at] (which must be '<'); false when none starts there.
    static bool Parse(std::string_view text, size_t at, RichTextTag& tag);
    // The colour of a colour tag's value: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the
    // common names (red, green, blue, white, black, yellow, cyan, magenta, grey/gray, orange,
    // purple, brown, clear); false for anything else.
    static bool ParseColor(std::string_view value, Color& color);
};

} // namespace TesselEngine
