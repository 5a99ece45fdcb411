#include "engine/Assets/ImageDecoders.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <new>
#include <string>

namespace TesselEngine::ImageDecoders {

namespace {

// libjpeg reports errors by a callback that must not return: it jumps back to the decode. The
// jump crosses only plain C data; pixels go into a texture owned by the caller's frame.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Progressive files can hold any number of scans, each a pass over the whole image.
constexpr int MaxScans = 256;

extern "C" void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings are not ours to print, but one of them means the file ends before its image does:
// libjpeg would fill the rest with grey and call it done, so it is refused as damaged.
extern "C" void OnJpegMessage(j_common_ptr info, int level) {
    if (level >= 0 || info->err->msg_code != JWRN_JPEG_EOF) return;
    OnJpegError(info);
}

extern "C" void OnJpegProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > MaxScans) {
        std::snprintf(reinterpret_cast<JpegErrors*>(info->err)->message, JMSG_LENGTH_MAX, "more than %d scans", MaxScans);
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
    }
}

// What libjpeg may take on top of the texture: files read in several scans (progressive ones)
// keep every coefficient of the image until the last scan, 128 bytes per 8 x 8 block of each
// component, which for a 4:4:4 colour image is one and a half times the texture. They may take
// as much as the texture itself (small images a few megabytes), so that the peak of an image
// stays within twice its texture; the row buffers and tables of any file get the slack.
constexpr size_t SmallImageCoefficientBytes = size_t{4} << 20;
constexpr size_t WorkingSlackBytes = size_t{4} << 20;

size_t CoefficientBudget(size_t textureBytes) { return std::max(textureBytes, SmallImageCoefficientBytes); }

// The whole-image coefficient buffers libjpeg makes for this file, read from its header: none
// for a single-scan file, which decodes a few rows at a time.
size_t CoefficientBytes(j_decompress_ptr info) {
    if (!jpeg_has_multiple_scans(info)) return 0;
    size_t bytes = 0;
    for (int ci = 0; ci < info->num_components; ++ci) {
        const jpeg_component_info& c = info->comp_info[ci];
        const size_t columns = (size_t{c.width_in_blocks} + c.h_samp_factor - 1) / c.h_samp_factor * c.h_samp_factor;
        const size_t rows = (size_t{c.height_in_blocks} + c.v_samp_factor - 1) / c.v_samp_factor * c.v_samp_factor;
        bytes += columns * rows * sizeof(JBLOCK);
    }
    return bytes;
}

// Where the pixels go: asked for once the size is known, so that no C++ object is made inside
// the region the error jump can leave.
struct JpegTarget {
    SizeLimit limit;
    std::shared_ptr<Texture2D> texture;
    std::string refusal;

    uint8_t* Allocate(JDIMENSION width, JDIMENSION height, size_t coefficientBytes) noexcept {
        try {
            refusal = SizeRefusal(width, height, limit);
            if (!refusal.empty()) return nullptr;
            const size_t textureBytes = size_t{width} * height * 4;
            if (coefficientBytes > CoefficientBudget(textureBytes)) {
                refusal = "image size " + std::to_string(width) + "x" + std::to_string(height) + " read in several scans needs " +
                          std::to_string(coefficientBytes) + " bytes of coefficients, more than " +
                          std::to_string(CoefficientBudget(textureBytes));
                return nullptr;
            }
            texture = std::make_shared<Texture2D>(static_cast<int>(width), static_cast<int>(height));
            return texture->GetRawTextureData().data();
        } catch (const std::bad_alloc&) {
            refusal = "no memory for the image";
            return nullptr;
        }
    }
};

enum class JpegOutcome { Decoded, Unreadable, Damaged, Refused };

// Plain C data only between the setjmp and any jump back to it.
JpegOutcome ReadJpeg(const uint8_t* data, size_t size, JpegTarget& target, char (&message)[JMSG_LENGTH_MAX]) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    jpeg_progress_mgr progress{};
    volatile bool headerRead = false;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        return headerRead ? JpegOutcome::Damaged : JpegOutcome::Unreadable;
    }
    jpeg_create_decompress(&info);
    progress.progress_monitor = OnJpegProgress;
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    headerRead = true;
    info.out_color_space = JCS_EXT_RGBA;
    const size_t coefficients = CoefficientBytes(&info);
    uint8_t* pixels = target.Allocate(info.image_width, info.image_height, coefficients);
    if (pixels == nullptr) {
        jpeg_destroy_decompress(&info);
        return JpegOutcome::Refused;
    }
    // A bound on libjpeg's own memory besides the check above: what would not fit is an error
    // (it has no backing store), never a larger allocation.
    info.mem->max_memory_to_use = static_cast<long>(coefficients + WorkingSlackBytes);
    jpeg_start_decompress(&info);
    const size_t stride = size_t{info.output_width} * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return JpegOutcome::Decoded;
}

// The header alone: the same error jump as a decode, and nothing allocated but libjpeg's own.
bool ReadJpegHeader(const uint8_t* data, size_t size, JDIMENSION& width, JDIMENSION& height) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    width = info.image_width;
    height = info.image_height;
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::optional<ImageSize> ReadJpegSize(std::span<const uint8_t> bytes) {
    JDIMENSION width = 0;
    JDIMENSION height = 0;
    if (!ReadJpegHeader(bytes.data(), bytes.size(), width, height)) return std::nullopt;
    return ImageSize{width, height};
}

bool LooksLikeJpeg(std::span<const uint8_t> bytes) { return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF; }

std::shared_ptr<Texture2D> DecodeJpeg(std::span<const uint8_t> bytes, SizeLimit limit, std::string& error) {
    JpegTarget target{limit, nullptr, {}};
    char message[JMSG_LENGTH_MAX] = {};
    switch (ReadJpeg(bytes.data(), bytes.size(), target, message)) {
    case JpegOutcome::Decoded:
        return std::move(target.texture);
    case JpegOutcome::Refused:
        error = target.refusal;
        return nullptr;
    case JpegOutcome::Unreadable:
        error = std::string(Unreadable) + " (" + message + ")";
        return nullptr;
    case JpegOutcome::Damaged:
        error = std::string(Damaged) + " (" + message + ")";
        return nullptr;
    }
    return nullptr;
}

} // namespace TesselEngine::ImageDecoders
