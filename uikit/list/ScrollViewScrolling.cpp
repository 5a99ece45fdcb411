// The scrolling half of the list widget: bounds, drag, wheel, inertia, elastic and clamped ends,
// scroll bars, normalized positions and the canvas layout callbacks.
#include "uikit/list/ScrollView.h"

#include "engine/Debug/Console.h"
#include "engine/EventSystem/PointerEventData.h"
#include "engine/Objects/GameObject.h"
#include "engine/Time/Time.h"
#include "engine/UI/RectTransformUtility.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <cmath>

namespace QuenFramework::UI::RecyclerView {

using namespace TesselEngine;

namespace {

constexpr float FallbackFrameTime = 0.02f;
// Ends closer than this count as reached: the bounds come through float transforms.
constexpr float EdgeTolerance = 0.001f;

float Get(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
float SqrMagnitude(Vector2 v) { return v.x * v.x + v.y * v.y; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Turns a pull past the end into the shorter distance shown. The result keeps the sign of the pull
// and stays below viewSize: a pull of 100 in a view of 500 gives (1 - 1 / 1.11) * 500, about 49.5.
// A view without size gives 0, which also avoids the division by zero.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Critically damped smoothing (Game Programming Gems 4, ch. 1.10), no speed limit.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float dt) {
    if (smoothTime <= 0 || dt <= 0) {
        velocity = {};
        return target;
    }
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // k approximates exp(-x) and stays between 0 and 1 for a long frame too. With smoothTime 0.1
    // and dt 0.02, omega is 20, x is 0.4 and k about 0.67; from rest at a distance of 100 the step
    // ends about 93.8 from the target.
    const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = current - target;
    const Vector2 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * k;
    Vector2 output = target + (change + temp) * k;
    const Vector2 toTarget = target - current;
    const Vector2 past = output - target;
    // A positive dot product means the result lies beyond the target as seen from the start. It is
    // then set on the target and the speed is dropped, so the content does not swing past the end.
    if (toTarget.x * past.x + toTarget.y * past.y > 0) {
        output = target;
        velocity = {};
    }
    return output;
}

RectTransform* AsRect(Component* component) { return component != nullptr ? dynamic_cast<RectTransform*>(component->transform()) : nullptr; }

} // namespace

// ---- Life cycle.

void ScrollView::Awake() { ResolveParts(); }

// Fills the references that are still empty from the paths in _paths, looked up from this
// transform. An assigned reference is kept, and an empty path leaves its reference empty.
void ScrollView::ResolveParts() {
    auto resolve = [this](const std::string& path) -> RectTransform* {
        if (path.empty()) return nullptr;
        Transform* found = transform()->Find(path);
        return found != nullptr ? dynamic_cast<RectTransform*>(found) : nullptr;
    };
    if (!m_ViewPort) m_ViewPort = resolve(_paths.viewport);
    if (!m_Content) m_Content = resolve(_paths.content);
    if (!m_Prefab) m_Prefab = resolve(_paths.prefab);
    if (!m_HorizontalScrollbar) {
        if (RectTransform* bar = resolve(_paths.horizontalScrollbar)) m_HorizontalScrollbar = bar->GetComponent<Scrollbar>();
    }
    if (!m_VerticalScrollbar) {
        if (RectTransform* bar = resolve(_paths.verticalScrollbar)) m_VerticalScrollbar = bar->GetComponent<Scrollbar>();
    }
}

// The viewport is the assigned one, else a child called Viewport, else the widget's own rectangle.
// A rebuild that was requested but is not running is started here.
void ScrollView::OnEnable() {
    HookScrollbar(m_HorizontalScrollbar.Get(), 0);
    HookScrollbar(m_VerticalScrollbar.Get(), 1);
    if (!m_ViewPort) {
        Transform* named = transform()->Find("Viewport");
        m_ViewPort = named != nullptr ? dynamic_cast<RectTransform*>(named) : nullptr;
        if (!m_ViewPort) m_ViewPort = AsRect(this);
    }
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
    if (_pendingRebuild && !_rebuildRunning) StartRebuild(*_pendingRebuild);
}

void ScrollView::OnDisable() {
    // Deactivation stops the list's routines, a pending rebuild's included.
    if (GameObject* object = gameObject(); object == nullptr || !object->activeInHierarchy()) _rebuildRunning = false;
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    UnhookScrollbars();
    // The next EnsureLayoutHasRebuilt must lay out again, and no old speed or half-finished drag
    // may carry over to the next activation.
    m_HasRebuiltLayout = false;
    m_Velocity = {};
    m_Dragging = false;
}

// Connects a bar to the scrolling of one axis. Token 0 means no listener is held; an older one is
// removed first, so hooking twice does not leave two listeners. The listener captures this, which
// is why OnDisable has to remove it.
void ScrollView::HookScrollbar(Scrollbar* bar, int axis) {
    if (bar == nullptr) return;
    uint64_t& token = axis == 0 ? _hBarToken : _vBarToken;
    if (token != 0) bar->onValueChanged().RemoveListener(token);
    token = bar->onValueChanged().AddListener([this, axis](float value) { SetNormalizedPosition(value, axis); });
}

void ScrollView::UnhookScrollbars() {
    if (auto* bar = m_HorizontalScrollbar.Get(); bar != nullptr && _hBarToken != 0) bar->onValueChanged().RemoveListener(_hBarToken);
    if (auto* bar = m_VerticalScrollbar.Get(); bar != nullptr && _vBarToken != 0) bar->onValueChanged().RemoveListener(_vBarToken);
    _hBarToken = _vBarToken = 0;
}

void ScrollView::SetHorizontalScrollbar(Scrollbar* bar) {
    // The token belongs to the old bar, so the listener goes before the reference is replaced. A
    // disabled widget hooks nothing here; OnEnable does it later.
    if (auto* old = m_HorizontalScrollbar.Get(); old != nullptr && _hBarToken != 0) old->onValueChanged().RemoveListener(_hBarToken);
    _hBarToken = 0;
    m_HorizontalScrollbar = bar;
    if (isActiveAndEnabled()) HookScrollbar(bar, 0);
    SetDirtyCaching();
}

void ScrollView::SetVerticalScrollbar(Scrollbar* bar) {
    if (auto* old = m_VerticalScrollbar.Get(); old != nullptr && _vBarToken != 0) old->onValueChanged().RemoveListener(_vBarToken);
    _vBarToken = 0;
    m_VerticalScrollbar = bar;
    if (isActiveAndEnabled()) HookScrollbar(bar, 1);
    SetDirtyCaching();
}

void ScrollView::SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) {
    m_HorizontalScrollbarVisibility = visibility;
    SetDirtyCaching();
}

void ScrollView::SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) {
    m_VerticalScrollbarVisibility = visibility;
    SetDirtyCaching();
}

