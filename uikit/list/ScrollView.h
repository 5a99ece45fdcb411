// The list widget behind every list and grid screen: a viewport over a content rectangle that
// the user drags, flicks or scrolls with the wheel along one axis (elastic or clamped ends,
// inertia, scroll bars), filled with pooled cells that are placed and re-bound as the content
// scrolls, so any number of records costs only the cells that cover the viewport plus one line.
//
// The content is anchored at the viewport's top left with its pivot there; its anchored position
// is the scroll offset (vertical: 0 at the top, growing as the user scrolls down; horizontal:
// 0 at the start, negative as the user scrolls right). Each cell is anchored at the content's
// top left with its pivot at its centre.
//
//   list->OnCellClicked([](BaseViewCell* cell, int index) { ... });
//   list->ResetList(records, 0);        // cells rebuilt at the end of this frame
//   auto record = list->GetData<FriendData>(3);
//
// Scrolling half: ScrollViewScrolling.cpp; recycling half: ScrollViewRecycling.cpp.
#pragma once

#include "engine/Animation/AnimationCurve.h"
#include "engine/EventSystem/DragHandlers.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Bounds.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/CanvasUpdateRegistry.h"
#include "engine/UI/Scrollbar.h"
#include "engine/UI/UIEvent.h"
#include "uikit/list/BaseViewCell.h"
#include "uikit/list/DataContext.h"
#include "comm/UI/RecyclerView/ItemData.h"
#include "uikit/list/ScrollRenderEvent.h"

#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::UI::RecyclerView {

