// Fuzzes the MP3 length reader (audio clips come in downloaded bundles): any input is either a
// length of at least 0 seconds or refused with a reason.
#include "engine/Audio/Mp3Duration.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double seconds = -1;
    std::string error;
    const bool read = TesselEngine::Mp3Duration::Read({data, size}, seconds, error);
    if (read && !(seconds >= 0)) __builtin_trap();
    if (!read && error.empty()) __builtin_trap();
    return 0;
}
