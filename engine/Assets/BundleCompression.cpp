/*
 * Converts bundles between the runtime form and the compressed form, which is a header followed by
 * one xz stream holding the entire runtime form. Compress accepts only a bundle that parses and
 * throws on failure. Decompress returns false with an error text instead, and treats the size in
 * the header as a claim that the stream has to prove. It decodes in chunks, so progress and
 * cancellation are handled between them.
 */
#include "engine/Assets/BundleCompression.h"

#include "engine/Assets/BundleFormat.h"

#include <lzma.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace TesselEngine {

namespace {

constexpr size_t ChunkBytes = 64 * 1024;

struct StreamEnd {
    void operator()(lzma_stream* stream) const { lzma_end(stream); }
};

std::string LzmaText(lzma_ret ret) {
    switch (ret) {
    case LZMA_MEM_ERROR: return "out of memory";
    case LZMA_MEMLIMIT_ERROR: return "the stream needs more memory than allowed";
    case LZMA_FORMAT_ERROR: return "not an xz stream";
    case LZMA_OPTIONS_ERROR: return "unsupported stream options";
    case LZMA_DATA_ERROR: return "the compressed data is corrupt";
    // Decompress hands over all input at once and offers output room on each call, so a decoder
    // that cannot go on has run out of input.
    case LZMA_BUF_ERROR: return "the compressed data is truncated";
    default: return "decoder error " + std::to_string(static_cast<int>(ret));
    }
}

} // namespace

std::vector<uint8_t> BundleCompression::Compress(std::span<const uint8_t> runtime) {
    std::vector<BundleTableEntry> table;
    std::string error;
    if (!BundleFormat::ParseRuntime(runtime, table, error)) throw std::invalid_argument("not a runtime-form bundle: " + error);

    std::vector<uint8_t> out(BundleFormat::HeaderBytes);
    std::copy(std::begin(BundleFormat::Magic), std::end(BundleFormat::Magic), out.begin());
    out[4] = static_cast<uint8_t>(BundleFormat::Version);
    out[5] = static_cast<uint8_t>(BundleFormat::Version >> 8);
    out[6] = static_cast<uint8_t>(BundleFormat::FlagCompressed);
    out[7] = 0;
    // The size is stored lowest byte first: 70000 becomes 0x70, 0x11, 0x01 and five zeros.
    // Decompress reads it back the same way.
    for (size_t i = 0; i < 8; ++i) out[8 + i] = static_cast<uint8_t>(static_cast<uint64_t>(runtime.size()) >> (8 * i));

    // The encoder cannot grow the vector, so it gets room for the worst case. It writes from
    // offset written, just past the header, and advances it; the final resize trims the rest.
    const size_t bound = lzma_stream_buffer_bound(runtime.size());
    out.resize(BundleFormat::HeaderBytes + bound);
    size_t written = BundleFormat::HeaderBytes;
    const lzma_ret ret = lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr, runtime.data(), runtime.size(), out.data(),
                                                 &written, out.size());
    if (ret != LZMA_OK) throw std::runtime_error("LZMA compression failed: " + LzmaText(ret));
    out.resize(written);
    return out;
}

bool BundleCompression::Decompress(std::span<const uint8_t> compressed, std::vector<uint8_t>& runtime, std::string& error,
                                   const std::function<void(float)>& progress, const std::atomic<bool>* cancel) {
    // Cleared here and filled only at the very end, so a failed call leaves runtime empty.
    runtime.clear();
    bool isCompressed = false;
    if (!BundleFormat::ReadForm(compressed, isCompressed, error)) return false;
    if (!isCompressed) {
        error = "the bundle is not in the compressed form";
        return false;
    }
    uint64_t declared = 0;
    for (size_t i = 0; i < 8; ++i) declared |= static_cast<uint64_t>(compressed[8 + i]) << (8 * i);
    if (declared < BundleFormat::HeaderBytes || declared > BundleFormat::MaxBundleBytes) {
        error = "bad declared bundle size " + std::to_string(declared);
        return false;
    }

    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_ret ret = lzma_stream_decoder(&stream, DecoderMemoryLimit, 0);
    if (ret != LZMA_OK) {
        error = "LZMA decoder: " + LzmaText(ret);
        return false;
    }
    // Created once the decoder is set up, so each later return frees the decoder's memory.
    std::unique_ptr<lzma_stream, StreamEnd> guard(&stream);
    const std::span<const uint8_t> input = compressed.subspan(BundleFormat::HeaderBytes);
    stream.next_in = input.data();
    stream.avail_in = input.size();

    // Grows by chunks as output really arrives, so a lying header cannot make us allocate.
    std::vector<uint8_t> out;
    while (true) {
        if (cancel != nullptr && cancel->load()) {
            error = "cancelled";
            return false;
        }
        // When the last chunk fills up before the decoder reports the end, this pass also lets it
        // read the remaining stream trailer.
        if (out.size() == declared) {
            // Room for one more byte tells a longer stream from one that ends right here.
            uint8_t extra = 0;
            stream.next_out = &extra;
            stream.avail_out = 1;
            ret = lzma_code(&stream, LZMA_FINISH);
            if (stream.avail_out == 0) {
                error = "the compressed data holds more than the declared " + std::to_string(declared) + " bytes";
                return false;
            }
        } else {
            const size_t before = out.size();
            // A declared 150000 bytes is asked for as 65536, 65536 and 18928. The resize after the
            // call drops whatever part of the room was not filled.
            const size_t room = static_cast<size_t>(std::min<uint64_t>(ChunkBytes, declared - before));
            out.resize(before + room);
            stream.next_out = out.data() + before;
            stream.avail_out = room;
            ret = lzma_code(&stream, LZMA_FINISH);
            out.resize(before + room - stream.avail_out);
        }
        // Measured by input consumed, not by output produced.
        if (progress && !input.empty()) progress(static_cast<float>(input.size() - stream.avail_in) / static_cast<float>(input.size()));
        if (ret == LZMA_STREAM_END) break;
        if (ret != LZMA_OK) {
            error = "LZMA: " + LzmaText(ret);
            return false;
        }
    }
    // The decoder stops after one xz stream, so anything appended to it is left in avail_in.
    if (stream.avail_in != 0) {
        error = "unexpected bytes after the compressed data";
        return false;
    }
    // Only a stream that ended early gets here with a different size; a longer one was caught by
    // the extra byte.
    if (out.size() != declared) {
        error = "the compressed data holds " + std::to_string(out.size()) + " bytes, not the declared " + std::to_string(declared);
        return false;
    }
    runtime = std::move(out);
    return true;
}

} // namespace TesselEngine
