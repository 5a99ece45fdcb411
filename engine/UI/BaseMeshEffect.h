// A component that post-processes the mesh of the graphic on the same object each time that
// graphic rebuilds, while the effect is enabled (Graphic::Rebuild runs the effects in component
// order after the graphic's own OnPopulateMesh).
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/UI/VertexHelper.h"

namespace TesselEngine {

class BaseMeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;

protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect&) = default;
};

} // namespace TesselEngine
