#include "comm/Bridge/SessionMask.h"

#include <array>
#include <cstddef>
#include <optional>

namespace QuenFramework::Bridge {

namespace {

constexpr std::string_view Mask = "***";
constexpr std::array<std::string_view, 2> SessionKeys{"session_id", "_session"};

size_t BackslashesBefore(std::string_view text, size_t pos) {
    size_t count = 0;
    while (pos > count && text[pos - count - 1] == '\\') ++count;
    return count;
}

// A quote at escaping depth d is written after 2^d - 1 backslashes.
bool IsQuoteDepth(size_t backslashes) { return ((backslashes + 1) & backslashes) == 0; }

// Whether text[pos..] is `escape` backslashes and a quote.
bool QuoteAt(std::string_view text, size_t pos, size_t escape) {
    if (pos + escape >= text.size()) return false;
    for (size_t i = 0; i < escape; ++i)
        if (text[pos + i] != '\\') return false;
    return text[pos + escape] == '"';
}

size_t SkipSpace(std::string_view text, size_t pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r')) ++pos;
    return pos;
}

// For a key quote at text[quote] written with `escape` backslashes: where its value starts.
std::optional<size_t> SessionValueStart(std::string_view text, size_t quote, size_t escape) {
    for (const auto key : SessionKeys) {
        if (text.substr(quote + 1, key.size()) != key) continue;
        const size_t close = quote + 1 + key.size();
        if (!QuoteAt(text, close, escape)) continue;
        size_t pos = SkipSpace(text, close + escape + 1);
        if (pos >= text.size() || text[pos] != ':') continue;
        return SkipSpace(text, pos + 1);
    }
    return std::nullopt;
}

// The closing quote of a text value whose content starts at `from`, at the depth of `escape`:
// inner quotes carry more backslashes (3 inside 1, 7 inside 3), escaped backslashes pairs more.
size_t ClosingQuote(std::string_view text, size_t from, size_t escape) {
    for (size_t pos = text.find('"', from); pos != std::string_view::npos; pos = text.find('"', pos + 1)) {
        const size_t run = BackslashesBefore(text, pos);
        if (pos - run < from) continue;
        if (run % (2 * (escape + 1)) == escape) return pos - escape;
    }
    return text.size();
}

size_t BareValueEnd(std::string_view text, size_t from) {
    size_t pos = from;
    while (pos < text.size() && std::string_view(",}] \t\r\n\\\"").find(text[pos]) == std::string_view::npos) ++pos;
    return pos;
}

} // namespace

std::string MaskSessionValues(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t pos = text.find('"'); pos != std::string_view::npos; pos = text.find('"', pos + 1)) {
        const size_t escape = BackslashesBefore(text, pos);
        if (!IsQuoteDepth(escape)) continue;
        const auto valueStart = SessionValueStart(text, pos, escape);
        if (!valueStart) continue;

        size_t maskFrom = *valueStart;
        size_t maskTo = 0;
        if (QuoteAt(text, maskFrom, escape)) {
            maskFrom += escape + 1;
            maskTo = ClosingQuote(text, maskFrom, escape);
        } else {
            maskTo = BareValueEnd(text, maskFrom);
        }
        out.append(text.substr(copied, maskFrom - copied));
        out.append(Mask);
        copied = maskTo;
        if (maskTo >= text.size()) break;
        pos = maskTo;
    }
    if (copied < text.size()) out.append(text.substr(copied));
    return out;
}

} // namespace QuenFramework::Bridge
