// A UI image that shows a whole texture as it is, without a sprite: typically the render
// texture a camera draws into, so a live 3D view sits on the interface. uvRect picks the part
// of the texture the quad shows (all of it by default).
#pragma once

#include "engine/Objects/Rect.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/UI/Graphic.h"

#include <memory>

namespace TesselEngine {

class RawImage final : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    // Shared with whoever else draws into or reads it (a camera's target); null shows the colour.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) {
        _texture = std::move(texture);
        SetVerticesDirty();
    }
    [[nodiscard]] Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uvRect) {
        _uvRect = uvRect;
        SetVerticesDirty();
    }

protected:
    // One quad over the rectangle with uvRect's corners as texture coordinates.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<RenderTexture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace TesselEngine
