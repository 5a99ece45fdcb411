/*
 * Takes a file's bytes to a parsed movie in two steps that the caller chains. Inflate unpacks the
 * deflate stream under a size cap; Parse checks the result against the limits and only then builds
 * the message.
 */
#include "uikit/Svga/SvgaFile.h"

#include "uikit/Svga/SvgaLimits.h"
#include "uikit/Svga/SvgaWireScan.h"

#include <zlib.h>

#include <algorithm>
#include <string>

namespace Svga::SvgaFile {

namespace {

// Owns one raw-inflate stream, so that every exit path ends it.
class RawInflater final {
public:
    RawInflater() {
        // Negative window bits make zlib expect a raw deflate stream without header or trailer,
        // which is why Inflate skips the first two bytes.
        if (inflateInit2(&_stream, -MAX_WBITS) != Z_OK) throw SvgaFileException("SVGA inflate could not start");
    }
    ~RawInflater() { inflateEnd(&_stream); }
    // zlib's internal state refers back to its z_stream, and a copy would end the same stream
    // twice, so copying is ruled out.
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;
    z_stream& stream() { return _stream; }

private:
    z_stream _stream{};
};

} // namespace

std::vector<uint8_t> Inflate(std::span<const uint8_t> file) {
    if (file.size() <= 2) throw SvgaFileException("SVGA file too short: " + std::to_string(file.size()) + " bytes");
    RawInflater inflater;
    z_stream& z = inflater.stream();
    const auto body = file.subspan(2);
    z.next_in = const_cast<Bytef*>(body.data());
    z.avail_in = static_cast<uInt>(std::min<size_t>(body.size(), UINT32_MAX));

    // Inflated straight into the result, grown by doubling up to one byte past the cap (so that
    // a stream that goes on is seen), never further.
    constexpr size_t limit = SvgaLimits::MaxInflatedBytes;
    // Starts at four times the input, but at least 64 KiB: a 1000-byte body gets 65536 bytes,
    // while a 10 MiB body is held to the cap plus one.
    std::vector<uint8_t> out(std::min(std::max(body.size() * 4, size_t{64} << 10), limit + 1));
    size_t used = 0;
    for (;;) {
        // This always makes room: a buffer filled to limit + 1 has already thrown below. The
        // resize may move the data, so next_out is set afresh on every pass.
        if (used == out.size()) out.resize(std::min(out.size() * 2, limit + 1));
        z.next_out = out.data() + used;
        z.avail_out = static_cast<uInt>(out.size() - used);
        const int rc = inflate(&z, Z_NO_FLUSH);
        used = out.size() - z.avail_out;
        if (used > limit) throw SvgaFileException("SVGA file inflates beyond " + std::to_string(limit) + " bytes");
        if (rc == Z_STREAM_END) {
            out.resize(used);
            return out;
        }
        if (rc == Z_OK) continue;
        // There is always output room here, so a buffer error with no input left means that the
        // stream stopped before its end mark.
        if (rc == Z_BUF_ERROR && z.avail_in == 0) throw SvgaFileException("SVGA deflate stream is truncated");
        throw SvgaFileException(std::string("SVGA deflate stream is damaged: ") + (z.msg != nullptr ? z.msg : "error " + std::to_string(rc)));
    }
}

MovieEntity Parse(std::span<const uint8_t> inflated) {
    if (inflated.size() > SvgaLimits::MaxInflatedBytes) {
        throw SvgaFileException("SVGA file inflates beyond " + std::to_string(SvgaLimits::MaxInflatedBytes) + " bytes");
    }
    (void)SvgaWireScan::Scan(inflated);  // every count bounded before an object is made
    MovieEntity movie;
    // The size check above keeps the length within int for this cast.
    if (!movie.ParseFromArray(inflated.data(), static_cast<int>(inflated.size()))) throw SvgaFileException("SVGA file is not a movie message");
    // A movie without params passes here; SvgaPlayer::InitialView is what refuses it.
    if (movie.has_params() && (movie.params().frames() < 0 || movie.params().frames() > SvgaLimits::MaxFrames)) {
        throw SvgaFileException("SVGA movie frame count " + std::to_string(movie.params().frames()) + " is out of range");
    }
    return movie;
}

} // namespace Svga::SvgaFile
