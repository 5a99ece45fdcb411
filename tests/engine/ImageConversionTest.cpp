// Image decoding: PNG bytes become exact RGBA pixels, JPEG bytes close ones; damaged and oversize images are refused.
#include "engine/Assets/ImageConversion.h"
#include "engine/Assets/Sprite.h"

#include "tests/engine/support/AssetTestSupport.h"
#include "tests/engine/support/JpegWriter.h"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace TesselEngine;

namespace {

// A baseline JPEG, as a camera or a server would send it.
std::vector<uint8_t> EncodeJpeg(int width, int height, int channels, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func([](void* context, void* data, int size) {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
        bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    }, &out, width, height, channels, pixels.data(), 90);
    return out;
}

std::vector<uint8_t> Jpeg(int width, int height, std::array<uint8_t, 3> rgb) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), rgb.begin(), rgb.end());
    return EncodeJpeg(width, height, 3, pixels);
}

std::vector<uint8_t> GreyJpeg(int width, int height, uint8_t level) {
    return EncodeJpeg(width, height, 1, std::vector<uint8_t>(static_cast<size_t>(width * height), level));
}

// The offset of the first Huffman table's sixteen code counts.
size_t FirstHuffmanCounts(const std::vector<uint8_t>& jpeg) {
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC4) return i + 5;  // marker, length, table id
    ADD_FAILURE() << "no Huffman table";
    return 0;
}

// The same JPEG declaring another size in its frame header; its scans stay as they were.
std::vector<uint8_t> WithDeclaredSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;  // baseline frame: length, precision, height, width
        jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
        jpeg[i + 6] = static_cast<uint8_t>(height);
        jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
        jpeg[i + 8] = static_cast<uint8_t>(width);
        return jpeg;
    }
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

} // namespace

TEST(ImageConversion, DecodesPngPixelsExactly) {
    struct Case { const char* name; uint32_t width; uint32_t height; std::vector<uint8_t> rgba; };
    std::vector<uint8_t> gradient;
    for (uint32_t i = 0; i < 300 * 3; ++i) {
        gradient.insert(gradient.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(255 - i % 256),
                                         static_cast<uint8_t>(i * 7)});
    }
    const Case cases[] = {
        {"one pixel", 1, 1, {10, 20, 30, 40}},
        {"2x2 with alpha", 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}},
        {"300x3 rows keep their order", 300, 3, gradient},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto texture = ImageConversion::Decode(AssetTest::Png(c.width, c.height, c.rgba), error);
        ASSERT_NE(texture, nullptr) << error;
        EXPECT_EQ(texture->width(), static_cast<int>(c.width));
        EXPECT_EQ(texture->height(), static_cast<int>(c.height));
        const auto pixels = texture->GetRawTextureData();
        EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.end()), c.rgba);
    }
}

