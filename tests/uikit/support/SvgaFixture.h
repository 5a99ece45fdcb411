// SVGA files made inside the tests: movie messages with solid-colour PNG images, serialised
// and zlib-compressed as the format stores them.
#pragma once

#include "uikit/Svga/svga.pb.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SvgaFixture {

inline void Put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

inline void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    Put32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

inline std::string Deflate(const std::string& raw, int level = 6) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), level);
    out.resize(size);
    return out;
}

// An RGBA PNG whose pixels come from pixel(x, y, channel).
template <typename Pixel>
inline std::string PngOf(int width, int height, Pixel pixel) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);
    Chunk(out, "IHDR", header);
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back('\0');
        for (int x = 0; x < width; ++x) {
            for (int ch = 0; ch < 4; ++ch) rows.push_back(static_cast<char>(pixel(x, y, ch)));
        }
    }
    Chunk(out, "IDAT", Deflate(rows));
    Chunk(out, "IEND", "");
    return out;
}

// An RGBA PNG of one colour.
inline std::string Png(int width, int height, uint8_t r = 255, uint8_t g = 0, uint8_t b = 0, uint8_t a = 255) {
    const uint8_t rgba[4] = {r, g, b, a};
    return PngOf(width, height, [&](int, int, int ch) { return rgba[ch]; });
}

struct Frame {
    float alpha = 1;
    std::optional<std::array<float, 6>> transform;  // a, b, c, d, tx, ty
};

// A movie of `frames` frames; each sprite gets frame entries whose alpha is frame / 100, so a
// drawn alpha names the frame drawn.
inline Svga::MovieEntity Movie(int frames, const std::vector<std::string>& spriteKeys, int fps = 25) {
    Svga::MovieEntity movie;
    movie.set_version("2.0");
    auto* params = movie.mutable_params();
    params->set_viewboxwidth(300);
    params->set_viewboxheight(200);
    params->set_fps(fps);
    params->set_frames(frames);
    for (const auto& key : spriteKeys) {
        (*movie.mutable_images())[key] = Png(4, 2);
        auto* sprite = movie.add_sprites();
        sprite->set_imagekey(key);
        for (int f = 0; f < frames; ++f) {
            auto* frame = sprite->add_frames();
            frame->set_alpha(static_cast<float>(f) / 100.0f);
            auto* t = frame->mutable_transform();
            t->set_a(1);
            t->set_d(1);
            t->set_tx(static_cast<float>(f));
        }
    }
    return movie;
}

// The file: zlib header, deflate stream, Adler-32 trailer.
inline std::string File(const Svga::MovieEntity& movie) { return Deflate(movie.SerializeAsString()); }

inline std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

} // namespace SvgaFixture
