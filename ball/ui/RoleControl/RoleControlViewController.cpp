/*
 * Drives the role control bar of the masked ball room: it turns room events, trigger areas, taps
 * and joystick moves into button states, and button clicks into requests. OnCreate builds the
 * views, hooks the widgets and registers the events, and HandleEventMessage then routes each event
 * to a refresh method. The action button follows one stored state, _state, which decides both its
 * picture and what a click does. The wine button works from the drinks left, the cool-down flag
 * and the wheel's fold state. Callbacks that may arrive late hold a weak reference to _alive,
 * which OnDestroy drops first.
 */
#include "ball/ui/RoleControl/RoleControlViewController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Cards/SelectedRoleViewController.h"
#include "ball/ui/Elope/ElopeView.h"
#include "ball/ui/Elope/ElopeViewController.h"
#include "ball/ui/Instructions/MaskedBallInstructionsViewController.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/ui/RoleControl/AvatarTap.h"
#include "ball/ui/RoleControl/RoleControlView.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/ui/wine/WineListViewController.h"
#include "ball/world/MaskedBallBundles.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/actions/MaskedBallMutexUtil.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerColliderTrigger.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/ElopeManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/ActionEnums.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "comm/API/CppResponse/Model/MaskedBall/ActionInviteModels.h"
#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"
#include "comm/API/CppResponse/Model/MaskedBallGiftModels.h"
#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Cloth/TouchInput.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/Collider.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"
#include "uikit/Framework/UI/_UIScrollView/SimpleCricleLayout.h"
#include "uikit/Joystick/Runtime/Joystick.h"

#include <cmath>
#include <limits>

namespace QuenFramework::Scenes::MaskedBall::RoleControl {

using ::Modules::MaskedBall::ActionManager;
using ::Modules::MaskedBall::DiceGameManager;
using ::Modules::MaskedBall::ElopeManager;
using ::Modules::MaskedBall::MaskedBallConfigManager;
using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::MaskedBallMutexUtil;
using ::Modules::MaskedBall::PlayerController;
using AlertView::AlertParams;
using AlertView::AlertViewController;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using WineActionInfo = ::Modules::MaskedBall::XmlWineNode::WineActionInfo;
namespace Model = QuenFramework::API::CppResponse::Model;
namespace Model2 = QuenFramework::API::CppResponse::Model::MaskedBall;
namespace Enums = QuenFramework::Modules::MaskedBall;

namespace {

constexpr int32_t MaskedBallUIBundle = 1000004;
// Once this preference is true, a tap on the cancel-like button sends the request without asking.
constexpr const char* CanlikeTipKey = "MaskedBallCanlikeTip";
// Base name of the sprite pair: SetWineSprites adds "_enter" for the pressed picture, here
// masked_ball_buy_wine_enter.
constexpr const char* BuyWineImage = "masked_ball_buy_wine";

int32_t SignedInUserID() {
    // Gives 0 when there is no master manager, so callers get an ID to compare and need no null
    // check.
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

// The alert's cancel closes the alert itself: it is the top of the room's stack then.
void CloseTop() {
    auto* scene = SceneControllerManager::Get<::Modules::MaskedBall::MaskedBallSceneController>();
    // With no room scene, no stack or an empty stack there is nothing to close, and Peek must not
    // be reached.
    if (scene == nullptr || scene->ViewControllerStack() == nullptr || scene->ViewControllerStack()->IsEmpty()) return;
    scene->ViewControllerStack()->Peek().Close();
}

const char* ActionImage(RoleControlViewController::ActionState state) {
    using State = RoleControlViewController::ActionState;
    switch (state) {
    case State::SitDown: return "masked_ball_action_sit_down";
    case State::StandUp: return "masked_ball_action_stand_up";
    case State::CancelLike: return "masked_ball_action_cancel_like";
    case State::Help: return "masked_ball_action_help";
    case State::CancelEmbrace: return "masked_ball_action_cancel_embrace";
    case State::CancelHands: return "masked_ball_action_cancel_holdhands";
    // The empty name is the signal for RefreshActionButton to hide the button, so a new state
    // needs a case here to become visible.
    default: return "";
    }
}

::Modules::MaskedBall::PlayerState* StateOf(PlayerController& member) {
    // The result points into the member's behaviour and is null without one. Callers check it and
    // use it at once instead of keeping it.
    auto* behavior = member.PlayerBehavior();
    return behavior != nullptr ? &behavior->state : nullptr;
}

} // namespace

// Both prefabs have to be in the cache before OnCreate, which builds the bar and the elope view
// from it.
void RoleControlViewController::OnSceneLoading(SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(Scenes::RoleControl::RoleControlView::Path());
    controller.GameObjectCache().TryAddUIPrefab(ElopeView::Path());
}

// Looked up afresh on each call, because the own member can be absent from the room. Null is a
// normal answer that callers must handle.
PlayerController* RoleControlViewController::Own() {
    PlayerController* own = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(SignedInUserID(), own)) return nullptr;
    return own;
}

void RoleControlViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<Scenes::RoleControl::RoleControlView>(*GameObjectCache());
    // The raw pointer is taken before the move. SetContentView then receives the ownership, and
    // _controlView is just a way to reach the widgets.
    _controlView = view.get();
    SetContentView(std::move(view));
    auto elope = std::make_unique<ElopeView>(*GameObjectCache());
    _elopeView = elope.get();
    AddSubview(std::move(elope), nullptr);
    _elopeView->SetVisibility(false);
    auto& bar = *_controlView;
    // The wheel layout sits on the wine button's own object, and its children are the wheel items.
    // Without it RefreshWineItemButtons does nothing.
    if (bar.WineButton() != nullptr) _simpleCricleLayout = bar.WineButton()->GetComponent<Framework::UI::_UIScrollView::SimpleCricleLayout>();
    if (auto* dice = DiceGameManager::TryGet(); dice != nullptr && bar.DiceBtn() != nullptr) dice->DiceButtonGameObject = bar.DiceBtn()->gameObject();

