/*
 * Applies the host's dice notices to a local copy of the game and mirrors them onto the avatars,
 * the own dice box and the event bus. A handler usually changes the round's state or the member
 * table first, then plays animations, and posts its event last, so listeners read the new state.
 * The member table decides who counts as playing, and the own user's entry also drives the
 * joystick lock. OnStart hooks the manager into the handler registry, the action manager and the
 * dice query with callbacks that capture it, and OnStop takes those hooks out again.
 */
#include "ball/world/dice/DiceGameManager.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/DiceGameQuery.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerClip.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/room/MaskedBallManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Routines/Routine.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneBehaviour.h"

#include <algorithm>
#include <utility>

namespace Modules::MaskedBall {

using QuenFramework::API::Handlers::DiceGameManagerHandlers;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::Log::QuenLogger;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using AnimType = DiceBoxGameObject::DiceBoxAnimType;

namespace {

constexpr const char* DiceBoxTemplate = "DiceGame/Prefab/DiceBox.prefab";
constexpr const char* AvatarDiceBoxName = "DiceBox";

// Gives 0 when there is no master manager, so callers need no null check of their own.
int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

// Without an event bus the message is dropped silently. An empty std::any is sent for events that
// carry no data.
void Post(int32_t type, std::any data = {}) {
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
}

void Toast(const std::string& text) { TesselEngine::Kits::Toast::Show(text); }
void ToastKey(const char* key) { Toast(QuenFramework::LocalizedString::Get(key)); }

// Turns the room's lookup into a plain pointer: null means that the user has no avatar in the
// room, which callers treat as nothing to update.
PlayerController* RoomMember(int32_t maskedID) {
    PlayerController* member = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member)) return nullptr;
    return member;
}

// Each failure ends in a null box and a log entry, never in an exception from the load, so the
// game can run without the box. That is why each use of _diceBox here checks it first.
std::unique_ptr<DiceBoxGameObject> MakeDiceBox() {
    const auto bundle = LoadedBundle(MaskedBallConfigBundle);
    const std::string path = QuenGame::PathUtils::MaskedBallConfig(DiceBoxTemplate);
    const TesselEngine::GameObject* original = nullptr;
    try {
        // A bundle that is not loaded leaves original null and so ends in the same NULL log entry
        // as a prefab that is not found.
        if (bundle != nullptr) original = bundle->LoadGameObject(path);
    } catch (const std::exception& e) {
        QuenLogger::Error("MaskedBall Load {0} Error={1}", path, e.what());
        return nullptr;
    }
    if (original == nullptr) {
        QuenLogger::Error("MaskedBall Load {0} NULL", path);
        return nullptr;
    }
    return std::make_unique<DiceBoxGameObject>(*original);
}

// Lowers the shown result's time left until it has run out.
TesselEngine::Routine CountDown(std::shared_ptr<DiceGameManager::DiceGameResultInfo> result) {
    // The routine holds its own shared pointer, so the result outlives a newer one replacing it in
    // the manager. The test comes before each wait, so the last step can end slightly below zero:
    // 0.05 left becomes about -0.05.
    while (result->Duration > 0) {
        co_await TesselEngine::WaitForSeconds(DiceGameManager::ResultCountdownSeconds);
        result->Duration -= DiceGameManager::ResultCountdownStep;
    }
}

} // namespace

DiceGameManager& DiceGameManager::Get() { return MaskedBallSceneManager<DiceGameManager>(); }

// The registry holds the handler interface, so the cast recovers the concrete manager. An empty
// registry gives null, and so does a handler of another type.
DiceGameManager* DiceGameManager::TryGet() { return dynamic_cast<DiceGameManager*>(FeatureRegistry<DiceGameManagerHandlers>::Get()); }

void DiceGameManager::OnCreate() { _memberContainer.clear(); }

void DiceGameManager::OnStart() {
    // The box is made before the handlers are registered, so the first host notice already finds
    // it.
    _diceBox = MakeDiceBox();
    FeatureRegistry<DiceGameManagerHandlers>::Register(this);
    FeatureRegistry<IDiceGameStateSource>::Register(this);
    // The lambda captures this, so OnStop has to clear it before the manager goes away; the same
    // holds for the query's two callbacks below.
    ActionManager::Get().IsDiceGameStarted = [this] { return IsInGame(0); };
    // The avatars' state behaviours ask through this query, so the player code needs no dice code.
    auto& query = DiceGameQuery::Current();
    query.IsJoined = [this](int32_t userID) { return IsJoined(userID); };
    query.IsInGame = [this](int32_t userID) { return IsInGame(userID); };
}

