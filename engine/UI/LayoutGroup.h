// Base of the layout groups: places the active children of its rectangle inside its padding,
// aligned by childAlignment. It lays out in the canvas-layout phase whenever it was changed,
// enabled, or its number of children changed.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/CanvasUpdateRegistry.h"
#include "engine/UI/Text.h"

#include <vector>

namespace TesselEngine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    [[nodiscard]] int horizontal() const { return left + right; }
    [[nodiscard]] int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public Behaviour, public ICanvasElement {
public:
    [[nodiscard]] RectOffset padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; SetDirty(); }
    [[nodiscard]] TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; SetDirty(); }

    // The size the children ask for on the axis, padding included.
    [[nodiscard]] virtual float PreferredSize(int axis) const = 0;
    // Lays the children out now.
    virtual void SetLayout() = 0;

    void Rebuild(CanvasUpdate executing) override;
    void SetDirty();

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    void OnEnable() override { SetDirty(); }
    void LateUpdate() override;

    [[nodiscard]] RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;
    // Where a block of size along the axis starts inside the padding, by the alignment.
    [[nodiscard]] float StartOffset(int axis, float requiredSpace) const;
    // Places child with its rectangle's edge at inset from the parent's left (axis 0) or top.
    static void SetChildAlongAxis(RectTransform& child, int axis, float inset, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float inset);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    int _lastChildCount = -1;
};

} // namespace TesselEngine
