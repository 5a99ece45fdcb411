// gzip decompression of arbitrary bytes, under a small output cap: it must either return at
// most the cap or raise InvalidDataException. Inputs that decompress are packed again and
// must read back the same.
#include "framework/Core/Exceptions.h"
#include "framework/Utils/GZipUtils.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using QuenFramework::Utils::Encoding;
    using QuenFramework::Utils::GZipUtils;
    constexpr size_t cap = 1 << 20;
    const std::span<const uint8_t> input(data, size);
    try {
        const auto bytes = GZipUtils::Decompress(input, cap);
        if (bytes.size() > cap) std::abort();
        if (GZipUtils::Decompress(GZipUtils::Compress(bytes), cap) != bytes) std::abort();
        (void)GZipUtils::Decompress(input, Encoding::UTF8, cap);
    } catch (const QuenFramework::InvalidDataException&) {
    }
    return 0;
}
