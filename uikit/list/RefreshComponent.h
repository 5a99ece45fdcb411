// Pull-to-refresh on a list view: a component next to the ScrollView on the same object hears
// its drags and offsets and raises OnRefresh once when the screen should load (the next page for
// a footer, a refresh for a header); the screen loads and then calls EndRefreshing.
//
//   footer->OnRefresh().AddListener([&] { RequestPageAfter(lastId); });
//   ... page arrives: records appended, list->ResetList(records, 0); if (footer->IsRefreshing()) footer->EndRefreshing();
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/UI/UIEvent.h"
#include "uikit/list/ScrollView.h"
#include "uikit/text/ImageFrameAnimation.h"

#include <cstdint>

namespace QuenFrameWrok::UI::RefreshControl {

class RefreshComponent : public TesselEngine::Behaviour {
public:
    enum class State { Idle = 0, Pull = 1, Refresh = 2, NoMoreData = 3 };

    [[nodiscard]] float Distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance; }
    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] bool IsRefreshing() const { return _state == State::Refresh; }
    [[nodiscard]] bool IsDragging() const { return _isDragging; }
    // Raised with the state already Refresh.
    [[nodiscard]] TesselEngine::UIEvent<>& OnRefresh() { return _onRefresh; }

    virtual void OnScroll(float postion, float cellSize, int32_t totalItemCount) {
        (void)postion;
        (void)cellSize;
        (void)totalItemCount;
    }
    virtual void EndRefreshing() {}
    virtual void Initialize() {}

protected:
    RefreshComponent() = default;
    RefreshComponent(const RefreshComponent& other) : Behaviour(other), _distance(other._distance) {}

    void Start() override;
    void OnDestroy() override;
    void SetState(State state) { _state = state; }
    void RaiseRefresh() { _onRefresh.Invoke(); }
    [[nodiscard]] QuenFramework::UI::RecyclerView::ScrollView* scrollView() const { return _scrollView.Get(); }

private:
    float _distance = 200;
    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> _scrollView;
    State _state = State::Idle;
    bool _isDragging = false;
    TesselEngine::UIEvent<> _onRefresh;
    uint64_t _beginToken = 0, _endToken = 0, _scrollToken = 0;
};

// Asks for the next page once, during a drag, when the visible bottom comes within Distance of
// the content's end.
class RefreshFooter final : public RefreshComponent {
public:
    RefreshFooter() = default;
    RefreshFooter(const RefreshFooter&) = default;

    void OnScroll(float postion, float cellSize, int32_t totalItemCount) override;
    void EndRefreshing() override { SetState(State::Idle); }
    // Asks no more until EndRefreshing.
    void EndRefreshingWithNoMoreData() { SetState(State::NoMoreData); }
};

// Shows a pulling animation above the content and asks for a refresh when the list is pulled
// down beyond the threshold and released.
class RefreshHeader final : public RefreshComponent {
public:
    static constexpr const char* PullingFrame = "KvRefreshStatePulling_";

    RefreshHeader() = default;
    RefreshHeader(const RefreshHeader& other) : RefreshComponent(other), _headerHeight(other._headerHeight) {}

    void OnScroll(float postion, float cellSize, int32_t totalItemCount) override;
    void EndRefreshing() override;
    void Initialize() override;
    [[nodiscard]] QuenFramework::UI::ImageFrameAnimation::ImageFrameAnimation* player() const { return _player.Get(); }

protected:
    void Update() override {}

private:
    void MoveImage(float position);

    TesselEngine::Ref<QuenFramework::UI::ImageFrameAnimation::ImageFrameAnimation> _player;
    float _cellSize = 0;
    float _headerHeight = 120;
};

} // namespace QuenFrameWrok::UI::RefreshControl