    if (auto* touch = TesselEngine::Kits::Cloth::TouchInput::active()) {
        _touch = touch;
        // The token is kept because OnDestroy needs it to take this listener off the touch kit,
        // which is not owned by the bar.
        _tapToken = touch->OnTap.Subscribe([this](int finger, TesselEngine::Vector2 position) { OnTouchTap(finger, position); });
    }
    if (bar.ActionButton() != nullptr) bar.ActionButton()->onClick().AddListener([this] { OnInterActionClick(); });
    if (bar.WineButton() != nullptr) bar.WineButton()->onClick().AddListener([this] { OnClickWineAction(); });
    // The three wheel items share one handler and differ just in the action type, which
    // OnClickDrinkWine looks up in the current wine's actions.
    if (bar.DrinkBtn() != nullptr) bar.DrinkBtn()->onClick().AddListener([this] { OnClickDrinkWine(static_cast<int32_t>(Enums::ActionInfoType::Drink)); });
    if (bar.CheersBtn() != nullptr) bar.CheersBtn()->onClick().AddListener([this] { OnClickDrinkWine(static_cast<int32_t>(Enums::ActionInfoType::Cheers)); });
    if (bar.TantalizeBtn() != nullptr) bar.TantalizeBtn()->onClick().AddListener([this] { OnClickDrinkWine(static_cast<int32_t>(Enums::ActionInfoType::Play)); });
    if (bar.DiceBtn() != nullptr) bar.DiceBtn()->onClick().AddListener([this] { OnDiceButtonClick(); });
    // An event has to be in this list and have a case in HandleEventMessage to have an effect on
    // the bar.
    for (int32_t id : {Events::OnJoinMaskedBall, Events::OnMemberMaskedBallJoin, Events::OnSendSeatAction, Events::OnUpdateSeatAction,
                       Events::OnMemberMaskedBallCancelLike, Events::OnMemberMaskedBallRefuseLike, Events::OnMemberMaskedBallSelected,
                       Events::OnMemberMaskedBallSuccess, Events::OnNotifyMaskedBallWineActionCnt, Events::OnRefreshSceneNotify,
                       Events::OnSetMenuBarHidden, Events::OnNotifyDiceGameJoin, Events::OnNotifyDiceGameStart, Events::OnNotifyDiceGameResult,
                       Events::OnExitDiceGame, Events::OnMinimizedDiceGame, Events::OnNotifyDiceGameKickout,
                       Events::OnMemberMaskedBallDealActionInvite, Events::OnMemberCancelAction, Events::OnMemberMaskedBallActionInvite}) {
        RegisterEventMessage(id);
    }
    // The joystick belongs to the scene, not to this view, so it is found by object name. If it is
    // missing, the bar works without the question about leaving the dice game.
    if (auto* object = TesselEngine::GameObject::Find("Joystick")) {
        if (auto* stick = object->GetComponent<Joystick::Runtime::Joystick>()) {
            _joystick = stick;
            _joystickToken = stick->valueChanged.AddListener([this](TesselEngine::Vector2 value) { OnJoystickUpdate(value); });
        }
    }
    // Puts the button in its first state, hidden, until an area or an event offers an action.
    RefreshActionButton(ActionState::None);
}

void RoleControlViewController::OnDestroy() {
    // Must come first: from here on the weak references held by tweens, the countdown and request
    // callbacks are expired, and those return before touching this object.
    _alive.reset();
    // The touch and joystick listeners capture this without a liveness check, so they have to be
    // removed here.
    if (auto* touch = _touch.Get()) touch->OnTap.Unsubscribe(_tapToken);
    if (auto* stick = _joystick.Get()) stick->valueChanged.RemoveListener(_joystickToken);
    if (auto* own = Own(); own != nullptr && own->ColliderTrigger() != nullptr) {
        own->ColliderTrigger()->AddOnTriggerEnterListener(nullptr);
        own->ColliderTrigger()->AddOnTriggerExitListener(nullptr);
    }
}

// ---- action button

