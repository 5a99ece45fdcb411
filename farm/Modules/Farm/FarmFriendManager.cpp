/*
 * Turns the host's friend list into shared records, held once in display order and once by user
 * id, so that a change made through either view shows in both. Host answers arrive through the
 * feature registry between OnStart and OnStop. Status updates from the land manager change a
 * record in place, and listeners hear of changes through a single event that carries no data and
 * makes them read the list again.
 */
#include "farm/Modules/Farm/FarmFriendManager.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "farm/Modules/Farm/Timer/FarmTimerManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"

#include <algorithm>

namespace Modules::Farm {

using QuenFramework::App;
using QuenFramework::Core::EventMessage;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::Handlers::FarmFriendManagerHandlers;

namespace {

void PostFriendListChanged() { App::Current().EventBus()->Post(EventMessage(EventMsgTypes::Farm::OnGetFriendFarmList, {})); }

int32_t MasterID() { return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

} // namespace

FarmFriendManager& FarmFriendManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmFriendManager>(); }

void FarmFriendManager::OnStart() {
    // Emptied before registering, so the first host answer starts from a clean state.
    _friendList.clear();
    _friendData.clear();
    FeatureRegistry<FarmFriendManagerHandlers>::Register(this);
}

void FarmFriendManager::OnStop() {
    FeatureRegistry<FarmFriendManagerHandlers>::Unregister(this);
    _friendList.clear();
    _friendData.clear();
}

void FarmFriendManager::OnGetFriendFarmList(int32_t result, const QuenFramework::API::CppResponse::Model::Farm::FarmListInfo<FarmFriendItem>& info) {
    // A failed answer leaves the list shown so far as it is and posts nothing.
    if (result != 0) return;
    _friendList.clear();
    // The check also protects the begin() + 1 below, which would step past the end of an empty
    // list.
    if (info.List && !info.List->empty()) {
        // The first entry is the signed-in user, who has a row of its own above the strip.
        for (auto it = info.List->begin() + 1; it != info.List->end(); ++it) {
            auto item = std::make_shared<FarmFriendItem>(*it);
            _friendList.push_back(item);
            _friendData[item->UserID] = item;
        }
    }
    MoveCpUserToHeadIfNeed(QuenGame::Farm::FarmManager::Get().MasterCouleInfo());
    Timer::FarmTimerManager::Get().StartTimer();
    PostFriendListChanged();
}

void FarmFriendManager::MoveCpUserToHeadIfNeed(const std::optional<QuenFramework::API::CppResponse::Model::Couple::CoupleInfo>& info) {
    // Couple info about another user says nothing about the signed-in user's partner and is
    // ignored without an event.
    if (!info || info->BeQueryID != MasterID()) return;
    const auto found = _friendData.find(info->PeerID);
    if (!_friendList.empty() && info->PeerID > 0 && found != _friendData.end()) {
        found->second->IsCp = true;
        const auto at = std::find(_friendList.begin(), _friendList.end(), found->second);
        // Rotating the range up to and including the partner moves it to the front and shifts the
        // rows before it down by one, keeping their order: A B P C becomes P A B C.
        if (at != _friendList.end()) std::rotate(_friendList.begin(), at, at + 1);
    }
    PostFriendListChanged();
}

// Users not in the friend map are ignored, which covers the own farm, as its entry is skipped when
// the list is read.
void FarmFriendManager::SyncFriendFarmStatus(const FriendStateSycnInfo& info) {
    const auto found = _friendData.find(info.UserID);
    if (found == _friendData.end()) return;
    auto& item = *found->second;
    // Compared before the fields are overwritten, so that an update without news does not make the
    // listeners refresh the strip.
    const bool changed = item.MatureLeftDT != info.MatureLeftDt || item.Status != info.status || item.MoleState != info.HasMole;
    item.MatureLeftDT = info.MatureLeftDt;
    item.Status = info.status;
    item.MoleState = info.HasMole;
    if (changed) PostFriendListChanged();
}

int FarmFriendManager::GetScrollToIndex() const {
    const int32_t shown = QuenGame::Farm::FarmManager::Get().UserID();
    const auto at = std::find_if(_friendList.begin(), _friendList.end(), [shown](const FarmFriendItemPtr& item) { return item->UserID == shown; });
    const int i = at == _friendList.end() ? -1 : static_cast<int>(at - _friendList.begin());
    const int n = static_cast<int>(_friendList.size());
    // With 10 rows, row 4 gives 10 - 4 = 6 and so index 2, while row 5 gives 5 and so index 5, the
    // start of the last five. A shown farm missing from the list (i = -1) and a list shorter than
    // five rows both come out below zero and are raised to 0 in the return.
    const int index = n - i > 5 ? i - 2 : n - 5;
    return std::max(0, index);
}

} // namespace Modules::Farm
