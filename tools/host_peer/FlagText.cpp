// Flag-form texts: the gzip decision by code units and the read and write of the form.
#include "tools/host_peer/FlagText.h"

#include "tools/host_peer/Gzip.h"

#include <limits>
#include <stdexcept>

namespace QuenTools::Host {

// Converts between UTF-8 text and the flagged, counted byte form, choosing compression on the way
// out and undoing it on the way in. The size rule rests on counting UTF-16 units straight from
// lead bytes, without decoding: "a", a three-byte character and a four-byte one give 1 + 1 + 2 =
// 4. Writing and reading mirror each other, and both work on a byte buffer the caller owns.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<std::uint8_t>(c);
        if ((byte & 0xC0u) == 0x80u) continue;  // continuation byte
        units += byte >= 0xF0u ? 2 : 1;         // four-byte sequences are surrogate pairs
    }
    return units;
}

// With 2729 units the product is 2730 x 3 = 8190, so the text stays plain; one unit more gives
// 8193 and it is gzipped.
bool ShouldGzip(std::string_view utf8) { return (Utf16Length(utf8) + 1) * 3 > TextGzipThreshold; }

void AppendFlagText(Bytes& out, std::string_view utf8, TextCompression compression) {
    const bool gzip = compression == TextCompression::Gzip || (compression == TextCompression::Auto && ShouldGzip(utf8));
    const Bytes body = gzip ? Gzip(utf8) : Bytes(utf8.begin(), utf8.end());
    // The limit applies to the bytes after compression, so a longer text can still fit when
    // gzipped. The check comes before the first write, so a throw leaves `out` as it was.
    if (body.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("text of " + std::to_string(body.size()) + " bytes does not fit a 16-bit count");
    }
    out.push_back(gzip ? TextFlagGzip : TextFlagPlain);
    AppendU16(out, static_cast<std::uint16_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

DecodedFlagText ReadFlagText(const Bytes& in, std::size_t offset) {
    if (offset >= in.size()) throw std::runtime_error("text flag missing");
    const auto count = ReadU16(in, offset + 1);
    if (!count) throw std::runtime_error("text byte count missing");
    const std::size_t start = offset + 3;
    // A count that could be read means at least three bytes follow `offset`, so this subtraction
    // cannot wrap below zero.
    if (in.size() - start < *count) {
        throw std::runtime_error("text of " + std::to_string(*count) + " bytes cut short at " + std::to_string(in.size() - start));
    }
    DecodedFlagText decoded;
    decoded.Flag = in[offset];
    // For the bytes 00 02 00 68 69 at offset 0, the count is 2, the body starts at 3 and Consumed
    // is 5. It measures the stored bytes, not the unpacked text.
    decoded.Consumed = 3 + static_cast<std::size_t>(*count);
    if (decoded.Flag == TextFlagGzip) {
        decoded.Text = Gunzip(in.data() + start, *count);
        return decoded;
    }
    decoded.Text.assign(reinterpret_cast<const char*>(in.data() + start), *count);
    return decoded;
}

} // namespace QuenTools::Host
