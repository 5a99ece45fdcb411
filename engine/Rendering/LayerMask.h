// The project's layer names beside the layer numbers that objects carry and that a camera's
// culling mask selects (bit n: layer n). Unnamed layers answer -1 and "".
//
//   object->SetLayer(LayerMask::NameToLayer("Character"));
//   camera->SetCullingMask(LayerMask::GetMask({"Character"}));
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace TesselEngine {

class LayerMask final {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Character = 8;  // the avatar copy that the record camera films

    // -1 for a name no layer has.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // "" for a layer without a name or out of 0..31.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
};

} // namespace TesselEngine
