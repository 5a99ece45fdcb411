// The cloth kit's simulation components: bone cloth (strands of hair, skirts), render deformers
// (meshes bent by the cloth) and the colliders the cloth keeps out of. Headless, each is only its
// enabled flag; an avatar switches them all off while an animation change settles.
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine::Kits::Cloth {

class BoneCloth final : public Behaviour {};
class RenderDeformer final : public Behaviour {};
class ClothCollider final : public Behaviour {};

} // namespace TesselEngine::Kits::Cloth