// Undoes each hook of OnStart; a callback left behind would call into a manager that may no longer
// exist.
void DiceGameManager::OnStop() {
    FeatureRegistry<DiceGameManagerHandlers>::Unregister(this);
    FeatureRegistry<IDiceGameStateSource>::Unregister(this);
    ActionManager::Get().IsDiceGameStarted = nullptr;
    DiceGameQuery::Current().Clear();
}

bool DiceGameManager::IsJoined(int32_t userID) const {
    // Only here is 0 translated to the own user; the table itself is keyed by real ids.
    const int32_t id = userID == 0 ? SignedInUserID() : userID;
    const auto found = _memberContainer.find(id);
    return found != _memberContainer.end() && found->second.InGame;
}

bool DiceGameManager::IsInGame(int32_t userID) const { return IsJoined(userID) && _state == DiceGameState::Start; }

// Leaves info untouched when the user is not in the table. Unlike IsJoined it looks the id up as
// given, so 0 does not stand for the own user.
bool DiceGameManager::TryGetGameMember(int32_t userID, DiceGameMemberInfo& info) const {
    const auto found = _memberContainer.find(userID);
    if (found == _memberContainer.end()) return false;
    info = found->second;
    return true;
}

// The last result, the own dice and the dice box are not touched.
void DiceGameManager::ClearData() {
    _state = DiceGameState::Default;
    _memberContainer.clear();
    IsMinimize = false;
    IsEnableShowResult = true;
}

void DiceGameManager::OnNotifyDiceGameState(int32_t, const DiceGameSyncState& data) {
    // A notice without a list changes nothing, not even the state.
    if (!data.List) return;
    _state = data.State;
    for (const auto& seat : *data.List) {
        const bool plays = seat.IsJoin == 1;
        // Only users with a seat number above 0 enter the table and get a seat pose; the avatar
        // flags below are set for everyone listed who is in the room.
        if (seat.SeatID > 0) {
            _memberContainer[seat.UserID] = {seat.UserID, plays};
            ActionManager::Get().OnMemberDiceGameSitAction(seat.UserID, seat.SeatID);
            // Compares with the state just taken from this notice, so someone who enters in the
            // middle of a round sees the players already holding their cups.
            if (plays && _state == DiceGameState::Start) PlayAnimaiton(seat.UserID, PlayerClip::HashDiceKeep);
        }
        if (auto* member = RoomMember(seat.UserID)) {
            auto& info = *member->Info();
            info.IsInSofaArea = true;
            info.IsInDiceGame = plays;
            // A listed member who does not play keeps the order id they had.
            if (plays) info.OrderID = seat.OrderID;
        }
    }
    // Has to follow the loop, because the lock is read from the own user's fresh table entry.
    UpdateJoytick();
    Post(Events::OnNotifyDiceGameState);
}

// The toasts cover two refusals only; the action manager gets each result, success included, to
// carry out or reject the sitting down.
void DiceGameManager::OnEnterDiceGame(int32_t result, const DiceGameEnterInfo& data) {
    if (result == SitCoolDown) Toast(ActionManager::CoolDownText(data.Duration));
    if (result == SetNotIdle) ToastKey("masked_ball_set_not_idle");
    ActionManager::Get().OnEnterDiceGame(result, data.Duration);
}

