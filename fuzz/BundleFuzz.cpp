// Arbitrary bytes as a bundle file, in either form: the compressed form is decompressed (within
// its bounds) and read as the runtime form, whose image entries are decoded too.
#include "engine/Assets/BundleCompression.h"
#include "engine/Assets/BundleFormat.h"
#include "engine/Assets/ImageConversion.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TesselEngine;
    std::span<const uint8_t> bytes(data, size);
    bool compressed = false;
    std::string error;
    if (!BundleFormat::ReadForm(bytes, compressed, error)) return 0;
    std::vector<uint8_t> runtime;
    if (compressed) {
        if (!BundleCompression::Decompress(bytes, runtime, error)) return 0;
        bytes = runtime;
    }
    std::vector<BundleTableEntry> table;
    if (!BundleFormat::ParseRuntime(bytes, table, error)) return 0;
    for (const auto& entry : table) {
        if (entry.type != BundleEntryType::Image) continue;
        (void)ImageConversion::Decode(bytes.subspan(entry.offset, entry.size), error);
    }
    return 0;
}
