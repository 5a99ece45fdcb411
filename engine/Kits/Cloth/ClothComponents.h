// The cloth kit's entries in the component registry: "ClothAvatar", "ClothAvatarPart",
// "BoneCloth", "RenderDeformer" and "ClothCollider" (the avatar reads "receiveShadows").
#pragma once

namespace TesselEngine {
class ComponentRegistry;
}

namespace TesselEngine::Kits::Cloth {

void RegisterClothComponents(ComponentRegistry& registry);

} // namespace TesselEngine::Kits::Cloth
