// Something a canvas draws: a colour, whether it takes pointer hits, and its place in the
// drawing order (later in the hierarchy is drawn, and hit, above earlier).
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Color.h"
#include "engine/UI/VertexHelper.h"

#include <functional>
#include <memory>
#include <vector>

namespace TesselEngine {

class Canvas;
class Material;

class Graphic : public Behaviour {
public:
    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) {
        _color = color;
        SetVerticesDirty();
    }
    // The material it is drawn with; null: the default UI material.
    [[nodiscard]] const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    [[nodiscard]] bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    [[nodiscard]] RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    [[nodiscard]] Canvas* canvas() const;
    // Whether a pointer at screenPoint hits this graphic's rectangle.
    [[nodiscard]] virtual bool Raycast(Vector2 screenPoint) const;

    // The rectangle the mesh covers, in the rect transform's local space (no transform: empty).
    [[nodiscard]] Rect GetPixelAdjustedRect() const;
    // Builds the mesh anew: OnPopulateMesh, then every enabled mesh effect of the object.
    void Rebuild();
    // The mesh of the last rebuild.
    [[nodiscard]] const VertexHelper& mesh() const { return _mesh; }
    // Asks for a rebuild at the next canvas update (every graphic starts dirty).
    void SetVerticesDirty();
    void SetAllDirty() { SetVerticesDirty(); }
    [[nodiscard]] bool verticesDirty() const { return _verticesDirty; }
    // Called each time the graphic is marked dirty.
    void RegisterDirtyVerticesCallback(std::function<void()> callback) { _dirtyCallbacks.push_back(std::move(callback)); }
    // Rebuilds the dirty, active and enabled graphics of object and its descendants.
    static void RebuildDirty(const GameObject& object);

protected:
    Graphic() = default;
    Graphic(const Graphic& other) : Behaviour(other), _color(other._color), _raycastTarget(other._raycastTarget) {}

    // The graphic's own mesh; the default is one quad over the rectangle, UVs 0..1.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
    VertexHelper _mesh;
    bool _verticesDirty = true;
    std::vector<std::function<void()>> _dirtyCallbacks;  // not copied: they belong to the original's owner
};

} // namespace TesselEngine