void RoleControlViewController::RefreshActionButton(ActionState state) {
    auto* own = Own();
    // While the own member is still in an embrace or holding hands, the cancel button stays
    // whatever state is asked for. For example, entering a seat area asks for SitDown, and the
    // call returns here with _state still CancelEmbrace. The flags must be down before another
    // state is accepted.
    if (_state == ActionState::CancelEmbrace || _state == ActionState::CancelHands) {
        const auto* flags = own != nullptr ? StateOf(*own) : nullptr;
        if (flags != nullptr && (flags->IsInEmbrace || flags->IsInHoldHands)) return;
    }
    // Stored before the widget and bundle checks, because OnInterActionClick goes by this value
    // and not by the picture.
    _state = state;
    const std::string key = ActionImage(state);
    if ((state == ActionState::CancelEmbrace || state == ActionState::CancelHands) && own != nullptr && own->ColliderTrigger() != nullptr) {
        own->ColliderTrigger()->Unload();
    }
    auto* button = _controlView->ActionButton();
    if (button == nullptr) return;
    // ActionState::None ends here: it has no picture, so the button is hidden.
    if (key.empty()) {
        button->gameObject()->SetActive(false);
        return;
    }
    button->gameObject()->SetActive(true);
    auto* image = button->GetComponent<TesselEngine::Image>();
    const auto bundle = ::Modules::MaskedBall::LoadedBundle(MaskedBallUIBundle);
    // If the bundle is not loaded, the button is still shown and clickable with the sprite it had
    // before.
    if (image != nullptr && bundle != nullptr) image->SetSprite(bundle->LoadAsset<TesselEngine::Sprite>(QuenGame::PathUtils::MaskedBallTexture(key)));
}

void RoleControlViewController::OnInterActionClick() {
    // A click does what the last accepted RefreshActionButton call set, so picture and action
    // change together.
    switch (_state) {
    case ActionState::SitDown: OnClickSitdown(); return;
    case ActionState::StandUp: OnClickStandup(); return;
    case ActionState::CancelLike: OnClickCancelLike(); return;
    case ActionState::Help: PushToInstructions(); return;
    case ActionState::CancelEmbrace:
    case ActionState::CancelHands: CancelActionState(); return;
    default: return;
    }
}

void RoleControlViewController::OnClickSitdown() {
    auto* own = Own();
    // The mutex check comes before the search, so a state that excludes sitting ends the click
    // with no request.
    if (own == nullptr || MaskedBallMutexUtil::IsMutex(*own, MaskedBallMutexUtil::Option::Sit)) return;
    auto* trigger = own->ColliderTrigger();
    auto* avatar = own->GameObject();
    if (trigger == nullptr || avatar == nullptr) return;
    const auto at = avatar->transform()->position();
    TesselEngine::Collider* nearest = nullptr;
    // Starting from infinity lets the first live area win at once. With areas 5 and 2 units away,
    // 5 is taken first and then replaced by 2; at equal distance the earlier entry stays.
    float best = std::numeric_limits<float>::infinity();
    for (const auto& entry : trigger->Colliders()) {
        auto* area = entry.Get();
        // Entries of the trigger's list can be null and are passed over.
        if (area == nullptr) continue;
        const auto p = area->gameObject()->transform()->position();
        // Straight-line distance in three dimensions: an offset of (3, 0, 4) gives the square root
        // of 9 + 0 + 16, which is 5.
        const float distance = std::sqrt((p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y) + (p.z - at.z) * (p.z - at.z));
        if (distance < best) {
            best = distance;
            nearest = area;
        }
    }
    if (nearest == nullptr) return;
    // The area's object name is the key to the seat config. A name without a seat entry ends the
    // click.
    const auto* seat = MaskedBallConfigManager::Get().TryGetSeatInfo(nearest->gameObject()->name());
    if (seat == nullptr) return;
    const std::weak_ptr<const char> alive(_alive);
    ActionManager::Get().SitDown(seat->ID, [this, alive] {
        if (alive.expired()) return;
        // The member is looked up again, since the one from the click may have left the room
        // before the callback runs.
        auto* self = Own();
        const auto* flags = self != nullptr ? StateOf(*self) : nullptr;
        // Sitting down elsewhere leaves the dice button alone; the flag is kept by OnAreaEnter and
        // OnAreaExit.
        if (flags == nullptr || !flags->IsInSofaArea) return;
        DiceGameManager::DiceGameMemberInfo member;
        // Inside the dice area the button appears only if the game lists the own user as a member;
        // otherwise this same call hides it.
        SetDiceButtonVisible(DiceGameManager::Get().TryGetGameMember(SignedInUserID(), member));
        RefreshDiceGameButton();
    });
}

void RoleControlViewController::OnClickStandup() {
    auto* own = Own();
    if (own == nullptr || MaskedBallMutexUtil::IsMutex(*own, MaskedBallMutexUtil::Option::Stand)) return;
    // Standing up takes a dice player out of the seat, so a joined player is asked first. Anyone
    // else stands up directly.
    if (!DiceGameManager::Get().IsJoined(0)) {
        StandUp();
        return;
    }
    AlertParams params(LocalizedString::Get("masked_ball_dice_game_exit_tip"), [] { CloseTop(); }, [this] { StandUp(); });
    Popup<AlertViewController>(params);
}

