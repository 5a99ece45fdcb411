/*
 * Writes bytes as hexadecimal and decodes UTF-8 that may be damaged. Decoding walks the input one
 * sequence at a time: ScanSequence measures the next piece, and DecodeUtf8 copies it or puts
 * U+FFFD in its place. The overloads with an index and count check the range first and then take
 * the same path.
 */
#include "framework/Extension/ByteExtension.h"

#include "framework/Core/Exceptions.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::Extension {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed sequence at the start of bytes, or of its longest well-formed
// prefix (0 for a byte that can start nothing) with complete == false. The allowed range of the
// second byte rules out overlong forms, surrogates and values above U+10FFFF.
struct Sequence {
    size_t length;
    bool complete;
};

Sequence ScanSequence(std::span<const uint8_t> bytes) {
    const uint8_t lead = bytes[0];
    if (lead < 0x80) return {1, true};
    size_t needed = 0;
    // These bounds hold for the second byte only, and four leads narrow them: E0 80 80 fails at
    // the first 80 because E0 needs at least A0.
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {0, false};
    }
    size_t length = 1;
    // Input that ends early leaves length below needed, so a lone E2 82 gives {2, false}.
    for (; length < needed && length < bytes.size(); ++length) {
        const uint8_t b = bytes[length];
        const bool fits = length == 1 ? (b >= low && b <= high) : IsContinuation(b);
        if (!fits) return {length, false};
    }
    return {length, length == needed};
}

std::string DecodeUtf8(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto [length, complete] = ScanSequence(bytes);
        if (complete) {
            text.append(reinterpret_cast<const char*>(bytes.data()), length);
        } else {
            text.append(ReplacementCharacter);  // one per maximal ill-formed piece
        }
        // At least one byte must go each time, or a stray byte would loop forever. E2 82 41 gives
        // one U+FFFD for the first two bytes and then "A"; C0 80 gives two U+FFFD.
        bytes = bytes.subspan(length == 0 ? 1 : length);
    }
    return text;
}

std::span<const uint8_t> Range(std::span<const uint8_t> bytes, int index, int count) {
    if (index < 0) throw ArgumentOutOfRangeException("index");
    if (count < 0) throw ArgumentOutOfRangeException("count");
    // Subtracting in 64 bits avoids the overflow that index + count could have in int. With 10
    // bytes, index 8 and count 3 throw since 2 < 3, while index 10 and count 0 give an empty
    // range.
    if (static_cast<int64_t>(bytes.size()) - index < count) {
        throw ArgumentOutOfRangeException("bytes", "Index and count must refer to a location within the buffer.");
    }
    return bytes.subspan(static_cast<size_t>(index), static_cast<size_t>(count));
}

} // namespace

std::string ByteExtension::ToHex(uint8_t b) {
    constexpr char digits[] = "0123456789ABCDEF";
    // The high four bits come first: 0xAF gives "AF".
    return {digits[b >> 4], digits[b & 0x0F]};
}

std::string ByteExtension::ToHex(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) text += ToHex(b);
    return text;
}

std::string ByteExtension::ToHex(std::span<const uint8_t> bytes, std::string_view format) {
    std::string text;
    for (const uint8_t b : bytes) text += Utils::FormatArg(b).ToString(format);
    return text;
}

std::string ByteExtension::ToUTF8String(std::span<const uint8_t> bytes) { return DecodeUtf8(bytes); }

std::string ByteExtension::ToUTF8String(std::span<const uint8_t> bytes, int index, int count) {
    return DecodeUtf8(Range(bytes, index, count));
}

std::string ByteExtension::ToDefaultString(std::span<const uint8_t> bytes) { return DecodeUtf8(bytes); }

std::string ByteExtension::ToDefaultString(std::span<const uint8_t> bytes, int index, int count) {
    return DecodeUtf8(Range(bytes, index, count));
}

} // namespace QuenFramework::Extension