void ScrollView::SetHorizontalScrollbarSpacing(float spacing) {
    m_HorizontalScrollbarSpacing = spacing;
    SetDirty();
}

void ScrollView::SetVerticalScrollbarSpacing(float spacing) {
    m_VerticalScrollbarSpacing = spacing;
    SetDirty();
}

void ScrollView::SetViewport(RectTransform* viewport) {
    m_ViewPort = viewport;
    SetDirtyCaching();
}

void ScrollView::SetDirty() {
    if (isActiveAndEnabled()) CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
}

// Also marks the layout as out of date, so the next EnsureLayoutHasRebuilt runs an update at once
// instead of leaving old bounds in use.
void ScrollView::SetDirtyCaching() {
    m_HasRebuiltLayout = false;
    SetDirty();
}

void ScrollView::RemapReferences(const ObjectMap& map) {
    m_ViewPort = map.Remap(m_ViewPort);
    m_Content = map.Remap(m_Content);
    m_Prefab = map.Remap(m_Prefab);
    m_HorizontalScrollbar = map.Remap(m_HorizontalScrollbar);
    m_VerticalScrollbar = map.Remap(m_VerticalScrollbar);
}

RectTransform* ScrollView::viewRect() const {
    if (m_ViewPort) return m_ViewPort.Get();
    return AsRect(const_cast<ScrollView*>(this));
}