// Applies one member's action to the table, the avatars and, if the member is the own user, the
// own box. The event at the end goes out for each type, also for those that change nothing here.
void DiceGameManager::OnMemberMaskedBallDiceGameAction(int32_t, const DiceGameActionInfo& data) {
    const int32_t self = SignedInUserID();
    switch (data.Type) {
    case DiceGameActionType::Sit:
        // Sitting down does not join the round: the member starts as not playing, and an earlier
        // entry is overwritten.
        _memberContainer[data.UserID] = {data.UserID, false};
        ActionManager::Get().OnMemberDiceGameSitAction(data.UserID, data.PeerID);
        ResetGameStateIfNeed();
        break;
    case DiceGameActionType::Stand:
        // Erased before ResetGameStateIfNeed, so that the leaver no longer counts as a player. If
        // they were the last one, the state falls back to Default.
        _memberContainer.erase(data.UserID);
        if (auto* member = RoomMember(data.UserID)) {
            member->Info()->OrderID = 0;
            member->Info()->OrderIndex = 0;
        }
        ResetGameStateIfNeed();
        // Puts the dice cup away before the avatar stands up.
        PlayAnimaiton(data.UserID, PlayerClip::HashMask1None);
        ActionManager::Get().OnMemberDiceGameStandAction(data.UserID);
        break;
    case DiceGameActionType::ReadyGame:
        _state = DiceGameState::Join;
        IsMinimize = false;
        IsEnableShowResult = true;
        // A ready call opens a new round with its caller as the sole player. With members 7, 8 and
        // 9 and a call from 8, only 8 is in the game, whoever played before.
        for (auto& [id, member] : _memberContainer) member.InGame = id == data.UserID;
        // Clears the order ids of the whole room and not just of the table, so no number of the
        // previous round survives.
        for (const auto& info : MaskedBallManager::Get().GetAllMemberInfos()) info->OrderID = info->MaskedID == data.UserID ? data.OrderID : 0;
        UpdateJoytick();
        MaskedBallSmsManager::Get().InsertStartDiceGame(data.UserID);
        break;
    case DiceGameActionType::JoinGame:
        // Looks up without inserting: a join from someone who is not in the table adds no entry,
        // though their avatar still gets its order id.
        if (auto found = _memberContainer.find(data.UserID); found != _memberContainer.end()) {
            found->second.InGame = true;
            UpdateJoytick();
        }
        if (auto* member = RoomMember(data.UserID)) member->Info()->OrderID = data.OrderID;
        break;
    case DiceGameActionType::StartGame:
        _state = DiceGameState::Start;
        for (const auto& [id, member] : _memberContainer) {
            if (member.InGame) PlayAnimaiton(id, PlayerClip::HashStartDice);
        }
        break;
    case DiceGameActionType::ShakeDice:
        // The own box follows only the own user's actions, while the avatar animation plays for
        // whoever acted.
        if (data.UserID == self) PlayOwnBox(AnimType::ShakeDiceBox);
        PlayAnimaiton(data.UserID, PlayerClip::HashDiceShake);
        break;
    case DiceGameActionType::StopDice:
        if (data.UserID == self) PlayOwnBox(AnimType::StopDiceBox);
        PlayAnimaiton(data.UserID, PlayerClip::HashDiceLayDown);
        break;
    case DiceGameActionType::LookDice:
        if (data.UserID == self) {
            if (_diceBox != nullptr) {
                // The faces are set before the look animation starts, so the right dice are there
                // when it shows them. The -1 makes each die take its own entry of the list.
                if (_masterDiceInfo && _masterDiceInfo->List) _diceBox->SetDiceDot(-1, *_masterDiceInfo->List);
                _diceBox->DiceBoxAnimCtrl(AnimType::LookDice);
            }
            IsShakeDiceBox = false;
        }
        PlayAnimaiton(data.UserID, PlayerClip::HashDiceLook);
        break;
    case DiceGameActionType::OpenGame:
        _state = DiceGameState::Finish;
        for (const auto& [id, member] : _memberContainer) {
            // The members' InGame marks stay as they are; the Finish state alone already makes
            // IsInGame false.
            if (member.InGame) PlayAnimaiton(id, PlayerClip::HashMask1None);
            if (auto* room = RoomMember(id)) {
                room->Info()->IsInDiceGame = false;
                room->Info()->OrderID = 0;
                room->Info()->OrderIndex = 0;
            }
        }
        break;
    case DiceGameActionType::EnterDiceArea:
    case DiceGameActionType::ExitDiceArea:
        break;
    }
    Post(Events::OnMemberMaskedBallDiceGameAction, data);
}

void DiceGameManager::PlayOwnBox(AnimType type) {
    if (_diceBox != nullptr) _diceBox->DiceBoxAnimCtrl(type);
}

// Shows one refusal only; a successful start arrives through OnNotifyDiceGameStart.
void DiceGameManager::OnStartDiceGame(int32_t result, const CppNullData&) {
    if (result == GameIsStarted) ToastKey("masked_ball_dice_game_is_started");
}

void DiceGameManager::OnNotifyDiceGameJoin(int32_t, const DiceGameReadyInfo& data) {
    _state = DiceGameState::Join;
    Post(Events::OnNotifyDiceGameJoin, data);
}

void DiceGameManager::OnJoinDiceGame(int32_t, const DiceGameJoinInfo& data) { Post(Events::OnJoinDiceGame, data); }

void DiceGameManager::OnNotifyDiceGameStart(int32_t, const DiceGameStartInfo& data) {
    _masterDiceInfo = data;
    _state = DiceGameState::Start;
    IsShakeDiceBox = false;
    if (_diceBox != nullptr) {
        // Reset sets the animation type back to None. Without it DiceBoxAnimCtrl would skip
        // StartDiceBox whenever that was still the current type, for example after a round in
        // which the own user never shook.
        _diceBox->Reset();
        _diceBox->DiceBoxAnimCtrl(AnimType::StartDiceBox);
    }
    Post(Events::OnNotifyDiceGameStart, data);
}

void DiceGameManager::OnLookDiceGame(int32_t result, const CppNullData& data) {
    if (result == 0) Post(Events::OnLookDiceGame, data);
}