void RoleControlViewController::StandUp() {
    const std::weak_ptr<const char> alive(_alive);
    ActionManager::Get().StandUp([this, alive] {
        // The dice button goes away when the action manager calls back, not at the click, so it
        // stays if the callback does not come.
        if (!alive.expired()) SetDiceButtonVisible(false);
    });
}

void RoleControlViewController::OnClickCancelLike() {
    // Captures nothing, so it does not depend on this object. The liked user is read when the
    // request is sent, not when the alert opens.
    const auto cancel = [] {
        API::CppRequest::MaskedBallCppRequest::MaskedBallLike(ElopeManager::Get().CurLikeUser(), Enums::LikeOpType::Cancel);
    };
    // A missing preference counts as false, so the alert is shown by default.
    if (Storage::UserSpacePrefs::Current().GetBool(CanlikeTipKey, false)) {
        cancel();
        return;
    }
    AlertParams params(LocalizedString::Get("masked_ball_cancel_like_alert_tip"), nullptr, cancel);
    params.IsShowPrompt = true;
    params.PromptAction = [](bool on) {
        // Only a ticked box is stored; an unticked one writes nothing and leaves the preference as
        // it was.
        if (on) Storage::UserSpacePrefs::Current().SetBool(CanlikeTipKey, true);
    };
    Popup<AlertViewController>(params);
}

void RoleControlViewController::PushToInstructions() {
    API::CppRequest::MaskedBallCppRequest::MaskedBallAction(Enums::ActionType::InterAction, 3, 0);
    Popup<Instructions::MaskedBallInstructionsViewController>();
}

void RoleControlViewController::CancelActionState() {
    auto* own = Own();
    const auto* flags = own != nullptr ? StateOf(*own) : nullptr;
    if (flags == nullptr) return;
    const auto action = static_cast<Enums::ActionInviteID>(flags->ActionInviteID);
    // An invitation still waiting for an answer is withdrawn with Cancel, and one that is already
    // under way is ended with Refuse. Both go to the same peer.
    if (flags->IsInInvite) {
        API::CppRequest::MaskedBallCppRequest::MaskedBallActionInvite(action, flags->PeerID, Enums::SendActionInviteOpType::Cancel);
    } else {
        API::CppRequest::MaskedBallCppRequest::MaskedBallDealActionInvite(action, flags->PeerID, Enums::ActionInviteDealOpType::Refuse);
    }
    // This takes effect at once for a pending invitation. During an embrace or hand-hold the guard
    // in RefreshActionButton keeps the button until the flags are down and a later refresh comes.
    RefreshActionButton(ActionState::None);
}

// ---- trigger areas and taps

void RoleControlViewController::BindTrigger() {
    auto* own = Own();
    auto* trigger = own != nullptr ? own->ColliderTrigger() : nullptr;
    // The own member may not be in the room yet when a join event arrives. The call then does
    // nothing, and a later join event tries again.
    if (trigger == nullptr) return;
    const std::weak_ptr<const char> alive(_alive);
    trigger->AddOnTriggerEnterListener([this, alive](TesselEngine::Collider& area) {
        if (!alive.expired()) OnAreaEnter(area);
    });
    trigger->AddOnTriggerExitListener([this, alive](TesselEngine::Collider& area) {
        if (!alive.expired()) OnAreaExit(area);
    });
}

void RoleControlViewController::OnAreaEnter(TesselEngine::Collider& area) {
    // While the own user elopes, areas neither change the button nor report the dice bounds.
    if (ElopeManager::Get().IsMasterElope()) return;
    const std::string name = area.gameObject()->name();
    if (name == InstructionsObjName) RefreshActionButton(ActionState::Help);
    auto* own = Own();
    if (own == nullptr) return;
    if (name == DiceGameArea) {
        // The callback of SitDown reads this flag to decide about the dice button.
        if (auto* flags = StateOf(*own)) flags->IsInSofaArea = true;
        API::CppResponse::DiceGameCppRequest::CrossDiceGameBounds(1);
    }
    auto* trigger = own->ColliderTrigger();
    if (trigger == nullptr || trigger->Colliders().empty()) return;
    // The last entry in the trigger's list decides, not the area just entered. If it is a seat,
    // SitDown replaces the Help state set above.
    const auto* last = trigger->Colliders().back().Get();
    if (last == nullptr || MaskedBallConfigManager::Get().TryGetSeatInfo(last->gameObject()->name()) == nullptr) return;
    // A seated member already has a seat action on the button, which passing over another seat
    // area must not change.
    if (!ActionManager::Get().IsSit(SignedInUserID())) RefreshActionButton(ActionState::SitDown);
}

