// The farm's home page, the root of the farm scene's screens and its event hub: it builds what
// stays on the home page for the life of the scene (the switch curtain, the land overlays, the
// bars and the friend strip as they join), turns the farm's events into refreshes, reward
// animations and popups, and the bars' buttons, the lands' taps and the timer's ticks into host
// requests and toasts. Main thread only.
//
//   controller.SetRoot<FarmViewController>();   // the farm scene controller, once loaded
#pragma once

#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/SwitchAnimation/SwitchAnimationView.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

namespace QuenGame::Farm {

class FarmViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using HarvestVegetableParams = ::Modules::Farm::FarmLandManager::HarvestVegetableParams;
    using HarvestShowType = ::Modules::Farm::FarmLandManager::HarvestShowType;

    // Adds the home page's templates to the scene's object cache while the farm scene loads.
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    FarmViewController();
    ~FarmViewController() override;

    void HandleEventMessage(const QuenFramework::Core::EventMessage& eventMsg) override;
    void OnAndroidBackButtonPressed() override;

    // Shows that user's farm in that role and asks the host for what it shows.
    void ResetFarmer(int32_t userID, bool visitor, bool initMaster);

    // The bars' buttons (their FuncBtnEnum values), the bottom bar's way back to the own farm and
    // the friend strip's rows.
    void OnTopUIButtonClicked(int32_t button);
    void OnBottomUIButtonClicked(int32_t button);
    void OnEntryMasterFarm();
    void OnFarmSwitched(int32_t userID);

    // The shovel: on when there is a crop to remove, off again on a second press.
    void EnterRemoveVegetables();
    void ExitRemoveVegetables();

    // Shows the harvest's result popups one after another; the steps with nothing to show are
    // passed at once.
    void DisplayHarvestResult(const std::shared_ptr<HarvestVegetableParams>& data);

    [[nodiscard]] bool IsTopMost() const { return _isTopMost; }
    [[nodiscard]] SwitchAnimation::SwitchAnimationView* AnimaitonView() const { return _animaitonView.get(); }

protected:
    void OnCreate(const std::any& param) override;
    void OnResume() override;
    void OnPause() override;
    void OnApplicationPauseChanged(bool pauseStatus) override;

private:
    using FarmLandItem = ::Modules::Farm::FarmLandItem;
    using FarmModelHarvest = QuenFramework::API::CppResponse::Model::Farm::FarmHarvestVegetableInfo;

    void CreateViews();
    void AddListeners();
    void ResetFarmerView();
    void LoadData(int32_t userID, bool initMaster);

    void ApplyFertilizer();
    void Pesticides();
    void OnFarmInfoClick();
    void RefreshAllView();
    void RefreshMasterExpShow();
    void NoviceGuide();

    void OnVegatableGrowing(FarmLandItem& item);
    void OnVegatableMetured(FarmLandItem& item);

    void DisplayHarvestVegetablesAnimaiton(const FarmModelHarvest& data);
    // Opens the result popup of one step; false when the step has nothing to show.
    [[nodiscard]] bool OpenHarvestResultPopup(HarvestShowType step, const std::shared_ptr<HarvestVegetableParams>& data);

    std::unique_ptr<SwitchAnimation::SwitchAnimationView> _animaitonView;  // the farm-switch curtain
    bool _isTopMost = false;  // the home page is the top of the stack
};

} // namespace QuenGame::Farm
