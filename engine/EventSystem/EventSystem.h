// Turns the frame's touches (or, without touches, the mouse) into pointer events on the UI:
// ray-casts the graphics under the pointer, top-most first (higher canvas sorting order, then
// later in the hierarchy), skipping inactive or disabled graphics and those that are no ray-cast
// target; world-space canvases (name plates over avatars) are hit through the main camera,
// below every screen canvas and nearest first; delivers pointer down to the first down handler walking up from the hit, pointer up
// to what got the press, and a click when the release lands on the same click handler; drags
// and the wheel as DragHandlers.h says.
#pragma once

#include "engine/EventSystem/PointerEventData.h"
#include "engine/Objects/Behaviour.h"

#include <map>
#include <vector>

namespace TesselEngine {

class EventSystem final : public Behaviour {
public:
    // The enabled event system (the last one enabled), or null.
    [[nodiscard]] static EventSystem* current();

    // Every graphic hit at the pointer's position, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (finger id, or -1 for the mouse) was over a UI object at its last event.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1) const;
    [[nodiscard]] GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* object) { _selected = object; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(PointerEventData& data, Vector2 position);
    void Release(PointerEventData& data, Vector2 position, bool click);
    void Hover(PointerEventData& data, Vector2 position);
    void ProcessDrag(PointerEventData& data);
    void ProcessScroll(PointerEventData& data, Vector2 scrollDelta);
    [[nodiscard]] RaycastResult FirstHit(PointerEventData& data) const;
    void ProcessTouches();
    void ProcessMouse();

    std::map<int, PointerEventData> _pointers;
    Ref<GameObject> _selected;
};

} // namespace TesselEngine
