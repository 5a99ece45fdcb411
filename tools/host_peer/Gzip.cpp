// Gzip and gunzip over zlib, with the gzip wrapper chosen through the window-bits argument.
#include "tools/host_peer/Gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace QuenTools::Host {

namespace {

// Packs a text in one deflate call and unpacks a stream in fixed chunks, turning zlib's return
// codes into exceptions. In zlib, 15 asks for the largest window, and adding 16 selects the gzip
// header and trailer. Each direction owns its stream state and ends it before it reports a zlib
// error or returns.
constexpr int GzipWindowBits = 15 + 16;

std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg != nullptr) return stream.msg;
    return "zlib error " + std::to_string(code);
}

} // namespace

Bytes Gzip(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: deflateInit2 failed");
    }
    // deflateBound covers the worst case, so a single call with Z_FINISH can complete; any code
    // but Z_STREAM_END means it did not, and the output is discarded.
    Bytes out(deflateBound(&stream, static_cast<uLong>(text.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int code = deflate(&stream, Z_FINISH);
    const auto written = stream.total_out;
    deflateEnd(&stream);
    if (code != Z_STREAM_END) throw std::runtime_error("gzip: deflate did not finish");
    // The buffer was sized for the worst case, so it is cut to the bytes deflate really wrote.
    out.resize(written);
    return out;
}

std::string Gunzip(const std::uint8_t* data, std::size_t size) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::runtime_error("gunzip: inflateInit2 failed");
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);

    std::string out;
    std::array<char, 16384> chunk{};
    int code = Z_OK;
    // Only the end of the stream leaves this loop normally. When the input runs out early, inflate
    // can make no progress and returns Z_BUF_ERROR, so a cut or empty input ends in an exception
    // instead of looping.
    while (code != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        code = inflate(&stream, Z_NO_FLUSH);
        if (code != Z_OK && code != Z_STREAM_END) {
            const std::string message = code == Z_BUF_ERROR ? "truncated gzip stream" : ZlibMessage(stream, code);
            inflateEnd(&stream);
            throw std::runtime_error("gunzip: " + message);
        }
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so a small stream that expands hugely is stopped at most one
        // chunk, 16384 bytes, past the limit.
        if (out.size() > MaxGunzippedSize) {
            inflateEnd(&stream);
            throw std::runtime_error("gunzip: text larger than " + std::to_string(MaxGunzippedSize) + " bytes");
        }
    }
    inflateEnd(&stream);
    return out;
}

} // namespace QuenTools::Host
