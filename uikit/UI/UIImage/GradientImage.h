// A mesh effect that recolours its graphic by a gradient along y (Vertical) or x (Horizontal),
// over the extent of the mesh's own vertices (so a text is coloured by its glyphs, not its box).
//
//   auto* effect = button->AddComponent<GradientImage>();
//   effect->gradient.SetKeys({{top, 0}, {bottom, 1}}, {{1, 0}, {1, 1}});
#pragma once

#include "engine/Core/Gradient.h"
#include "engine/UI/BaseMeshEffect.h"

#include <vector>

namespace QuenFramework::UI::UIImage {

class GradientImage final : public TesselEngine::BaseMeshEffect {
public:
    enum class Type { Vertical = 0, Horizontal = 1 };

    GradientImage() = default;
    GradientImage(const GradientImage& other)
        : BaseMeshEffect(other), GradientType(other.GradientType), Offset(other.Offset), gradient(other.gradient), ProgressValue(other.ProgressValue) {}

    Type GradientType = Type::Vertical;
    float Offset = 0;          // -1..1, subtracted from the gradient parameter
    TesselEngine::Gradient gradient;
    float ProgressValue = 0;   // 0..1; authored, read by nothing

    void ModifyMesh(TesselEngine::VertexHelper& vh) override;

private:
    std::vector<TesselEngine::UIVertex> vertexList;  // reused by every rebuild
};

} // namespace QuenFramework::UI::UIImage
