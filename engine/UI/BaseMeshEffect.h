// A component that post-processes the mesh of the graphic on the same object each time that
// graphic rebuilds, while the effect is enabled (Graphic::Rebuild runs the effects in component
// order after the graphic's own OnPopulateMesh). Switching an effect on or off marks that
// graphic for rebuilding.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/VertexHelper.h"

namespace TesselEngine {

class BaseMeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;

    // Enabled on an active object.
    [[nodiscard]] bool IsActive() const { return isActiveAndEnabled(); }

protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect&) = default;

    void OnEnable() override { MarkGraphic(); }
    void OnDisable() override { MarkGraphic(); }

private:
    void MarkGraphic() const {
        if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
    }
};

} // namespace TesselEngine
