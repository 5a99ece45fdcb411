/*
 * Looks up layer names and numbers by linear search in one fixed table, and builds culling masks
 * from names.
 */
#include "engine/Rendering/LayerMask.h"

#include <array>
#include <utility>

namespace TesselEngine {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 6> Names{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {LayerMask::UI, "UI"},
    {LayerMask::Character, "Character"},
}};

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : Names) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& [number, layerName] : Names) {
        if (number == layer) return std::string(layerName);
    }
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (const auto name : names) {
        // The test keeps -1 out of the shift, where it would be undefined. UI and Character give 1
        // << 5 | 1 << 8, which is 288; a repeated name changes nothing.
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

} // namespace TesselEngine