class ScrollView : public TesselEngine::Behaviour,
                   public TesselEngine::IInitializePotentialDragHandler,
                   public TesselEngine::IBeginDragHandler,
                   public TesselEngine::IDragHandler,
                   public TesselEngine::IEndDragHandler,
                   public TesselEngine::IScrollHandler,
                   public TesselEngine::ICanvasElement {
public:
    using Vector2 = TesselEngine::Vector2;
    using RectTransform = TesselEngine::RectTransform;
    using Scrollbar = TesselEngine::Scrollbar;

    enum class MotionType { Horizontal = 0, Vertical = 1 };
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    static constexpr int NoSlot = INT_MAX;         // ItemInfo indexes while a cell has no slot
    static constexpr int NearestLine = INT_MAX;    // target of a snap: the line nearest the offset

    struct Margin {
        int32_t left = 0;
        int32_t right = 0;
        int32_t top = 0;
        int32_t bottom = 0;
    };

    struct AttachSnap {
        float VelocityThreshold = 0.5f;
        float Duration = 0.3f;
    };

    struct AutoScrollState {
        bool Enable = false;
        float Duration = 0;
        float StartTime = 0;  // unscaled seconds since start
        Vector2 EndScrollPosition;
    };

    // One pooled cell as the list sees it.
    class ItemInfo {
    public:
        // Anchors the cell at the content's top left (keeping its size), pivot at its centre,
        // hides it and clears its indexes.
        explicit ItemInfo(RectTransform* cell);

        TesselEngine::Ref<RectTransform> transform;
        int virtualIndex = NoSlot;  // the slot; negative or beyond the count in loop mode
        int actualIndex = NoSlot;   // the record shown: virtualIndex wrapped into the count
        bool active = false;        // visible after this layout pass
        bool renderable = false;    // to be (re-)bound in this pass

        void SetPosition(Vector2 position);
        void SetScale(float scale);
        void UpdateIndex(int virtualIndex, int count);
        void UpdateActive();
        void Destroy();
    };

    ScrollView();
    ScrollView(const ScrollView& other);
    ~ScrollView() override;

    // ---- Records and cells.
    template <typename T>
    void ResetList(const std::vector<std::shared_ptr<T>>& ItemDatas, int index) {
        static_assert(std::is_base_of_v<ItemData, T>, "records derive from ItemData");
        std::vector<std::shared_ptr<ItemData>> copy(ItemDatas.begin(), ItemDatas.end());
        ResetRecords(std::move(copy), index);
    }
    // The record at index as a T; null for another type or (logged) an index out of range.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetData(int index, const char* caller = __builtin_FUNCTION()) const {
        return std::dynamic_pointer_cast<T>(GetRecord(index, caller));
    }
    void RefreshList(int index);
    void RefreshList(bool IsRender);
    void SetSelectedTag(int tag);
    void ScrollTo(int index, float duration);
    void OnCellClicked(std::function<void(BaseViewCell*, int)> callback);
    void OnCellClicked(std::function<void(BaseViewCell*, TesselEngine::GameObject*, int)> callback);
    void OnCellUpdateContent(std::function<void(BaseViewCell*, const std::shared_ptr<ItemData>&)> callback);

    [[nodiscard]] uint32_t numItems() const { return m_NumItems; }
    void SetNumItems(uint32_t count) { SetNumItems(count, 0); }
    [[nodiscard]] RectTransform* prefab() const { return m_Prefab.Get(); }
    void SetPrefab(RectTransform* cellTemplate);
    [[nodiscard]] bool loop() const { return m_Loop; }
    void SetLoop(bool on);
    [[nodiscard]] bool IsSlide() const { return _isSlide; }
    void SetIsSlide(bool slide);
    [[nodiscard]] Margin margin() const { return m_Margin; }
    void SetMargin(Margin margin) { m_Margin = margin; }
    [[nodiscard]] uint32_t fixedCount() const { return m_FixedCount; }
    // Zero cells per line is refused (logged); the list keeps its count.
    void SetFixedCount(uint32_t count);
    [[nodiscard]] Vector2 itemSize() const { return m_ItemSize; }
    void SetItemSize(Vector2 size) { m_ItemSize = size; }
    [[nodiscard]] Vector2 space() const { return m_Space; }
    void SetSpace(Vector2 space) { m_Space = space; }
    [[nodiscard]] bool autoAttach() const { return m_AutoAttach; }
    void SetAutoAttach(bool on) { m_AutoAttach = on; }
    [[nodiscard]] AttachSnap attachSnap() const { return m_AttachSnap; }
    void SetAttachSnap(AttachSnap snap) { m_AttachSnap = snap; }
    [[nodiscard]] bool scaleCurve() const { return m_ScaleCurve; }
    void SetScaleCurve(bool on) { m_ScaleCurve = on; }
    [[nodiscard]] const TesselEngine::AnimationCurve& scaleAnimation() const { return m_ScaleAnimation; }
    void SetScaleAnimation(TesselEngine::AnimationCurve curve) { m_ScaleAnimation = std::move(curve); }
    [[nodiscard]] ScrollRenderEvent& onItemRender() { return m_OnItemRender; }

    // ---- Scrolling.
    [[nodiscard]] Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    [[nodiscard]] float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    [[nodiscard]] float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    [[nodiscard]] Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    void SetNormalizedPosition(float value, int axis);

    [[nodiscard]] Scrollbar* horizontalScrollbar() const { return m_HorizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    [[nodiscard]] Scrollbar* verticalScrollbar() const { return m_VerticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);
    [[nodiscard]] ScrollbarVisibility horizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility);
    [[nodiscard]] ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility);
    [[nodiscard]] float horizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float spacing);
    [[nodiscard]] float verticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float spacing);
    [[nodiscard]] RectTransform* viewport() const { return m_ViewPort.Get(); }
    void SetViewport(RectTransform* viewport);
    [[nodiscard]] RectTransform* content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    [[nodiscard]] MotionType motionType() const { return m_MotionType; }
    void SetMotionType(MotionType type) { m_MotionType = type; }
    [[nodiscard]] MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    [[nodiscard]] float elasticity() const { return m_Elasticity; }
    void SetElasticity(float elasticity) { m_Elasticity = elasticity; }
    [[nodiscard]] bool inertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    [[nodiscard]] float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
    [[nodiscard]] float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = sensitivity; }
    [[nodiscard]] TesselEngine::UIEvent<Vector2>& onValueChanged() { return m_OnValueChanged; }
    // (offset along the axis, item size along the axis, record count), on every offset set.
    [[nodiscard]] TesselEngine::UIEvent<float, float, int32_t>& OnScroll() { return m_OnScrollEvent; }
    [[nodiscard]] TesselEngine::UIEvent<>& OnBeginDrag() { return m_OnBeginDragEvent; }
    [[nodiscard]] TesselEngine::UIEvent<>& OnEndDrag() { return m_OnEndDragEvent; }

    // ---- Pointer input (from the event system).
    void OnInitializePotentialDrag(TesselEngine::PointerEventData& eventData) override;
    void OnBeginDrag(TesselEngine::PointerEventData& eventData) override;
    void OnDrag(TesselEngine::PointerEventData& eventData) override;
    void OnEndDrag(TesselEngine::PointerEventData& eventData) override;
    void OnScroll(TesselEngine::PointerEventData& data) override;

    // ---- Canvas layout.
    void Rebuild(TesselEngine::CanvasUpdate executing) override;
    void LayoutComplete() override;

    void RemapReferences(const TesselEngine::ObjectMap& map) override;

    // Template fields (the viewport, content, cell template and bars are paths from the list's object):
    //   {"type": "ScrollView", "viewport": "Viewport", "content": "Viewport/Content", "prefab": "Cell",
    //    "motionType": "Vertical", "movementType": "Elastic", "fixedCount": 3, "space": [10, 10],
    //    "margin": [left, right, top, bottom], "loop": false, "autoAttach": false, "attachSnap": [0.5, 0.3], ...}
    static void Register(TesselEngine::ComponentRegistry& registry);

    // The pending-rebuild flag: while set, the per-frame step does nothing.
    bool IsUpdate = false;
    std::shared_ptr<::QuenFramework::UI::RecyclerView::DataContext> DataContext;
    std::shared_ptr<::QuenFramework::UI::RecyclerView::GameObjectContext> GameObjectContext;

    // For tests and benchmarks: the cells in use and every cell made so far.
    [[nodiscard]] const std::vector<ItemInfo>& cellsInUse() const { return m_VirtualItems; }
    [[nodiscard]] size_t cellsCreated() const { return _prefabsData.size() + _loopCellsOutsidePool; }
    [[nodiscard]] int capacity() const { return m_MaxInit; }
    [[nodiscard]] int currentLine() const { return m_CurLine; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class ScrollViewReader;

    // Scrolling half.
    [[nodiscard]] RectTransform* viewRect() const;
    [[nodiscard]] int Axis() const { return m_MotionType == MotionType::Horizontal ? 0 : 1; }
    [[nodiscard]] bool IsActive() const;
    void EnsureLayoutHasRebuilt();
    void UpdateBounds();
    [[nodiscard]] TesselEngine::Bounds GetBounds() const;
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdatePrevData();
    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();
    void UpdateCachedData();
    void SetLayoutHorizontal();
    void SetLayoutVertical();
    void UpdateScrollbarLayout();
    [[nodiscard]] bool hScrollingNeeded() const;
    [[nodiscard]] bool vScrollingNeeded() const;
    void SetDirty();
    void SetDirtyCaching();
    void HookScrollbar(Scrollbar* bar, int axis);
    void UnhookScrollbars();
    void ResolveParts();
    [[nodiscard]] float FrameTime();

    // Recycling half.
    void ResetRecords(std::vector<std::shared_ptr<ItemData>> records, int index);
    [[nodiscard]] std::shared_ptr<ItemData> GetRecord(int index, const char* caller) const;
    TesselEngine::Routine RebuildRoutine(int index);
    void SetNumItems(uint32_t count, int index);
    [[nodiscard]] RectTransform* CreateCell();
    [[nodiscard]] float Pitch() const;
    [[nodiscard]] float Pitch(int axis) const;
    [[nodiscard]] int ComputeCapacity() const;
    [[nodiscard]] int GetLoopIndex(float extraOffset) const;
    void UpdatePosition(bool forceRender, int index);
    [[nodiscard]] Vector2 CellPosition(int line, int column) const;
    void BindCell(int index, RectTransform* cell);
    // Raises the item-render event for one cell, with the list's own binding as its run-time listener.
    void RenderItem(int index, RectTransform* cell);
    void StartRebuild(int index);
    [[nodiscard]] int NearestLoopIndex(int record) const;
    [[nodiscard]] Vector2 CalculateClosestPosition(int target) const;
    void StartAutoScroll(int index, float duration);
    void AutoScrollStep();
    void AfterChange();
    void FollowViewportSize();
    [[nodiscard]] static int WrapIndex(int64_t index, int count);

    // Scrolling configuration.
    TesselEngine::Ref<RectTransform> m_ViewPort;
    TesselEngine::Ref<RectTransform> m_Content;
    MotionType m_MotionType = MotionType::Vertical;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;
    TesselEngine::Ref<Scrollbar> m_HorizontalScrollbar;
    TesselEngine::Ref<Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0;
    float m_VerticalScrollbarSpacing = 0;
    TesselEngine::UIEvent<Vector2> m_OnValueChanged;
    TesselEngine::UIEvent<float, float, int32_t> m_OnScrollEvent;
    TesselEngine::UIEvent<> m_OnBeginDragEvent;
    TesselEngine::UIEvent<> m_OnEndDragEvent;

    // Scrolling run-time state.
    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    TesselEngine::Bounds m_ContentBounds;
    TesselEngine::Bounds m_ViewBounds;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PrevPosition;
    TesselEngine::Bounds m_PrevContentBounds;
    TesselEngine::Bounds m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    bool m_HSliderExpand = false;
    bool m_VSliderExpand = false;
    float m_HSliderHeight = 0;
    float m_VSliderWidth = 0;
    TesselEngine::Ref<RectTransform> m_Rect;
    TesselEngine::Ref<RectTransform> m_HorizontalScrollbarRect;
    TesselEngine::Ref<RectTransform> m_VerticalScrollbarRect;
    uint64_t _hBarToken = 0;
    uint64_t _vBarToken = 0;
    bool _badFrameTimeLogged = false;  // one line per run of non-positive frame times

    // Recycling configuration.
    TesselEngine::Ref<RectTransform> m_Prefab;
    uint32_t m_NumItems = 0;
    Margin m_Margin;
    uint32_t m_FixedCount = 1;
    Vector2 m_ItemSize;
    Vector2 m_Space;
    bool m_Loop = false;
    bool m_AutoAttach = false;
    AttachSnap m_AttachSnap;
    bool m_ScaleCurve = false;
    TesselEngine::AnimationCurve m_ScaleAnimation;
    ScrollRenderEvent m_OnItemRender;

    // Recycling run-time state.
    std::vector<std::shared_ptr<ItemData>> itemDatas;
    bool m_HasInit = false;
    int m_TotalLine = 0;
    int m_MaxInit = 0;
    int m_StartIdx = 0;
    int m_EndIdx = 0;
    int m_CurLine = INT_MIN;
    std::vector<ItemInfo> m_VirtualItems;
    AutoScrollState autoScrollState;
    std::unordered_map<int, size_t> tmpContains;  // slot -> index into m_VirtualItems
    std::deque<size_t> tmpPool;                   // indexes into m_VirtualItems
    bool _isSlide = true;
    std::vector<ItemInfo> _prefabsData;
    size_t _loopCellsOutsidePool = 0;  // made by SetLoop, pooled at the next SetPrefab
    float _builtViewLength = 0;        // viewport length along the axis at the last capacity
    bool _pitchLogged = false;
    // A ResetList whose rebuild has not completed: its start index. A rebuild that deactivation
    // stopped (or that an inactive list could not start) runs when the list is enabled again.
    std::optional<int> _pendingRebuild;
    bool _rebuildRunning = false;

    // Paths of the viewport, content, cell template and bars, from the template, resolved when the list wakes.
    struct PartPaths {
        std::string viewport, content, prefab, horizontalScrollbar, verticalScrollbar;
    } _paths;
};

} // namespace QuenFramework::UI::RecyclerView