bool ScrollView::IsActive() const { return isActiveAndEnabled() && m_Content; }

// ---- Canvas layout.

void ScrollView::Rebuild(CanvasUpdate executing) {
    // The passes depend on each other: Prelayout caches which bars may take room and how much,
    // Layout sizes the viewport and the bars from that, PostLayout measures the result.
    switch (executing) {
    case CanvasUpdate::Prelayout: UpdateCachedData(); return;
    case CanvasUpdate::Layout:
        SetLayoutHorizontal();
        SetLayoutVertical();
        return;
    case CanvasUpdate::PostLayout:
        UpdateBounds();
        UpdateScrollbars({});
        // Taking the snapshot here keeps a change made by the layout itself from being reported as
        // scrolling by the next LateUpdate.
        UpdatePrevData();
        m_HasRebuiltLayout = true;
        return;
    }
}

void ScrollView::EnsureLayoutHasRebuilt() {
    // While a layout rebuild is running another update would re-enter the registry, so the call
    // does nothing then.
    if (!m_HasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) CanvasUpdateRegistry::Current().PerformUpdate();
}

void ScrollView::UpdateCachedData() {
    m_Rect = AsRect(this);
    m_HorizontalScrollbarRect = AsRect(m_HorizontalScrollbar.Get());
    m_VerticalScrollbarRect = AsRect(m_VerticalScrollbar.Get());
    // The viewport may only be stretched when it and the bars are the widget's own children.
    const Transform* self = transform();
    RectTransform* view = viewRect();
    const bool viewIsChild = view != nullptr && view->parent() == self;
    const bool hIsChild = !m_HorizontalScrollbarRect || m_HorizontalScrollbarRect->parent() == self;
    const bool vIsChild = !m_VerticalScrollbarRect || m_VerticalScrollbarRect->parent() == self;
    const bool allAreChildren = viewIsChild && hIsChild && vIsChild;
    m_HSliderExpand = allAreChildren && m_HorizontalScrollbarRect &&
                      m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_VSliderExpand = allAreChildren && m_VerticalScrollbarRect &&
                      m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_HSliderHeight = m_HorizontalScrollbarRect ? m_HorizontalScrollbarRect->rect().height : 0;
    m_VSliderWidth = m_VerticalScrollbarRect ? m_VerticalScrollbarRect->rect().width : 0;
}

void ScrollView::SetLayoutHorizontal() {
    RectTransform* view = viewRect();
    if (view == nullptr || (!m_HSliderExpand && !m_VSliderExpand)) return;
    // The whole widget first, to see whether the content fits without bars.
    view->SetAnchorMin({0, 0});
    view->SetAnchorMax({1, 1});
    view->SetSizeDelta({0, 0});
    view->SetAnchoredPosition({0, 0});
    UpdateBounds();
    // Bars take room away from the view, so the bounds are measured again before the next
    // question. With the anchors at the parent's corners, sizeDelta is the difference to the
    // parent's size: a bar 20 wide and a spacing of 5 give -25.
    if (m_VSliderExpand && vScrollingNeeded()) {
        view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y});
        UpdateBounds();
    }
    if (m_HSliderExpand && hScrollingNeeded()) {
        view->SetSizeDelta({view->sizeDelta().x, -(m_HSliderHeight + m_HorizontalScrollbarSpacing)});
        UpdateBounds();
    }
    // The horizontal bar's room may have made vertical scrolling needed after all.
    if (m_VSliderExpand && vScrollingNeeded() && view->sizeDelta().x == 0 && view->sizeDelta().y < 0) {
        // For example, content 400 by 195 in a widget of 300 by 200 needs no vertical bar at
        // first, but a horizontal bar 20 high without spacing leaves 180, and 195 no longer fits.
        view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y});
    }
}

