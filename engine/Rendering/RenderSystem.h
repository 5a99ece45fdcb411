// The rendering state of one engine (a service): the enabled cameras in enable order.
#pragma once

#include "engine/Objects/Object.h"

#include <vector>

namespace TesselEngine {

class Camera;
class Engine;

class RenderSystem final {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    [[nodiscard]] static RenderSystem& Current();

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // Live enabled cameras, in enable order.
    [[nodiscard]] std::vector<Camera*> Cameras() const;

private:
    Engine& _engine;
    std::vector<Ref<Camera>> _cameras;
};

} // namespace TesselEngine
