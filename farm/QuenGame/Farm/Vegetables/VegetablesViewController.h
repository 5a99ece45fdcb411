// The seed list popup: the shown farm's seeds in the chosen sort order, planted on the land it
// was opened for (0 when opened without one) or unlocked after the lock's opening animation.
//
//   Popup<Vegetables::VegetablesViewController>(int32_t{landID});   // or no parameter
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmVegetableOrderType.h"
#include "engine/Core/Event.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "uikit/list/BaseViewCell.h"

#include <any>
#include <cstdint>

namespace QuenGame::Farm::Vegetables {

class VegetablesView;

class VegetablesViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using FarmVegetableOrderType = QuenFramework::Modules::Farm::FarmVegetableOrderType;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;
    void OnSortedClick(FarmVegetableOrderType order);
    void OnVegetableItemClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, TesselEngine::GameObject* lockObject, int index);
    void OnAndroidBackButtonPressed() override;

    [[nodiscard]] VegetablesView* View() const { return _view; }

protected:
    // param: the land id (int32_t) or none.
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void ShowList(int index);
    void Unlock(int32_t vegID, int32_t unlockStars, TesselEngine::GameObject* lockObject);

    int32_t _landID = 0;
    VegetablesView* _view = nullptr;  // the content view
    TesselEngine::EventToken _tabToken;
};

} // namespace QuenGame::Farm::Vegetables
