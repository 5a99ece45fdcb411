/*
 * Holds the state of the farm on screen and turns the host's answers into events for the rest of
 * the scene. OnCreate decides whose farm it is, OnStart registers the handlers, and GetFarmData
 * sends the requests whose answers come back through the On... methods. Those store what they need
 * first and post afterwards, so a listener that reads the manager sees the new values. Many
 * answers are matched against two users, the signed-in one and _currentUserID, who differ on a
 * friend's farm.
 */
#include "farm/QuenGame/Farm/FarmManager.h"

#include "comm/API/CppRequest/CoupleCppRequest.h"
#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/CppRequest/PetCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/IUserLookup.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/Modules/Farm/FarmOpenScene.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/OnlineLevelTable.h"
#include "comm/Modules/Foundation/ConfigTables/WealthLevelTable.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Objects/GameObject.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "farm/Scenes/Farm/Home/FarmCommonConfig.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"

namespace QuenGame::Farm {

using QuenFramework::App;
using QuenFramework::GlobalManagerCenter;
using QuenFramework::API::CppRequest::FarmCppRequest;
using QuenFramework::Core::EventMessage;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::Handlers::FarmManagerHandlers;
using QuenFramework::Modules::Farm::FarmOpenScene;
using QuenFramework::API::Handlers::IFarmManager;
namespace FarmModel = QuenFramework::API::CppResponse::Model::Farm;

namespace {

int32_t MasterID() { return GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

// The payload travels as std::any, so a listener has to cast to the exact type posted here.
void Post(int32_t id, std::any data) { App::Current().EventBus()->Post(EventMessage(id, std::move(data))); }

} // namespace

FarmManager& FarmManager::Get() { return FarmSceneManager<FarmManager>(); }

void FarmManager::OpenFarm(OpenSceneParams& params) { FarmOpenScene::OpenFarm(params); }

int32_t FarmManager::FriendID() { return FarmOpenScene::FriendID(); }

void FarmManager::SetFriendID(int32_t userID) { FarmOpenScene::SetFriendID(userID); }

void FarmManager::OnCreate() {
    // The farm opens only after the host's openScene; without one it shows the signed-in user's own.
    const auto params = FarmOpenScene::TakeParams();
    _currentUserID = params ? params->UserID : MasterID();
    // IsOwner reads _currentUserID, so that has to be set first. If user 5 is signed in and opens
    // farm 7, the result is a visitor when IsFriend is false and not when it is true; farm 5 never
    // gives a visitor.
    _isVisitor = !IsOwner() && !(params ? params->IsFriend : true);
}

void FarmManager::OnStart() {
    _info = {};
    _cpFertilizerInfo = {};
    FeatureRegistry<FarmManagerHandlers>::Register(this);
    FeatureRegistry<IFarmManager>::Register(this);
}

void FarmManager::OnStop() {
    FeatureRegistry<IFarmManager>::Unregister(this);
    FeatureRegistry<FarmManagerHandlers>::Unregister(this);
}

bool FarmManager::IsOwner() const { return _currentUserID == MasterID(); }

void FarmManager::ResetFarmer(int32_t userID, bool visitor) {
    _currentUserID = userID;
    // The flag is dropped for the user's own farm, whatever the caller passes.
    _isVisitor = visitor && !IsOwner();
}

void FarmManager::GetFarmData(int32_t userID) {
    // Set before the requests, because OnGetFarmInfo and OnQueryCouple compare their answers with
    // it. The visitor flag is left alone here; ResetFarmer changes it.
    _currentUserID = userID;
    FarmCppRequest::GetFarmInfo(userID);
    FarmCppRequest::GetFarmlandList(userID);
    QuenFramework::API::CppRequest::CoupleCppRequest::QueryCouple(userID);
    QuenFramework::API::CppRequest::PetCppRequest::QueryPetState(userID);
}

bool FarmManager::IsLowLevelLimit() const {
    // The component is looked up again whenever the kept reference no longer resolves.
    if (_commonConfig.Get() == nullptr) {
        if (auto* config = TesselEngine::GameObject::Find("__Config")) _commonConfig = config->GetComponent<Scenes::Farm::Home::FarmCommonConfig>();
    }
    // A scene without its config object keeps the shipped thresholds.
    const auto* config = _commonConfig.Get();
    const int32_t wealthThreshold = config != nullptr ? config->wealthLevel : Scenes::Farm::Home::FarmCommonConfig::DefaultWealthLevel;
    const int32_t onlineThreshold = config != nullptr ? config->onlineLevel : Scenes::Farm::Home::FarmCommonConfig::DefaultOnlineLevel;
    const auto* users = FeatureRegistry<QuenFramework::API::Handlers::IUserLookup>::Get();
    const auto honor = users != nullptr ? users->TryGetUserHonor(MasterID()) : std::nullopt;
    // Without the user's honor data the limit applies.
    if (!honor) return true;
    const auto& tables = GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>();
    // A value no row covers counts as level 0.
    const auto* wealth = tables.Get<::Modules::Foundation::ConfigTables::WealthLevelTable>().GetLevelByValue(honor->Wealth);
    const auto* online = tables.Get<::Modules::Foundation::ConfigTables::OnlineLevelTable>().GetLevelByValue(honor->OnlineMinutes);
    const int32_t wealthLevel = wealth != nullptr ? wealth->Level() : 0;
    const int32_t onlineLevel = online != nullptr ? online->Level() : 0;
    // Reaching either threshold lifts the limit. With thresholds of 5 for wealth and 8 for online,
    // levels 5 and 0 pass, while 4 and 7 are still limited.
    return !(wealthLevel >= wealthThreshold || onlineLevel >= onlineThreshold);
}

void FarmManager::GetFarmEventRedBadgeState(std::function<void(bool)> callback) {
    // Queued before the request, so that an answer arriving during the call finds it. An empty
    // callback still triggers the request.
    if (callback) _eventRedbadgeAction.push_back(std::move(callback));
    QuenFramework::API::ToNative::UserOpToNative::SyncFarmEventRedBadgeState();
}

// _info mixes two users: the stars to spend and the fertilizer belong to the signed-in user, the
// level, experience and coins to the shown farm. With user 5 on farm 7, an answer for 5 changes
// the first group and one for 7 the second; on the user's own farm one answer fills both.
void FarmManager::UpdateMasterInfoData(const FarmInfo& info) {
    if (info.UserID == MasterID()) {
        _info.Star = info.Star;
        _info.FertilizerCount = info.FertilizerCount;
        _info.UnlockStar = info.UnlockStar;
    }
    if (info.UserID == _currentUserID) UpdateFarmInfoData(info);
}

void FarmManager::UpdateFarmInfoData(const FarmInfo& info) {
    _info.CurrentLevelMaxExp = info.CurrentLevelMaxExp;
    _info.CurrentExp = info.CurrentExp;
    _info.UserID = info.UserID;
    _info.CurrentLevel = info.CurrentLevel;
    _info.TotalStar = info.TotalStar;
    _info.TotalCoin = info.TotalCoin;
}

void FarmManager::OnGetFarmInfo(const FarmInfo& info) {
    if (info.UserID != _currentUserID && info.UserID != MasterID()) return;
    // The farm fields follow the shown farm only: the signed-in user's answer on a friend's farm
    // brings its own figures, not the friend's level and coins.
    UpdateMasterInfoData(info);
    Post(EventMsgTypes::Farm::OnGetFarmInfo, info);
}

// Unlike OnGetFarmInfo, this posts the event for whichever user the notice names, even when _info
// takes nothing from it.
void FarmManager::OnNotifyFarmInfoChg(const FarmInfo& info) {
    UpdateMasterInfoData(info);
    Post(EventMsgTypes::Farm::OnGetFarmInfo, info);
}

void FarmManager::OnUnlockFarmLevel(int32_t result, const FarmModel::FarmLevelInfo& info) {
    if (result != 0) return;
    // An unlocked level can change both the land and the seeds on offer, so both lists are
    // requested again, the seeds in the order currently chosen.
    FarmCppRequest::GetFarmlandList(_currentUserID);
    FarmCppRequest::GetVegetables(_currentUserID, static_cast<int32_t>(::Modules::Farm::FarmVegetableManager::Get().OrderType()));
    Post(EventMsgTypes::Farm::OnUnlockLevel, info);
}

void FarmManager::OnNotifyFarmEvent(int32_t, const FarmModel::FarmEventInfo& info) {
    // The result is not looked at: each notice reloads the shown farm's land.
    FarmCppRequest::GetFarmlandList(_currentUserID);
    Post(EventMsgTypes::Farm::OnNotifyFarmEvent, info);
}

void FarmManager::OnBuyFertilizer(int32_t result) {
    if (result == 0) ShowToast("buy_success");
}

void FarmManager::OnNotifyCoupleFertilizerChanged(int32_t, const FarmCpFertilizerInfo& info) {
    // Replaces the whole record, whereas OnQueryCouple fills in just the peer and the fertilizer.
    _cpFertilizerInfo = info;
    Post(EventMsgTypes::Farm::OnNotifyCoupleFertilizerChanged, info);
}

void FarmManager::OnQueryCouple(int32_t result, const CoupleInfo& info) {
    if (result != 0) return;
    _coupleInfo = info;
    // The signed-in user's own couple data is kept apart, so that a later answer for a friend does
    // not overwrite it. On a friend's farm the user's own answer is stored here but not posted
    // below.
    if (info.BeQueryID == MasterID()) {
        _masterCoupeInfo = info;
        _cpFertilizerInfo.PeerID = info.PeerID;
        _cpFertilizerInfo.CpFertilizer = info.CPFertilizer;
        ::Modules::Farm::FarmFriendManager::Get().MoveCpUserToHeadIfNeed(info);
    }
    if (info.BeQueryID == _currentUserID) Post(EventMsgTypes::Couple::OnQueryCouple, info);
}

void FarmManager::OnSyncFarmEventRedBadgeState(int32_t, const QuenFramework::API::FromNative::Model::Farm::EventBadgeState& state) {
    if (_eventRedbadgeAction.empty()) return;
    // Taken first: a callback that asks again waits for the next answer.
    const auto waiting = std::move(_eventRedbadgeAction);
    _eventRedbadgeAction.clear();
    const bool unread = state.HasUnread == QuenFramework::API::FromNative::Model::Farm::EventBadgeState::UnreadType::Unread;
    // One answer serves all the waiting callbacks: three requests queued before it arrives get the
    // same flag. Looping over the local list lets a callback queue a new one without disturbing
    // the loop.
    for (const auto& callback : waiting) callback(unread);
}

} // namespace QuenGame::Farm