void RoleControlViewController::OnAreaExit(TesselEngine::Collider& area) {
    if (ElopeManager::Get().IsMasterElope()) return;
    const std::string name = area.gameObject()->name();
    if (name == InstructionsObjName) RefreshActionButton(ActionState::None);
    auto* own = Own();
    if (own == nullptr) return;
    if (name == DiceGameArea) {
        if (auto* flags = StateOf(*own)) flags->IsInSofaArea = false;
        API::CppResponse::DiceGameCppRequest::CrossDiceGameBounds(0);
    }
    // While seated, leaving an area must not take away the button that lets the member stand up.
    if (ActionManager::Get().IsSit(SignedInUserID())) return;
    auto* trigger = own->ColliderTrigger();
    if (trigger == nullptr) return;
    const auto& areas = trigger->Colliders();
    // The dice area offers no button action of its own, so having just that one left counts as
    // having none. With a seat and the dice area left, the size is 2 and the button stays.
    const bool onlyDice = areas.size() == 1 && areas.front().Get() != nullptr && areas.front()->gameObject()->name() == DiceGameArea;
    if (areas.empty() || onlyDice) RefreshActionButton(ActionState::None);
}

void RoleControlViewController::OnTouchTap(int, TesselEngine::Vector2 position) {
    std::vector<PlayerController*> members;
    std::vector<AvatarTap::Target> targets;
    for (auto* member : MaskedBallManager::Get().GetAllMemberGameObjects()) {
        // Skipped in both lists together: members and targets must stay parallel, because the
        // index that Find returns for targets is used on members.
        if (member == nullptr || member->Info() == nullptr) continue;
        members.push_back(member);
        targets.push_back({member->Info()->MaskedID, member->GameObject()});
    }
    const int index = AvatarTap::Find(position, targets, SignedInUserID());
    // Covers a tap on a widget, on empty space, on the own avatar or on some other object.
    if (index < 0) return;
    auto* member = members[static_cast<size_t>(index)];
    // A member card or action panel that is already open keeps further taps from stacking another
    // one.
    if (Contains<SelectedRole::SelectedRoleViewController>() || Contains<Action::ActionViewController>()) return;
    const std::weak_ptr<const char> alive(_alive);
    SelectedRole::SelectedRoleViewController::SelectedRoleParam param;
    param.Info = member->Info();
    // The card reports when it opens and closes, and the wine group is hidden in between.
    param.OnShowCallBack = [this, alive](bool show) {
        if (alive.expired()) return;
        _isShowSelectedRole = show;
        RefreshWineButton();
    };
    Popup<SelectedRole::SelectedRoleViewController>(std::move(param));
    Log::QuenLogger::Info("MakedBall OnTouchTap Member={0} ID={1}", member->Info()->GetName(), member->Info()->RoleID);
}

// ---- wine button and wheel

void RoleControlViewController::RefreshWineButton() {
    auto* button = _controlView->WineButton();
    auto* group = button != nullptr ? button->transform()->parent() : nullptr;
    // The parent is switched, so what shares the group with the wine button disappears too. Either
    // flag alone is enough to hide it.
    if (group != nullptr) group->gameObject()->SetActive(!_isShowMenu && !_isShowSelectedRole);
}

void RoleControlViewController::OnClickWineAction() {
    if (_isCDing) return;
    auto* own = Own();
    if (own == nullptr || MaskedBallMutexUtil::IsMutex(*own, MaskedBallMutexUtil::Option::BuyWineToMaster)) return;
    const int32_t wineID = own->Info() != nullptr ? own->Info()->WineID : 0;
    // Having a wine is not enough, drinks must be left as well. _drinkingCut is filled in by
    // OnWineActionCnt, so before that the click leads to the wine list.
    if (wineID != 0 && _drinkingCut != 0) {
        const auto* row = MaskedBallConfigManager::Get().TryGetWineXmlConfig(wineID);
        if (row == nullptr) return;
        // With 3 drinks left, a supported wine with two actions opens the wheel, while a wine with
        // one action is drunk at once. With 0 left the wine list below opens.
        if (row->ActionList.size() >= 2 && MaskedBallConfigManager::Get().IsSupportWine(row->ID)) {
            RefreshWineItemButtons(&row->ActionList);
            return;
        }
        OnClickDrinkWine(static_cast<int32_t>(Enums::ActionInfoType::Drink));
        return;
    }
    Popup<WineList::WineListViewController>(WineList::WineListViewController::WineParam{SignedInUserID(), 0});
}

void RoleControlViewController::OnClickDrinkWine(int32_t type) {
    auto* own = Own();
    if (own == nullptr || MaskedBallMutexUtil::IsMutex(*own, MaskedBallMutexUtil::Option::DrinkWine)) return;
    const auto* info = own->Info().get();
    const auto* flags = StateOf(*own);
    if (info == nullptr) return;
    // This combination ends with a toast before the countdown starts, so the refused click costs
    // no cool-down and sends no request.
    if (info->Gender == 2 && flags != nullptr && flags->IsSitDown && type == static_cast<int32_t>(Enums::ActionInfoType::Play)) {
        TesselEngine::Kits::Toast::Show(LocalizedString::Get("masked_ball_unable_exc"));
        return;
    }
    const auto* row = MaskedBallConfigManager::Get().TryGetWineXmlConfig(info->WineID);
    if (row == nullptr) return;
    const auto found = row->ActionDictionary.find(type);
    // The dictionary maps an action type to a position in ActionList. The position is checked as
    // well, so a value of 2 with a list of two actions stops here.
    if (found == row->ActionDictionary.end() || found->second >= row->ActionList.size()) return;
    const auto& action = row->ActionList[found->second];
    // The cool-down length comes from the chosen action, and it starts at the click without
    // waiting for the server's answer.
    CountdownTimer(static_cast<float>(action.Cd));
    // The same test that opened the wheel in OnClickWineAction. With _isUnfold true, the call
    // folds it again.
    if (row->ActionList.size() >= 2 && MaskedBallConfigManager::Get().IsSupportWine(row->ID)) RefreshWineItemButtons(&row->ActionList);
    // The request carries the action's own ID from the config, not the type that the button passed
    // in.
    API::CppRequest::MaskedBallCppRequest::DrinkMaskedBallWine(info->WineID, action.ID);
}