void ScrollView::SetLayoutVertical() {
    UpdateScrollbarLayout();
    UpdateBounds();
}

// Where one bar can give its room to the viewport, the other is shortened by that room while the
// first is needed, so the two do not overlap in the corner.
void ScrollView::UpdateScrollbarLayout() {
    if (m_VSliderExpand && m_HorizontalScrollbarRect) {
        RectTransform* bar = m_HorizontalScrollbarRect.Get();
        bar->SetAnchorMin({0, bar->anchorMin().y});
        bar->SetAnchorMax({1, bar->anchorMax().y});
        bar->SetAnchoredPosition({0, bar->anchoredPosition().y});
        const float width = vScrollingNeeded() ? -(m_VSliderWidth + m_VerticalScrollbarSpacing) : 0;
        bar->SetSizeDelta({width, bar->sizeDelta().y});
    }
    if (m_HSliderExpand && m_VerticalScrollbarRect) {
        RectTransform* bar = m_VerticalScrollbarRect.Get();
        bar->SetAnchorMin({bar->anchorMin().x, 0});
        bar->SetAnchorMax({bar->anchorMax().x, 1});
        bar->SetAnchoredPosition({bar->anchoredPosition().x, 0});
        const float height = hScrollingNeeded() ? -(m_HSliderHeight + m_HorizontalScrollbarSpacing) : 0;
        bar->SetSizeDelta({bar->sizeDelta().x, height});
    }
}

// The margin of 0.01 absorbs float error. UpdateBounds widens smaller content to the view's size,
// so such content does not ask for a bar. Both tests read stored bounds and are as fresh as the
// last UpdateBounds.
bool ScrollView::hScrollingNeeded() const { return m_ContentBounds.size.x > m_ViewBounds.size.x + 0.01f; }
bool ScrollView::vScrollingNeeded() const { return m_ContentBounds.size.y > m_ViewBounds.size.y + 0.01f; }

void ScrollView::UpdateScrollbarVisibility() {
    auto apply = [](Scrollbar* bar, ScrollbarVisibility visibility, bool needed) {
        if (bar == nullptr || visibility == ScrollbarVisibility::Permanent) return;
        if (bar->gameObject()->activeSelf() != needed) bar->gameObject()->SetActive(needed);
    };
    apply(m_HorizontalScrollbar.Get(), m_HorizontalScrollbarVisibility, hScrollingNeeded());
    apply(m_VerticalScrollbar.Get(), m_VerticalScrollbarVisibility, vScrollingNeeded());
}