TEST(ImageConversion, DecodesJpegPixelsClosely) {
    struct Case { const char* name; std::vector<uint8_t> bytes; std::array<int, 3> rgb; };
    const Case cases[] = {
        {"colour", Jpeg(16, 8, {200, 40, 90}), {200, 40, 90}},
        {"grey", GreyJpeg(16, 8, 77), {77, 77, 77}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto texture = ImageConversion::Decode(c.bytes, error);
        ASSERT_NE(texture, nullptr) << error;
        EXPECT_EQ(texture->width(), 16);
        EXPECT_EQ(texture->height(), 8);
        const auto pixels = texture->GetRawTextureData();
        for (size_t i = 0; i < pixels.size(); i += 4) {
            for (size_t k = 0; k < 3; ++k) ASSERT_LE(std::abs(pixels[i + k] - c.rgb[k]), 4) << "pixel " << i / 4;
            ASSERT_EQ(pixels[i + 3], 255);
        }
    }
}

TEST(ImageConversion, RefusesDamagedAndOversizeImages) {
    const auto good = AssetTest::Png(2, 2, std::vector<uint8_t>(16, 9));
    auto badCrcFree = good;
    badCrcFree.resize(good.size() - 20);   // IDAT cut short, IEND gone
    auto lyingLength = good;   // the IDAT claims a gigabyte; the decoder must not reserve it
    const size_t idat = 8 + 25;
    lyingLength[idat] = 0x3f;
    auto crowdedHuffman = Jpeg(8, 8, {1, 2, 3});   // 16 x 255 codes cannot fit a table of 256
    const size_t counts = FirstHuffmanCounts(crowdedHuffman);
    std::fill_n(crowdedHuffman.begin() + static_cast<std::ptrdiff_t>(counts), 16, uint8_t{255});
    struct Case { const char* name; std::vector<uint8_t> bytes; const char* reason; };
    const Case cases[] = {
        {"Huffman table with too many codes", crowdedHuffman, "Bogus Huffman table"},
        {"chunk longer than the data", lyingLength, "damaged"},
        {"empty", {}, "no image data"},
        {"not an image", AssetTest::Bytes("GIF89a not supported"), "not a readable PNG or JPEG"},
        {"truncated", badCrcFree, "damaged"},
        {"too wide", AssetTest::Png(ImageConversion::MaxDimension + 1, 1, {}), "exceeds 8192x8192"},
        {"too tall", AssetTest::Png(1, ImageConversion::MaxDimension + 1, {}), "exceeds 8192x8192"},
        {"huge both ways", AssetTest::Png(0x7fffffff, 0x7fffffff, {}), "not a readable"},
        {"zero width", AssetTest::Png(0, 4, {}), "not a readable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(ImageConversion::Decode(c.bytes, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A file of a few hundred bytes may declare any size: past 4096 x 4096 pixels in all it is
// refused from its header, even with both sides inside the side limit.
TEST(ImageConversion, RefusesSmallFilesThatDeclareTooManyPixels) {
    const auto smallJpeg = Jpeg(8, 8, {1, 2, 3});
    struct Case { const char* name; std::vector<uint8_t> bytes; const char* reason; };
    const Case cases[] = {
        {"PNG of 8192 x 8192", AssetTest::Png(8192, 8192, {}), "image size 8192x8192 exceeds 16777216 pixels"},
        {"JPEG of 8192 x 8192", WithDeclaredSize(smallJpeg, 8192, 8192), "image size 8192x8192 exceeds 16777216 pixels"},
        {"PNG one row past 4096 x 4096", AssetTest::Png(4096, 4097, {}), "exceeds 16777216 pixels"},
        {"JPEG one column past", WithDeclaredSize(smallJpeg, 4097, 4096), "exceeds 16777216 pixels"},
        // At the bound the size is taken, and the missing pixel data is what fails.
        {"PNG of 8192 x 2048", AssetTest::Png(8192, 2048, {}), "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.bytes.size(), 1024u);
        std::string error;
        EXPECT_EQ(ImageConversion::Decode(c.bytes, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A file cut short decodes with libjpeg's warning only, the missing rows grey: it is refused as
// a damaged image, as a PNG cut short is.
TEST(ImageConversion, RefusesJpegFilesCutShort) {
    const auto pattern = [](int x, int y, int c) { return (x * 7 + y * 13 + c * 50) % 256; };
    struct Case { const char* name; JpegWriter::Options options; };
    const Case cases[] = {
        {"baseline", {64, 64, 3, false, 2, 90}},
        {"progressive", {64, 64, 3, true, 2, 90}},
        {"grey", {64, 64, 1, false, 1, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = JpegWriter::Write(c.options, pattern);
        std::string error;
        ASSERT_NE(ImageConversion::Decode(bytes, error), nullptr) << error;
        bytes.resize(bytes.size() * 2 / 3);
        EXPECT_EQ(ImageConversion::Decode(bytes, error), nullptr);
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
        EXPECT_NE(error.find("Premature end of JPEG file"), std::string::npos) << error;
    }
}

// A file read in several scans (progressive) keeps the coefficients of the whole image until
// its last scan: 6 bytes a pixel for 4:4:4 colour on top of the texture's 4. Such a file is
// taken while they fit in the texture's own size (or a few megabytes for small images), so no
// image peaks beyond twice its texture; a single-scan file of any subsampling is taken.
TEST(ImageConversion, TakesMultiScanJpegsWhileTheirCoefficientsFitTheTexture) {
    const auto grey = [](int x, int y, int) { return (x + y) % 256; };
    struct Case { const char* name; JpegWriter::Options options; bool taken; };
    const Case cases[] = {
        {"progressive 4:2:0, 1.5 bytes of coefficients a pixel", {1024, 1024, 3, true, 2, 75}, true},
        {"progressive grey, 2 bytes a pixel", {1024, 1024, 1, true, 1, 75}, true},
        {"progressive 4:4:4, small", {256, 256, 3, true, 1, 75}, true},
        {"progressive 4:4:4, 6 bytes a pixel", {1024, 1024, 3, true, 1, 75}, false},
        {"baseline 4:4:4", {1024, 1024, 3, false, 1, 75}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = JpegWriter::Write(c.options, grey);
        std::string error;
        const auto texture = ImageConversion::Decode(bytes, error);
        if (!c.taken) {
            EXPECT_EQ(texture, nullptr);
            EXPECT_NE(error.find("image size 1024x1024 read in several scans needs"), std::string::npos) << error;
            continue;
        }
        ASSERT_NE(texture, nullptr) << error;
        EXPECT_EQ(texture->width(), c.options.width);
        const auto pixels = texture->GetRawTextureData();
        const size_t at = (static_cast<size_t>(c.options.width) * 50 + 100) * 4;   // pixel (100, 50)
        EXPECT_LE(std::abs(pixels[at] - 150), 8);
    }

    // At the size limit the refusal comes from the header, before any pixel memory.
    const auto small = JpegWriter::Solid({16, 16, 3, true, 1, 75}, 10, 20, 30);
    std::string error;
    EXPECT_EQ(ImageConversion::Decode(JpegWriter::WithDeclaredSize(small, 4096, 4096), error), nullptr);
    EXPECT_NE(error.find("image size 4096x4096 read in several scans needs 100663296 bytes of coefficients, more than 67108864"),
              std::string::npos) << error;
}

// What a decode would take, read from the header alone: a caller budgets many images with it.
TEST(ImageConversion, DeclaredPixelsComeFromTheHeaderAlone) {
    const auto jpeg = JpegWriter::Solid({24, 10, 3, true, 2, 75}, 1, 2, 3);
    auto cut = jpeg;
    cut.resize(40);  // inside the header
    struct Case { const char* name; std::vector<uint8_t> bytes; int64_t pixels; };
    const Case cases[] = {
        {"PNG", AssetTest::Png(30, 7, std::vector<uint8_t>(30 * 7 * 4, 1)), 210},
        {"PNG without its pixel data", AssetTest::Png(4096, 4096, {}), 4096 * 4096},
        {"progressive JPEG", jpeg, 240},
        {"JPEG declaring another size", JpegWriter::WithDeclaredSize(jpeg, 4000, 3000), 12'000'000},
        {"JPEG cut inside its header", cut, 0},
        {"beyond the pixel limit", AssetTest::Png(8192, 4097, {}), 0},
        {"not an image", AssetTest::Bytes("GIF89a"), 0},
        {"empty", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageConversion::DeclaredPixels(c.bytes), c.pixels);
    }
}

TEST(Sprite, CreateKeepsItsRegionInsideTheTexture) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->SetName("atlas");
    const auto sprite = Sprite::Create(texture, {8, 0, 56, 32}, {0, 1}, 50, {1, 2, 3, 4});
    EXPECT_EQ(sprite->name, "atlas");
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, (Sprite::Area{8, 0, 56, 32}));
    EXPECT_EQ(sprite->pivot, (Sprite::Point{0, 1}));
    EXPECT_EQ(sprite->pixelsPerUnit, 50);
    EXPECT_EQ(sprite->border, (Sprite::Border{1, 2, 3, 4}));
    EXPECT_THROW((void)Sprite::Create(texture, {8, 0, 57, 32}, {0.5f, 0.5f}), std::invalid_argument);
    EXPECT_THROW((void)Sprite::Create(texture, {-1, 0, 2, 2}, {0.5f, 0.5f}), std::invalid_argument);
    EXPECT_THROW((void)Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}), std::invalid_argument);
}
