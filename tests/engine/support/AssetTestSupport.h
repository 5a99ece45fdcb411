// Helpers of the asset tests: a temporary folder, files in and out, and PNG bytes made on the spot.
#pragma once

#include "engine/Assets/BundleCompression.h"
#include "engine/Assets/BundleFormat.h"

#include <gtest/gtest.h>
#include <lzma.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

namespace AssetTest {

struct TempFolder {
    // Process id and test name keep test processes running side by side apart. current_test_info()
    // is null outside a running test, so create this only inside one.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("tessel-assets-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempFolder() {
        // Clears what an earlier run with the same name may have left, so the folder starts empty.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    [[nodiscard]] std::string File(const std::string& name) const { return (path / name).string(); }
};

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file can be read back at once.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators skip no whitespace. A file that cannot be opened gives an empty
    // vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A PNG of RGBA8 pixels, deflate in stored blocks, so any size can be written without zlib.
inline std::vector<uint8_t> Png(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto be32 = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
    };
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        // The length counts the data alone, while the checksum covers type and data.
        be32(out, static_cast<uint32_t>(data.size()));
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        be32(out, lzma_crc32(body.data(), body.size(), 0));
    };
    std::vector<uint8_t> header;
    be32(header, width);
    be32(header, height);
    // 8 bits per channel, colour type 6 (RGBA), then default compression and filter and no
    // interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", header);

    std::vector<uint8_t> raw;
    // Empty rgba writes no rows although the header still declares the size; otherwise it must
    // hold width * height * 4 bytes.
    for (uint32_t y = 0; y < height && !rgba.empty(); ++y) {
        // Each row starts with its filter type, 0 for none.
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + y * width * 4, rgba.begin() + (y + 1) * width * 4);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    // Runs at least once, so empty data still gets a final block. A stored block's length has 16
    // bits, hence the 65535 limit.
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        // Length, then its complement, low byte first. A 2 x 1 image has 1 + 8 = 9 raw bytes,
        // giving 01 09 00 F6 FF.
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 over the uncompressed bytes, which ends the zlib stream in big-endian order.
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    be32(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", {});
    return out;
}

// Runtime and compressed forms of a small bundle with one entry of each kind we load.
inline std::vector<TesselEngine::BundleEntry> SampleEntries() {
    using TesselEngine::BundleEntryType;
    return {
        {"Assets/Bundles/Test/UI/Prefab/Panel.prefab", BundleEntryType::Template, Bytes(R"({"name":"Panel"})")},
        {"Assets/Bundles/Test/UI/Text/hello.txt", BundleEntryType::Text, Bytes("hello bundle")},
        {"Assets/Bundles/Test/UI/Texture/dot.png", BundleEntryType::Image, Png(2, 1, {255, 0, 0, 255, 0, 0, 255, 128})},
        {"Assets/Bundles/Test/Audio/beep.mp3", BundleEntryType::AudioClip, {0xff, 0xfb, 0x90, 0x00}},
    };
}

} // namespace AssetTest
