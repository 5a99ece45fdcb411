/*
 * Adds up the playing time of an MP3 from its frame headers, without decoding sound. Read passes
 * over a leading ID3v2 tag, then steps from header to header by the size ReadHeader computes,
 * adding samples / sampleRate seconds for each frame that carries sound.
 */
#include "engine/Audio/Mp3Duration.h"

#include <array>
#include <cstring>

namespace TesselEngine {

namespace {

struct Frame {
    size_t size = 0;
    int samples = 0;
    int sampleRate = 0;
    size_t sideInfo = 0;  // bytes after the 4-byte header before the main data
};

// kbit/s by index 1..14; MPEG-1 and MPEG-2/2.5 Layer III.
constexpr std::array<int, 15> Mpeg1Bitrates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> Mpeg2Bitrates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array<int, 3> Mpeg1Rates{44100, 48000, 32000};

bool ReadHeader(const uint8_t* p, Frame& frame) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    const int version = (p[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = (p[1] >> 1) & 3;    // 1: Layer III
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    const bool mono = (p[3] >> 6) == 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    const bool mpeg1 = version == 3;
    const int bitrate = (mpeg1 ? Mpeg1Bitrates : Mpeg2Bitrates)[static_cast<size_t>(bitrateIndex)] * 1000;
    // MPEG-2 halves the MPEG-1 rates and 2.5 quarters them: 44100 becomes 22050 or 11025.
    const int divisor = version == 3 ? 1 : version == 2 ? 2 : 4;
    frame.sampleRate = Mpeg1Rates[static_cast<size_t>(rateIndex)] / divisor;
    frame.samples = mpeg1 ? 1152 : 576;
    // Samples / 8 * bitrate / rate, rounded down: 144 * 128000 / 44100 gives 417 bytes, or 418
    // with padding.
    frame.size = static_cast<size_t>((mpeg1 ? 144 : 72) * bitrate / frame.sampleRate + padding);
    frame.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return frame.size >= 4 + frame.sideInfo + 4;  // room for an info tag, so its test never reads past
}

// An ID3v2 tag's whole length (header, body, footer), or 0 without one.
size_t Id3v2Length(std::span<const uint8_t> bytes) {
    if (bytes.size() < 10 || std::memcmp(bytes.data(), "ID3", 3) != 0) return 0;
    size_t body = 0;
    for (size_t i = 6; i < 10; ++i) {
        if (bytes[i] & 0x80) return 0;  // not a sync-safe size: no tag
        // Seven bits from each byte: 0, 0, 2, 1 gives 2 * 128 + 1 = 257.
        body = (body << 7) | bytes[i];
    }
    const bool footer = (bytes[5] & 0x10) != 0;
    return 10 + body + (footer ? 10 : 0);
}

bool IsInfoFrame(const uint8_t* frame, const Frame& header) {
    // In bounds because ReadHeader demands room for these four bytes and Read has checked that the
    // whole frame is there.
    const uint8_t* tag = frame + 4 + header.sideInfo;
    return std::memcmp(tag, "Xing", 4) == 0 || std::memcmp(tag, "Info", 4) == 0;
}

} // namespace

bool Mp3Duration::Read(std::span<const uint8_t> bytes, double& seconds, std::string& error) {
    seconds = 0;
    size_t at = Id3v2Length(bytes);
    if (at > bytes.size()) {
        error = "the ID3 tag is longer than the file";
        return false;
    }
    size_t frames = 0;
    // The subtraction cannot wrap: the tag check above and the frame size check below keep at
    // within the size.
    while (bytes.size() - at >= 4) {
        Frame frame;
        if (!ReadHeader(bytes.data() + at, frame) || frame.size > bytes.size() - at) break;
        // Just the first frame can be an info frame. It still counts in frames, so a file with
        // nothing else succeeds with 0 seconds.
        const bool info = frames == 0 && IsInfoFrame(bytes.data() + at, frame);
        if (!info) seconds += static_cast<double>(frame.samples) / frame.sampleRate;
        ++frames;
        at += frame.size;
    }
    if (frames == 0) {
        error = "no whole MPEG Layer III frame";
        return false;
    }
    return true;
}

} // namespace TesselEngine
