/*
 * Shows a reward briefly, then starts its award animation and closes. OnCreate builds the view,
 * fills it and starts a routine that holds its own copy of the reward. That routine waits
 * ShowSeconds, checks that the popup still has its view, and only then awards and closes.
 */
#include "farm/QuenGame/Farm/Pesticides/PesticidesViewController.h"

#include "farm/Modules/Farm/Animation/FarmAnimationManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "framework/App.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"

namespace QuenGame::Farm::Pesticides {

using QuenFramework::API::CppResponse::Model::Farm::FarmReward;
using QuenFramework::API::CppResponse::Model::Farm::FarmRewardType;
using QuenFramework::API::CppResponse::Model::Farm::FarmTaskReward;

PesticidesView::PesticidesView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _titleText = GetComponentInChild<TesselEngine::Text>("TitleText");
    _valueText = GetComponentInChild<TesselEngine::Text>("ValueText");
    AwardIcon = GetComponentInChild<QuenFramework::UI::UriImage>("Icon");
    PesticidesUI = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("PesticidesView");
}

// The empty name makes RefreshView leave the icon as the prefab has it.
std::string PesticidesView::RewardIcon(FarmRewardType type) {
    switch (type) {
    case FarmRewardType::Star: return "qmo_img_farm_nav_star";
    case FarmRewardType::Gold: return "qmo_img_farm_nav_gold";
    case FarmRewardType::Exp: return "qmo_img_farm_nav_exp";
    case FarmRewardType::Voucher: return "qmo_img_farm_nav_voucher";
    case FarmRewardType::Fertilizer: return "qmo_img_farm_nav_fertilizer";
    default: return "";
    }
}

// The texts are set before the icon's checks, so a reward without an icon still shows its title
// and count; a count of 3 reads "x3".
void PesticidesView::RefreshView(const FarmTaskReward& reward) {
    if (_titleText) _titleText->SetText(QuenFramework::LocalizedString::Get("farm_Pesticides_Title"));
    if (_valueText) _valueText->SetText(QuenFramework::Utils::Format("x{0}", reward.RewardCnt));
    const std::string icon = RewardIcon(reward.RewardType);
    auto* images = QuenFramework::App::Current().UIImageLoader();
    if (!AwardIcon || icon.empty() || images == nullptr) return;
    images->DisplaySprite(ViewBehaviour(), AwardIcon.Get(), PathUtils::FarmTexture(icon), nullptr);
}

void PesticidesViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(PesticidesView::Template));
}

void PesticidesViewController::OnCreate(const std::any& param) {
    FarmReward reward;
    // The pointer form of any_cast gives null instead of throwing, so a missing or different param
    // shows a default FarmReward.
    if (const auto* given = std::any_cast<FarmReward>(&param)) reward = *given;
    auto view = std::make_unique<PesticidesView>(*GameObjectCache());
    view->AddTouchEmptyCloseListener([this] { Close(); });
    // The reference is taken before the move, because the unique_ptr can no longer be used to
    // reach the view afterwards.
    auto& shown = *view;
    SetContentView(std::move(view));
    shown.RefreshView(reward.taskReward);
    // The routine lives on the popup's screen: a popup closed early takes its award with it.
    ViewControllerBehaviour()->StartCoroutine(AwardAfterShowing(reward));
}

// The reward is taken by value since the routine outlives OnCreate, whose local would be gone
// after the first wait.
TesselEngine::Routine PesticidesViewController::AwardAfterShowing(FarmReward reward) {
    co_await TesselEngine::WaitForSeconds(ShowSeconds);
    if (GetContentView<PesticidesView>() == nullptr) co_return;
    // Experience earned on a friend's farm is not the shown farm's figure: nothing flies there.
    const bool flies = reward.taskReward.RewardType != FarmRewardType::Exp || FarmManager::Get().IsOwner();
    // Without animation parameters nothing flies, but the popup still closes.
    if (flies && reward.animaitonParams != nullptr) reward.animaitonParams->PesticidesAward({0, 0, 0}, reward.taskReward, [] {});
    Close();
}

} // namespace QuenGame::Farm::Pesticides
