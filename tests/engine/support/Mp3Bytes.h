// MP3 bytes for tests: frames of silence behind real Layer III headers, optionally behind an
// ID3v2 tag or after a Xing header frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace AssetTest {

// A frame header; its length follows from the header as a decoder computes it.
struct Mp3Header {
    uint8_t b1, b2, b3;
    size_t size;                 // bytes of one frame
    double seconds;              // playing time of one frame
};

inline const Mp3Header Mpeg1Stereo128k{0xFB, 0x90, 0x00, 417, 1152.0 / 44100};
inline const Mp3Header Mpeg1Stereo128kPadded{0xFB, 0x92, 0x00, 418, 1152.0 / 44100};
inline const Mp3Header Mpeg2Mono64k{0xF3, 0x80, 0xC0, 208, 576.0 / 22050};
inline const Mp3Header Mpeg25Mono8k{0xE3, 0x18, 0xC0, 72, 576.0 / 8000};

inline void AppendFrames(std::vector<uint8_t>& out, const Mp3Header& h, int count) {
    for (int i = 0; i < count; ++i) {
        const size_t start = out.size();
        out.insert(out.end(), {0xFF, h.b1, h.b2, h.b3});
        out.resize(start + h.size, 0);
    }
}

inline std::vector<uint8_t> Mp3(const Mp3Header& h, int count) {
    std::vector<uint8_t> out;
    AppendFrames(out, h, count);
    return out;
}

// An ID3v2.4 tag with a body of bodySize bytes (sync-safe size).
inline std::vector<uint8_t> Id3v2(uint32_t bodySize) {
    std::vector<uint8_t> out{'I', 'D', '3', 4, 0, 0};
    for (int shift = 21; shift >= 0; shift -= 7) out.push_back(static_cast<uint8_t>((bodySize >> shift) & 0x7F));
    out.resize(out.size() + bodySize, 0);
    return out;
}

} // namespace AssetTest
