// The farm's vegetable file on arbitrary text: reading it never throws; every vegetable kept has
// the id it is filed under and a finite rotation, whatever rows were skipped.
#include "farm/Modules/Farm/FarmVegetableFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = Modules::Farm::FarmVegetableFile::Parse(text);
    for (const auto& [id, res] : file.vegetables) {
        if (res.vegID != id) std::abort();
        if (!std::isfinite(res.rotation.x) || !std::isfinite(res.rotation.y) || !std::isfinite(res.rotation.z)) std::abort();
    }
    return 0;
}
