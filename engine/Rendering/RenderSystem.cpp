#include "engine/Rendering/RenderSystem.h"

#include "engine/Engine.h"
#include "engine/Rendering/Camera.h"

#include <algorithm>

namespace TesselEngine {

RenderSystem::RenderSystem(Engine& engine) : _engine(engine) {}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Current() { return Engine::Current().Service<RenderSystem>(); }

void RenderSystem::AddCamera(Camera& camera) {
    RemoveCamera(camera);
    _cameras.emplace_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    std::erase_if(_cameras, [&](const Ref<Camera>& c) { return !c || c.Get() == &camera; });
}

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> live;
    for (const auto& camera : _cameras) {
        if (camera && camera->isActiveAndEnabled()) live.push_back(camera.Get());
    }
    return live;
}

} // namespace TesselEngine
