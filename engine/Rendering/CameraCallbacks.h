// What a component on a camera's object hears of that camera's renders. A component takes part
// by also deriving from these (found on the camera's object at each render, in component order).
#pragma once

#include <memory>

namespace TesselEngine {

class RenderTexture;

class CameraCallbacks {
public:
    virtual void OnPreRender() {}
    // After the camera has rendered (image effects included).
    virtual void OnPostRender() {}

protected:
    ~CameraCallbacks() = default;
};

// An image effect: turns the camera's image (source) into the output (destination; null: the
// screen). Effects of one camera run in component order, each reading what the previous wrote.
class ImageEffect {
public:
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination) = 0;

protected:
    ~ImageEffect() = default;
};

} // namespace TesselEngine
