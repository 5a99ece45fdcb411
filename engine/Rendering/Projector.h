// A projector throws its material onto the scene along its forward axis.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Rendering/Material.h"

#include <memory>

namespace TesselEngine {

// Holds the settings of a projection and nothing else. The setters store what they are given, with
// no range check and no check of one value against another, such as near against far.
class Projector final : public Behaviour {
public:
    [[nodiscard]] const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    [[nodiscard]] float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float v) { _nearClipPlane = v; }
    [[nodiscard]] float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float v) { _farClipPlane = v; }
    [[nodiscard]] float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float v) { _fieldOfView = v; }
    [[nodiscard]] float aspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float v) { _aspectRatio = v; }
    [[nodiscard]] bool orthographic() const { return _orthographic; }
    // Switching the mode leaves both fieldOfView and orthographicSize untouched, so switching back
    // restores the earlier view.
    void SetOrthographic(bool v) { _orthographic = v; }
    [[nodiscard]] float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float v) { _orthographicSize = v; }
    [[nodiscard]] int ignoreLayers() const { return _ignoreLayers; }
    void SetIgnoreLayers(int mask) { _ignoreLayers = mask; }

private:
    // Null until set. The material is shared, so a property changed through another holder changes
    // here too.
    std::shared_ptr<Material> _material;
    float _nearClipPlane = 0.1f;
    float _farClipPlane = 100;
    float _fieldOfView = 60;
    float _aspectRatio = 1;
    bool _orthographic = false;
    float _orthographicSize = 10;
    // An empty mask: no layer is ignored by default.
    int _ignoreLayers = 0;
};

} // namespace TesselEngine
