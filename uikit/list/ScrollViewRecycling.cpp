// The recycling half of the list widget: records, the cell pool, layout passes, loop mode,
// animated scrolling to an index, snapping and the scale curve.
#include "uikit/list/ScrollView.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"
#include "engine/Time/Time.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/LayoutGroup.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

namespace QuenFramework::UI::RecyclerView {

using namespace TesselEngine;

namespace {

// Picks the component along an axis: 0 is x, any other value is y.
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Slot arithmetic is done in 64 bits and narrowed here, so a huge index saturates at the int
// limits instead of wrapping round.
int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// Cubic curve, slow at both ends. After the second line `end` holds the distance, not the target.
// From 0 to 1, t = 0.25 gives u = 0.5 and 0.0625; t = 0.75 gives u = -0.5 in the second half and
// 0.9375.
float EaseInOutCubic(float start, float end, float t) {
    float u = t * 2;
    end -= start;
    if (u < 1) return end * 0.5f * u * u * u + start;
    u -= 2;
    return end * 0.5f * (u * u * u + 2) + start;
}

// Anchors at 0 and 1 tie the cell's width to its parent, so the template's own width says nothing
// about the final one. SetPrefab and CreateCell then measure the list instead.
bool StretchesWidth(const RectTransform& rect) { return rect.anchorMin().x == 0 && rect.anchorMax().x == 1; }
bool StretchesHeight(const RectTransform& rect) { return rect.anchorMin().y == 0 && rect.anchorMax().y == 1; }

} // namespace

// ---- ItemInfo.

ScrollView::ItemInfo::ItemInfo(RectTransform* cell) : transform(cell) {
    if (cell == nullptr) return;
    // The size is read before the anchors move: a stretched rect changes size with its anchors,
    // and sizeDelta equals the size once both anchors coincide.
    const Vector2 size = cell->rect().size();
    cell->SetAnchorMin({0, 1});
    cell->SetAnchorMax({0, 1});
    cell->SetSizeDelta(size);
    // CellPosition returns cell centres, so it relies on this centred pivot; the scale curve also
    // shrinks a cell around it without shifting it.
    cell->SetPivot({0.5f, 0.5f});
    // Cells start hidden; UpdateActive shows them once a layout pass has given them a slot.
    cell->gameObject()->SetActive(false);
}

void ScrollView::ItemInfo::SetPosition(Vector2 position) {
    if (transform) transform->SetAnchoredPosition(position);
}

void ScrollView::ItemInfo::SetScale(float scale) {
    if (transform) transform->SetLocalScale({scale, scale, scale});
}

// virtualIndex is the slot in the endless row and may be negative or past the end in loop mode;
// actualIndex is the record shown there. With 5 records, slot 7 shows record 2 and slot -1 shows
// record 4.
void ScrollView::ItemInfo::UpdateIndex(int virtualIndexValue, int count) {
    virtualIndex = virtualIndexValue;
    if (count == 0) {
        actualIndex = 0;
        return;
    }
    actualIndex = WrapIndex(virtualIndexValue, count);
    if (transform) transform->gameObject()->SetName(std::to_string(actualIndex));
}

// renderable follows active only when the visibility really changes: a cell just shown must be
// rendered, a cell just hidden must not. An unchanged cell keeps the flag UpdatePosition gave it.
void ScrollView::ItemInfo::UpdateActive() {
    if (!transform) return;
    GameObject* cell = transform->gameObject();
    if (cell->activeSelf() == active) return;
    cell->SetActive(active);
    renderable = active;
}

void ScrollView::ItemInfo::Destroy() {
    if (transform) Object::Destroy(transform->gameObject());
}

// ---- Construction.

ScrollView::ScrollView()
    : DataContext(std::make_shared<::QuenFramework::UI::RecyclerView::DataContext>()),
      GameObjectContext(std::make_shared<::QuenFramework::UI::RecyclerView::GameObjectContext>()),
      m_ScaleAnimation({Keyframe{0, 1, 0, 0}, Keyframe{1, 0.5f, 0, 0}}) {}

// A copy is the same list, unbuilt: its own contexts, no records, no cells.
ScrollView::ScrollView(const ScrollView& other)
    : Behaviour(other),
      DataContext(std::make_shared<::QuenFramework::UI::RecyclerView::DataContext>()),
      GameObjectContext(std::make_shared<::QuenFramework::UI::RecyclerView::GameObjectContext>()),
      m_ViewPort(other.m_ViewPort),
      m_Content(other.m_Content),
      m_MotionType(other.m_MotionType),
      m_MovementType(other.m_MovementType),
      m_Elasticity(other.m_Elasticity),
      m_Inertia(other.m_Inertia),
      m_DecelerationRate(other.m_DecelerationRate),
      m_ScrollSensitivity(other.m_ScrollSensitivity),
      m_HorizontalScrollbar(other.m_HorizontalScrollbar),
      m_VerticalScrollbar(other.m_VerticalScrollbar),
      m_HorizontalScrollbarVisibility(other.m_HorizontalScrollbarVisibility),
      m_VerticalScrollbarVisibility(other.m_VerticalScrollbarVisibility),
      m_HorizontalScrollbarSpacing(other.m_HorizontalScrollbarSpacing),
      m_VerticalScrollbarSpacing(other.m_VerticalScrollbarSpacing),
      m_Prefab(other.m_Prefab),
      m_NumItems(other.m_NumItems),
      m_Margin(other.m_Margin),
      m_FixedCount(other.m_FixedCount),
      m_ItemSize(other.m_ItemSize),
      m_Space(other.m_Space),
      m_Loop(other.m_Loop),
      m_AutoAttach(other.m_AutoAttach),
      m_AttachSnap(other.m_AttachSnap),
      m_ScaleCurve(other.m_ScaleCurve),
      m_ScaleAnimation(other.m_ScaleAnimation),
      _paths(other._paths) {}

ScrollView::~ScrollView() = default;

// ---- Records.

void ScrollView::ResetRecords(std::vector<std::shared_ptr<ItemData>> records, int index) {
    // Stays set until a layout pass runs to its end in UpdatePosition.
    IsUpdate = true;
    itemDatas = std::move(records);
    m_NumItems = static_cast<uint32_t>(itemDatas.size());
    SetIsSlide(m_NumItems != 0);
    // Stored before the start attempt, so the index survives when StartRebuild returns early;
    // RebuildRoutine clears it.
    _pendingRebuild = index;
    StartRebuild(index);
}

// An inactive list cannot run the rebuild now: it stays pending until the list is enabled.
void ScrollView::StartRebuild(int index) {
    GameObject* object = gameObject();
    if (object == nullptr || !object->activeInHierarchy()) return;
    _rebuildRunning = true;
    StartCoroutine(RebuildRoutine(index));
}

// An index out of range is logged and answered with a null pointer, so callers must test the
// result. `caller` serves the log text alone.
std::shared_ptr<ItemData> ScrollView::GetRecord(int index, const char* caller) const {
    if (index < 0 || static_cast<size_t>(index) >= itemDatas.size()) {
        Console::Log(Utils::Format("ScrollView.GetData:数组越界；index:{0}<<数据长度itemDatas.count:{1}<<Stack:{2}", index, itemDatas.size(),
                                   std::string(caller != nullptr ? caller : "")));
        return nullptr;
    }
    return itemDatas[static_cast<size_t>(index)];
}

void ScrollView::SetIsSlide(bool slide) {
    SetEnabled(slide);
    _isSlide = slide;
}

// Stores the count without laying out again. The capacity depends on it and is recomputed by
// RebuildRoutine and FollowViewportSize.
void ScrollView::SetFixedCount(uint32_t count) {
    if (count == 0) {
        Console::LogError("ScrollView: a line needs at least one cell; fixedCount 0 refused, keeping " + std::to_string(m_FixedCount));
        return;
    }
    m_FixedCount = count;
}

void ScrollView::RefreshList(int index) { UpdatePosition(true, index); }

// true binds the cells again where they stand, without moving them; false runs a full forced
// layout pass.
void ScrollView::RefreshList(bool IsRender) {
    if (!IsRender) {
        UpdatePosition(true, 0);
        return;
    }
    for (auto& item : m_VirtualItems) {
        // NoSlot marks a cell that has not been given a record yet, so there is nothing to bind.
        if (item.actualIndex == NoSlot) continue;
        item.UpdateActive();
        RenderItem(item.actualIndex, item.transform.Get());
        item.renderable = false;
    }
}

void ScrollView::SetSelectedTag(int tag) {
    // The early return spares a render of all cells when the tag is unchanged. Otherwise the tag
    // reaches them through the context that BindCell hands over.
    if (DataContext->SelectedTag == tag) return;
    DataContext->SelectedTag = tag;
    RefreshList(true);
}

void ScrollView::OnCellClicked(std::function<void(BaseViewCell*, int)> callback) { DataContext->OnCellClicked = std::move(callback); }

void ScrollView::OnCellClicked(std::function<void(BaseViewCell*, GameObject*, int)> callback) {
    GameObjectContext->OnCellClicked = std::move(callback);
}

void ScrollView::OnCellUpdateContent(std::function<void(BaseViewCell*, const std::shared_ptr<ItemData>&)> callback) {
    DataContext->OnCellUpdateContent = std::move(callback);
}

// ---- Building.

Routine ScrollView::RebuildRoutine(int index) {
    // Gives a list that is not yet initialised, or lacks a reference, one more frame before the
    // build.
    if (!m_HasInit || !m_Content || !m_Prefab || !viewRect()) co_await NextFrame();
    co_await WaitForEndOfFrame();
    if (m_Content) {
        // Top-left anchors and pivot fix the sign convention used by GetLoopIndex and
        // CellPosition: scrolling on raises y in a vertical list and lowers x in a horizontal one.
        m_Content->SetAnchorMin({0, 1});
        m_Content->SetAnchorMax({0, 1});
        m_Content->SetPivot({0, 1});
    }
    // Must precede ComputeCapacity, which divides by the cell size measured here.
    SetPrefab(m_Prefab.Get());
    m_MaxInit = ComputeCapacity();
    if (RectTransform* view = viewRect()) _builtViewLength = Get(view->rect().size(), Axis());
    if (m_Content) {
        if (auto* fitter = m_Content->GetComponent<ContentSizeFitter>()) fitter->SetEnabled(true);
        if (auto* group = m_Content->GetComponent<LayoutGroup>()) group->SetEnabled(true);
    }
    // Set before SetNumItems, which would otherwise store the count and return without laying
    // anything out.
    m_HasInit = true;
    _rebuildRunning = false;
    _pendingRebuild.reset();
    SetNumItems(m_NumItems, index);
}

void ScrollView::SetPrefab(RectTransform* cellTemplate) {
    // The existing cells, including those SetLoop added, become the reserve that SetNumItems draws
    // from before it instantiates new ones. That is why the count of cells outside the pool
    // returns to 0.
    _prefabsData = m_VirtualItems;
    m_VirtualItems.clear();
    _loopCellsOutsidePool = 0;
    m_Prefab = cellTemplate;
    m_ItemSize = {};
    if (cellTemplate == nullptr) return;
    m_ItemSize = cellTemplate->rect().size();
    const RectTransform* self = dynamic_cast<RectTransform*>(transform());
    if (self == nullptr) return;
    if (StretchesWidth(*cellTemplate)) m_ItemSize.x = self->rect().width;
    if (StretchesHeight(*cellTemplate)) m_ItemSize.y = self->rect().height;
}

// Distance from the start of one cell to the start of the next: cell size plus spacing.
float ScrollView::Pitch(int axis) const { return axis == 0 ? m_ItemSize.x + m_Space.x : m_ItemSize.y + m_Space.y; }
float ScrollView::Pitch() const { return Pitch(Axis()); }

// Number of cells needed to cover the viewport at any scroll position. The extra line fills the
// gap when the first one is partly scrolled out. A length of 500, a pitch of 120 and 3 cells per
// line give 5 + 1 lines, so 18 cells.
int ScrollView::ComputeCapacity() const {
    RectTransform* view = viewRect();
    const float length = view != nullptr ? Get(view->rect().size(), Axis()) : 0;
    const float pitch = Pitch();
    const auto perLine = static_cast<int64_t>(m_FixedCount);
    // A cell of no extent cannot tile the viewport: one line is laid out (logged once per list).
    if (!(pitch > 0)) {
        if (!_pitchLogged) Console::LogError("ScrollView: the cell pitch along the axis is " + std::to_string(pitch) + "; showing one line");
        const_cast<ScrollView*>(this)->_pitchLogged = true;
        return ClampToInt(perLine);
    }
    const double lines = std::ceil(static_cast<double>(length) / pitch) + 1;
    // The limit is applied while the value is still a double, because converting one beyond the
    // integer's range is undefined.
    return ClampToInt(static_cast<int64_t>(std::min<double>(lines * static_cast<double>(perLine), INT_MAX)));
}

// The count is kept even when the list is not ready; RebuildRoutine passes it in again once it is.
// The pool grows here but does not shrink: surplus cells are merely hidden by UpdatePosition.
void ScrollView::SetNumItems(uint32_t count, int index) {
    m_NumItems = count;
    if (!m_HasInit || !m_Content || !m_Prefab || !viewRect()) return;
    // Loop mode wants the full capacity, since records repeat; otherwise more cells than records
    // would stay empty.
    const size_t cap = m_Loop ? static_cast<size_t>(m_MaxInit) : std::min<size_t>(static_cast<size_t>(m_MaxInit), count);
    size_t i = m_VirtualItems.size();
    if (i <= cap) {
        // Runs to the larger of both sizes so that the whole reserve is taken back, even beyond
        // cap. Wrapping an old cell in a new ItemInfo hides it until the pass below places it.
        for (; i < std::max(cap, _prefabsData.size()); ++i) {
            if (i < _prefabsData.size()) {
                m_VirtualItems.emplace_back(_prefabsData[i].transform.Get());
            } else if (itemDatas.size() > _prefabsData.size()) {
                RectTransform* cell = CreateCell();
                if (cell == nullptr) break;
                // A new cell goes into both lists, which keeps index i valid for the reserve as
                // the loop continues.
                _prefabsData.emplace_back(cell);
                m_VirtualItems.emplace_back(cell);
            }
            // Otherwise there are no more records than cells: nothing to add.
        }
    }
    const uint32_t perLine = std::max<uint32_t>(m_FixedCount, 1);
    // Division rounded up: 10 records at 3 per line need (10 + 2) / 3 = 4 lines. The 64-bit sum
    // cannot overflow.
    m_TotalLine = ClampToInt((static_cast<int64_t>(count) + perLine - 1) / perLine);
    const float w = m_ItemSize.x;
    const float h = m_ItemSize.y;
    const auto left = static_cast<float>(m_Margin.left);
    const auto right = static_cast<float>(m_Margin.right);
    const auto top = static_cast<float>(m_Margin.top);
    const auto bottom = static_cast<float>(m_Margin.bottom);
    const auto across = static_cast<float>(perLine);
    const auto lines = static_cast<float>(m_TotalLine);
    const Vector2 viewSize = viewRect()->rect().size();
    Vector2 size;
    // Along the axis the size is lines plus the gaps between them plus margins: 4 lines of 100
    // with spacing 10 and margins 5 and 5 give 440. Across it, the content is at least as large as
    // the viewport.
    if (m_MotionType == MotionType::Vertical) {
        size.x = std::max(viewSize.x, w * across + left + right + m_Space.x * (across - 1));
        size.y = h * lines + top + bottom + m_Space.y * (lines - 1);
    } else {
        size.x = w * lines + left + right + m_Space.x * (lines - 1);
        size.y = std::max(viewSize.y, h * across + top + bottom + m_Space.y * (across - 1));
    }
    const Vector2 before = m_Content->rect().size();
    m_Content->SetSizeWithCurrentAnchors(0, size.x);
    m_Content->SetSizeWithCurrentAnchors(1, size.y);
    // New content dimensions: the bars and the viewport they may narrow are laid out again.
    if (m_Content->rect().size() != before) SetDirty();
    // Forced, because the records may have changed while the first visible line stayed the same.
    UpdatePosition(true, index);
}

// Returns a bare cell or null; the callers wrap it in an ItemInfo. The stretch tests have to
// happen here, since that constructor collapses the anchors. A cell stretched in a list 400 wide
// with side margins of 10 becomes 380 wide.
RectTransform* ScrollView::CreateCell() {
    RectTransform* cellTemplate = m_Prefab.Get();
    if (cellTemplate == nullptr || !m_Content) return nullptr;
    GameObject* made = Object::Instantiate(*cellTemplate->gameObject(), m_Content.Get(), false);
    auto* cell = dynamic_cast<RectTransform*>(made->transform());
    if (cell == nullptr) return nullptr;
    cell->SetLocalScale({1, 1, 1});
    const RectTransform* self = dynamic_cast<RectTransform*>(transform());
    if (self != nullptr) {
        if (StretchesWidth(*cell)) {
            cell->SetSizeWithCurrentAnchors(0, self->rect().width - static_cast<float>(m_Margin.left + m_Margin.right));
        }
        if (StretchesHeight(*cell)) {
            cell->SetSizeWithCurrentAnchors(1, self->rect().height - static_cast<float>(m_Margin.top + m_Margin.bottom));
        }
    }
    return cell;
}

void ScrollView::SetLoop(bool on) {
    if (on) {
        // Outside loop mode the pool may hold fewer cells than the capacity, so it is topped up
        // before the pass that lays out repeated records.
        while (static_cast<int>(m_VirtualItems.size()) < m_MaxInit) {
            RectTransform* cell = CreateCell();
            if (cell == nullptr) break;
            m_VirtualItems.emplace_back(cell);
            // These cells are not in _prefabsData; they are counted until SetPrefab takes them
            // into the reserve.
            ++_loopCellsOutsidePool;
        }
    }
    m_Loop = on;
    UpdatePosition(true, 0);
}

// The viewport changed length (a turned screen, a resize): a new capacity, so no line is left
// without cells.
void ScrollView::FollowViewportSize() {
    if (!m_HasInit) return;
    RectTransform* view = viewRect();
    if (view == nullptr) return;
    const float length = Get(view->rect().size(), Axis());
    // Tiny differences from float rounding must not trigger a new layout.
    if (std::fabs(length - _builtViewLength) < 0.01f) return;
    _builtViewLength = length;
    SetDirty();
    m_MaxInit = ComputeCapacity();
    SetNumItems(m_NumItems, 0);
}

// ---- Layout passes.

int ScrollView::WrapIndex(int64_t index, int count) {
    // With no records there is nothing to wrap, and the modulo below would divide by zero.
    if (count <= 0) return 0;
    if (index >= 0) return static_cast<int>(index <= count - 1 ? index : index % count);
    // In C++ the remainder of a negative number is negative or zero, hence the shift by one. For 5
    // records, -1 gives 0 + 4 = 4, -5 gives -4 + 4 = 0, and -6 gives 4 again.
    return static_cast<int>(((index + 1) % count) + count - 1);
}

// Number of the line at the leading edge, with extraOffset added to the content's position.
// Outside loop mode it does not fall below 0; in loop mode it may be negative.
int ScrollView::GetLoopIndex(float extraOffset) const {
    if (!m_Content) return 0;
    const double raw = static_cast<double>(Get(m_Content->anchoredPosition(), Axis())) + extraOffset;
    double v = std::round(raw * 1000.0) / 1000.0;
    const float pitch = Pitch();
    if (!(pitch > 0)) return 0;
    double line = 0;
    if (m_Loop) {
        if (m_MotionType == MotionType::Horizontal) v = -v;
        line = std::floor(v / pitch);
    } else if (m_MotionType == MotionType::Vertical) {
        // The leading margin is not part of a line: position 260 with a top margin of 20 and a
        // pitch of 120 gives 240 / 120 = 2.
        line = std::floor(std::max(v - m_Margin.top, 0.0) / (m_ItemSize.y + m_Space.y));
    } else {
        line = std::floor(std::max(-v - m_Margin.left, 0.0) / (m_ItemSize.x + m_Space.x));
    }
    if (!std::isfinite(line)) return INT_MIN;
    return ClampToInt(static_cast<int64_t>(std::clamp<double>(line, INT_MIN, INT_MAX)));
}

Vector2 ScrollView::CellPosition(int line, int column) const {
    const float w = m_ItemSize.x;
    const float h = m_ItemSize.y;
    const auto L = static_cast<float>(line);
    const auto j = static_cast<float>(column);
    const auto left = static_cast<float>(m_Margin.left);
    const auto top = static_cast<float>(m_Margin.top);
    if (m_MotionType == MotionType::Vertical) {
        return {(j + 0.5f) * w + m_Space.x * j + left, -(L + 0.5f) * h - m_Space.y * L - (m_Loop ? 0 : top)};
    }
    return {(L + 0.5f) * w + m_Space.x * L + (m_Loop ? 0 : left), -(j + 0.5f) * h - m_Space.y * j - top};
}

void ScrollView::UpdatePosition(bool forceRender, int index) {
    const int line = GetLoopIndex(0);
    // Scrolling within the same line costs nothing more than this test.
    if (line == m_CurLine && !forceRender) return;
    m_CurLine = line;
    const auto perLine = static_cast<int64_t>(std::max<uint32_t>(m_FixedCount, 1));
    const int64_t start = perLine * line;
    int64_t end = start + m_MaxInit;
    // A loop over no records has no slot to show: every cell is hidden.
    if (!m_Loop || m_NumItems == 0) end = std::min<int64_t>(end, m_NumItems);
    m_StartIdx = ClampToInt(start);
    m_EndIdx = ClampToInt(end);
    tmpContains.clear();
    tmpPool.clear();
    if (m_VirtualItems.empty()) return;

    for (size_t k = 0; k < m_VirtualItems.size(); ++k) {
        ItemInfo& item = m_VirtualItems[k];
        // A cell whose slot is still in the window keeps it, so it needs neither a move nor,
        // unless forced, a render.
        if (item.virtualIndex >= m_StartIdx && item.virtualIndex < m_EndIdx) {
            tmpContains[item.virtualIndex] = k;
            item.active = true;
        } else {
            tmpPool.push_back(k);
            item.active = false;
        }
        item.renderable = false;
    }
    const int count = static_cast<int>(std::min<uint32_t>(m_NumItems, INT_MAX));
    int L = m_CurLine;
    // L advances with s, so each slot's line and column are known without a division.
    for (int64_t s = m_StartIdx; s < m_EndIdx; s += perLine, ++L) {
        for (int64_t j = 0; j < perLine && s + j < m_EndIdx; ++j) {
            const int slot = static_cast<int>(s + j);
            if (auto found = tmpContains.find(slot); found != tmpContains.end()) {
                ItemInfo& item = m_VirtualItems[found->second];
                item.active = true;
                item.renderable = forceRender;
                continue;
            }
            if (tmpPool.empty()) continue;  // loop mode with fewer cells than the capacity
            ItemInfo& item = m_VirtualItems[tmpPool.front()];
            tmpPool.pop_front();
            item.SetPosition(CellPosition(L, static_cast<int>(j)));
            item.UpdateIndex(slot, count);
            item.active = true;
            item.renderable = true;
        }
    }
    // Index 0 means stay at the current position. For another index the cells are not shown here;
    // that is left to the forced pass AutoScrollStep runs on landing.
    if (index != 0) {
        ScrollTo(index, 0);
        IsUpdate = false;
        return;
    }
    for (auto& item : m_VirtualItems) {
        // Must come before the test below, because it marks cells that have just become visible as
        // renderable.
        item.UpdateActive();
        if (item.renderable) RenderItem(item.actualIndex, item.transform.Get());
        item.renderable = false;
    }
    IsUpdate = false;
}

void ScrollView::RenderItem(int index, RectTransform* cell) {
    // Leaves a single listener. Without it each render would add another and bind the cell
    // repeatedly; it also means a listener added elsewhere does not outlast this call.
    m_OnItemRender.RemoveAllListeners();
    m_OnItemRender.AddListener([this](int record, RectTransform* bound) { BindCell(record, bound); });
    m_OnItemRender.Invoke(index, cell);
}

void ScrollView::BindCell(int index, RectTransform* cell) {
    // The index is checked against the records themselves, since SetNumItems can be given a count
    // that differs from their number.
    if (cell == nullptr || index < 0 || static_cast<size_t>(index) >= itemDatas.size()) return;
    auto* view = cell->GetComponent<BaseViewCell>();
    if (view == nullptr) return;
    view->SetIndex(index);
    // Both contexts are set before UpdateContent, so the cell can already use them while it fills
    // itself.
    view->DataContext = DataContext;
    view->GameObjectContext = GameObjectContext;
    view->UpdateContent(itemDatas[static_cast<size_t>(index)]);
}

// ---- Scrolling to a record.

int ScrollView::NearestLoopIndex(int record) const {
    const int n = static_cast<int>(std::min<uint32_t>(m_NumItems, INT_MAX));
    if (n <= 0) return record;
    const int a = WrapIndex(record, n);
    const int b = WrapIndex(m_CurLine, n);
    int d = a - b;
    if (std::abs(d) > n / 2) d = (d > 0 ? -1 : 1) * (n - std::abs(d));
    return ClampToInt(static_cast<int64_t>(m_CurLine) + d);
}

Vector2 ScrollView::CalculateClosestPosition(int target) const {
    int k = target;
    if (target == NearestLine) {
        const float half = m_MotionType == MotionType::Vertical ? (m_ItemSize.y + m_Space.y) / 2 : -(m_ItemSize.x + m_Space.x) / 2;
        k = GetLoopIndex(half);
    } else if (m_Loop) {
        k = NearestLoopIndex(target);
    }
    const auto K = static_cast<float>(k);
    Vector2 offset;
    if (m_MotionType == MotionType::Vertical) {
        offset = {0, m_ItemSize.y * K + m_Space.y * (K - 1) + (m_Loop ? 0 : static_cast<float>(m_Margin.top))};
    } else {
        offset = {-(m_ItemSize.x * K + m_Space.x * (K - 1) + (m_Loop ? 0 : static_cast<float>(m_Margin.left))), 0};
    }
    // A snap stays inside the scrollable range, so that it never ends beyond an end and snaps
    // again from there.
    if (target == NearestLine && !m_Loop && m_Content && viewRect() != nullptr) {
        // The scrollable range is content minus viewport: 1000 against 400 allows 0 to 600
        // vertically and -600 to 0 horizontally. Content smaller than the viewport leaves just 0.
        const Vector2 hidden = m_Content->rect().size() - viewRect()->rect().size();
        if (m_MotionType == MotionType::Vertical) offset.y = std::clamp(offset.y, 0.0f, std::max(hidden.y, 0.0f));
        else offset.x = std::clamp(offset.x, -std::max(hidden.x, 0.0f), 0.0f);
    }
    return offset;
}

void ScrollView::ScrollTo(int index, float duration) {
    // An index past the last record is ignored; negative values go through to
    // CalculateClosestPosition.
    if (index >= 0 && static_cast<uint32_t>(index) >= m_NumItems) return;
    StartAutoScroll(index, duration);
}

// Records the target once; AutoScrollStep does the moving. Velocity is cleared so leftover inertia
// does not pull against the scroll.
void ScrollView::StartAutoScroll(int index, float duration) {
    m_Velocity = {};
    autoScrollState.Enable = true;
    autoScrollState.Duration = duration;
    autoScrollState.StartTime = static_cast<float>(Time::unscaledTime());
    autoScrollState.EndScrollPosition = CalculateClosestPosition(index);
}

void ScrollView::AutoScrollStep() {
    if (!m_Content) return;
    const float now = static_cast<float>(Time::unscaledTime());
    // A scroll without duration lands at once, also in a frame in which no time passed.
    const float t = autoScrollState.Duration <= 0 ? 1.0f : std::clamp((now - autoScrollState.StartTime) / autoScrollState.Duration, 0.0f, 1.0f);
    const float eased = std::clamp(EaseInOutCubic(0, 1, t), 0.0f, 1.0f);
    const Vector2 position = m_Content->anchoredPosition();
    const Vector2 end = autoScrollState.EndScrollPosition;
    // The eased share is taken of the distance still left, not of the original one, so the scroll
    // runs ahead of the plain curve. Towards 100 from 0, a step at t = 0.5 reaches 50 and one at t
    // = 0.75 reaches 96.875.
    SetContentAnchoredPosition(position + (end - position) * eased);
    // Within one unit the scroll counts as done and the exact end is set; until then it stays
    // enabled for the next step.
    if ((m_Content->anchoredPosition() - end).magnitude() >= 1.0f) return;
    SetContentAnchoredPosition(end);
    // Shows and renders the cells at the final position. The index must be 0 here, as another
    // value would start a new scroll.
    UpdatePosition(true, 0);
    autoScrollState.Enable = false;
}

void ScrollView::AfterChange() {
    UpdatePosition(false, 0);
    if (!m_ScaleCurve) return;
    RectTransform* view = viewRect();
    if (view == nullptr) return;
    const int axis = Axis();
    const float length = Get(view->rect().size(), axis);
    // The distance below is divided by this length.
    if (length <= 0) return;
    const Vector2 viewCentre = view->rect().center();
    for (auto& item : m_VirtualItems) {
        if (!item.active || !item.transform) continue;
        // The cell's centre in the viewport's space, against the viewport's centre.
        const Rect cellArea = item.transform->rect();
        const Vector3 centre = view->InverseTransformPoint(item.transform->TransformPoint({cellArea.center().x, cellArea.center().y, 0}));
        // Distance is measured in viewport lengths, so the curve is independent of resolution: a
        // cell 100 off centre in a viewport of 400 is evaluated at 0.25.
        const float distance = std::fabs((axis == 0 ? centre.x : centre.y) - Get(viewCentre, axis)) / length;
        item.SetScale(m_ScaleAnimation.Evaluate(distance));
    }
}

// Starts the first build once layout has given the viewport a size; after initialisation it does
// nothing.
void ScrollView::LayoutComplete() {
    if (m_HasInit || !isActiveAndEnabled()) return;
    RectTransform* view = viewRect();
    if (view == nullptr) return;
    const Vector2 size = view->rect().size();
    // Building against an empty viewport would produce too small a capacity, so the build waits
    // for a later call.
    if (size.x == 0 || size.y == 0) return;
    StartCoroutine(RebuildRoutine(0));
}

} // namespace QuenFramework::UI::RecyclerView
