// JPEG files written by libjpeg itself, as a camera or an image server would: baseline or
// progressive, grey or colour, with the chroma subsampling chosen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <jpeglib.h>

#include <vector>

namespace JpegWriter {

struct Options {
    int width = 8;
    int height = 8;
    int components = 3;     // 1 grey, 3 colour
    bool progressive = false;
    int lumaSampling = 1;   // 1: 4:4:4, 2: 4:2:0
    int quality = 90;
};

// pixel(x, y, channel) gives each sample.
template <typename Pixel>
std::vector<uint8_t> Write(const Options& o, Pixel pixel) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(o.width);
    info.image_height = static_cast<JDIMENSION>(o.height);
    info.input_components = o.components;
    info.in_color_space = o.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, o.quality, TRUE);
    if (o.components == 3) {
        info.comp_info[0].h_samp_factor = o.lumaSampling;
        info.comp_info[0].v_samp_factor = o.lumaSampling;
        for (int c = 1; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    }
    if (o.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(o.width) * static_cast<size_t>(o.components));
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < o.width; ++x) {
            for (int c = 0; c < o.components; ++c) row[static_cast<size_t>(x * o.components + c)] = static_cast<JSAMPLE>(pixel(x, y, c));
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// One colour all over.
inline std::vector<uint8_t> Solid(Options o, uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t rgb[3] = {r, g, b};
    return Write(o, [&](int, int, int c) { return rgb[c]; });
}

// The same file declaring another size in its frame header (baseline or progressive); its
// scans stay as they were.
inline std::vector<uint8_t> WithDeclaredSize(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] != 0xFF || (jpeg[i + 1] != 0xC0 && jpeg[i + 1] != 0xC2)) continue;  // length, precision, height, width
        jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
        jpeg[i + 6] = static_cast<uint8_t>(height);
        jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
        jpeg[i + 8] = static_cast<uint8_t>(width);
        return jpeg;
    }
    return {};
}

} // namespace JpegWriter
