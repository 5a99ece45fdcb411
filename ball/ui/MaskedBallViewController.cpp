/*
 * Runs the room's root screen as a small event hub. OnCreate stacks the HUD children, the loading
 * layer and the microphone tip, then subscribes to the room's events, and HandleEventMessage sends
 * each one to its handler. Once the own avatar is ready the loading layer is hidden and sound
 * starts. Dialogs carry their follow-up as a callback, so leaving the room waits for the user's
 * confirmation, except for an administrator's removal, which unloads at once.
 */
#include "ball/ui/MaskedBallViewController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Dice/DiceGameActionViewController.h"
#include "ball/ui/Gift/MaskedBallGiftBarrageViewController.h"
#include "ball/ui/chat/MaskedBallChatShowViewController.h"
#include "ball/ui/MenuBar/MenuBarViewController.h"
#include "ball/ui/MaskedBallNavView.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "framework/App.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "framework/Scenes/SceneLoadingParam.h"
#include "framework/UI/BuiltinSprite.h"
#include "framework/Utils/DeviceUtils.h"
#include "framework/Utils/Format.h"

#include <string>

namespace Modules::MaskedBall {

using QuenFramework::LocalizedString;
using QuenFramework::Scenes::MaskedBall::MaskedBallAudioPermissionView;
using QuenFramework::Scenes::MaskedBall::MaskedBallNavView;
using QuenFramework::Scenes::MaskedBall::AlertView::AlertParams;
using QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

// Closes whatever screen is on top of the room's stack: a dialog's cancel action closes the
// dialog that ran it.
void CloseTop() {
    // Looks the scene up again when the button is pressed instead of capturing it; with no scene,
    // no stack or an empty stack, the call does nothing.
    auto* scene = QuenFramework::Scenes::SceneControllerManager::Get<MaskedBallSceneController>();
    if (scene == nullptr || scene->ViewControllerStack() == nullptr || scene->ViewControllerStack()->IsEmpty()) return;
    scene->ViewControllerStack()->Peek().Close();
}

} // namespace

// Both prefabs must be in the cache before OnCreate runs, because the view constructors take them
// from it by the same paths.
void MaskedBallViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(MaskedBallNavView::Path());
    controller.GameObjectCache().TryAddUIPrefab(MaskedBallAudioPermissionView::Path());
}

void MaskedBallViewController::OnCreate(const std::any& param) {
    // The HUD, bottom to top, each joining at its place as it is built: RoleControlViewController,
    // MaskedBallMemberViewController, MenuBarViewController, MaskedBallChatShowViewController,
    // RequestViewController, MaskedBallGiftBarrageViewController, DiceGameActionViewController.
    AddChildViewController<QuenFramework::Scenes::MaskedBall::MenuBar::MenuBarViewController>();
    AddChildViewController<QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowViewController>();
    AddChildViewController<QuenFramework::Scenes::MaskedBall::Gift::MaskedBallGiftBarrageViewController>();
    AddChildViewController<QuenFramework::Scenes::MaskedBall::DiceGame::DiceGameActionViewController>();

    auto navView = std::make_unique<MaskedBallNavView>(*GameObjectCache());
    // The raw pointer is taken before the unique_ptr is moved into the subviews; it stays usable
    // only as long as that subview exists.
    _navView = navView.get();
    // The pointer form of any_cast gives null for an empty or different parameter instead of
    // throwing; the prefab's own background then stays.
    if (const auto* look = std::any_cast<QuenFramework::Scenes::SceneLoadingParam>(&param); look != nullptr && _navView->SplashBackground() != nullptr) {
        _navView->SplashBackground()->SetSprite(QuenFramework::UI::BuiltinSprite::Load(look->BackgroundImage));
    }
    AddSubview(std::move(navView), nullptr);
    auto audioPermissionView = std::make_unique<MaskedBallAudioPermissionView>(*GameObjectCache());
    _audioPermissionView = audioPermissionView.get();
    AddSubview(std::move(audioPermissionView), nullptr);
    // The tip starts hidden and appears only when an authorization message carries true.
    _audioPermissionView->SetVisibility(false);

    // These ids go with the switch in HandleEventMessage: a new case there needs its id registered
    // here too.
    for (int32_t id : {Events::OnOffline, Events::OnAdminForbid, Events::OnJoinMaskedBallFailure, Events::OnMasterInitFinished,
                       Events::OnMaskedBallStartMedia, Events::OnAndriodMediaAuthorizedTipsStateChange}) {
        RegisterEventMessage(id);
    }
}

void MaskedBallViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    // The base class sees each message first, before the switch returns.
    SceneViewController::HandleEventMessage(message);
    switch (message.Type) {
    case Events::OnOffline: OnOffline(message.Data); return;
    case Events::OnAdminForbid: MaskedBallManager::Get().Unload(MaskedBallManager::UnloadReason::AdminForbid, false); return;
    case Events::OnJoinMaskedBallFailure: OnJoinMaskedBallFailure(message.Data); return;
    case Events::OnMasterInitFinished: OnMasterInitFinished(); return;
    case Events::OnAndriodMediaAuthorizedTipsStateChange:
        // The payload must be exactly a bool; any other type leaves the tip as it is.
        if (const auto* show = std::any_cast<bool>(&message.Data); show != nullptr && _audioPermissionView != nullptr) {
            _audioPermissionView->SetVisibility(*show);
        }
        return;
    default: return;  // OnMaskedBallStartMedia: nothing to show
    }
}

// Connection loss may be reported repeatedly, but the flag is set on the first report and not
// cleared in this class, so one screen opens at most one offline dialog.
void MaskedBallViewController::OnOffline(const std::any& reason) {
    if (_hasShowOffline) return;
    _hasShowOffline = true;
    std::string text = LocalizedString::Get("net_work_disconnect");
    // The code is appended only when the payload is exactly an int32_t: 1006 adds "(1006)", while
    // an empty payload leaves the plain text.
    if (const auto* code = std::any_cast<int32_t>(&reason)) text += QuenFramework::Utils::Format("({0})", *code);
    AlertParams params(text, nullptr, [] { MaskedBallManager::Get().Unload(MaskedBallManager::UnloadReason::Offline, false); });
    // With no cancel action and the cancel button hidden, confirming is the choice offered, and it
    // unloads the room. The flag has to be set before params goes to Popup.
    params.IsShowCancel = false;
    Popup<AlertViewController>(params);
}

// Built like the offline dialog, but confirming unloads through the App instead of
// MaskedBallManager, and the code is put in full-width brackets.
void MaskedBallViewController::OnJoinMaskedBallFailure(const std::any& result) {
    std::string text = LocalizedString::Get("masked_ball_join_failure");
    if (const auto* code = std::any_cast<int32_t>(&result)) text += QuenFramework::Utils::Format("（{0}）", *code);
    AlertParams params(text, nullptr, [] { QuenFramework::App::Current().Unload(); });
    params.IsShowCancel = false;
    Popup<AlertViewController>(params);
}

void MaskedBallViewController::OnMasterInitFinished() {
    // The loading layer is hidden, not removed, so _navView and the pointer returned by NavView()
    // remain valid.
    if (_navView != nullptr) _navView->SetVisibility(false);
    QuenFramework::Utils::DeviceUtils::OrientationAutoLandscape(true);
    AudioSourcesManager::Get().InitPlay();
}

std::string MaskedBallViewController::ExitText() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    PlayerController* own = nullptr;
    // The checks run left to right, so own is read only after a successful lookup. With no master,
    // no own avatar in the room or no member info, the plain question is used.
    if (master != nullptr && MaskedBallManager::Get().TryGetGameObjectWithMaskID(master->UserID(), own) && own != nullptr && own->Info() != nullptr) {
        const auto& info = *own->Info();
        const auto* wine = MaskedBallConfigManager::Get().TryGetWineWebConfig(info.WineID);
        // Both conditions are needed: a count of 1 with a listed wine names that wine, while a
        // count of 0, or a wine absent from the web list, falls through to the plain question.
        if (wine != nullptr && info.WineCnt >= 1) {
            return QuenFramework::Utils::Format(LocalizedString::Get("masked_ball_wine_not_drink_on_exit"), wine->WineName.value_or(std::string()));
        }
    }
    return LocalizedString::Get("masked_ball_exit_tips");
}

void MaskedBallViewController::OnAndroidBackButtonPressed() {
    // The first callback is the cancel action, which just closes the dialog; the second is the
    // confirm action, which unloads the room. The text is worked out at each key press, so it
    // reflects the wine held at that moment.
    AlertParams params(
        ExitText(), [] { CloseTop(); },
        [] { MaskedBallManager::Get().Unload(MaskedBallManager::UnloadReason::AndriodBack, false); });
    Popup<AlertViewController>(params);
}

} // namespace Modules::MaskedBall