void ScrollView::UpdateScrollbars(Vector2 offset) {
    if (auto* bar = m_HorizontalScrollbar.Get()) {
        // The handle shows the visible share of the content and shrinks by the overshoot: a view
        // of 400 over 1000 gives 0.4, and with an overshoot of 100 it is 0.3. Content without
        // width fills the bar.
        const float size = m_ContentBounds.size.x > 0 ? Clamp01((m_ViewBounds.size.x - std::fabs(offset.x)) / m_ContentBounds.size.x) : 1;
        bar->SetSize(size);
        // Notifying would call the listener from HookScrollbar, which would set the content's
        // position again from the value just read off it.
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (auto* bar = m_VerticalScrollbar.Get()) {
        const float size = m_ContentBounds.size.y > 0 ? Clamp01((m_ViewBounds.size.y - std::fabs(offset.y)) / m_ContentBounds.size.y) : 1;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

// ---- Bounds.

void ScrollView::UpdateBounds() {
    RectTransform* view = viewRect();
    if (view == nullptr) return;
    const Rect viewArea = view->rect();
    m_ViewBounds = Bounds{{viewArea.center().x, viewArea.center().y, 0}, {viewArea.width, viewArea.height, 0}};
    m_ContentBounds = GetBounds();
    if (!m_Content) return;
    // Content smaller than the view is widened to it, the extra placed by the content's pivot.
    Vector3 size = m_ContentBounds.size;
    Vector3 center = m_ContentBounds.center;
    const Vector2 pivot = m_Content->pivot();
    const Vector3 excess = m_ViewBounds.size - size;
    // The pivot decides which edge stays put. Content 200 wide in a view of 300 with pivot x 0 has
    // an excess of 100, so the center moves right by 50 and the left edge keeps its place; with
    // pivot 0.5 the extra is split evenly. Without this step short content would count as being
    // past an end.
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = m_ViewBounds.size.x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = m_ViewBounds.size.y;
    }
    m_ContentBounds.size = size;
    m_ContentBounds.center = center;
}

Bounds ScrollView::GetBounds() const {
    RectTransform* view = viewRect();
    if (!m_Content || view == nullptr) return {};
    auto corners = m_Content->GetWorldCorners();
    // The search starts from a real corner, since starting from zero would pull the view's origin
    // into the box. Testing every corner gives rotated content its enclosing box.
    Vector3 low = view->InverseTransformPoint(corners[0]);
    Vector3 high = low;
    for (const Vector3& corner : corners) {
        const Vector3 local = view->InverseTransformPoint(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y), std::min(low.z, local.z)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y), std::max(high.z, local.z)};
    }
    Bounds bounds;
    bounds.SetMinMax(low, high);
    return bounds;
}

// Tells how far the content, once moved by delta, must be shifted back so that no gap shows at an
// end; zero when it fits, and on the axis that does not scroll. With a view from 0 to 300 and
// content from 0 to 1000, a delta of 40 puts the low edge at 40 and gives -40, while a delta of
// -740 puts the high edge at 260 and gives 40.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    Vector3 low = m_ContentBounds.min();
    Vector3 high = m_ContentBounds.max();
    const Vector3 viewLow = m_ViewBounds.min();
    const Vector3 viewHigh = m_ViewBounds.max();
    if (m_MotionType == MotionType::Horizontal) {
        low.x += delta.x;
        high.x += delta.x;
        const float minOffset = viewLow.x - low.x;
        const float maxOffset = viewHigh.x - high.x;
        if (minOffset < -EdgeTolerance) offset.x = minOffset;
        else if (maxOffset > EdgeTolerance) offset.x = maxOffset;
        return offset;
    }
    low.y += delta.y;
    high.y += delta.y;
    const float maxOffset = viewHigh.y - high.y;
    const float minOffset = viewLow.y - low.y;
    if (maxOffset > EdgeTolerance) offset.y = maxOffset;
    else if (minOffset < -EdgeTolerance) offset.y = minOffset;
    return offset;
}

