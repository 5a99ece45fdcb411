// The compressed bundle form (see BundleFormat.h): the runtime form inside one xz stream.
// Decompression never writes more than the size the header declares, and that size is bounded.
//
//   auto shipped = BundleCompression::Compress(BundleFormat::WriteRuntime(entries));
//   std::vector<uint8_t> runtime; std::string error;
//   if (!BundleCompression::Decompress(shipped, runtime, error)) ...   // error says why
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace TesselEngine {

class BundleCompression final {
public:
    // The decoder's memory bound (its dictionary); our own encoder needs far less.
    static constexpr uint64_t DecoderMemoryLimit = 256ull << 20;

    // The compressed form of a runtime-form file. Throws std::invalid_argument when runtime is
    // not a valid runtime-form file.
    [[nodiscard]] static std::vector<uint8_t> Compress(std::span<const uint8_t> runtime);

    // The runtime-form bytes held by a compressed-form file. progress (may be empty) is called
    // with the fraction of the input consumed; cancel (may be null) stops the work when set.
    // False with a readable error on any fault: header, stream, sizes, cancellation.
    [[nodiscard]] static bool Decompress(std::span<const uint8_t> compressed, std::vector<uint8_t>& runtime,
                                         std::string& error, const std::function<void(float)>& progress = {},
                                         const std::atomic<bool>* cancel = nullptr);
};

} // namespace TesselEngine
