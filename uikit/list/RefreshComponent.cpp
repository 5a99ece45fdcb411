/*
 * Turns a list's drag and offset events into load requests. Start subscribes to the list on the
 * same object and then calls Initialize; from there each offset event reaches the subclass's
 * OnScroll, which checks the drag flag and the state. Entering Refresh blocks further requests
 * until EndRefreshing sets Idle.
 */
#include "uikit/list/RefreshComponent.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Screen.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/BuiltinSprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace QuenFrameWrok::UI::RefreshControl {

using QuenFramework::UI::RecyclerView::ScrollView;
using namespace TesselEngine;

void RefreshComponent::Start() {
    _scrollView = GetComponent<ScrollView>();
    if (ScrollView* list = _scrollView.Get()) {
        _beginToken = list->OnBeginDrag().AddListener([this] { _isDragging = true; });
        _endToken = list->OnEndDrag().AddListener([this] { _isDragging = false; });
        _scrollToken = list->OnScroll().AddListener([this](float position, float size, int32_t count) { OnScroll(position, size, count); });
    }
    Initialize();
}

// The listeners capture this, so they must be off the list before the component goes.
void RefreshComponent::OnDestroy() {
    ScrollView* list = _scrollView.Get();
    if (list == nullptr) return;
    list->OnBeginDrag().RemoveListener(_beginToken);
    list->OnEndDrag().RemoveListener(_endToken);
    list->OnScroll().RemoveListener(_scrollToken);
}

void RefreshFooter::OnScroll(float postion, float cellSize, int32_t totalItemCount) {
    if (state() == State::Refresh || state() == State::NoMoreData || !IsDragging()) return;
    const auto screenHeight = static_cast<float>(Screen::height());
    // With distance 200, screen height 1000 and 20 records of 100, the request comes from offset
    // 800 on.
    if (Distance() + (screenHeight + postion) < static_cast<float>(totalItemCount) * cellSize) return;
    // The state changes before the event, so a listener that calls EndRefreshing at once leaves
    // Idle behind.
    SetState(State::Refresh);
    RaiseRefresh();
}

void RefreshHeader::Initialize() {
    GameObject* header = GameObject::Create("RefreshHeader");
    auto* rect = header->AddComponent<RectTransform>();
    header->AddComponent<Image>();
    _player = header->AddComponent<QuenFramework::UI::ImageFrameAnimation::ImageFrameAnimation>();
    header->SetLayer(gameObject()->layer());
    if (GameObject* content = gameObject()->FindDescendant("Content")) header->transform()->SetParent(content->transform(), true);
    // Placed after parenting, so these values are relative to the content's top edge.
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetAnchoredPosition({0, _headerHeight / 2});
    rect->SetLocalScale({1, 1, 1});
    rect->SetSizeDelta({200, 120});
}

void RefreshHeader::MoveImage(float position) {
    auto* player = _player.Get();
    if (player == nullptr) return;
    if (auto* rect = dynamic_cast<RectTransform*>(player->transform())) {
        // With height 120, y runs from 60 at offset 0 to -60 at offset -1 and beyond.
        const float t = position <= 0 ? std::min(-position, 1.0f) : 0.0f;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, _headerHeight / 2 - t * _headerHeight});
    }
    // The image has already moved; stopping here spares reloading six sprites on every offset
    // event.
    if (player->IsPlaying()) return;
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 1; i <= 6; ++i) {
        // The farm's texture path, as a built-in resource (without its extension).
        std::string path = QuenGame::PathUtils::FarmTexture(PullingFrame + std::to_string(i));
        if (path.size() > 4 && path.ends_with(".png")) path.resize(path.size() - 4);
        if (auto sprite = QuenFramework::UI::BuiltinSprite::Load(path)) frames.push_back(std::move(sprite));
    }
    player->Play(frames);
}

void RefreshHeader::OnScroll(float postion, float cellSize, int32_t totalItemCount) {
    (void)totalItemCount;
    _cellSize = cellSize;
    MoveImage(postion);
    if (postion >= 0 || state() == State::Refresh || std::fabs(postion * cellSize) < Distance()) return;
    // While the finger is down the state is only Pull; the first offset event after release that
    // is still past the threshold starts the refresh.
    if (IsDragging()) {
        SetState(State::Pull);
        return;
    }
    SetState(State::Refresh);
    RaiseRefresh();
}

void RefreshHeader::EndRefreshing() {
    SetState(State::Idle);
    if (auto* player = _player.Get()) player->Pause();
}

} // namespace QuenFrameWrok::UI::RefreshControl
