// The image fuzz target's seeds for files read in several scans, written by libjpeg itself: each
// reaches one path of the JPEG decoder, and the committed file is what the writer writes
// (QUEN_WRITE_FUZZ_SEEDS=1 writes them anew into fuzz/corpus/Image).
#include "engine/Assets/ImageConversion.h"

#include "tests/engine/support/JpegWriter.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace TesselEngine;

// Builds three JPEG files in memory, decodes each and looks for the expected outcome in the result
// or the error text. It then compares the same bytes with the file in the corpus folder, after
// rewriting that file if asked to.
TEST(ImageFuzzSeeds, ReachTheJpegDecodersPathsAndMatchTheirWriter) {
    // Plain arithmetic on position and channel gives the writer the same pixels on every run,
    // which the byte comparison relies on.
    const auto pattern = [](int x, int y, int c) { return (x * 9 + y * 4 + c * 80) % 256; };
    const auto progressive = JpegWriter::Write({16, 16, 3, true, 2, 80}, pattern);
    auto cut = progressive;
    cut.resize(cut.size() * 2 / 3);
    struct Seed { const char* name; std::vector<uint8_t> bytes; const char* outcome; };
    // The third seed holds 16 x 16 pixels but declares 4096 x 4096 at 4:4:4. At 6 bytes a pixel
    // that is 100663296 bytes of coefficients, so it is refused for its declared size.
    const Seed seeds[] = {
        {"progressive_16x16.jpg", progressive, "decoded"},
        {"progressive_cut.jpg", cut, "Premature end of JPEG file"},
        {"progressive_444_declaring_4096.jpg", JpegWriter::WithDeclaredSize(JpegWriter::Write({16, 16, 3, true, 1, 80}, pattern), 4096, 4096),
         "bytes of coefficients"},
    };
    const std::filesystem::path folder = std::filesystem::path(QUEN_FUZZ_CORPUS_DIR) / "Image";
    // Only the variable's presence counts; setting it to 0 also writes.
    const bool write = std::getenv("QUEN_WRITE_FUZZ_SEEDS") != nullptr;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        std::string error;
        const bool decoded = ImageConversion::Decode(seed.bytes, error) != nullptr;
        EXPECT_NE((decoded ? std::string("decoded") : error).find(seed.outcome), std::string::npos) << error;
        // The temporary stream closes at the end of this statement, so the read below sees the
        // whole file.
        if (write) std::ofstream(folder / seed.name, std::ios::binary).write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
        std::ifstream in(folder / seed.name, std::ios::binary);
        // A file that cannot be opened reads as empty and fails the comparison.
        const std::vector<uint8_t> committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(committed, seed.bytes) << "the seed differs from its writer; QUEN_WRITE_FUZZ_SEEDS=1 writes it";
    }
}
