/*
 * Runs a small panel from fade-in to fade-out around one member record. OnCreate builds and wires
 * the view, starts the fade and marks the member as selected in the room. Most taps go through
 * CloseFade, which lets the first one win, fades the group to 0, closes the panel and then runs
 * the step it was given. The elope request works the other way round, asking first and fading when
 * its callback comes. Both paths test the _alive token, since tween and request can end after the
 * panel has gone.
 */
#include "ball/ui/Cards/SelectedRoleViewController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Cards/ApplyFriendViewController.h"
#include "ball/ui/Cards/CardParts.h"
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "ball/ui/Cards/SelectedRoleView.h"
#include "ball/ui/action/ActionOpenParam.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/ui/wine/WineListViewController.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/ElopeManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Tween/UITweens.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"
#include "framework/Utils/TextUtils.h"

namespace QuenFramework::Scenes::MaskedBall::SelectedRole {

using namespace ::Modules::MaskedBall;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::LocalizedString;

namespace {

// Gives 0 when there is no MasterManager; OnClickSendGift then looks up id 0.
int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

} // namespace

void SelectedRoleViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(SelectedRoleView::Template));
}

void SelectedRoleViewController::OnCreate(const std::any& param) {
    if (const auto* selected = std::any_cast<SelectedRoleParam>(&param)) _param = *selected;
    // A wrong param type leaves _param at its defaults and so gives a null Info. The empty record
    // put in its place lets the other methods use _userData unchecked.
    _userData = _param.Info != nullptr ? _param.Info : std::make_shared<MaskedBallMemberInfo>();
    if (_param.OnShowCallBack) _param.OnShowCallBack(true);
    auto view = std::make_unique<SelectedRoleView>(*GameObjectCache());
    _selectedRoleView = view.get();
    SetContentView(std::move(view));
    RefreshView();
    AddListener();
    // Raises the alpha from the 0 set by the view's constructor to 1 over 0.3 s. The listeners are
    // already attached, so a tap during the fade-in counts.
    if (auto* group = _selectedRoleView->CanceCance.Get()) TesselEngine::Tweening::DOFade(*group, 1, FadeDuration);
    // The selection outlives the panel unless a way out cancels it: gift and interaction leave it
    // standing, while add-friend, member card, chat, wine and a touch outside cancel it.
    MaskedBallManager::Get().SelectedMember(_userData->MaskedID);
}

void SelectedRoleViewController::OnDestroy() {
    // Stands outside the room check below, so the opener hears false even while the room unloads.
    if (_param.OnShowCallBack) _param.OnShowCallBack(false);
    // Also destroyed while the room unloads, when its managers may be gone already.
    if (::Modules::MaskedBall::MaskedBallSceneController() != nullptr) ElopeManager::Get().RemoveLikeLeftDurationListener();
}

void SelectedRoleViewController::RefreshView() {
    auto& view = *_selectedRoleView;
    if (auto* name = view.PlayerName.Get()) {
        // Another member's name: never read as markup.
        name->SetText(QuenFramework::Utils::TextUtils::EscapeRichText(_userData->GetName()));
        name->SetColor(Cards::MemberNameColor(_userData->Gender));
    }
    if (auto* head = view.HeadIcon.Get()) {
        MaskedBallUserCardManager::Get().DisplayAvatar(view.ViewBehaviour(), head, _userData->MaskedID, MaskedBallUserCardManager::AvatarSize::XXSmall);
    }
    if (auto* mark = view.ShieldImage.Get()) mark->SetActive(_userData->IsShield);
}

void SelectedRoleViewController::AddListener() {
    auto& view = *_selectedRoleView;
    auto wire = [](TesselEngine::Button* button, std::function<void()> action) {
        if (button != nullptr) button->onClick().AddListener(std::move(action));
    };
    // A touch outside drops the selection at once, before the fade, and passes no step to run
    // afterwards.
    view.AddTouchEmptyCloseListener([this] {
        MaskedBallManager::Get().CancelSelectedMember();
        CloseFade(nullptr);
    });
    wire(view.ApplyFriendBtn.Get(), [this] { OnClickAddFriend(); });
    wire(view.FlowerBtn.Get(), [this] { OnClickSendGift(); });
    wire(view.InteractionBtn.Get(), [this] { OnClickInteraction(); });
    wire(view.UserInfo.Get(), [this] { OnClickUserInfo(); });
    wire(view.ChatButton.Get(), [this] { OnClickSingleSms(); });
    wire(view.DineAndWineBtn.Get(), [this] { OnClickDineAndWine(); });
    wire(view.ElopeBtn.Get(), [this] { OnClickElopingRequest(); });
    // The callback holds a bare this, hence the removal in OnDestroy.
    ElopeManager::Get().AddLikeLeftDurationListener([this](uint32_t seconds) { RefreshLikeTimerView(seconds); });
}