void RoleControlViewController::RefreshWineItemButtons(const std::vector<WineActionInfo>* list) {
    if (_simpleCricleLayout == nullptr) return;
    const std::weak_ptr<const char> alive(_alive);
    auto* wheel = _simpleCricleLayout->transform();
    // Works as a toggle: a list opens a folded wheel and folds an open one, while null asks for
    // folding in either case.
    if (list == nullptr || _isUnfold) {
        TesselEngine::Tweening::Tweens::Float(RET_MAX_VALUE, RET_MIN_VALUE, WheelSeconds, [this, alive](float v) { if (!alive.expired()) ApplyWheelValue(v); })
            ->SetEase(TesselEngine::Tweening::Ease::OutQuad)
            .OnComplete([this, alive, wheel] {
                if (alive.expired()) return;
                // The items are switched off after the tween, so they stay visible while they
                // shrink and fade.
                for (int i = 0; i < wheel->childCount(); ++i) wheel->GetChild(i)->gameObject()->SetActive(false);
                // The flag changes when the animation ends, not when it starts; the same holds for
                // opening.
                _isUnfold = false;
            });
        return;
    }
    // Clears the items of an earlier wine first, since the next loop only switches items on.
    for (int i = 0; i < wheel->childCount(); ++i) wheel->GetChild(i)->gameObject()->SetActive(false);
    for (const auto& action : *list) {
        // Action IDs count from 1 and children from 0, so ID 3 shows child 2. An ID outside the
        // wheel's children is skipped.
        if (action.ID >= 1 && action.ID <= wheel->childCount()) wheel->GetChild(action.ID - 1)->gameObject()->SetActive(true);
    }
    // The items are already active here, so they are seen growing out from the smallest value.
    TesselEngine::Tweening::Tweens::Float(RET_MIN_VALUE, RET_MAX_VALUE, WheelSeconds, [this, alive](float v) { if (!alive.expired()) ApplyWheelValue(v); })
        ->SetEase(TesselEngine::Tweening::Ease::OutQuad)
        .OnComplete([this, alive] {
            if (!alive.expired()) _isUnfold = true;
        });
}

void RoleControlViewController::ApplyWheelValue(float value) {
    // One tweened value sets radius, alpha and cell size, which keeps the three in step. The
    // layout is not checked here; RefreshWineItemButtons has done that before it starts a tween.
    _simpleCricleLayout->radius = value;
    _controlView->SetItemAlpha(value * RET_A * 0.01f);
    _simpleCricleLayout->cellSize = {value * RET_X, value * RET_Y};
}

// ---- cool-down

void RoleControlViewController::SetIsCDing(bool value) {
    // Flag, mask and button change together here. Setting the flag alone would leave the button
    // looking ready while OnClickWineAction ignores it.
    _isCDing = value;
    if (auto* mask = _controlView->WineBtnMask()) mask->SetActive(value);
    if (auto* button = _controlView->WineButton()) button->SetEnabled(!value);
}

void RoleControlViewController::CountdownTimer(float seconds) {
    // A running cool-down is neither restarted nor extended by a second call.
    if (_isCDing) return;
    SetIsCDing(true);
    _timeCD = seconds;
    // Written at once, because the routine waits a second before its first update.
    if (auto* text = _controlView->WineBtnMaskText()) text->SetText(Utils::Format("{0}s", _timeCD));
    if (auto* host = ViewControllerBehaviour()) host->StartCoroutine(CountdownRoutine());
}

TesselEngine::Routine RoleControlViewController::CountdownRoutine() {
    const std::weak_ptr<const char> alive(_alive);
    // Started with 3, the loop waits three times, counts 2, 1, 0 and then lifts the cool-down.
    // Started with 0, it lifts it without waiting.
    while (_timeCD > 0) {
        co_await TesselEngine::WaitForSeconds(1);
        // The view can be destroyed during the wait, so this check must come before members are
        // used again.
        if (alive.expired()) co_return;
        _timeCD -= 1;
        if (auto* text = _controlView->WineBtnMaskText()) text->SetText(Utils::Format("{0}s", _timeCD));
    }
    SetIsCDing(false);
}

// ---- wine counter

