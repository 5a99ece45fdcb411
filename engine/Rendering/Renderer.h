// What draws an object in 3D: a renderer with its material. The module tells mesh, skinned-mesh
// and particle-system renderers apart (particles are left out of cookies and glow textures);
// their geometry is the scenes' assets and is not modelled.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Material.h"

#include <memory>

namespace TesselEngine {

enum class ShadowCastingMode : int { Off = 0, On = 1 };

class Renderer : public Behaviour {
public:
    // Shadow flags are recorded for the scene's cameras; the headless renderer draws no shadows.
    [[nodiscard]] ShadowCastingMode shadowCastingMode() const { return _shadowCastingMode; }
    void SetShadowCastingMode(ShadowCastingMode mode) { _shadowCastingMode = mode; }

    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    [[nodiscard]] bool receiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    std::shared_ptr<Material> _material;
    bool _receiveShadows = true;
    ShadowCastingMode _shadowCastingMode = ShadowCastingMode::On;
};

class MeshRenderer final : public Renderer {};
class SkinnedMeshRenderer final : public Renderer {};
class ParticleSystemRenderer final : public Renderer {};

} // namespace TesselEngine
