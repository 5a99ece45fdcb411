// What draws an object in 3D: a renderer with its material. The module tells mesh, skinned-mesh
// and particle-system renderers apart (particles are left out of cookies and glow textures);
// their geometry is the scenes' assets and is not modelled. A skinned mesh also carries its
// ordered material slots (one per sub-mesh; a slot may be empty), which avatars swap one by one.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Material.h"

#include <memory>
#include <vector>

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
class SkinnedMeshRenderer final : public Renderer {
public:
    // The slots in sub-mesh order; a null entry is an empty slot. The first slot is also the
    // renderer's shared material.
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        _materials = std::move(materials);
        SetSharedMaterial(_materials.empty() ? nullptr : _materials.front());
    }

private:
    std::vector<std::shared_ptr<Material>> _materials;
};
class ParticleSystemRenderer final : public Renderer {};

} // namespace TesselEngine
