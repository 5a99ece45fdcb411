// The drag and wheel events a component can take, delivered like the pointer events: to the
// first receiving component walking up from the object under the pointer at the press.
//
// A press finds the drag receiver and tells it a drag may begin (InitializePotentialDrag);
// once the pointer has moved PointerEventData::DragThreshold pixels from the press, BeginDrag,
// then Drag on every move, and EndDrag at the release. A drag takes the press away from a
// button under it, so dragging a list never clicks a cell.
#pragma once

#include "engine/EventSystem/EventHandlers.h"

namespace TesselEngine {

class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The mouse wheel (or a two-finger scroll) over the object: eventData.scrollDelta.
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace TesselEngine
