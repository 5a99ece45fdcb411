// A camera's own skybox: the material it clears to when the camera clears to its skybox.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Material.h"

#include <memory>

namespace TesselEngine {

class Skybox final : public Behaviour {
public:
    [[nodiscard]] const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

private:
    std::shared_ptr<Material> _material;
};

} // namespace TesselEngine
