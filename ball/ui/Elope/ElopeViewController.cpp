/*
 * Runs the elope panel as a timed chain: OnCreate builds the view and calls ShowElope, whose fade
 * leads into Hold, which hides the view and calls AfterShow. AfterShow plays the leave effects,
 * then either closes the panel or hands over to ExitLater, which leaves the room first. Steps that
 * resume after a delay hold a weak reference to _alive and stop once the controller is gone.
 */
#include "ball/ui/Elope/ElopeViewController.h"

#include "ball/ui/Elope/ElopeView.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/UITweens.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"

namespace QuenFramework::Scenes::MaskedBall::RoleControl {

using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::MaskedBallUserCardManager;
using ::Modules::MaskedBall::PlayerController;

namespace {

void PlayLeaveEffect(int32_t maskedID) {
    PlayerController* member = nullptr;
    // A member who is not found in the room is skipped silently.
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) || member == nullptr) return;
    if (auto* behavior = member->PlayerBehavior()) behavior->PlayElopeLeaveEffect();
}

} // namespace

void ElopeViewController::OnSceneLoading(SceneController& controller) { controller.GameObjectCache().TryAddUIPrefab(ElopeView::Path()); }

void ElopeViewController::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so _data then
    // stays empty and the panel runs without avatars.
    if (const auto* info = std::any_cast<MaskedBallCallInfo>(&param)) _data = *info;
    auto view = std::make_unique<ElopeView>(*GameObjectCache());
    // The raw pointer is taken before ownership moves to SetContentView, and ShowElope
    // dereferences it at once.
    _elopeView = view.get();
    SetContentView(std::move(view));
    ShowElope(_data, [this] { AfterShow(); });
}

void ElopeViewController::ShowElope(const std::optional<MaskedBallCallInfo>& info, std::function<void()> callback) {
    _elopeView->SetVisibility(true);
    const std::weak_ptr<const char> alive(_alive);
    if (auto* group = _elopeView->Group()) {
        // The lambda is mutable so that it can move the callback on into Hold.
        TesselEngine::Tweening::DOFade(*group, 1, FadeInSeconds)->OnComplete([this, alive, callback = std::move(callback)]() mutable {
            if (alive.expired()) return;
            if (auto* host = ViewControllerBehaviour()) host->StartCoroutine(Hold(std::move(callback)));
        });
    } else if (auto* host = ViewControllerBehaviour()) {
        // Without a canvas group there is nothing to fade, so the hold starts at once.
        host->StartCoroutine(Hold(std::move(callback)));
    }
    if (!info) return;
    auto& cards = MaskedBallUserCardManager::Get();
    if (info->UserInfo) cards.DisplayAvatar(_elopeView->ViewBehaviour(), _elopeView->UserImage(), info->UserInfo->MaskedID, MaskedBallUserCardManager::AvatarSize::XSmall);
    if (info->PeerInfo) cards.DisplayAvatar(_elopeView->ViewBehaviour(), _elopeView->ChooseImage(), info->PeerInfo->MaskedID, MaskedBallUserCardManager::AvatarSize::XSmall);
}

TesselEngine::Routine ElopeViewController::Hold(std::function<void()> callback) {
    const std::weak_ptr<const char> alive(_alive);
    co_await TesselEngine::WaitForSeconds(ShowSeconds);
    // The expiry test must come first, because _elopeView belongs to the controller and may be
    // read only while that lives; the weak pointer itself is local to the coroutine.
    if (alive.expired() || _elopeView == nullptr || _elopeView->GameObject() == nullptr) co_return;
    if (auto* group = _elopeView->Group()) group->SetAlpha(0);
    _elopeView->SetVisibility(false);
    if (callback) callback();
}

void ElopeViewController::AfterShow() {
    // An absent member counts as ID 0, which is why an own ID of 0 must be ruled out before the
    // comparison below.
    const int32_t user = _data && _data->UserInfo ? _data->UserInfo->MaskedID : 0;
    const int32_t peer = _data && _data->PeerInfo ? _data->PeerInfo->MaskedID : 0;
    if (_data && _data->PeerInfo) PlayLeaveEffect(peer);
    if (_data && _data->UserInfo) PlayLeaveEffect(user);
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    const int32_t own = master != nullptr ? master->UserID() : 0;
    if (_data && own != 0 && (own == peer || own == user)) {
        if (auto* host = ViewControllerBehaviour()) {
            // With the fade, the exit comes about 0.2 + 3 + 1 = 4.2 s after the panel opens.
            // Returning here keeps the panel open until ExitLater closes it.
            host->StartCoroutine(ExitLater());
            return;
        }
    }
    Close();
}

TesselEngine::Routine ElopeViewController::ExitLater() {
    const std::weak_ptr<const char> alive(_alive);
    co_await TesselEngine::WaitForSeconds(ExitDelaySeconds);
    if (alive.expired()) co_return;
    MaskedBallManager::Get().ExitMaskedBall(MaskedBallManager::ExitReason::MatchSuccess);
    Close();
}

} // namespace QuenFramework::Scenes::MaskedBall::RoleControl
