/*
 * Keeps a graphic's mesh up to date on demand. SetVerticesDirty only raises a flag and tells the
 * listeners; RebuildDirty later walks the hierarchy and rebuilds the flagged graphics. Rebuild
 * fills the mesh through the virtual OnPopulateMesh and then passes it through the object's
 * enabled mesh effects, each working on the result of the one before.
 */
#include "engine/UI/Graphic.h"

#include "engine/UI/BaseMeshEffect.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransformUtility.h"

namespace TesselEngine {

Canvas* Graphic::canvas() const { return gameObject() != nullptr ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    // A graphic without a rect transform is never hit.
    return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr ? rect->rect() : Rect{};
}

void Graphic::SetVerticesDirty() {
    _verticesDirty = true;
    for (const auto& callback : _dirtyCallbacks) callback();
}

void Graphic::RebuildDirty(const GameObject& object) {
    // An inactive object cuts off its whole subtree; the graphics below keep their dirty flag and
    // are rebuilt once the object is active again.
    if (!object.activeSelf()) return;
    for (auto* graphic : object.GetComponents<Graphic>()) {
        if (graphic->_verticesDirty && graphic->isActiveAndEnabled()) graphic->Rebuild();
    }
    for (const auto& child : object.children()) RebuildDirty(*child);
}

void Graphic::Rebuild() {
    // Cleared before the mesh is built, so a SetVerticesDirty made by OnPopulateMesh or an effect
    // stays in force for the next pass.
    _verticesDirty = false;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    if (gameObject() == nullptr) return;
    for (BaseMeshEffect* effect : gameObject()->GetComponents<BaseMeshEffect>()) {
        if (effect->enabled()) effect->ModifyMesh(_mesh);
    }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 color = Color32::FromColor(_color);
    // Corners run bottom left, top left, top right, bottom right, with UV (0, 0) at the bottom
    // left.
    vh.AddVert({r.xMin(), r.yMin(), 0}, color, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, color, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, color, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, color, {1, 0});
    // The triangles share the diagonal 0-2 and have the same winding. The indices are absolute, so
    // vh must be empty on entry, as Rebuild ensures with Clear.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace TesselEngine
