/*
 * Shows the loaded farm's level, experience, coins and avatar, all read from FarmManager. The view
 * finds the widgets by name; the controller wires them, fills them at creation and can fill them
 * again through RefreshView. RefreshView uses _view without a test, so OnCreate must have set it
 * first.
 */
#include "farm/QuenGame/Farm/Home/FarmInfoView.h"

#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/ConvertUtils.h"

namespace QuenGame::Farm::Home {

using QuenFramework::Modules::Foundation::UserManager;

FarmInfoView::FarmInfoView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(Template))) {
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    // The child AvatarImage is looked up twice, here for its button and below for its picture.
    AvatarButton = GetComponentInChild<TesselEngine::Button>("AvatarImage");
    LevelText = GetComponentInChild<TesselEngine::Text>("LevelText");
    RewardGoldText = GetComponentInChild<QuenFramework::AttributedText::TextPro>("RewardGoldText");
    ExpText = GetComponentInChild<TesselEngine::Text>("ExpText");
    AvatarImage = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("AvatarImage");
}

void FarmInfoViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    // The path must be the one the view's constructor asks the cache for.
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(FarmInfoView::Template));
}

void FarmInfoViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<FarmInfoView>(*GameObjectCache());
    // Taken before the move, which leaves the local pointer null.
    _view = view.get();
    SetContentView(std::move(view));
    _view->AddTouchEmptyCloseListener([this] { Close(); });
    if (auto* close = _view->CloseButton.Get()) close->onClick().AddListener([this] { Close(); });
    if (auto* avatar = _view->AvatarButton.Get()) avatar->onClick().AddListener([this] { OnAvatarClick(); });
    RefreshView();
}

void FarmInfoViewController::RefreshView() {
    const auto& farm = FarmManager::Get();
    const auto& info = farm.Info();
    if (auto* level = _view->LevelText.Get()) level->SetText(std::to_string(info.CurrentLevel));
    if (auto* gold = _view->RewardGoldText.Get()) {
        // Ownership decides only whether the line is visible; its text is set on a visited farm
        // too.
        gold->gameObject()->SetActive(farm.IsOwner());
        gold->SetText(QuenFramework::LocalizedString::Get("farm_gold_total_reward") + "[coin]" +
                      QuenFramework::Utils::ConvertUtils::ChineseUnit(info.TotalCoin));
    }
    if (auto* exp = _view->ExpText.Get()) {
        using QuenFramework::Utils::ConvertUtils;
        // Current experience comes first, then the level's maximum; each is converted on its own
        // before the slash joins them.
        exp->SetText(ConvertUtils::ChineseUnit(info.CurrentExp) + "/" + ConvertUtils::ChineseUnit(info.CurrentLevelMaxExp));
    }
    if (auto* avatar = _view->AvatarImage.Get()) {
        QuenFramework::GlobalManagerCenter::Get<UserManager>().DisplayAvatar(avatar, info.UserID, avatar, UserManager::UserAvatarSize::XSmall);
    }
}

void FarmInfoViewController::OnAvatarClick() {
    // The id is read at the tap, so it is that of the farm loaded then, not of the one the dialog
    // was filled from.
    QuenFramework::API::ToNative::RouteOpToNative::OpenUserProfile(FarmManager::Get().UserID());
    Close();
}

} // namespace QuenGame::Farm::Home