void RoleControlViewController::SetWineSprites(const std::string& name) {
    auto* button = _controlView->WineImage();
    const auto bundle = ::Modules::MaskedBall::LoadedBundle(::Modules::MaskedBall::MaskedBallConfigBundle);
    // Without the config bundle the button keeps its current sprites.
    if (button == nullptr || bundle == nullptr) return;
    button->CutPressedSprite(*bundle, QuenGame::PathUtils::MaskedBallImages(name), QuenGame::PathUtils::MaskedBallImages(name + "_enter"));
}

void RoleControlViewController::ShowBuyWine() {
    // The look for having no drink left: the caption takes the place of the counter, and the buy
    // sprites replace the wine's own.
    if (auto* text = _controlView->DrinkingCutText()) text->SetText(LocalizedString::Get("masked_ball_buy_wine"));
    SetWineSprites(BuyWineImage);
}

void RoleControlViewController::OnWineActionCnt(int32_t wineID, int32_t curActionCnt) {
    auto& config = MaskedBallConfigManager::Get();
    // A wine unknown to the local config is dropped before the web list is loaded for it.
    if (config.TryGetWineXmlConfig(wineID) == nullptr) return;
    const std::weak_ptr<const char> alive(_alive);
    config.LoadWineConfigList([this, alive, wineID, curActionCnt](const auto&) {
        if (alive.expired() || GameObject() == nullptr) return;
        // The rows are looked up inside the callback, after the list has loaded, instead of
        // carrying pointers across the wait.
        auto& configs = MaskedBallConfigManager::Get();
        const auto* web = configs.TryGetWineWebConfig(wineID);
        const auto* row = configs.TryGetWineXmlConfig(wineID);
        if (web == nullptr || row == nullptr) return;
        // Set after both rows are found, so a wine without a web entry leaves the old count and
        // look in place.
        _drinkingCut = curActionCnt;
        if (_drinkingCut == 0) {
            ShowBuyWine();
            return;
        }
        // Drinks left and the wine's total from the web config: 2 of 5 reads "2 / 5".
        if (auto* text = _controlView->DrinkingCutText()) text->SetText(Utils::Format("{0} / {1}", curActionCnt, web->PlayActionCnt));
        SetWineSprites(row->DrinkImage);
    });
}

// ---- dice button and joystick

void RoleControlViewController::SetDiceButtonVisible(bool visible) {
    if (auto* dice = _controlView->DiceBtn()) dice->gameObject()->SetActive(visible);
}

void RoleControlViewController::OnDiceButtonClick() {
    // The bar does not join or leave the game itself. It posts the click on the event bus and then
    // redraws the icon from the manager's state.
    if (auto* bus = App::Current().EventBus()) bus->Post(Core::EventMessage(Events::OnRoleControlDiceButtonClick, std::any()));
    RefreshDiceGameButton();
}

void RoleControlViewController::RefreshDiceGameButton() {
    auto& dice = DiceGameManager::Get();
    // The exit icon needs a game in progress that is not minimized and that the own user has
    // joined. A minimized game shows the start icon although the user is still in it.
    const bool exit = dice.State() != Enums::DiceGameState::Default && !dice.IsMinimize && dice.IsJoined(0);
    const char* key = exit ? "masked_ball_dice_game_exit_btn" : "masked_ball_dice_game_start_btn";
    auto* loader = App::Current().UIImageLoader();
    if (loader == nullptr || _controlView->DiceImage() == nullptr) return;
    loader->DisplaySprite(ViewControllerBehaviour(), _controlView->DiceImage(), QuenGame::PathUtils::MaskedBallTexture(key), nullptr);
}

void RoleControlViewController::OnJoystickUpdate(TesselEngine::Vector2 value) {
    // A centred stick has length 0 and asks nothing; (0.3, 0.4) has length 0.5 and goes on. The
    // flag keeps the stream of stick values from opening a second dialog.
    if (std::sqrt(value.x * value.x + value.y * value.y) <= 0 || _isShowDiceExit) return;
    if (!DiceGameManager::Get().IsJoined(0)) return;
    const std::weak_ptr<const char> alive(_alive);
    // The flag goes down when the dialog closes, whichever button closed it: a stand task that
    // never calls back must not keep the question away for good.
    AlertParams params(
        LocalizedString::Get("masked_ball_dice_game_exit_tip"),
        [this, alive] {
            // Closing uses no member of this object, so it comes before the liveness check.
            CloseTop();
            if (!alive.expired()) _isShowDiceExit = false;
        },
        [this, alive] {
            if (alive.expired()) return;
            _isShowDiceExit = false;
            ActionManager::Get().StandUp([this, alive] {
                if (alive.expired()) return;
                _isShowDiceExit = false;
                SetDiceButtonVisible(false);
            });
        });
    Popup<AlertViewController>(params);
    // Raised once the dialog is up; both of its buttons lower it again.
    _isShowDiceExit = true;
}

// ---- events