// At 12 the text shows "12S", the elope button is disabled and gets the disabled picture; at 0 the
// text is hidden and the button is enabled with its normal picture.
void SelectedRoleViewController::RefreshLikeTimerView(uint32_t seconds) {
    auto& view = *_selectedRoleView;
    if (auto* text = view.TimerText.Get()) {
        text->gameObject()->SetActive(seconds != 0);
        if (seconds != 0) text->SetText(QuenFramework::Utils::Format("{0}S", seconds));
    }
    if (auto* button = view.ElopeBtn.Get()) button->SetEnabled(seconds == 0);
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    if (auto* image = view.ElopeImage.Get(); image != nullptr && loader != nullptr) {
        const char* texture = seconds == 0 ? "mask_ball_cancecanceui_elope" : "mask_ball_elope_disable";
        loader->DisplaySprite(view.ViewBehaviour(), image, QuenGame::PathUtils::MaskedBallTexture(texture), nullptr);
    }
}

// The flag is set once and not cleared, since the panel ends with this fade. A second call returns
// early and its step is dropped, so two quick taps cannot open two popups. An empty step just
// closes.
void SelectedRoleViewController::CloseFade(std::function<void()> step) {
    if (_isAnimation) return;
    _isAnimation = true;
    auto* group = _selectedRoleView->CanceCance.Get();
    // Something else may destroy the panel during the 0.3 s; the expired token then keeps done
    // away from this, and the step does not run.
    const std::weak_ptr<const char> alive(_alive);
    auto done = [this, alive, step = std::move(step)] {
        if (alive.expired()) return;
        // The step may open a popup from this panel's place in the stack; it runs on a copy, as
        // closing releases the panel.
        const auto run = step;
        // Closing comes before the step, so a popup opened by the step is not the one that gets
        // closed.
        Close();
        if (run) run();
    };
    // With no group to fade, closing and the step happen within this call instead of after the
    // tween.
    if (group == nullptr) {
        done();
        return;
    }
    TesselEngine::Tweening::DOFade(*group, 0, FadeDuration)->OnComplete(std::move(done));
}

void SelectedRoleViewController::OnClickAddFriend() {
    // Copied by value into the step, which runs after Close and so should not read _userData. The
    // other steps follow the same rule.
    const int32_t maskedID = _userData->MaskedID;
    CloseFade([this, maskedID] {
        Popup<ApplyFriend::ApplyFriendViewController>(maskedID);
        MaskedBallManager::Get().CancelSelectedMember();
    });
}

void SelectedRoleViewController::OnClickSendGift() {
    PlayerController* own = nullptr;
    // Gifts need the user's own avatar in the room. If it is not found, the tap does nothing and
    // the panel stays open, because CloseFade has not been called yet. The object itself is not
    // used further.
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(SignedInUserID(), own)) return;
    const int32_t maskedID = _userData->MaskedID;
    CloseFade([this, maskedID] {
        Popup<Action::ActionViewController>(Action::ActionOpenParam{maskedID, Action::ActionOpenParam::Module::Flower, false, nullptr});
    });
}

void SelectedRoleViewController::OnClickInteraction() {
    const int32_t maskedID = _userData->MaskedID;
    CloseFade([this, maskedID] {
        // The same panel as for gifts, opened on its Action module instead of Flower.
        Popup<Action::ActionViewController>(Action::ActionOpenParam{maskedID, Action::ActionOpenParam::Module::Action, false, nullptr});
    });
}

void SelectedRoleViewController::OnClickUserInfo() {
    // The step holds its own reference to the record, so the member card receives the same shared
    // object after this panel is closed.
    auto info = _userData;
    CloseFade([this, info] {
        Popup<UserData::MaskedBallUserDataViewController>(info);
        MaskedBallManager::Get().CancelSelectedMember();
    });
}

void SelectedRoleViewController::OnClickSingleSms() {
    const int32_t maskedID = _userData->MaskedID;
    // This step captures no this: the event bus and the manager are reached globally, so it needs
    // nothing from the closed panel.
    CloseFade([maskedID] {
        if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(Events::OnClickPrivateChat, std::any(maskedID)));
        MaskedBallManager::Get().CancelSelectedMember();
    });
}

void SelectedRoleViewController::OnClickDineAndWine() {
    const int32_t maskedID = _userData->MaskedID;
    CloseFade([this, maskedID] {
        Popup<WineList::WineListViewController>(WineList::WineListViewController::WineParam{maskedID, 0});
        MaskedBallManager::Get().CancelSelectedMember();
    });
}

// No fade at the tap: the panel stays until the request calls back, so a request that does not
// call back leaves it open for another try.
void SelectedRoleViewController::OnClickElopingRequest() {
    const int32_t maskedID = _userData->MaskedID;
    const std::weak_ptr<const char> alive(_alive);
    auto like = [this, alive, maskedID] {
        ElopeManager::Get().DoUserElopeRequest(maskedID, [this, alive] {
            // The token is tested before CloseFade, which reads members straight away.
            if (!alive.expired()) CloseFade(nullptr);
        });
    };
    // For a user in a dice game the request becomes the alert's action, and nothing is sent until
    // the alert runs it.
    if (DiceGameManager::Get().IsJoined(0)) {
        AlertView::AlertParams params(LocalizedString::Get("masked_ball_dice_game_exit_tip"), nullptr, like);
        Popup<AlertView::AlertViewController>(std::move(params));
        return;
    }
    like();
}

} // namespace QuenFramework::Scenes::MaskedBall::SelectedRole
