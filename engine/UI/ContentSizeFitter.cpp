/*
 * Resizes the object's own rectangle to the minimum or preferred size of its content. It queues
 * itself on enabling, on a mode change and in every LateUpdate, so the size follows the content
 * without being told of changes.
 */
#include "engine/UI/ContentSizeFitter.h"

#include "engine/Objects/RectTransform.h"
#include "engine/UI/LayoutUtility.h"

namespace TesselEngine {

void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled()) CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
}

void ContentSizeFitter::Rebuild(CanvasUpdate executing) {
    // Checked again here because the fitter may have been disabled after it was queued. Working
    // only in Prelayout settles the size before any element's Layout step.
    if (executing != CanvasUpdate::Prelayout || !isActiveAndEnabled()) return;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect == nullptr) return;
    // Axis 0 is horizontal and 1 vertical, matching the order of _fit.
    for (int axis = 0; axis < 2; ++axis) {
        if (_fit[axis] == FitMode::Unconstrained) continue;
        const float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
        rect->SetSizeWithCurrentAnchors(axis, size);
    }
}

} // namespace TesselEngine
