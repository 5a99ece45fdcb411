/*
 * Keeps the live-material count in step with construction, copying and destruction, and resolves
 * the render queue.
 */
#include "engine/Rendering/Material.h"

#include "engine/Engine.h"
#include "engine/Rendering/RenderSystem.h"

namespace TesselEngine {

namespace {

std::shared_ptr<int> Counter() {
    // Materials made without an engine stay uncounted.
    if (!Engine::Exists()) return nullptr;
    auto counter = RenderSystem::Current().MaterialCounter();
    ++*counter;
    return counter;
}

} // namespace

Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)), _liveCount(Counter()) {
    if (_shader != nullptr) _name = _shader->name();
}

Material::Material(const Material& other)
    : _name(other._name), _shader(other._shader), _renderQueue(other._renderQueue), _properties(other._properties),
      _keywords(other._keywords), _liveCount(Counter()) {}

Material::~Material() {
    // Holding the counter by shared pointer keeps this decrement valid even after the render
    // system is gone.
    if (_liveCount != nullptr) --*_liveCount;
}

int Material::renderQueue() const {
    // An explicit queue of 0 still overrides the shader's.
    if (_renderQueue >= 0) return _renderQueue;
    return _shader != nullptr ? _shader->renderQueue() : 2000;
}

} // namespace TesselEngine
