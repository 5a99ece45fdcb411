/*
 * Drives the interaction panel: taps pass through local checks and then go out as requests for an
 * action, a flower or an invitation. OnCreate stores the open parameter, hooks up the view and
 * fills both lists from the config. The partner comes from that parameter through TargetUserID,
 * where 0 means nobody is chosen. Action taps and gifts are sent at once, while SendActionInvite
 * hands over to WalkToAndInvite, which stands the avatar up, walks it to the partner and only then
 * invites. The walking part is static and carries ids alone, so it does not depend on the panel
 * still being open.
 */
#include "ball/ui/action/ActionViewController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/action/ActionCells.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/actions/MaskedBallMutexUtil.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/DiceGameQuery.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerClip.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/GiftCppRequest.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/CppRequest/RequestEnums.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

#include <chrono>
#include <memory>
#include <vector>

namespace QuenFramework::Scenes::MaskedBall::Action {

using namespace ::Modules::MaskedBall;

namespace {

using QuenFramework::LocalizedString;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::Modules::Foundation::MasterManager;
using Option = MaskedBallMutexUtil::Option;
using ActionInviteID = QuenFramework::Modules::MaskedBall::ActionInviteID;
using QuenFramework::Modules::MaskedBall::SendActionInviteOpType;

// Two members further apart than this cannot be invited.
constexpr float InviteDistance = 4.0f;
constexpr float ArrivalStoppingDistance = 0.05f;

int32_t SignedInUserID() {
    const auto* master = MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

int64_t TotalGold() {
    const auto* master = MasterManager::TryGet();
    return master != nullptr ? master->TotalGoldCoinCount() : 0;
}

// Gives null for an id the room does not know, so callers test one pointer instead of a result
// flag and an out parameter.
PlayerController* MemberOf(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

void Toast(const char* key) { TesselEngine::Kits::Toast::Show(LocalizedString::Get(key)); }

TesselEngine::Transform* RootOf(const PlayerController& member) {
    auto* object = member.GameObject();
    return object != nullptr ? object->transform() : nullptr;
}

// Copies each config row into its own shared record, in the same order, so a cell index in the
// list is also the index in the config vector. OnFlowerCellClick and OnSendButtonClick rely on
// that match.
template <typename T>
std::vector<std::shared_ptr<T>> Shared(const std::vector<T>& rows) {
    std::vector<std::shared_ptr<T>> shared;
    shared.reserve(rows.size());
    for (const auto& row : rows) shared.push_back(std::make_shared<T>(row));
    return shared;
}

} // namespace

// The IsRegistered tests let this run for more than one scene load without registering a cell type
// twice. The prefab has to be in the cache before OnCreate builds an ActionView from it.
void ActionViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    if (!registry.IsRegistered("ActionCell")) registry.Register<ActionCell>("ActionCell");
    if (!registry.IsRegistered("FlowerCell")) registry.Register<FlowerCell>("FlowerCell");
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(ActionView::Template));
}

int64_t ActionViewController::CurrentSecond() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A parameter of another type leaves _openInfo empty, because the pointer form of any_cast returns
// null instead of throwing; the panel then behaves as if no partner were chosen.
void ActionViewController::OnCreate(const std::any& param) {
    if (const auto* open = std::any_cast<ActionOpenParam>(&param)) _openInfo = *open;
    auto view = std::make_unique<ActionView>(*GameObjectCache());
    // The raw pointer is taken before the move: SetContentView receives the ownership, and the
    // unique_ptr is empty afterwards.
    _actionView = view.get();
    SetContentView(std::move(view));
    auto& v = *_actionView;
    if (auto* button = v.ActionButton.Get()) button->onClick().AddListener([this] { OnActionClick(); });
    if (auto* button = v.GiftButton.Get()) button->onClick().AddListener([this] { OnFlowerClick(); });
    // ActionCallBack runs only when the panel is closed by a touch on the empty area, and before
    // Close, while _openInfo still exists.
    v.AddTouchEmptyCloseListener([this] {
        if (_openInfo && _openInfo->ActionCallBack) _openInfo->ActionCallBack();
        Close();
    });
    if (auto* list = v.ActionList.Get()) list->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell*, int index) { OnActionCellClick(index); });
    if (auto* list = v.FlowerList.Get()) list->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell*, int index) { OnFlowerCellClick(index); });
    if (auto* button = v.SendButton.Get()) button->onClick().AddListener([this] { OnSendButtonClick(); });
    if (auto* button = v.HandsButton.Get()) button->onClick().AddListener([this] { SendActionInvite(TargetUserID(), ActionInviteID::Hands); });
    if (auto* button = v.EmbraceButton.Get()) button->onClick().AddListener([this] { SendActionInvite(TargetUserID(), ActionInviteID::Embrace); });
    RegisterEventMessage(EventMsgTypes::Currency::CurrencyChg);
    RefreshView();
}

