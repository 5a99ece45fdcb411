// The gift backpack popup: the host's gift list (the gift shards first) in a grid padded with
// empty slots, each gift's time counting down while the popup is open, and a bubble with the
// tapped entry's description.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmListInfo.h"
#include "comm/API/CppResponse/Model/Farm/GiftBackpackItem.h"
#include "engine/Routines/Routine.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "uikit/list/ScrollView.h"

#include <memory>
#include <vector>

namespace QuenGame::Farm {

class BackpackView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Backpack/BackpackUI";

    explicit BackpackView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    // Shows the entry's description over the tapped cell for a second; nothing for an empty slot.
    void ShowBubble(QuenFramework::UI::RecyclerView::BaseViewCell& cell, int index);

    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> ScrollView;
    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Ref<TesselEngine::Image> BubbleImage;
    TesselEngine::Ref<TesselEngine::Text> BubbleText;
    bool IsIpad = false;
    int SingleNumber = 3;  // cells per line

private:
    static TesselEngine::Routine HideBubbleLater(TesselEngine::Ref<TesselEngine::Image> bubble);

    TesselEngine::Coroutine _bubbleRoutine;
};

class BackpackViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using GiftBackpackItem = QuenFramework::API::CppResponse::Model::Farm::GiftBackpackItem;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

protected:
    void OnCreate(const std::any& param) override;

private:
    void ReloadBackpack(std::vector<std::shared_ptr<GiftBackpackItem>>& list);
    void StartCountdown();
    TesselEngine::Routine Countdown(std::vector<std::shared_ptr<GiftBackpackItem>> counting);

    BackpackView* _view = nullptr;
    std::vector<std::shared_ptr<GiftBackpackItem>> _list;  // what the grid shows, empty slots included
    TesselEngine::Coroutine _timer;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // the countdown stops with the popup
};

} // namespace QuenGame::Farm
