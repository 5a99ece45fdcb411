// Drives one sprite child of an SVGA player: holds the sprite's frames and turns the current
// frame's 2D transform into the material matrix "_Matrix32" (about the child's position in
// pixels, y flipped: the movie's y axis points down) and its alpha into the image colour.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"
#include "uikit/Svga/svga.pb.h"

#include <array>
#include <vector>

namespace Svga {
class SvgaPlayer;
}
namespace TesselEngine {
class Image;
}

class ShaderPropertyController final : public TesselEngine::Behaviour {
public:
    // What drawing reads of a movie frame: its opacity and its transform (a, b, c, d, tx, ty;
    // the identity when the frame has none). Shapes, layouts and clip paths stay in the movie.
    struct Frame {
        float alpha = 0;
        std::array<float, 6> transform{1, 0, 0, 1, 0, 0};
    };
    [[nodiscard]] static Frame FrameOf(const Svga::FrameEntity& entity);

    // A frame past the sprite's last entry shows its last entry; a sprite without entries is
    // left as it is.
    void DrawFrame(int currentFrame);
    void UpdateMatrix32();

    std::vector<Frame> frameEntities;

    [[nodiscard]] const std::array<float, 6>& Matrix32() const { return _matrix32; }
    [[nodiscard]] float Alpha() const { return _alpha; }
    [[nodiscard]] Svga::SvgaPlayer* Player() const { return _svgaPlayer.Get(); }
    [[nodiscard]] TesselEngine::Vector2 ViewBoxRect() const { return _viewBoxRect; }

protected:
    void Start() override;

private:
    std::array<float, 6> _matrix32{0, 0, 0, 0, 0, 0};
    float _alpha = 0;
    TesselEngine::Ref<Svga::SvgaPlayer> _svgaPlayer;
    TesselEngine::Vector2 _viewBoxRect;
    TesselEngine::Ref<TesselEngine::Image> _image;  // found on first drawing
};
