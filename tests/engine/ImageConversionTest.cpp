// Image decoding: PNG bytes become exact RGBA pixels; damaged and oversize images are refused.
#include "engine/Assets/ImageConversion.h"
#include "engine/Assets/Sprite.h"

#include "AssetTestSupport.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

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

TEST(ImageConversion, RefusesDamagedAndOversizeImages) {
    const auto good = AssetTest::Png(2, 2, std::vector<uint8_t>(16, 9));
    auto badCrcFree = good;
    badCrcFree.resize(good.size() - 20);   // IDAT cut short, IEND gone
    auto lyingLength = good;   // the IDAT claims a gigabyte; the decoder must not reserve it
    const size_t idat = 8 + 25;
    lyingLength[idat] = 0x3f;
    struct Case { const char* name; std::vector<uint8_t> bytes; const char* reason; };
    const Case cases[] = {
        {"chunk longer than the data", lyingLength, "runs past the end"},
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
