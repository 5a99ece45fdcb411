// The preference store's file, which a crash or a full disk may have left damaged: any text
// either reads as a store (damaged entries skipped) or is refused, and what reads is written
// back in a form that reads as the same store.
#include "engine/Platform/PlayerPrefsFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using TesselEngine::PlayerPrefsFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = PlayerPrefsFile::Parse(text);
    if (!file) return 0;
    const std::string written = PlayerPrefsFile::Write(file->Entries);
    const auto again = PlayerPrefsFile::Parse(written);
    // Floats compare through their text, so that a stored NaN reads back as itself.
    if (!again || again->Skipped != 0 || PlayerPrefsFile::Write(again->Entries) != written) __builtin_trap();
    return 0;
}
