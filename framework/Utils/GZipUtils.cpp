#include "framework/Utils/GZipUtils.h"

#include "framework/Core/Exceptions.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace QuenFramework::Utils {

namespace {

constexpr int GzipWindowBits = 15 + 16;  // 32 KiB window, gzip wrapper only
constexpr size_t MaxChunk = std::numeric_limits<uInt>::max();

struct InflateEnd {
    void operator()(z_stream* s) const { inflateEnd(s); }
};
struct DeflateEnd {
    void operator()(z_stream* s) const { deflateEnd(s); }
};

std::string ZlibMessage(const z_stream& stream, const char* fallback) {
    return stream.msg != nullptr ? std::string(stream.msg) : std::string(fallback);
}

} // namespace

std::vector<uint8_t> GZipUtils::Compress(std::span<const uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw InvalidOperationException("deflateInit2 failed");
    }
    const std::unique_ptr<z_stream, DeflateEnd> guard(&stream);

    std::vector<uint8_t> out;
    std::array<uint8_t, 64 * 1024> chunk{};
    size_t offset = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0 && offset < bytes.size()) {
            const size_t take = std::min(bytes.size() - offset, MaxChunk);
            stream.next_in = const_cast<Bytef*>(bytes.data() + offset);
            stream.avail_in = static_cast<uInt>(take);
            offset += take;
        }
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = deflate(&stream, offset == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
        if (status == Z_STREAM_ERROR) throw InvalidOperationException(ZlibMessage(stream, "deflate failed"));
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    }
    return out;
}

std::vector<uint8_t> GZipUtils::Compress(std::string_view text, Encoding encoding) {
    return Compress(GetBytes(encoding, text));
}

namespace {

// Inflates into out, which is grown in place: the trailer's length of the last member (capped)
// sizes it first, so that a long text is neither copied on the way nor held twice.
template <typename Out>
Out Inflate(std::span<const uint8_t> bytes, size_t maxOutputBytes) {
    Out out;
    if (bytes.empty()) return out;
    if (bytes.size() >= 18) {
        const auto* trailer = bytes.data() + bytes.size() - 4;
        const size_t hint = trailer[0] | (trailer[1] << 8) | (trailer[2] << 16) | (static_cast<size_t>(trailer[3]) << 24);
        out.reserve(std::min(hint, maxOutputBytes));
    }

    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw InvalidOperationException("inflateInit2 failed");
    const std::unique_ptr<z_stream, InflateEnd> guard(&stream);

    std::array<uint8_t, 64 * 1024> chunk{};
    size_t offset = 0;
    while (true) {
        if (stream.avail_in == 0 && offset < bytes.size()) {
            const size_t take = std::min(bytes.size() - offset, MaxChunk);
            stream.next_in = const_cast<Bytef*>(bytes.data() + offset);
            stream.avail_in = static_cast<uInt>(take);
            offset += take;
        }
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = chunk.size() - stream.avail_out;
        if (produced > maxOutputBytes - out.size()) {
            throw InvalidDataException("The decompressed data exceeds the limit of " + std::to_string(maxOutputBytes) + " bytes.");
        }
        out.insert(out.end(), reinterpret_cast<const typename Out::value_type*>(chunk.data()),
                   reinterpret_cast<const typename Out::value_type*>(chunk.data() + produced));

        if (status == Z_STREAM_END) {
            if (stream.avail_in == 0 && offset == bytes.size()) return out;
            // Another member follows, as in a concatenated gzip file.
            if (inflateReset(&stream) != Z_OK) throw InvalidDataException(ZlibMessage(stream, "inflateReset failed"));
            continue;
        }
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR) throw InvalidDataException(ZlibMessage(stream, "Invalid gzip data."));
        if (status == Z_MEM_ERROR) throw std::bad_alloc();
        const bool inputLeft = stream.avail_in > 0 || offset < bytes.size();
        if (status == Z_BUF_ERROR && !inputLeft) throw InvalidDataException("Unexpected end of gzip stream.");
        if (status != Z_OK && status != Z_BUF_ERROR) throw InvalidDataException(ZlibMessage(stream, "Invalid gzip data."));
        if (!inputLeft && stream.avail_out != 0) throw InvalidDataException("Unexpected end of gzip stream.");
    }
}

} // namespace

std::vector<uint8_t> GZipUtils::Decompress(std::span<const uint8_t> bytes, size_t maxOutputBytes) {
    return Inflate<std::vector<uint8_t>>(bytes, maxOutputBytes);
}

std::string GZipUtils::Decompress(std::span<const uint8_t> bytes, Encoding encoding, size_t maxOutputBytes) {
    if (encoding != Encoding::UTF8) return GetString(encoding, Decompress(bytes, maxOutputBytes));
    // Well-formed text, the usual case, is the inflated bytes themselves.
    std::string text = Inflate<std::string>(bytes, maxOutputBytes);
    if (IsWellFormedUtf8(text)) return text;
    return GetString(encoding, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace QuenFramework::Utils
