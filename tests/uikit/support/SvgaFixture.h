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

// A PNG that declares its size and holds no pixel data: it passes a header read and fails to
// decode.
inline std::string PngHeader(int width, int height) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", Deflate(""));
    Chunk(out, "IEND", "");
    return out;
}

// Message bytes written from the format's field numbers alone, as an independent writer would,
// so that a test can repeat a field as often as it likes for a few bytes each.
namespace Wire {

inline std::string Varint(uint64_t v) {
    std::string out;
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
    return out;
}

// A length-delimited field: a string, bytes or a message.
inline std::string Len(uint32_t field, const std::string& bytes) { return Varint(field << 3 | 2) + Varint(bytes.size()) + bytes; }

inline std::string VarintField(uint32_t field, uint64_t value) { return Varint(field << 3) + Varint(value); }

inline std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// MovieEntity fields: 2 params, 3 images, 4 sprites, 5 audios.
inline std::string Params(int frames) {
    return Len(2, std::string("\x0d\x00\x00\x96\x43", 5) + VarintField(4, static_cast<uint64_t>(frames)));  // viewBoxWidth 300
}
inline std::string Image(const std::string& key, const std::string& bytes) { return Len(3, Len(1, key) + Len(2, bytes)); }
inline std::string Sprite(const std::string& key, const std::string& frames) { return Len(4, Len(1, key) + frames); }
inline std::string EmptyFrames(size_t n) { return Repeat(Len(2, ""), n); }  // SpriteEntity field 2
inline std::string Audios(size_t n) { return Repeat(Len(5, ""), n); }

} // namespace Wire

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
