/*
 * Turns touches or the mouse into pointer events on UI objects. Each frame Update picks one source
 * and feeds every pointer through Press, Hover with ProcessDrag, or Release, with the state
 * between frames held per pointer id in _pointers. Each of these steps raycasts first, and the
 * front hit decides who receives the event. RaycastAll gathers hits by walking the object tree
 * under each root canvas and sorts them front to back. Handlers run in the middle of these steps
 * and may destroy objects, even this event system, so targets are held as references and read
 * again after a call.
 */
#include "engine/EventSystem/EventSystem.h"

#include "engine/EventSystem/DragHandlers.h"
#include "engine/EventSystem/EventHandlers.h"
#include "engine/EventSystem/ExecuteEvents.h"
#include "engine/Input/Input.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RaycastFilter.h"
#include "engine/UI/UISystem.h"

#include <algorithm>

namespace TesselEngine {

namespace {

// Walks the tree parent first, numbering graphics in that order, so a child gets a higher depth
// than its parent and a later sibling a higher one than an earlier sibling. The higher number
// counts as on top in the sort.
void CollectHits(const GameObject& object, int sortingOrder, Vector2 point, int& depth, std::vector<RaycastResult>& hits) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.activeSelf()) return;
    for (auto* graphic : object.GetComponents<Graphic>()) {
        // Counted before the tests, so graphics that cannot be hit still take a number.
        ++depth;
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget() || !graphic->Raycast(point)) continue;
        if (!RaycastFilter::Passes(*graphic, point)) continue;
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.sortingOrder = sortingOrder;
        hit.depth = depth;
        hit.screenPosition = point;
        hits.push_back(hit);
    }
    for (const auto& child : object.children()) CollectHits(*child, sortingOrder, point, depth, hits);
}

// A world-space canvas is hit through the camera: the ray through the screen point meets each
// graphic's rectangle in its plane. Graphics turned away from the camera are not hit.
void CollectWorldHits(const GameObject& object, const Camera& camera, const Ray& ray, Vector2 point, int& depth, std::vector<RaycastResult>& hits) {
    if (!object.activeSelf()) return;
    const Vector3 cameraForward = camera.transform()->forward();
    for (auto* graphic : object.GetComponents<Graphic>()) {
        ++depth;
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
        const RectTransform* rect = graphic->rectTransform();
        if (rect == nullptr) continue;
        const Vector3 normal = rect->forward();
        // A graphic is read from the side its forward axis points away from, so the front is
        // visible when that axis runs along the camera's view, not against it.
        if (Vector3::Dot(cameraForward, normal) <= 0) continue;
        const float facing = Vector3::Dot(ray.direction, normal);
        // The ray runs parallel to the plane and never meets it; this also guards the division
        // below.
        if (facing == 0) continue;
        // Ray and plane intersection: from the origin along (0, 0, 1), a rectangle at z 5 with
        // normal (0, 0, 1) gives 5 / 1 = 5. A negative result lies behind the ray's origin.
        const float distance = Vector3::Dot(rect->position() - ray.origin, normal) / facing;
        if (distance < 0) continue;
        // The hit is brought into the rectangle's own space, where rotation and scale no longer
        // matter and a plain 2D containment test is enough.
        const Vector3 local = rect->InverseTransformPoint(ray.GetPoint(distance));
        if (!rect->rect().Contains({local.x, local.y}) || !CanvasGroup::BlocksRaycasts(graphic->gameObject())) continue;
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.depth = depth;
        hit.distance = distance;
        hit.worldSpace = true;
        hit.screenPosition = point;
        hits.push_back(hit);
    }
    for (const auto& child : object.children()) CollectWorldHits(*child, camera, ray, point, depth, hits);
}

} // namespace

EventSystem* EventSystem::current() { return UISystem::Current().CurrentEventSystem(); }

void EventSystem::OnEnable() { UISystem::Current().AddEventSystem(*this); }

void EventSystem::OnDisable() { UISystem::Current().RemoveEventSystem(*this); }

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // Brings layout up to date first, so rectangles changed earlier in the frame are tested where
    // they now belong.
    Canvas::ForceUpdateCanvases();
    const Camera* camera = Camera::main();
    for (auto* canvas : UISystem::Current().Canvases()) {
        // Nested canvases are reached by the walk from their root; starting from them as well
        // would report their graphics twice.
        if (!canvas->isRootCanvas()) continue;
        // Depth restarts for each root canvas, so it ranks graphics only within one; between
        // screen canvases the sorting order is compared first.
        int depth = 0;
        if (canvas->renderMode() != RenderMode::WorldSpace) {
            CollectHits(*canvas->gameObject(), canvas->sortingOrder(), eventData.position, depth, results);
            continue;
        }
        // Without a main camera world-space canvases cannot be hit, while screen canvases still
        // can.
        if (camera == nullptr) continue;
        const Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
        CollectWorldHits(*canvas->gameObject(), *camera, ray, eventData.position, depth, results);
    }
    // The screen's canvases lie over the world; in the world the nearest graphic is on top.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.worldSpace != b.worldSpace) return !a.worldSpace;
        if (a.worldSpace && a.distance != b.distance) return a.distance < b.distance;
        // A hit of order 1 and depth 2 comes before one of order 0 and depth 9. Full ties keep the
        // order of collection, as the sort is stable.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Answers from the pointer's last stored raycast without casting again; an id that has not
    // been seen gives false.
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pointerCurrentRaycast.isValid();
}

