// The farm's home page, the root of the farm scene's screens and its event hub: it builds what
// stays on the home page for the life of the scene (the switch curtain, the land overlays, the
// bars and the friend strip as they join), turns the farm's events into refreshes, reward
// animations and popups, and the bars' buttons, the lands' taps and the timer's ticks into host
// requests and toasts. Main thread only.
//
//   controller.SetRoot<FarmViewController>();   // the farm scene controller, once loaded
#pragma once

#include "farm/Modules/Farm/Animation/FarmAnimationManager.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/Friend/FriendView.h"
#include "farm/QuenGame/Farm/Home/HomeBottomView.h"
#include "farm/QuenGame/Farm/Home/HomeTopView.h"
#include "farm/QuenGame/Farm/SwitchAnimation/SwitchAnimationView.h"
#include "farm/QuenGame/FarmCropActionView.h"
#include "farm/QuenGame/FarmOverlays.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace QuenGame {
class FarmBehaviour;
class FarmCropGrowProgress;
class FarmRemoveCropView;
} // namespace QuenGame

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
    [[nodiscard]] Home::HomeTopView* TopView() const { return _homeTopView; }
    [[nodiscard]] Home::HomeBottomView* BottomView() const { return _homeBottomView; }
    [[nodiscard]] Friend::FriendView* FriendStrip() const { return _friendView; }
    [[nodiscard]] ::Modules::Farm::FarmAnimationManager* AnimationManager() const { return _animationManager.get(); }
    // The land overlays: grow badges and remove buttons by land id - 1, action buttons by type.
    [[nodiscard]] const std::vector<FarmCropGrowProgress*>& ProgressList() const { return _progressList; }
    [[nodiscard]] const std::vector<FarmRemoveCropView*>& CropCancelList() const { return _cropCancelList; }
    [[nodiscard]] FarmCropActionView* CropActionView(FarmCropActionView::ActionType type) const {
        return _cropActionViews.at(static_cast<size_t>(type));
    }
    // The reward anchors of the two bars.
    [[nodiscard]] ::Modules::Farm::AnimaitonParams BuildAnimaitonParams() const;

protected:
    void OnCreate(const std::any& param) override;
    void OnResume() override;
    void OnPause() override;
    void OnApplicationPauseChanged(bool pauseStatus) override;
    void OnDestroy() override;

private:
    using FarmLandItem = ::Modules::Farm::FarmLandItem;
    using FarmModelHarvest = QuenFramework::API::CppResponse::Model::Farm::FarmHarvestVegetableInfo;
    using ActionType = FarmCropActionView::ActionType;

    FarmBehaviour& Behaviour();
    [[nodiscard]] FarmOverlays& Overlays();
    void CreateViews();
    void CreateOverlayViews();
    void AddListeners();
    void ResetFarmerView();
    void LoadData(int32_t userID, bool initMaster);

    void ApplyFertilizer();
    void Pesticides();
    void OnFarmInfoClick();
    void RefreshAllView();
    void RefreshMasterExpShow();
    void NoviceGuide();

    void ShowVegetables(int32_t landID);
    void ShowLandUnlock(int32_t landID, int64_t unlockStar);
    void OnVegatableGrowing(const FarmLandItem& item);
    void OnVegatableMetured(const FarmLandItem& item);

    void RefreshActionView(ActionType type);
    void RefreshActionView(ActionType type, int32_t position, const std::function<void(int32_t landID)>& action);
    void RefreshAllActionView();
    void AddProgressView(const std::vector<FarmLandItem>& list);
    void RemoveProgressView(int32_t index);
    void RemoveProgressView(const std::vector<FarmLandItem>& list);
    void RemoveAllProgressView();
    // A remove button over the land at that index: the crop goes after one question per device.
    void ConfirmRemoveCrop(int32_t position);
    void AddCropRemoveView(const std::vector<FarmLandItem>& list);
    void RemoveCropRemoveView(int32_t index);

    void DisplayHarvestVegetablesAnimaiton(const FarmModelHarvest& data);
    // Opens the result popup of one step; false when the step has nothing to show.
    [[nodiscard]] bool OpenHarvestResultPopup(HarvestShowType step, const std::shared_ptr<HarvestVegetableParams>& data);

    Home::HomeTopView* _homeTopView = nullptr;        // a subview, owned by the base
    Home::HomeBottomView* _homeBottomView = nullptr;  // a subview, owned by the base
    Friend::FriendView* _friendView = nullptr;        // a subview, owned by the base
    std::unique_ptr<SwitchAnimation::SwitchAnimationView> _animaitonView;  // the farm-switch curtain
    // The land overlays, subviews of this screen: by land id - 1, and the action buttons by type.
    std::vector<FarmCropGrowProgress*> _progressList;
    std::vector<FarmRemoveCropView*> _cropCancelList;
    std::vector<FarmCropActionView*> _cropActionViews;
    bool _isTopMost = false;  // the home page is the top of the stack
    std::unique_ptr<::Modules::Farm::FarmAnimationManager> _animationManager;  // reward fly-to, under the root
    TesselEngine::EventToken _showVegetablesToken;
    TesselEngine::EventToken _showLandUnlockToken;
};

} // namespace QuenGame::Farm
