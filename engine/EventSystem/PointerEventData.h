// One pointer (a finger or the mouse) as the event system tracks it, and one ray-cast hit.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/Objects/Vector.h"

namespace TesselEngine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingOrder = 0;   // of the hit's canvas
    int depth = 0;          // drawing order inside the canvas
    float distance = 0;     // from the camera, for graphics on world-space canvases
    bool worldSpace = false;
    Vector2 screenPosition;
    [[nodiscard]] bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData final {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;          // finger id; -1, -2, -3 for the mouse buttons
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    InputButton button = InputButton::Left;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerPress;     // what received the press (or would receive the click)
    Ref<GameObject> rawPointerPress;  // what was hit at the press
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    // Drags and the wheel (see DragHandlers.h).
    static constexpr float DragThreshold = 10;  // pixels from the press before a drag begins
    Ref<GameObject> pointerDrag;                // what receives the drag events
    bool dragging = false;
    bool useDragThreshold = true;
    Vector2 scrollDelta;

    void Use() { used = true; }
};

} // namespace TesselEngine
