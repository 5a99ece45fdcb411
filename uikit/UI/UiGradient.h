// A mesh effect that blends a gradient into its graphic's vertex colours along x or y:
// replacing them (Override, and None), adding to them or multiplying them. It sits beside the
// engine's own UI effects, in their namespace.
//
//   auto* effect = go->AddComponent<TesselEngine::UiGradient>();
//   effect->_blend = UiGradient::BlendType::Multiply;
#pragma once

#include "engine/Core/Gradient.h"
#include "engine/UI/BaseMeshEffect.h"

namespace TesselEngine {

class UiGradient final : public BaseMeshEffect {
public:
    enum class DirType { None = 0, Horizontal = 1, Vertical = 2 };
    enum class BlendType { None = 0, Override = 1, Add = 2, Multiply = 3 };

    UiGradient();
    UiGradient(const UiGradient& other) : BaseMeshEffect(other), _dir(other._dir), _blend(other._blend), _offset(other._offset), gradient(other.gradient) {}

    void SetDir(DirType dir) { _dir = dir; }  // the write-only property Dir

    DirType _dir = DirType::Vertical;
    BlendType _blend = BlendType::Override;
    float _offset = 0;  // -1..1
    Gradient gradient;  // stored also under the former name "_gradient"

    void ModifyMesh(VertexHelper& vh) override;
};

} // namespace TesselEngine
