/*
 * Fills a popup from one shared member record and turns button taps into requests, further popups
 * or a posted event. OnCreate settles the record and the view first, then fills and wires the
 * view, because the later steps dereference both without a check. After that the card changes
 * through the like countdown from ElopeManager and the two event types it registers for. Tap
 * handlers copy what they need out of the record before they call Close, while the elope request,
 * which may answer late, tests the _alive token before it touches the card.
 */
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Cards/ApplyFriendViewController.h"
#include "ball/ui/Cards/CardParts.h"
#include "ball/ui/Cards/MaskedBallUserDataView.h"
#include "ball/ui/action/ActionOpenParam.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/ElopeManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Utils/Format.h"
#include "framework/Utils/TextUtils.h"

namespace QuenFramework::Scenes::MaskedBall::UserData {

using namespace ::Modules::MaskedBall;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using QuenFramework::LocalizedString;

namespace {

// Gives 0 when there is no MasterManager, so callers can pass the result straight to a lookup
// without a null check.
int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

} // namespace

// Puts the card's prefab into the scene's object cache, the same cache OnCreate hands to the view.
void MaskedBallUserDataViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(MaskedBallUserDataView::Template));
}

void MaskedBallUserDataViewController::OnCreate(const std::any& param) {
    // The pointer form of any_cast yields null for a wrong type instead of throwing. Copying the
    // shared_ptr shares the caller's record, so a later change to that record is visible here.
    if (const auto* info = std::any_cast<std::shared_ptr<MaskedBallMemberInfo>>(&param)) _userData = *info;
    // An empty param, a wrong type and a null pointer all end up here with a default record, which
    // is why the other methods use _userData unchecked.
    if (_userData == nullptr) _userData = std::make_shared<MaskedBallMemberInfo>();
    auto view = std::make_unique<MaskedBallUserDataView>(*GameObjectCache());
    // The raw pointer has to be taken before the move below, which leaves the local unique_ptr
    // empty. It does not own the view.
    _userDataView = view.get();
    SetContentView(std::move(view));
    RefreshView();
    AddListener();
}

void MaskedBallUserDataViewController::RefreshView() {
    auto& view = *_userDataView;
    if (auto* name = view.UserNameText.Get()) {
        // Another member's name: never read as markup.
        name->SetText(QuenFramework::Utils::TextUtils::EscapeRichText(_userData->GetName()));
        name->SetColor(Cards::MemberNameColor(_userData->Gender));
    }
    if (auto* avatar = view.AvatarImage.Get()) {
        MaskedBallUserCardManager::Get().DisplayAvatar(view.ViewBehaviour(), avatar, _userData->MaskedID, MaskedBallUserCardManager::AvatarSize::XSmall);
    }
    RefreshShiledStateView();
    RefreshDiceDislikeButton();
}

// Mark and label come from the same flag: a muted member shows the mark and the cancel label, an
// unmuted one hides the mark and offers muting. It is kept apart from RefreshView so that a mute
// event can redo just this part.
void MaskedBallUserDataViewController::RefreshShiledStateView() {
    auto& view = *_userDataView;
    if (auto* mark = view.ShieldImage.Get()) mark->SetActive(_userData->IsShield);
    if (auto* text = view.ShieldText.Get()) {
        text->SetText(LocalizedString::Get(_userData->IsShield ? "masked_ball_shield_op_cancel" : "masked_ball_shield"));
    }
}

