// The length of MP3 bytes from their frame headers: tags around the frames, a Xing header frame
// and a cut-off end; bytes without a whole frame are refused with a reason.
#include "engine/Audio/Mp3Duration.h"

#include "tests/engine/support/Mp3Bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace TesselEngine;
using namespace AssetTest;

// Builds MP3 byte buffers with the support helpers, passes them to Mp3Duration::Read and checks
// what comes back. The first table holds streams with a known length, the second holds bytes that
// must be refused with a reason. An expected length is a frame count times the duration the helper
// gives for one frame of that kind, so bytes that are not audio must leave the sum unchanged.
TEST(Mp3Duration, AddsUpTheFramesOfTheAudio) {
    const auto concat = [](std::vector<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // An ordinary frame with the marker written at byte 36: 4 header bytes plus the 32 bytes of
    // side information of an MPEG-1 stereo frame. The copy length of 4 leaves out the terminating
    // zero.
    const auto xing = [] {
        auto frame = Mp3(Mpeg1Stereo128k, 1);
        std::memcpy(frame.data() + 4 + 32, "Xing", 4);
        return frame;
    };
    // Takes the audio by value, so the extra bytes go onto a copy.
    const auto tail = [](std::vector<uint8_t> bytes, std::vector<uint8_t> end) {
        bytes.insert(bytes.end(), end.begin(), end.end());
        return bytes;
    };
    struct Case { const char* name; std::vector<uint8_t> bytes; double seconds; };
    // A padding byte makes a frame longer in bytes but not in time, which is why the mixed row of
    // 3 plain and 2 padded frames expects 5 times the plain duration. The cut-off row ends in a
    // valid frame header with just two bytes behind it, so the walk must compare the frame's size
    // with the bytes left.
    const Case cases[] = {
        {"MPEG-1 at 128 kbit/s", Mp3(Mpeg1Stereo128k, 100), 100 * Mpeg1Stereo128k.seconds},
        {"padded frames are a byte longer", Mp3(Mpeg1Stereo128kPadded, 40), 40 * Mpeg1Stereo128kPadded.seconds},
        {"MPEG-2 mono", Mp3(Mpeg2Mono64k, 30), 30 * Mpeg2Mono64k.seconds},
        {"MPEG-2.5 mono", Mp3(Mpeg25Mono8k, 7), 7 * Mpeg25Mono8k.seconds},
        {"mixed frame kinds", concat({Mp3(Mpeg1Stereo128k, 3), Mp3(Mpeg1Stereo128kPadded, 2)}), 5 * Mpeg1Stereo128k.seconds},
        {"an ID3v2 tag in front is skipped", concat({Id3v2(300), Mp3(Mpeg1Stereo128k, 10)}), 10 * Mpeg1Stereo128k.seconds},
        {"a Xing header frame is not audio", concat({xing(), Mp3(Mpeg1Stereo128k, 10)}), 10 * Mpeg1Stereo128k.seconds},
        {"an ID3v1 tag at the end stops the walk", tail(Mp3(Mpeg1Stereo128k, 10), std::vector<uint8_t>(128, 'T')), 10 * Mpeg1Stereo128k.seconds},
        {"a cut-off last frame is not counted", tail(Mp3(Mpeg1Stereo128k, 10), std::vector<uint8_t>{0xFF, 0xFB, 0x90, 0x00, 1, 2}),
         10 * Mpeg1Stereo128k.seconds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at an impossible length, so a Read that succeeds without writing the result fails
        // the comparison.
        double seconds = -1;
        std::string error;
        ASSERT_TRUE(Mp3Duration::Read(c.bytes, seconds, error)) << error;
        EXPECT_NEAR(seconds, c.seconds, 1e-9);
    }
}

TEST(Mp3Duration, RefusesBytesWithoutAWholeFrame) {
    struct Case { const char* name; std::vector<uint8_t> bytes; const char* reason; };
    auto tagOnly = Id3v2(50);
    auto longTag = Id3v2(50);
    // Cutting the finished tag to 30 bytes leaves the size in its header as it was, so the tag now
    // claims more than the buffer holds.
    longTag.resize(30);
    // The four header rows hold three full-size frames each, so they are refused for the header
    // field they name and not for being too short.
    const Case cases[] = {
        {"empty", {}, "no whole MPEG Layer III frame"},
        {"a header alone", {0xFF, 0xFB, 0x90, 0x00}, "no whole MPEG Layer III frame"},
        {"Layer I", Mp3(Mp3Header{0xFF, 0x90, 0x00, 417, 0}, 3), "no whole MPEG Layer III frame"},
        {"free bit rate", Mp3(Mp3Header{0xFB, 0x00, 0x00, 417, 0}, 3), "no whole MPEG Layer III frame"},
        {"reserved sample rate", Mp3(Mp3Header{0xFB, 0x9C, 0x00, 417, 0}, 3), "no whole MPEG Layer III frame"},
        {"reserved version", Mp3(Mp3Header{0xEB, 0x90, 0x00, 417, 0}, 3), "no whole MPEG Layer III frame"},
        {"text", std::vector<uint8_t>(500, 'a'), "no whole MPEG Layer III frame"},
        {"a tag and nothing after it", tagOnly, "no whole MPEG Layer III frame"},
        {"a tag longer than the file", longTag, "longer than the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double seconds = -1;
        std::string error;
        EXPECT_FALSE(Mp3Duration::Read(c.bytes, seconds, error));
        // Looks for the reason inside the message, which may therefore carry more detail around
        // it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