// The room's own unload destroys the panel too; the selection effect went with the members then.
void ActionViewController::OnDestroy() {
    if (MaskedBallSceneController() != nullptr) MaskedBallManager::Get().CancelSelectedMember();
}

void ActionViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    if (message.Type == EventMsgTypes::Currency::CurrencyChg) ShowGold();
}

void ActionViewController::RefreshView() {
    auto& v = *_actionView;
    auto& config = MaskedBallConfigManager::Get();
    if (auto* list = v.ActionList.Get()) list->ResetList(Shared(config.GetAcitons()), 0);
    if (auto* list = v.FlowerList.Get()) list->ResetList(Shared(config.GetFlowers()), 0);
    // Preselects the first flower, so the send button has a valid choice without a tap. This comes
    // after ResetList because it marks and refreshes the filled list.
    OnFlowerCellClick(0);
    auto* actionPage = v.ActionUI.Get();
    auto* flowerPage = v.FlowerUI.Get();
    // Without a partner there is nobody to give flowers to, so the flower page and its tab are
    // hidden and DefaultMoudle is ignored.
    if (TargetUserID() == 0) {
        if (flowerPage != nullptr) flowerPage->SetActive(false);
        if (auto* tab = v.GiftButton.Get()) tab->gameObject()->SetActive(false);
        return;
    }
    // _openInfo holds a value here: TargetUserID returns 0 when it is empty, and that case has
    // already returned.
    const bool flower = _openInfo->DefaultMoudle == ActionOpenParam::Module::Flower;
    if (actionPage != nullptr) actionPage->SetActive(!flower);
    if (flowerPage != nullptr) flowerPage->SetActive(flower);
    v.RefreshTabSel(!flower);
}

void ActionViewController::OnActionClick() {
    if (auto* page = _actionView->ActionUI.Get()) page->SetActive(true);
    if (auto* page = _actionView->FlowerUI.Get()) page->SetActive(false);
}

void ActionViewController::OnFlowerClick() {
    if (auto* page = _actionView->ActionUI.Get()) page->SetActive(false);
    if (auto* page = _actionView->FlowerUI.Get()) page->SetActive(true);
}

// Allows one action per clock second and records the time only when it agrees. After a success in
// second 500, another tap in second 500 is refused and one in second 501 passes, even if less than
// a full second lies between them. A _lastTimeStamp of 0 means no action has been sent yet.
bool ActionViewController::EnableSendAction() {
    const int64_t now = CurrentSecond();
    if (_lastTimeStamp != 0 && now - _lastTimeStamp <= 0) return false;
    _lastTimeStamp = now;
    return true;
}

