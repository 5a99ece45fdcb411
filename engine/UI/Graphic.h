// Something a canvas draws: a colour, whether it takes pointer hits, and its place in the
// drawing order (later in the hierarchy is drawn, and hit, above earlier).
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Color.h"

namespace TesselEngine {

class Canvas;

class Graphic : public Behaviour {
public:
    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    [[nodiscard]] RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    [[nodiscard]] Canvas* canvas() const;
    // Whether a pointer at screenPoint hits this graphic's rectangle.
    [[nodiscard]] virtual bool Raycast(Vector2 screenPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
};

} // namespace TesselEngine