// Moves the content along the scrolling axis and holds the other axis still. m_OnScrollEvent is
// raised before the move and even when the position turns out unchanged, so a listener gets the
// new value while the content still stands at the old one.
void ScrollView::SetContentAnchoredPosition(Vector2 position) {
    if (!m_Content) return;
    const Vector2 current = m_Content->anchoredPosition();
    const auto count = static_cast<int32_t>(std::min<uint32_t>(m_NumItems, INT32_MAX));
    if (m_MotionType == MotionType::Vertical) {
        position.x = current.x;
        m_OnScrollEvent.Invoke(position.y, m_ItemSize.y, count);
    } else {
        position.y = current.y;
        m_OnScrollEvent.Invoke(position.x, m_ItemSize.x, count);
    }
    if (SqrMagnitude(position - current) < 1e-10f) return;
    m_Content->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollView::UpdatePrevData() {
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : Vector2{};
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// ---- Normalized positions.

float ScrollView::horizontalNormalizedPosition() {
    UpdateBounds();
    // Content no larger than the view has nothing hidden to divide by, so the answer is one end or
    // the other.
    if (m_ContentBounds.size.x <= m_ViewBounds.size.x) return m_ViewBounds.min().x > m_ContentBounds.min().x ? 1.0f : 0.0f;
    // 0 means the low edges meet and 1 the high edges. A view from 0 to 300 over content from -350
    // to 650 gives 350 / 700 = 0.5. Past an end the value leaves the range from 0 to 1.
    return (m_ViewBounds.min().x - m_ContentBounds.min().x) / (m_ContentBounds.size.x - m_ViewBounds.size.x);
}

float ScrollView::verticalNormalizedPosition() {
    UpdateBounds();
    if (m_ContentBounds.size.y <= m_ViewBounds.size.y) return m_ViewBounds.min().y > m_ContentBounds.min().y ? 1.0f : 0.0f;
    return (m_ViewBounds.min().y - m_ContentBounds.min().y) / (m_ContentBounds.size.y - m_ViewBounds.size.y);
}

Vector2 ScrollView::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollView::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
    if (!m_Content || (axis != 0 && axis != 1)) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = Get(m_ContentBounds.size, axis) - Get(m_ViewBounds.size, axis);
    // With 700 hidden, a view starting at 0 and a value of 0.5, the content's low edge has to lie
    // at -350; next shifts the current position by the distance from the present edge to that one.
    const float newMin = Get(m_ViewBounds.min(), axis) - value * hidden;
    Vector3 local = m_Content->localPosition();
    const float current = Get(local, axis);
    const float next = current + newMin - Get(m_ContentBounds.min(), axis);
    if (std::fabs(current - next) <= 0.01f) return;
    (axis == 0 ? local.x : local.y) = next;
    m_Content->SetLocalPosition(local);
    // A position set this way ends the glide on its axis; LateUpdate would otherwise carry the
    // content on from here.
    Put(m_Velocity, axis, 0);
    UpdateBounds();
}

// ---- Input.

void ScrollView::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing on a gliding list stops it, even when no drag follows.
    m_Velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    UpdateBounds();
    m_PointerStartLocalCursor = {};
    // Cursor and content are both remembered at the start. OnDrag adds the whole distance since
    // then to the start position, so rounding and clamping in single steps do not add up.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
    m_OnBeginDragEvent.Invoke();
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position, localCursor)) return;
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (localCursor - m_PointerStartLocalCursor);
    // The offset puts a position beyond the end back on it; Elastic then lets part of the pull
    // through. A drag 100 past the end in a view of 500 gives an offset of -100, and subtracting
    // RubberDelta's -49.5 leaves the content about 49.5 past it.
    const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    position = position + offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_ViewBounds.size.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_ViewBounds.size.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!m_Dragging) return;
    m_Dragging = false;
    m_OnEndDragEvent.Invoke();
}

void ScrollView::OnScroll(PointerEventData& data) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const Vector2 wheel = data.scrollDelta;
    Vector2 move;
    if (m_MotionType == MotionType::Vertical) {
        // The stronger wheel axis drives the scrolling axis, so a sideways wheel moves a vertical
        // list too. The minus turns a positive wheel y into a downward move of the content: (0, 1)
        // with a sensitivity of 20 gives (0, -20).
        move = std::fabs(wheel.x) > std::fabs(wheel.y) ? Vector2{0, wheel.x} : Vector2{0, -wheel.y};
    } else {
        move = std::fabs(wheel.y) > std::fabs(wheel.x) ? Vector2{-wheel.y, 0} : Vector2{wheel.x, 0};
    }
    const Vector2 current = m_Content->anchoredPosition();
    Vector2 position = current + move * m_ScrollSensitivity;
    // Elastic content may leave its end here; LateUpdate pulls it back.
    if (m_MovementType == MovementType::Clamped) position = position + CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// ---- The frame.

