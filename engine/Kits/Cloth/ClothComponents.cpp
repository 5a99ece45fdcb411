/*
 * Ties the cloth kit's component types to the names templates use for them; of these, the avatar
 * alone reads a setting.
 */
#include "engine/Kits/Cloth/ClothComponents.h"

#include "engine/Kits/Cloth/ClothAvatar.h"
#include "engine/Kits/Cloth/ClothAvatarPart.h"
#include "engine/Kits/Cloth/ClothSimulation.h"
#include "engine/Templates/ComponentRegistry.h"

namespace TesselEngine::Kits::Cloth {

void RegisterClothComponents(ComponentRegistry& registry) {
    registry.Register<ClothAvatar>("ClothAvatar", [](ClothAvatar& avatar, const nlohmann::json& j) {
        // The avatar's current value is the fallback, so an entry without the key leaves the
        // setting unchanged.
        avatar.SetReceiveShadows(TemplateJson::Bool(j, "receiveShadows", avatar.receiveShadows()));
    });
    registry.Register<ClothAvatarPart>("ClothAvatarPart");
    registry.Register<BoneCloth>("BoneCloth");
    registry.Register<RenderDeformer>("RenderDeformer");
    registry.Register<ClothCollider>("ClothCollider");
}

} // namespace TesselEngine::Kits::Cloth
