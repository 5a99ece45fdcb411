/*
 * Fits a root canvas to the screen and keeps enabled canvases registered with the UISystem, whose
 * LayoutAll is the way to lay them all out at once. ApplyLayout does the fitting, taking its
 * factor from an enabled CanvasScaler on the same object or else from the stored value.
 */
#include "engine/UI/Canvas.h"

#include "engine/Objects/RectTransform.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Screen.h"
#include "engine/UI/UISystem.h"

namespace TesselEngine {

// Only stores the factor; the rectangle changes at the next ApplyLayout. Zero and negative factors
// are ignored because ApplyLayout divides by it.
void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0) return;
    _scaleFactor = factor;
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject() != nullptr ? gameObject()->parentObject() : nullptr;
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Does not stop at the first canvas found: later hits overwrite earlier ones, so the outermost
    // wins. With none above, the canvas is its own root.
    for (GameObject* at = gameObject() != nullptr ? gameObject()->parentObject() : nullptr; at != nullptr; at = at->parentObject()) {
        if (auto* canvas = at->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

void Canvas::ApplyLayout() {
    if (!isRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
    // An enabled scaler replaces whatever SetScaleFactor stored.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) _scaleFactor = scaler->ComputeScaleFactor();
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect == nullptr) rect = gameObject()->AddComponent<RectTransform>();
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // The size is divided by the factor and the scale multiplies it back. A 1920x1080 screen with
    // factor 2 gives a 960x540 rectangle scaled by 2, with its centred pivot at (960, 540), so it
    // covers the screen exactly.
    rect->SetSizeDelta({width / _scaleFactor, height / _scaleFactor});
    rect->SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
    rect->SetLocalRotation({});
    rect->SetPosition({width / 2, height / 2, 0});
}

void Canvas::ForceUpdateCanvases() { UISystem::Current().LayoutAll(); }

void Canvas::OnEnable() {
    UISystem::Current().Add(*this);
    // Laid out at once, so the rectangle does not have to wait for the next LayoutAll.
    ApplyLayout();
}

void Canvas::OnDisable() { UISystem::Current().Remove(*this); }

} // namespace TesselEngine
