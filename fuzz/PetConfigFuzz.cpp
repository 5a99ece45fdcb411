// The pet configuration reader on arbitrary text: it either reads or throws one of the reader's
// own errors, and every type kept is filed under its own type with finite vectors.
#include "farm/Modules/Farm/Pet/PetConfigManager.h"

#include "framework/Core/Exceptions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool Finite(TesselEngine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<int32_t, Modules::Farm::Pet::PetConfigInfo> table;
    try {
        Modules::Farm::Pet::PetConfigManager::ParseXmlConfig(text, size % 2 == 0, table);
    } catch (const QuenFramework::XmlSyntaxException&) {
    } catch (const QuenFramework::FormatException&) {
    }
    for (const auto& [type, info] : table) {
        if (info.Type != type) std::abort();
        const auto& patrol = info.Get<Modules::Farm::Pet::PetConfigPatrol>();
        for (const auto& point : patrol.PathPosInfos()) {
            if (!Finite(point.Postion) || !Finite(point.Rotation)) std::abort();
        }
    }
    return 0;
}