RaycastResult EventSystem::FirstHit(PointerEventData& data) const {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Hover(PointerEventData& data, Vector2 position) {
    // The delta needs the old position, so it is taken before the position is overwritten.
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = FirstHit(data);
}

void EventSystem::Press(PointerEventData& data, Vector2 position) {
    data.position = data.pressPosition = position;
    data.delta = {};
    data.used = false;
    data.eligibleForClick = true;
    data.pointerCurrentRaycast = data.pointerPressRaycast = FirstHit(data);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    // A press takes the selection away; a selectable that is pressed takes it back as it hears the press.
    _selected = nullptr;
    // The object that took the press is remembered for the release. If nobody on the way up
    // handles the press, the nearest click handler stands in: pressing a button's label finds the
    // button, so it can still be clicked.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.dragging = false;
    // Looked up from the hit separately from the press, so a list can be the drag receiver while a
    // button inside it holds the press.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), data,
                                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* target = data.pointerDrag.Get();
    if (target == nullptr) return;
    const Vector2 moved = data.position - data.pressPosition;
    const bool moving = data.delta.x != 0 || data.delta.y != 0;
    const float threshold = PointerEventData::DragThreshold;
    // Distances are compared squared, which avoids a root: for a threshold of 10, a move of (6, 8)
    // gives 36 + 64 = 100 and starts the drag. The distance is from the press point, so slow
    // movement adds up over frames.
    if (!data.dragging && moving && (!data.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold)) {
        data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(target, data, &IBeginDragHandler::OnBeginDrag);
    }
    // The receiver is checked again because OnBeginDrag may have destroyed it. The frame that
    // begins a drag goes on to deliver its first OnDrag.
    if (!data.dragging || !moving || !data.pointerDrag) return;
    // The drag takes the press: what was pressed hears its release now and gets no click.
    if (GameObject* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != data.pointerDrag.Get()) {
        // Reached only when another object holds the press; an object that is both pressed and
        // dragged keeps it.
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::ProcessScroll(PointerEventData& data, Vector2 scrollDelta) {
    if (scrollDelta.x == 0 && scrollDelta.y == 0) return;
    data.scrollDelta = scrollDelta;
    const RaycastResult hit = FirstHit(data);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit.gameObject.Get(), data, &IScrollHandler::OnScroll);
    // Reset so that later events on the same pointer data do not carry an old scroll.
    data.scrollDelta = {};
}

void EventSystem::Release(PointerEventData& data, Vector2 position, bool click) {
    // Refreshes the raycast at the release point, which the click test below relies on.
    Hover(data, position);
    GameObject* pressed = data.pointerPress.Get();
    // Goes to the object that was pressed, even when the pointer has left it.
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    // Click receivers are compared rather than the hit graphics, so pressing a button's label and
    // releasing on its icon still counts as a click.
    GameObject* releasedOn = ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    if (click && pressed != nullptr && pressed == releasedOn && data.eligibleForClick) {
        ++data.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Sent last, after release and click; dragging is still true while the handler runs and is
    // cleared afterwards.
    if (data.dragging) ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Update() {
    // While any finger is down or just lifted the mouse is ignored, so one gesture is not handled
    // twice.
    if (Input::touchCount() > 0) {
        ProcessTouches();
        return;
    }
    ProcessMouse();
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : Input::touches()) {
        // A handler may destroy this event system; the reference tells, before the next touch,
        // whether its members may still be used.
        Ref<EventSystem> self(this);
        auto& data = _pointers[touch.fingerId];
        data.pointerId = touch.fingerId;
        data.button = PointerEventData::InputButton::Left;
        switch (touch.phase) {
        case TouchPhase::Began: Press(data, touch.position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Hover(data, touch.position);
            ProcessDrag(data);
            break;
        // A cancelled touch releases what it pressed but is no tap.
        case TouchPhase::Ended: Release(data, touch.position, true); break;
        case TouchPhase::Canceled: Release(data, touch.position, false); break;
        }
        if (!self) return;
    }
}

void EventSystem::ProcessMouse() {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position{mouse.x, mouse.y};
    const PointerEventData::InputButton buttons[] = {PointerEventData::InputButton::Left, PointerEventData::InputButton::Right,
                                                     PointerEventData::InputButton::Middle};
    for (int button = 0; button < 3; ++button) {
        Ref<EventSystem> self(this);
        // Mouse buttons use the ids -1 (left), -2 (right) and -3 (middle), apart from the finger
        // ids.
        auto& data = _pointers[-1 - button];
        data.pointerId = -1 - button;
        data.button = buttons[button];
        if (Input::GetMouseButtonDown(button)) {
            Press(data, position);
        } else if (Input::GetMouseButtonUp(button)) {
            Release(data, position, true);
        } else if (button == 0) {
            // Only the left button's pointer follows the mouse between press and release, so
            // hovering and dragging belong to id -1.
            Hover(data, position);
            if (Input::GetMouseButton(0)) ProcessDrag(data);
        }
        if (!self) return;
    }
    // The wheel shares the left button's pointer data, with its position set to the mouse so that
    // the scroll raycast lands under it.
    auto& wheel = _pointers[-1];
    wheel.position = position;
    ProcessScroll(wheel, Input::mouseScrollDelta());
}

} // namespace TesselEngine
