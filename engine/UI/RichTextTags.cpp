/*
 * Recognises one mark-up tag at a given offset and turns it into a RichTextTag. Parse cuts out the
 * text between the angle brackets, matches the tag name in a lower-cased copy and hands the value
 * to ParseColor, ParseNumber or ParseQuad. A malformed value makes the whole tag fail, and the
 * caller then treats it as text. Nothing is kept between calls, so matching opening tags with
 * closing ones is up to the caller.
 */
#include "engine/UI/RichTextTags.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <charconv>
#include <cmath>
#include <utility>

namespace TesselEngine {

namespace {

constexpr size_t MaxTagLength = 256;  // a longer run to '>' is text, not a tag

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Strips only a matching pair, so a lone quote or two different ones stay in the value and
    // make later parsing fail.
    if (s.size() >= 2 && (s.front() == '\'' || s.front() == '"') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

bool ParseNumber(std::string_view s, float& value) {
    s = Unquote(s);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // The whole string must be consumed: \"12px\" stops at 'p' and is refused, though value
    // already holds 12 by then. The finite check turns away \"inf\" and \"nan\", which from_chars
    // accepts.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// "name=value" pairs of a quad tag; values may be quoted. Unknown names are allowed.
bool ParseQuad(std::string_view body, RichTextTag& tag) {
    tag.kind = RichTextTag::Kind::Quad;
    // Defaults for attributes the tag leaves out: a negative size means not given, and a width of
    // 1 equals the height.
    tag.size = -1;
    tag.width = 1;
    while (true) {
        body = Trim(body);
        // The only successful way out, reached once every pair has been consumed; a quad without
        // attributes therefore passes.
        if (body.empty()) return true;
        const size_t eq = body.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view name = Trim(body.substr(0, eq));
        body.remove_prefix(eq + 1);
        body = Trim(body);
        size_t end = 0;
        if (!body.empty() && (body.front() == '\'' || body.front() == '"')) {
            // Searches from index 1 to skip the opening quote. The increment below takes the
            // closing quote into the value, so spaces inside quotes do not end it.
            end = body.find(body.front(), 1);
            if (end == std::string_view::npos) return false;
            ++end;
        } else {
            while (end < body.size() && !IsSpace(body[end])) ++end;
        }
        const std::string_view value = body.substr(0, end);
        // For \"size=20 width=0.5\" this leaves \" width=0.5\" for the next round. Values of
        // unknown names are dropped here unread.
        body.remove_prefix(end);
        if (name.empty()) return false;
        float number = 0;
        if (name == "size") {
            if (!ParseNumber(value, number) || number < 0) return false;
            tag.size = number;
        } else if (name == "width") {
            if (!ParseNumber(value, number) || number < 0) return false;
            tag.width = number;
        }
    }
}

} // namespace

bool RichTextTags::ParseColor(std::string_view value, Color& color) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        int digits[8];
        // Checked before the loop, as it also keeps the writes within the eight entries of digits.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
        for (size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) return false;
        }
        // Alpha starts at 1, so the forms without an alpha digit come out opaque.
        float channel[4] = {1, 1, 1, 1};
        const bool shortForm = hex.size() <= 4;
        const size_t count = shortForm ? hex.size() : hex.size() / 2;
        for (size_t i = 0; i < count; ++i) {
            // A short digit stands for itself doubled: '8' gives 8 * 17 = 136, the same as \"88\"
            // with 8 * 16 + 8.
            const int v = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
            channel[i] = static_cast<float>(v) / 255.0f;
        }
        color = {channel[0], channel[1], channel[2], channel[3]};
        return true;
    }
    static const std::array<std::pair<std::string_view, Color>, 15> names{{
        {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},      {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.647f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}}, {"clear", {0, 0, 0, 0}}, {"lime", {0, 1, 0, 1}},
    }};
    for (const auto& [name, c] : names) {
        if (EqualsIgnoreCase(name, value)) {
            color = c;
            return true;
        }
    }
    return false;
}

bool RichTextTags::Parse(std::string_view text, size_t at, RichTextTag& tag) {
    if (at >= text.size() || text[at] != '<') return false;
    const size_t close = text.find('>', at + 1);
    // The length counts both brackets, as tag.length does.
    if (close == std::string_view::npos || close - at + 1 > MaxTagLength) return false;
    std::string_view body = text.substr(at + 1, close - at - 1);
    // Overwritten before the tag is known to be valid, so its content means something only when
    // Parse returns true.
    tag = {};
    tag.length = close - at + 1;
    // Tag names are read whatever their case ("<Color=orange>"); values keep theirs.
    std::string lower(body);
    // Going through unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which is undefined. Each byte maps to one byte, so offsets found in the copy also fit body.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string_view name(lower);
    if (name == "/color") {
        tag.kind = RichTextTag::Kind::ColorClose;
        return true;
    }
    if (name == "/size") {
        tag.kind = RichTextTag::Kind::SizeClose;
        return true;
    }
    if (name.starts_with("color=")) {
        tag.kind = RichTextTag::Kind::ColorOpen;
        return ParseColor(body.substr(6), tag.color);
    }
    if (name.starts_with("size=")) {
        tag.kind = RichTextTag::Kind::SizeOpen;
        return ParseNumber(body.substr(5), tag.size) && tag.size >= 0;
    }
    // The character after the name must be a space or a slash, so \"quads\" is not taken for a
    // quad.
    if (name.starts_with("quad") && body.size() > 4 && (IsSpace(body[4]) || body[4] == '/')) {
        body.remove_prefix(4);
        body = Trim(body);
        // Without this, the slash in \"width=2/\" would become part of the number and fail the
        // tag.
        if (!body.empty() && body.back() == '/') body.remove_suffix(1);
        return ParseQuad(body, tag);
    }
    return false;
}

} // namespace TesselEngine