// Runs once, from RefreshView at creation, so the button reflects the dice game as it stood when
// the card opened.
void MaskedBallUserDataViewController::RefreshDiceDislikeButton() {
    auto* button = _userDataView->DiceDislikeBtn.Get();
    if (button == nullptr) return;
    const auto* dice = DiceGameManager::TryGet();
    DiceGameManager::DiceGameMemberInfo own;
    DiceGameManager::DiceGameMemberInfo member;
    // Both the signed-in user and the card's member must be found in the game, but InGame is asked
    // of the member alone; the own entry serves only as proof of being listed. With both found,
    // the state at Start and the member's InGame false, the button stays hidden. The null test
    // must come first, as the lookups go through dice.
    const bool shown = dice != nullptr && dice->TryGetGameMember(SignedInUserID(), own) && dice->TryGetGameMember(_userData->MaskedID, member) &&
                       member.InGame && dice->State() == DiceGameManager::DiceGameState::Start;
    button->gameObject()->SetActive(shown);
}

void MaskedBallUserDataViewController::AddListener() {
    auto& view = *_userDataView;
    // A part the view did not find comes in as null and is skipped, so the remaining buttons still
    // get their actions.
    auto wire = [](TesselEngine::Button* button, std::function<void()> action) {
        if (button != nullptr) button->onClick().AddListener(std::move(action));
    };
    wire(view.CloseButton.Get(), [this] { Close(); });
    wire(view.GiftButton.Get(), [this] { OnUserDataClickSendGift(); });
    wire(view.LikeButton.Get(), [this] { OnUserDataClickElopingRequest(); });
    wire(view.AddFriendButton.Get(), [this] { OnUserDataClickAddFriend(); });
    wire(view.ReportButton.Get(), [this] { OnUserDataClickReport(); });
    wire(view.DislikeButton.Get(), [this] { OnUserDataClickDislike(); });
    wire(view.DiceDislikeBtn.Get(), [this] { OnUserDataClickDiceDislike(); });
    wire(view.ShieldButton.Get(), [this] { OnUserDataClickShield(); });
    wire(view.ChatButton.Get(), [this] { OnUserDataClickSingleSms(); });
    view.AddTouchEmptyCloseListener([this] { Close(); });
    // The callback holds a bare this, hence the removal in OnDestroy.
    ElopeManager::Get().AddLikeLeftDurationListener([this](uint32_t seconds) { RefreshLikeTimerView(seconds); });
    // HandleEventMessage has one branch for each of these two types; a new branch there needs its
    // registration here.
    RegisterEventMessage(Events::OnMemberMaskedBallLeave);
    RegisterEventMessage(Events::OnShieldMaskedBallSpeaker);
}

// At 0 the like picture is enabled and the timer hidden; at 5 the picture is disabled and the
// timer shows "5S". The text is left untouched at 0.
void MaskedBallUserDataViewController::RefreshLikeTimerView(uint32_t seconds) {
    auto& view = *_userDataView;
    if (auto* image = view.LikeImage.Get()) image->SetEnabled(seconds == 0);
    if (auto* timer = view.TimerImage.Get()) timer->SetActive(seconds != 0);
    if (seconds != 0) {
        if (auto* text = view.TimerText.Get()) text->SetText(QuenFramework::Utils::Format("{0}S", seconds));
    }
}

void MaskedBallUserDataViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    if (message.Type == Events::OnMemberMaskedBallLeave) {
        const auto* left = std::any_cast<QuenFramework::API::CppResponse::Model::MaskedBallMemberLeaveInfo>(&message.Data);
        // Members other than the one on the card may leave without effect. The null test covers a
        // payload of another type.
        if (left != nullptr && left->MaskedID == _userData->MaskedID) Close();
    } else if (message.Type == Events::OnShieldMaskedBallSpeaker) {
        // The message's data is not read: the flag is taken again from the shared record,
        // whichever member the event concerns.
        RefreshShiledStateView();
    }
}

void MaskedBallUserDataViewController::OnDestroy() {
    // Also destroyed while the room unloads, when its managers may be gone already.
    if (::Modules::MaskedBall::MaskedBallSceneController() != nullptr) ElopeManager::Get().RemoveLikeLeftDurationListener();
}

