/*
 * Shows the loaded farm's level, the next level and its price in stars, and sends the unlock
 * request if the stars suffice. The texts and the check both draw on FarmManager's info but read
 * it at different times: RefreshView at creation, the button handler at the tap. The dialog closes
 * right after sending, without waiting for a result.
 */
#include "farm/QuenGame/Farm/Home/FarmUpgradeView.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/Format.h"

namespace QuenGame::Farm::Home {

using QuenFramework::LocalizedString;
using QuenFramework::Modules::Foundation::UserManager;

FarmUpgradeView::FarmUpgradeView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(Template))) {
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    AvatarImage = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("AvatarImage");
    LevelText = GetComponentInChild<TesselEngine::Text>("LevelText");
    RewardGoldText = GetComponentInChild<QuenFramework::AttributedText::TextPro>("RewardGoldText");
    NextLevelText = GetComponentInChild<TesselEngine::Text>("NextLevelText");
    CostStarText = GetComponentInChild<TesselEngine::Text>("CostStarText");
    UpgradeButton = GetComponentInChild<TesselEngine::Button>("UpgradeButton");
    CostStarValueText = GetComponentInChild<TesselEngine::Text>("CostStarValueText");
    // The same child as the avatar picture above, fetched here for its button.
    AvatarButton = GetComponentInChild<TesselEngine::Button>("AvatarImage");
}

void FarmUpgradeViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    // Caches the prefab under the path the view's constructor looks up, so both must use Template.
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(FarmUpgradeView::Template));
}

void FarmUpgradeViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<FarmUpgradeView>(*GameObjectCache());
    // Kept as a plain pointer because the move below hands the ownership to the base. It has to be
    // set before RefreshView, which uses it without a test.
    _view = view.get();
    SetContentView(std::move(view));
    if (auto* close = _view->CloseButton.Get()) close->onClick().AddListener([this] { Close(); });
    if (auto* upgrade = _view->UpgradeButton.Get()) upgrade->onClick().AddListener([this] { OnUpgradeButtonClick(); });
    if (auto* avatar = _view->AvatarButton.Get()) avatar->onClick().AddListener([this] { OnAvatarClick(); });
    RefreshView();
}

void FarmUpgradeViewController::RefreshView() {
    // The next level is simply the current one plus one: at level 4 the two labels end in 4 and 5.
    const auto& info = FarmManager::Get().Info();
    // Takes a Text pointer, which the TextPro label converts to as well, and skips a widget the
    // template lacks.
    auto set = [](TesselEngine::Text* text, const std::string& value) {
        if (text != nullptr) text->SetText(value);
    };
    set(_view->LevelText.Get(), LocalizedString::Get("farm_info_cur_level") + std::to_string(info.CurrentLevel));
    set(_view->RewardGoldText.Get(), QuenFramework::Utils::Format("{0}{1}{2}", LocalizedString::Get("farm_gold_total_reward"),
                                                                  LocalizedString::Get("farm_text_icon_coin"), std::to_string(info.TotalCoin)));
    set(_view->NextLevelText.Get(), LocalizedString::Get("farm_info_upgrade_next_level") + std::to_string(info.CurrentLevel + 1));
    set(_view->CostStarText.Get(), LocalizedString::Get("farm_start_cost"));
    set(_view->CostStarValueText.Get(), std::to_string(info.UnlockStar));
    if (auto* avatar = _view->AvatarImage.Get()) {
        QuenFramework::GlobalManagerCenter::Get<UserManager>().DisplayAvatar(avatar, info.UserID, avatar, UserManager::UserAvatarSize::XSmall);
    }
}

void FarmUpgradeViewController::OnUpgradeButtonClick() {
    const auto& info = FarmManager::Get().Info();
    // Stars equal to the price are enough: at a price of 300, 299 stars give the toast and leave
    // the dialog open, while 300 go on to the request.
    if (info.Star < info.UnlockStar) {
        ShowToast("farm_unlock_level_star_not_enough");
        return;
    }
    // Neither the level nor the star count is changed here; this handler only sends the request.
    QuenFramework::API::CppRequest::FarmCppRequest::UnlockFarmLevel();
    Close();
}

void FarmUpgradeViewController::OnAvatarClick() {
    // The profile opened is that of the loaded farm's user, read at the tap.
    QuenFramework::API::ToNative::RouteOpToNative::OpenUserProfile(FarmManager::Get().UserID());
    Close();
}

} // namespace QuenGame::Farm::Home
