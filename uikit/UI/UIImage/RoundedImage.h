// A UI image with rounded corners: a cross of three strips and four corner fans instead of the
// plain quad. Radius and TriangleNum are plain fields, read at the graphic's next rebuild.
//
//   auto* avatar = go->AddComponent<RoundedImage>();
//   avatar->Radius = 108;
//   avatar->Rebuild();
#pragma once

#include "engine/UI/Image.h"

namespace QuenFramework::UI::UIImage {

class RoundedImage : public TesselEngine::Image {
public:
    static constexpr int MaxTriangleNum = 20;
    static constexpr int MinTriangleNum = 1;

    RoundedImage() = default;
    RoundedImage(const RoundedImage&) = default;

    float Radius = 0;     // corner radius in local units
    int TriangleNum = 6;  // triangles per corner; used within MinTriangleNum..MaxTriangleNum

protected:
    void OnPopulateMesh(TesselEngine::VertexHelper& vh) override;
};

} // namespace QuenFramework::UI::UIImage