void RoleControlViewController::HandleEventMessage(const Core::EventMessage& message) {
    // The base class sees the message first, before the cases below return.
    SceneViewController::HandleEventMessage(message);
    const int32_t own = SignedInUserID();
    switch (message.Type) {
    case Events::OnJoinMaskedBall:
    // The own trigger can be bound once the own member exists, so both join events try it.
    case Events::OnMemberMaskedBallJoin: BindTrigger(); return;
    case Events::OnMemberMaskedBallSelected:
        // The pointer form of any_cast gives null for a payload of another type, so such a message
        // is ignored instead of throwing. The other cases rely on this too.
        if (const auto* info = std::any_cast<Model::MaskedBallSelectedInfo>(&message.Data); info != nullptr && info->UserID == own) {
            RefreshActionButton(ActionState::CancelLike);
        }
        return;
    case Events::OnMemberMaskedBallSuccess:
        if (const auto* info = std::any_cast<Model::MaskedBallCallInfo>(&message.Data)) Popup<ElopeViewController>(*info);
        return;
    case Events::OnMemberMaskedBallCancelLike:
        // The notice is compared with the own user, so a like cancelled between others leaves the
        // button alone.
        if (const auto* info = std::any_cast<Model::MaskedBallCancelLikeInfo>(&message.Data); info != nullptr && info->MaskedID == own) {
            RefreshActionButton(ActionState::None);
        }
        return;
    case Events::OnMemberMaskedBallRefuseLike:
        if (const auto* info = std::any_cast<Model::MaskedBallRefuseLikeInfo>(&message.Data); info != nullptr && info->MaskedID == own) {
            RefreshActionButton(ActionState::None);
        }
        return;
    case Events::OnNotifyMaskedBallWineActionCnt:
        if (const auto* info = std::any_cast<Model::MaskedBallWineActionCntInfo>(&message.Data)) OnWineActionCnt(info->WineID, info->CurActionCnt);
        return;
    case Events::OnExitDiceGame:
    case Events::OnNotifyDiceGameKickout:
        if (const auto* kick = std::any_cast<Model2::DiceGameKickoutInfo>(&message.Data)) {
            using Kind = Model2::DiceGameKickoutInfo::KickoutType;
            // A kick-out by vote or timeout leaves the dice button visible. Other kinds, and an
            // exit event without this payload, go on to hide it.
            if (kick->Type == Kind::Vote || kick->Type == Kind::Timeout) return;
        }
        SetDiceButtonVisible(false);
        return;
    case Events::OnNotifyDiceGameResult:
    case Events::OnNotifyDiceGameJoin:
    case Events::OnNotifyDiceGameStart:
    case Events::OnMinimizedDiceGame: RefreshDiceGameButton(); return;
    case Events::OnMemberMaskedBallActionInvite:
        if (const auto* info = std::any_cast<Model2::ActionInviteInfo>(&message.Data); info != nullptr && info->UserID == own) {
            // Something other than a new invitation, such as a withdrawn one, clears the button.
            if (info->OpType != Enums::SendActionInviteOpType::Invite) {
                RefreshActionButton(ActionState::None);
                return;
            }
            // Embrace gets its own cancel state and other action IDs count as holding hands.
            RefreshActionButton(info->ActionID == static_cast<int32_t>(Enums::ActionInviteID::Embrace) ? ActionState::CancelEmbrace : ActionState::CancelHands);
        }
        return;
    case Events::OnMemberMaskedBallDealActionInvite:
        // The answer concerns both sides, so the inviter and the invited user each get the cancel
        // button on Accept and lose it otherwise.
        if (const auto* info = std::any_cast<Model2::ActionInviteDealInfo>(&message.Data); info != nullptr && (info->UserID == own || info->PeerID == own)) {
            if (info->OpType != Enums::ActionInviteDealOpType::Accept) {
                RefreshActionButton(ActionState::None);
                return;
            }
            RefreshActionButton(info->ActionID == static_cast<int32_t>(Enums::ActionInviteID::Embrace) ? ActionState::CancelEmbrace : ActionState::CancelHands);
        }
        return;
    case Events::OnRefreshSceneNotify:
        // The count must go back to 0 along with the look. Otherwise the next click would try to
        // drink instead of opening the wine list.
        _drinkingCut = 0;
        ShowBuyWine();
        // Null folds the wheel. The check avoids playing the closing animation on a wheel that is
        // already folded.
        if (_isUnfold) RefreshWineItemButtons(nullptr);
        RefreshActionButton(ActionState::None);
        SetDiceButtonVisible(false);
        return;
    case Events::OnSetMenuBarHidden:
        // The payload is stored as "menu shown": true hides the wine group and false brings it
        // back, unless a member card is open.
        if (const auto* shown = std::any_cast<bool>(&message.Data)) _isShowMenu = *shown;
        RefreshWineButton();
        return;
    case Events::OnUpdateSeatAction:
        if (const auto* seat = std::any_cast<Enums::SeatActionType>(&message.Data)) {
            // The button offers the opposite of what just happened: after sitting down it offers
            // standing up, and otherwise sitting down.
            RefreshActionButton(*seat == Enums::SeatActionType::Sit ? ActionState::StandUp : ActionState::SitDown);
        }
        return;
    default: return;  // OnSendSeatAction, OnMemberCancelAction: nothing to show
    }
}

} // namespace QuenFramework::Scenes::MaskedBall::RoleControl