// The id is copied first so that nothing after Close has to read _userData. The other handlers
// that close at once keep the same order.
void MaskedBallUserDataViewController::OnUserDataClickSendGift() {
    const int32_t maskedID = _userData->MaskedID;
    Close();
    Popup<Action::ActionViewController>(Action::ActionOpenParam{maskedID, Action::ActionOpenParam::Module::Flower, false, nullptr});
    // Opening this card selects nobody, so the member is selected here, for the gift panel.
    MaskedBallManager::Get().SelectedMember(maskedID);
}

// The card stays open while the request is under way and closes from the callback given to
// DoUserElopeRequest. The outer lambda merely carries this along, so running it does not touch the
// card; the inner one does, after its check.
void MaskedBallUserDataViewController::OnUserDataClickElopingRequest() {
    const int32_t maskedID = _userData->MaskedID;
    // _alive is owned by the card alone, so this weak reference expires with it and tells a late
    // callback to leave this alone.
    const std::weak_ptr<const char> alive(_alive);
    auto like = [this, alive, maskedID] {
        ElopeManager::Get().DoUserElopeRequest(maskedID, [this, alive] {
            if (!alive.expired()) Close();
        });
    };
    // For a user who has joined a dice game, the request is handed to an alert as its action
    // instead of being sent now. The card remains open beneath the question.
    if (DiceGameManager::Get().IsJoined(0)) {
        AlertView::AlertParams params(LocalizedString::Get("masked_ball_dice_game_exit_tip"), nullptr, like);
        Popup<AlertView::AlertViewController>(std::move(params));
        return;
    }
    like();
}

void MaskedBallUserDataViewController::OnUserDataClickAddFriend() {
    const int32_t maskedID = _userData->MaskedID;
    Close();
    Popup<ApplyFriend::ApplyFriendViewController>(maskedID);
}

void MaskedBallUserDataViewController::OnUserDataClickReport() {
    const int32_t maskedID = _userData->MaskedID;
    Close();
    // The room id comes from the manager, not from the card, so it can be read after Close.
    QuenFramework::API::ToNative::RouteOpToNative::OpenMaskedBallReport(MaskedBallManager::Get().RoomID(), maskedID);
}

void MaskedBallUserDataViewController::OnUserDataClickDislike() {
    const int32_t maskedID = _userData->MaskedID;
    Close();
    MaskedBallManager::Get().MaskedBallDislike(maskedID);
}

// Goes to the dice game's own request, whereas OnUserDataClickDislike goes through the room's
// manager.
void MaskedBallUserDataViewController::OnUserDataClickDiceDislike() {
    const int32_t maskedID = _userData->MaskedID;
    Close();
    QuenFramework::API::CppResponse::DiceGameCppRequest::KickoutDiceGame(maskedID);
}

void MaskedBallUserDataViewController::OnUserDataClickShield() {
    const int32_t maskedID = _userData->MaskedID;
    // Copied along with the id, as the choice between the two paths is made after Close.
    const bool shielded = _userData->IsShield;
    Close();
    using QuenFramework::API::CppRequest::MaskedBallCppRequest;
    // Unmuting is sent at once; muting goes through an alert first.
    if (shielded) {
        MaskedBallCppRequest::ShieldMaskedBallSpeaker(maskedID, false);
        return;
    }
    // The action captures the id and not this, so it can run after the card is gone.
    AlertView::AlertParams params(LocalizedString::Get("masked_ball_shield_alert_tip"), nullptr,
                                  [maskedID] { MaskedBallCppRequest::ShieldMaskedBallSpeaker(maskedID, true); });
    Popup<AlertView::AlertViewController>(std::move(params));
}

void MaskedBallUserDataViewController::OnUserDataClickSingleSms() {
    const int32_t maskedID = _userData->MaskedID;
    Close();
    // The any holds an int32_t and any_cast matches types exactly, so a receiver has to ask for
    // int32_t.
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(Events::OnClickPrivateChat, std::any(maskedID)));
}

} // namespace QuenFramework::Scenes::MaskedBall::UserData