float ScrollView::FrameTime() {
    const auto dt = static_cast<float>(Time::unscaledDeltaTime());
    if (dt > 0) {
        _badFrameTimeLogged = false;
        return dt;
    }
    // Logged once per run of bad frames; a good frame re-arms the message. The fallback matters
    // because LateUpdate divides by the result.
    if (!_badFrameTimeLogged) Console::Log(Utils::Format("GameOver==?\?==LateUpdate.deltaTime:{0}", dt));
    _badFrameTimeLogged = true;
    return FallbackFrameTime;
}

// Advances the scrolling by one frame: settle the layout, measure, move, then report. Nothing
// happens without content or while IsUpdate is set, and the flag is read again after
// FollowViewportSize in case it was set meanwhile.
void ScrollView::LateUpdate() {
    if (!m_Content || IsUpdate) return;
    FollowViewportSize();
    if (IsUpdate) return;
    EnsureLayoutHasRebuilt();
    UpdateScrollbarVisibility();
    UpdateBounds();
    const float dt = FrameTime();
    const Vector2 offset = CalculateOffset({});
    if (autoScrollState.Enable) {
        AutoScrollStep();
    } else if (!m_Dragging && (SqrMagnitude(offset) >= 1e-10f || SqrMagnitude(m_Velocity) >= 1e-10f)) {
        const Vector2 position = m_Content->anchoredPosition();
        Vector2 next = position;
        if (m_MovementType == MovementType::Elastic && SqrMagnitude(offset) >= 1e-10f) {
            if (m_AutoAttach) {
                StartAutoScroll(NearestLine, m_AttachSnap.Duration);
            } else if (m_Elasticity <= 0) {
                // No smoothing time: back at the end at once, instead of a division by zero.
                m_Velocity = {};
                SetContentAnchoredPosition(position + offset);
            } else {
                next = SmoothDamp(position, position + offset, m_Velocity, m_Elasticity, dt);
            }
        } else if (m_Inertia) {
            // The rate is the share of speed left after one second, so the slowdown does not
            // depend on the frame rate: with 0.25, half a second leaves half of the speed.
            m_Velocity = m_Velocity * std::pow(m_DecelerationRate, dt);
            // A squared speed of 10 is about 3.2 units per second. The decay alone would creep
            // towards zero, so the rest is cut off.
            if (SqrMagnitude(m_Velocity) < 10) m_Velocity = {};
            next = position + m_Velocity * dt;
            if (m_AutoAttach && std::sqrt(SqrMagnitude(m_Velocity)) < m_AttachSnap.VelocityThreshold) StartAutoScroll(NearestLine, m_AttachSnap.Duration);
        } else {
            m_Velocity = {};
        }
        if (SqrMagnitude(m_Velocity) >= 1e-10f) {
            if (m_MovementType == MovementType::Clamped) next = next + CalculateOffset(next - position);
            SetContentAnchoredPosition(next);
        }
    }
    // While dragging, the speed for the later glide is learned from the content's own movement.
    // With a dt of 0.02 a fifth of the difference is taken over: 4 units in that frame mean 200
    // per second, and a speed of 0 becomes 40. This has to come before UpdatePrevData, which
    // overwrites the earlier position.
    if (m_Dragging && m_Inertia) {
        const Vector2 position = m_Content->anchoredPosition();
        const Vector2 learned = (position - m_PrevPosition) / dt;
        const float t = Clamp01(dt * 10);
        m_Velocity = m_Velocity + (learned - m_Velocity) * t;
    }
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds || m_Content->anchoredPosition() != m_PrevPosition) {
        UpdateScrollbars(offset);
        m_OnValueChanged.Invoke(normalizedPosition());
        // Taken after the event, so a move made by a listener counts as seen and does not raise
        // another report next frame.
        UpdatePrevData();
        AfterChange();
    }
}

} // namespace QuenFramework::UI::RecyclerView
