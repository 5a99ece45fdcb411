// The SVGA fuzz target's seeds with many repeated fields, written by our own writer of the
// format: each stands at or just past one bound, and the committed file is what the writer
// writes (QUEN_WRITE_FUZZ_SEEDS=1 writes them anew into fuzz/corpus/Svga).
#include "uikit/Svga/SvgaFile.h"

#include "tests/uikit/support/SvgaFixture.h"
#include "uikit/Svga/SvgaLimits.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace Svga;

namespace {

// Reads the file as raw bytes. A file that cannot be opened gives an empty string and no
// exception, so a missing seed shows up as a mismatch in the comparison at the end of the test.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What loading the seed's bytes (inflated, or a bare message after an odd first byte) gives.
std::string Outcome(const std::string& seed) {
    try {
        // The lowest bit of the first byte selects the route. The 0x01 in front of a bare message
        // is odd and is stripped before parsing, while the usual first byte of a zlib stream,
        // 0x78, is even and the whole seed is inflated.
        if ((static_cast<uint8_t>(seed[0]) & 1) != 0) {
            (void)SvgaFile::Parse(SvgaFixture::Bytes(seed.substr(1)));
        } else {
            (void)SvgaFile::Parse(SvgaFile::Inflate(SvgaFixture::Bytes(seed)));
        }
    } catch (const SvgaFileException& e) {
        return e.what();
    }
    return "loaded";
}

} // namespace

TEST(SvgaFuzzSeeds, StandAtTheBoundsAndMatchTheirWriter) {
    using namespace SvgaFixture::Wire;
    const std::string header = Params(10) + Image("a", SvgaFixture::Png(1, 1));
    std::string bound = Params(SvgaLimits::MaxFrames) + Image("a", SvgaFixture::PngHeader(2048, 2048));
    // 19 sprites of 10000 frames here and one more below, made of a single frame full of shapes
    // plus 9999 empty ones, add up to exactly 200000 frames.
    bound += Repeat(Sprite("a", EmptyFrames(SvgaLimits::MaxFrames)), SvgaLimits::MaxSpriteFrames / SvgaLimits::MaxFrames - 1);
    bound += Sprite("a", Len(2, Repeat(Len(5, ""), SvgaLimits::MaxShapesPerFrame)) + EmptyFrames(SvgaLimits::MaxFrames - 1));
    bound += Audios(SvgaLimits::MaxAudios);
    std::string bigImages = header;
    // One of these headers already claims 16777216 pixels, so together with the 1 by 1 image in
    // the header the first of the 48 crosses the bound.
    for (int i = 0; i < 48; ++i) bigImages += Image("big" + std::to_string(i), SvgaFixture::PngHeader(4096, 4096));

    struct Seed {
        const char* name;
        std::string bytes;
        const char* outcome;
    };
    // Each outcome is a fragment of the refusal, or "loaded". The bare message has 1500 frames in
    // its sprite while its params declare 10, and it loads: the two numbers need not agree.
    const Seed seeds[] = {
        {"repeated_sprite_frames.svga", SvgaFixture::Deflate(header + Repeat(Sprite("a", EmptyFrames(10000)), 21), 9),
         "more than 200000 sprite frames in all"},
        {"repeated_audios.svga", SvgaFixture::Deflate(header + Audios(100000), 9), "more than 1000 audio entries"},
        {"repeated_shapes.svga", SvgaFixture::Deflate(header + Sprite("a", Len(2, Repeat(Len(5, ""), 100000))), 9),
         "more than 256 shapes in a frame"},
        {"repeated_unknown_fields.svga", SvgaFixture::Deflate(header + Repeat(VarintField(15, 0), 2'100'000), 9), "bytes once parsed"},
        {"repeated_big_images.svga", SvgaFixture::Deflate(bigImages, 9), "image pixels in all"},
        {"every_bound.svga", SvgaFixture::Deflate(bound, 9), "loaded"},
        {"repeated_frames.message", "\x01" + header + Sprite("a", EmptyFrames(1500)), "loaded"},
    };
    const std::filesystem::path folder = std::filesystem::path(QUEN_FUZZ_CORPUS_DIR) / "Svga";
    // Only the presence of the variable counts, so any value, even 0, turns writing on.
    const bool write = std::getenv("QUEN_WRITE_FUZZ_SEEDS") != nullptr;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        // The seeds stay under 8 KiB although some unfold to megabytes: 2100000 unknown fields of
        // two bytes each are about 4.2 MB.
        EXPECT_LT(seed.bytes.size(), 8192u);
        EXPECT_NE(Outcome(seed.bytes).find(seed.outcome), std::string::npos) << Outcome(seed.bytes);
        // The temporary stream is closed at the end of this statement, so the read below sees the
        // complete file. The folder has to exist already, since opening a stream creates no
        // directories.
        if (write) std::ofstream(folder / seed.name, std::ios::binary) << seed.bytes;
        // The comparison is byte for byte, so it pins the compressor's output as well as the
        // message inside.
        EXPECT_EQ(ReadFile(folder / seed.name), seed.bytes) << "the seed differs from its writer; QUEN_WRITE_FUZZ_SEEDS=1 writes it";
    }
}
