// PNG encoding: a texture's pixels come back exactly from the PNG, alpha included, and what a
// camera drew (rows stored from the bottom up) is written the way up it is seen.
#include "engine/Assets/ImageConversion.h"

#include "engine/Engine.h"
#include "engine/Rendering/RenderTexture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

std::vector<uint8_t> Decoded(const std::vector<uint8_t>& png, int& width, int& height) {
    std::string error;
    const auto texture = ImageConversion::Decode(png, error);
    EXPECT_NE(texture, nullptr) << error;
    if (texture == nullptr) return {};
    width = texture->width();
    height = texture->height();
    const auto pixels = texture->GetRawTextureData();
    return {pixels.begin(), pixels.end()};
}

TEST(ImageEncode, ATexturesPixelsComeBackExactlyFromItsPng) {
    Texture2D texture(3, 2);
    auto pixels = texture.GetRawTextureData();
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(37 * i + 11);  // every channel its own value, alpha too
    const auto png = ImageConversion::EncodeToPNG(texture);
    ASSERT_FALSE(png.empty());
    int width = 0;
    int height = 0;
    const auto back = Decoded(png, width, height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(back, std::vector<uint8_t>(pixels.begin(), pixels.end()));
}

TEST(ImageEncode, WhatACameraDrewIsWrittenTheWayUpItIsSeen) {
    Engine engine;  // render textures count their pixel memory with the engine's render system
    RenderTexture texture(2, 2, 0);
    auto pixels = texture.Pixels();
    const uint8_t bottom[] = {255, 0, 0, 255, 255, 0, 0, 255};  // the first row in memory is the picture's bottom row
    const uint8_t top[] = {0, 0, 255, 128, 0, 255, 0, 255};
    std::copy(std::begin(bottom), std::end(bottom), pixels.begin());
    std::copy(std::begin(top), std::end(top), pixels.begin() + 8);
    int width = 0;
    int height = 0;
    const auto back = Decoded(ImageConversion::EncodeToPNG(texture), width, height);
    ASSERT_EQ(back.size(), 16u);
    EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 8), std::vector<uint8_t>(std::begin(top), std::end(top))) << "the PNG's first row is the top";
    EXPECT_EQ(std::vector<uint8_t>(back.begin() + 8, back.end()), std::vector<uint8_t>(std::begin(bottom), std::end(bottom)));
}

} // namespace

// Pixels read back from a render texture (rows from the bottom up) become a PNG the right way
// up; bytes that do not hold the size, a refused size and a depth format give nothing.
TEST(ImageEncode, ReadBackPixelsAreWrittenTheWayUpTheyAreSeen) {
    // 1 x 2: the bottom row red, the top row blue.
    const std::vector<uint8_t> bottomUp{255, 0, 0, 255, 0, 0, 255, 255};
    const auto png = ImageConversion::EncodeArrayToPNG(bottomUp, RenderTextureFormat::ARGB32, 1, 2);
    int width = 0;
    int height = 0;
    EXPECT_EQ(Decoded(png, width, height), (std::vector<uint8_t>{0, 0, 255, 255, 255, 0, 0, 255})) << "top row first";
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 2);

    struct Case { const char* name; size_t bytes; RenderTextureFormat format; int width; int height; };
    const Case refused[] = {
        {"short", 7, RenderTextureFormat::ARGB32, 1, 2},
        {"long", 12, RenderTextureFormat::ARGB32, 1, 2},
        {"zero side", 0, RenderTextureFormat::ARGB32, 0, 2},
        {"too wide", 4 * 8193, RenderTextureFormat::ARGB32, 8193, 1},
        {"depth", 8, RenderTextureFormat::Depth, 1, 2},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> pixels(c.bytes, 7);
        EXPECT_TRUE(ImageConversion::EncodeArrayToPNG(pixels, c.format, c.width, c.height).empty());
    }
}