void DiceGameManager::OnNotifyDiceGameResult(int32_t, const DiceGameResultInfo& data) {
    if (!data.List) return;
    _state = DiceGameState::Finish;
    // One shared copy serves GetResult, the countdown and the event, so the interface sees
    // Duration fall without further messages.
    _result = std::make_shared<DiceGameResultInfo>(data);
    _masterDiceInfo.reset();
    // Kept before the countdown starts, as the full length against which the falling Duration can
    // be measured.
    _result->TotalDuration = _result->Duration;
    // Order ids 3, 1, 2 become 1, 2, 3; entries with equal ids keep the order in which the host
    // sent them.
    std::stable_sort(_result->List->begin(), _result->List->end(), [](const auto& a, const auto& b) { return a.OrderID < b.OrderID; });
    // Without a scene behaviour to run the routine, Duration stays at its full value, but the
    // result is still posted.
    if (auto* controller = MaskedBallSceneController(); controller != nullptr && controller->SceneBehaviour() != nullptr) {
        controller->SceneBehaviour()->StartCoroutine(CountDown(_result));
    }
    Post(Events::OnNotifyDiceGameResult, _result);
}

void DiceGameManager::OnExitDiceGame(int32_t result) {
    if (result != 0) return;
    IsMinimize = false;
    // Leaving lifts the joystick lock directly, without a look at the member table.
    MaskedBallManager::Get().DisableDragJoystick = false;
    Post(Events::OnExitDiceGame);
}

void DiceGameManager::OnKickoutDiceGame(int32_t result, const CppNullData&) {
    if (result == 0) ToastKey("masked_ball_dice_kick_out");
}

void DiceGameManager::OnNotifyDiceGameKickout(int32_t, const DiceGameKickoutInfo& data) {
    using Type = DiceGameKickoutInfo::KickoutType;
    // Kickout and NotJoined both make the avatar stand up, Timeout only shows a toast, and Vote is
    // left to the listeners of the event.
    switch (data.Type) {
    case Type::Timeout: ToastKey("masked_ball_dice_kick_out_time_out"); break;
    case Type::Kickout:
        IsMinimize = false;
        ToastKey("masked_ball_dice_kicked_out_tip");
        ActionManager::Get().StandUp(data.PeerID);
        break;
    case Type::NotJoined:
        IsMinimize = false;
        _state = DiceGameState::Start;
        ActionManager::Get().StandUp(data.PeerID);
        break;
    case Type::Vote: break;
    }
    Post(Events::OnNotifyDiceGameKickout, data);
}

// The lock changes only if the own user has both an avatar in the room and a table entry;
// otherwise it keeps its last value.
void DiceGameManager::UpdateJoytick() {
    const int32_t self = SignedInUserID();
    if (RoomMember(self) == nullptr) return;
    const auto found = _memberContainer.find(self);
    if (found == _memberContainer.end()) return;
    MaskedBallManager::Get().DisableDragJoystick = found->second.InGame;
}

void DiceGameManager::ResetGameStateIfNeed() {
    // An empty table has no player either, so it also leads to Default.
    const bool anyPlays = std::any_of(_memberContainer.begin(), _memberContainer.end(), [](const auto& entry) { return entry.second.InGame; });
    if (!anyPlays) _state = DiceGameState::Default;
}

void DiceGameManager::PlayAnimaiton(int32_t userID, int hash) {
    auto* member = RoomMember(userID);
    if (member == nullptr) return;
    auto* behavior = member->PlayerBehavior();
    auto& dressUp = member->DressUp();
    const auto& info = *member->Info();
    if (hash == PlayerClip::HashMask1None) {
        dressUp.DetachDiceBox();
        // A wine id without a configuration skips this block. With a count above 0 the wine's clip
        // is played and its glass handed back; otherwise only the empty-handed clip is played.
        if (const auto* wine = MaskedBallConfigManager::Get().TryGetWineXmlConfig(info.WineID)) {
            if (info.WineCnt <= 0) {
                if (behavior != nullptr) behavior->PlayAnimation(PlayerClip::HashMask1None);
            } else {
                if (behavior != nullptr) behavior->PlayAnimation(wine->AnimName);
                dressUp.WineGlass(wine->Prefab);
            }
        }
    } else {
        // Each cup clip is preceded by this one, and the glass goes before the cup is added. A
        // missing behavior skips the animations only; the props still change.
        if (behavior != nullptr) behavior->PlayAnimation(PlayerClip::HashMaskStopRight);
        dressUp.DetachWineGlass();
        dressUp.AddDiceBox(info.Gender, AvatarDiceBoxName);
    }
    if (behavior != nullptr) behavior->PlayAnimation(hash);
}

} // namespace Modules::MaskedBall