// The mutex test comes before EnableSendAction, so a tap refused by it does not use up the current
// second. The finger-guessing test comes after, so a tap dropped there does use it.
void ActionViewController::OnActionCellClick(int index) {
    auto* list = _actionView->ActionList.Get();
    const auto action = list != nullptr ? list->GetData<ActionInfo>(index) : nullptr;
    const auto* own = MemberOf(SignedInUserID());
    if (!action || own == nullptr) return;
    if (MaskedBallMutexUtil::IsMutex(*own, Option::Action)) return;
    if (!EnableSendAction()) {
        Toast("masked_ball_request_cooldown");
        return;
    }
    const int32_t peer = TargetUserID();
    const auto* partner = peer != 0 ? MemberOf(peer) : nullptr;
    // Seat 0 goes out when there is no partner, or when the partner's avatar or info cannot be
    // found; the peer id is sent unchanged in each case.
    const int32_t peerSeat = partner != nullptr && partner->Info() != nullptr ? partner->Info()->SeatID : 0;
    const auto* behavior = own->PlayerBehavior();
    if (behavior != nullptr && behavior->IsPlayClip(PlayerClip::HashFingerGuessing)) return;
    QuenFramework::API::GrsRequest::MaskedBallGrsRequest::SendAction(action->ID, peerSeat, peer);
}

// An index outside the config's flowers changes nothing, so the earlier choice stays. It also
// covers the call with 0 from RefreshView when the config has no flowers.
void ActionViewController::OnFlowerCellClick(int index) {
    const auto& flowers = MaskedBallConfigManager::Get().GetFlowers();
    if (index < 0 || static_cast<size_t>(index) >= flowers.size()) return;
    _curFlowerIndex = index;
    if (auto* list = _actionView->FlowerList.Get()) {
        list->SetSelectedTag(index);
        list->RefreshList(0);
    }
    ShowGold();
}

void ActionViewController::ShowGold() {
    if (auto* text = _actionView->PriceText.Get()) text->SetText(std::to_string(TotalGold()));
}

// Checks the selected flower and the own avatar first, then the mutex, the partner, the gold and
// the running flower state. The order decides which message the user sees: with neither a partner
// nor enough gold, only the request to select a user appears.
void ActionViewController::OnSendButtonClick() {
    const auto& flowers = MaskedBallConfigManager::Get().GetFlowers();
    if (_curFlowerIndex < 0 || static_cast<size_t>(_curFlowerIndex) >= flowers.size()) return;
    const auto& flower = flowers[static_cast<size_t>(_curFlowerIndex)];
    const auto* own = MemberOf(SignedInUserID());
    if (own == nullptr) return;
    if (MaskedBallMutexUtil::IsMutex(*own, Option::SendFlower)) return;
    if (TargetUserID() == 0) {
        Toast("masked_ball_please_sel_user");
        return;
    }
    // Gold equal to the price is enough: with a price of 100, a balance of 100 goes on and 99
    // opens the top-up prompt. Nothing is sent in that case, so the user has to press send again
    // after buying gold.
    if (TotalGold() < flower.Price) {
        AlertView::AlertParams topUp(LocalizedString::Get("gold_not_enough_and_topup"), nullptr,
                                     [] { QuenFramework::API::ToNative::RouteOpToNative::OpenBuyGolds(); });
        Popup<AlertView::AlertViewController>(std::move(topUp));
        return;
    }
    const auto* behavior = own->PlayerBehavior();
    if (behavior != nullptr && behavior->state.IsFlowers) {
        Toast("masked_ball_request_cooldown");
        return;
    }
    using QuenFramework::API::CppRequest::GiftGiveModule;
    const auto module = _openInfo->IsDice ? GiftGiveModule::DiceMatchGamePub : GiftGiveModule::MatchGamePub;
    QuenFramework::API::CppRequest::GiftCppRequest::SendGift(flower.ID, TargetUserID(), "", module);
}

