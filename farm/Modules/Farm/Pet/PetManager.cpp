/*
 * Stores what the host answers about the pet between start and stop, and passes each accepted
 * answer on as an event. State comes before record: an accepted state answer sets _petID and asks
 * for that pet, and a record is stored only if its id equals _petID. Readers thus get null from
 * the moment the id changes until the matching record arrives. Diary questions take a separate
 * path, through a list of waiting callbacks that one answer empties.
 */
#include "farm/Modules/Farm/Pet/PetManager.h"

#include "comm/API/CppRequest/PetCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"

#include <any>

namespace Modules::Farm::Pet {

using QuenFramework::App;
using QuenFramework::Core::EventMessage;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::API::Handlers::FeatureRegistry;
using Handlers = QuenFramework::API::Handlers::PetManagerHandlers;

namespace {

void Post(int32_t id, std::any data) { App::Current().EventBus()->Post(EventMessage(id, std::move(data))); }

int32_t MasterID() { return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

} // namespace

PetManager& PetManager::Get() { return QuenGame::Farm::FarmSceneManager<PetManager>(); }

void PetManager::OnStart() {
    SceneBusinessManager::OnStart();
    FeatureRegistry<Handlers>::Register(this);
}

void PetManager::OnStop() {
    // Undoes OnStart in reverse order, so the handlers are registered only while the base is
    // started.
    FeatureRegistry<Handlers>::Unregister(this);
    SceneBusinessManager::OnStop();
}

// The record of an earlier pet stays stored after a new state answer, so the ids are compared:
// with record 7 stored and _petID 9, this is null until record 9 arrives.
const PetInfo* PetManager::Info() const { return _petInfo && _petInfo->PetID == _petID ? &*_petInfo : nullptr; }

PetInfo* PetManager::GetPet() { return _petInfo && _petInfo->PetID == _petID ? &*_petInfo : nullptr; }

void PetManager::OnQueryPetState(int32_t result, const PetStateInfo& info) {
    // An answer about a farm other than the shown one must not replace the shown pet's id or
    // state.
    if (info.PeerID != QuenGame::Farm::FarmManager::Get().UserID()) return;
    if (result == 0 || result == StateAccepted) {
        _petID = info.PetID;
        // An id of 0 or less sends no query but is stored all the same, so a record kept from an
        // earlier pet stops matching.
        if (_petID > 0) QuenFramework::API::CppRequest::PetCppRequest::QueryPetInfo(_petID);
    }
    _state = info;
    Post(EventMsgTypes::Pet::OnQueryPetState, info);
}

void PetManager::OnGetPetInfo(const PetInfo& info) {
    if (info.PetID != _petID) return;
    _petInfo = info;
    Post(EventMsgTypes::Pet::OnGetPetInfo, info);
}

void PetManager::OnFeedPet(int32_t result, const PetFeedInfo& info) {
    if (result == FeedInTravel) {
        QuenGame::Farm::ShowToast("farm_pet_feed_in_travel");
        return;
    }
    if (result == UserLimitFunction) {
        QuenGame::Farm::ShowToast("user_limit_function");
        return;
    }
    if (result != 0) return;
    if (!_petInfo) {
        QuenLogger::Info("Pet information is empty.");
        return;
    }
    // The energy is written before the event goes out, so a listener that reads the stored record
    // finds the new value.
    _petInfo->PetEnergy = info.CurrentEnergy;
    Post(EventMsgTypes::Pet::OnFeedPet, info);
}

void PetManager::OnNotifyPetBack(int32_t, const PetBackInfo&) { Post(EventMsgTypes::Pet::OnNotifyPetBack, std::any()); }

void PetManager::OnSyncPetUnreadMsgState(int32_t, const PetUnreadMsgState& state) {
    // A callback may ask again; those wait for the next answer.
    auto waiting = std::move(_petUnreadSyncAction);
    // Emptied before the loop, because a callback may append here through GetPetUnreadState, and
    // appending to the list being walked would invalidate its iterators.
    _petUnreadSyncAction.clear();
    for (const auto& callback : waiting) {
        if (!callback) continue;
        // The views ask about the pet they show; one the configuration lacks stops that view only.
        try {
            callback(state);
        } catch (const std::exception& e) {
            QuenLogger::Error("Pet unread state skipped: {0}", e.what());
        }
    }
}

bool PetManager::IsOwner() const {
    if (!_petInfo) return false;
    const int32_t master = MasterID();
    // With owner type 1 either of two ids may match. For other types the farm decides: the user
    // owns the pet when the shown farm is their own.
    if (_petInfo->OwnerType == 1) return master == _petInfo->OwnerID || master == _petInfo->OwnerID2;
    return master == QuenGame::Farm::FarmManager::Get().UserID();
}

std::string PetManager::GetStateResName(int32_t type, int32_t level, const PetStateInfo& state) const {
    switch (state.State) {
        case PetStateInfo::PetState::InFosterCare: return "pet_img_avatar_fosterCare_image.png";
        case PetStateInfo::PetState::InTravel:
            // The room is tested first, so a travelling pet in a room gets the same image whatever
            // its type and level.
            if (state.RoomID > 0) return "pet_img_avatar_in_room.png";
            return PetConfigManager::Get().GetTravelingRes(type, level);
        default: return "";
    }
}

void PetManager::GetPetUnreadState(std::function<void(const PetUnreadMsgState&)> callback) {
    QuenFramework::API::ToNative::UserOpToNative::SyncPetUnreadMsgState();
    // With two calls pending, the first answer runs both callbacks and the second finds the list
    // empty.
    _petUnreadSyncAction.push_back(std::move(callback));
}

} // namespace Modules::Farm::Pet