// Both buttons end up here, and actionID selects the mutex option and the message for a missing
// partner. The cheap refusals come first, and the dice question comes last, so the user is asked
// to leave the game only for an invitation that has passed the other checks.
void ActionViewController::SendActionInvite(int32_t peerID, ActionInviteID actionID) {
    const auto* own = MemberOf(SignedInUserID());
    if (own == nullptr) return;
    if (MaskedBallMutexUtil::IsMutex(*own, actionID == ActionInviteID::Embrace ? Option::Embrace : Option::HoldHands)) return;
    if (peerID == 0) {
        Toast(actionID == ActionInviteID::Hands ? "masked_ball_please_sel_hand_member" : "masked_ball_please_sel_embrace_member");
        return;
    }
    const auto* partner = MemberOf(peerID);
    if (partner == nullptr) return;
    if (const auto* behavior = partner->PlayerBehavior()) {
        const auto& state = behavior->state;
        if (state.IsInInvite || state.IsInEmbrace || state.IsInHoldHands) {
            Toast("masked_ball_action_user_busy");
            return;
        }
    }
    const auto* from = RootOf(*own);
    const auto* to = RootOf(*partner);
    if (from == nullptr || to == nullptr) return;
    // A distance of exactly 4.0 still passes. It is measured between the two root transforms at
    // the time of the tap and not again after the walk.
    if ((from->position() - to->position()).magnitude() > InviteDistance) {
        Toast("masked_ball_distance_too_large");
        return;
    }
    if (DiceGameQuery::Current().Joined(0)) {
        // Standing up from a dice seat leaves the dice game: the user confirms that first.
        AlertView::AlertParams leave(LocalizedString::Get("masked_ball_dice_game_exit_tip"), nullptr,
                                     [peerID, actionID] { WalkToAndInvite(peerID, actionID); });
        Popup<AlertView::AlertViewController>(std::move(leave));
        return;
    }
    WalkToAndInvite(peerID, actionID);
}

// Runs in three steps: stand up, walk to a point near the partner, then turn and invite. Each
// callback looks both members up again by id, because either may have left the room in the
// meantime; a missing one ends the sequence without a message.
void ActionViewController::WalkToAndInvite(int32_t peerID, ActionInviteID actionID) {
    ActionManager::Get().StandUp([peerID, actionID] {
        auto* own = MemberOf(SignedInUserID());
        auto* partner = MemberOf(peerID);
        if (own == nullptr || partner == nullptr || own->TransformCtrl() == nullptr) return;
        auto* target = RootOf(*partner);
        if (target == nullptr || own->Info() == nullptr || partner->Info() == nullptr) return;
        const int32_t genders = own->Info()->Gender + partner->Info()->Gender;
        // The gender sum sets how far from the partner the walk ends. Values 1 and 1 or 1 and 2
        // give 2 or 3 and a factor of 3, while 2 and 2 give 4 and a factor of 2. With an embrace
        // distance of 0.5 the radius is 1.5 or 1.0; with no distance available it is 0.
        const float factor = genders == 2 || genders == 3 ? 3.0f : 2.0f;
        const float radius = factor * ActionManager::GetEmbraceDistance(*own, *partner).value_or(0.0f);
        TesselEngine::Vector3 point;
        (void)ActionManager::GetTargetPos(*target, radius, point, ActionManager::Orientation::W);
        // The invitation waits for the navigation callback, so the avatar is turned towards the
        // partner's current position before the request goes out.
        own->TransformCtrl()->AutoNavToPosition(point, ArrivalStoppingDistance, [peerID, actionID] {
            auto* self = MemberOf(SignedInUserID());
            auto* peer = MemberOf(peerID);
            if (self == nullptr || peer == nullptr) return;
            auto* from = RootOf(*self);
            auto* to = RootOf(*peer);
            if (from == nullptr || to == nullptr) return;
            ActionManager::LookAt(*from, *to);
            QuenFramework::API::CppRequest::MaskedBallCppRequest::MaskedBallActionInvite(actionID, peerID, SendActionInviteOpType::Invite);
        });
    });
}

} // namespace QuenFramework::Scenes::MaskedBall::Action
