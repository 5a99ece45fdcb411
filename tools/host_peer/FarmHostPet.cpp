// The farm host's pets: where each farm's pet is, its record, feeding it (energy up to its
// maximum, the feed's gold paid by the feeder; refused while the pet is away or the gold is
// short) and, when the scenario gives it, the state of the signed-in user's pet diary.
#include "tools/host_peer/FarmHost.h"

#include <algorithm>
#include <limits>

namespace QuenTools::Host {

namespace {

// Used for any pet that is not at home, so foster care (state 2) gets the same code as travelling
// (state 1).
constexpr int FeedInTravel = 1020056;

// Reads at 64 bits for pet ids, couple ids and times, and serves as the first step of the 32-bit
// reader below.
std::int64_t Integer(const Json& entry, const char* key, std::int64_t fallback, const std::string& where) {
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_number_integer()) throw ScenarioError(where + "." + key + " must be an integer");
    return it->get<std::int64_t>();
}

// Checks the range before narrowing, so a value such as 3000000000 is reported with its path
// instead of turning into a different number.
std::int32_t I32(const Json& entry, const char* key, std::int32_t fallback, const std::string& where) {
    const auto value = Integer(entry, key, fallback, where);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throw ScenarioError(where + "." + key + " is out of range");
    }
    return static_cast<std::int32_t>(value);
}

std::string Text(const Json& entry, const char* key, std::string fallback, const std::string& where) {
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_string()) throw ScenarioError(where + "." + key + " must be a string");
    return it->get<std::string>();
}

// Called only when the scenario has an "unread" key. An empty object therefore still yields a
// state, all zeros, and the diary operation is answered; leaving the key out is what keeps the
// farm silent.
FarmHost::Pet::UnreadState ReadUnread(const Json& entry, const std::string& where) {
    if (!entry.is_object()) throw ScenarioError(where + " must be an object");
    FarmHost::Pet::UnreadState unread;
    unread.HasUnread = I32(entry, "has_unread", 0, where);
    unread.GoHome = I32(entry, "go_home", 0, where);
    unread.SendDt = Integer(entry, "send_dt", 0, where);
    return unread;
}

// The level goes out twice, as text in "_curGradeLevel" and as a number in "_gradeLevel". Where
// the pet is does not belong to this record: state and room are told by queryPetState.
Json PetInfoJson(const FarmHost::Pet& pet) {
    return {{"_petID", pet.PetID}, {"_petName", pet.Name}, {"_petIntro", pet.Intro}, {"_petType", pet.Type}, {"_showID", pet.ShowID},
            {"_allPraiseCnt", pet.PraiseCnt}, {"_cpID", pet.CpID}, {"_curGradeLevel", std::to_string(pet.Level)}, {"_gradeLevel", pet.Level},
            {"_ownerID", pet.OwnerID}, {"_ownerID2", pet.OwnerID2}, {"_ownerType", pet.OwnerType}, {"_petGender", 0},
            {"_receiveGiftCnt", pet.GiftCnt}, {"_feedGold", pet.FeedCoin}, {"_vitalityMax", pet.MaxEnergy},
            {"_tripMinVitality", pet.LowerEnergy}, {"_vitalityCur", pet.Energy}, {"_groupType", pet.GroupType}};
}

} // namespace

// state.MasterID must be set before this runs, because a pet without "owner_id" is given to that
// user. Without a "pets" key the list is left as it was.
void FarmHost::ParsePets(const Json& root, State& state) {
    const auto it = root.find("pets");
    if (it == root.end()) return;
    if (!it->is_array()) throw ScenarioError("farm.pets must be an array");
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& entry = (*it)[i];
        const std::string at = "farm.pets[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw ScenarioError(at + " must be an object");
        Pet pet;
        // Counts from 1, not 0, since queryPetState uses pet id 0 to say that a user has no pet.
        pet.PetID = Integer(entry, "pet_id", static_cast<std::int64_t>(i + 1), at);
        pet.OwnerID = I32(entry, "owner_id", state.MasterID, at);
        pet.OwnerID2 = I32(entry, "owner_id2", 0, at);
        pet.OwnerType = I32(entry, "owner_type", 0, at);
        pet.CpID = Integer(entry, "cp_id", 0, at);
        pet.Type = I32(entry, "type", pet.Type, at);
        pet.Level = I32(entry, "level", pet.Level, at);
        pet.Name = Text(entry, "name", pet.Name, at);
        pet.Intro = Text(entry, "intro", pet.Intro, at);
        pet.ShowID = Integer(entry, "show_id", pet.ShowID, at);
        pet.PraiseCnt = I32(entry, "praise_cnt", pet.PraiseCnt, at);
        pet.GiftCnt = I32(entry, "gift_cnt", pet.GiftCnt, at);
        pet.GroupType = I32(entry, "group_type", pet.GroupType, at);
        if (const auto unread = entry.find("unread"); unread != entry.end()) pet.Unread = ReadUnread(*unread, at + ".unread");
        pet.State = I32(entry, "state", pet.State, at);
        pet.RoomID = I32(entry, "room_id", pet.RoomID, at);
        pet.MaxEnergy = I32(entry, "max_energy", pet.MaxEnergy, at);
        // Must follow the line that reads the maximum, which is the fallback here: "max_energy":
        // 50 alone gives a full pet at 50, not one at the type's default of 100.
        pet.Energy = I32(entry, "energy", pet.MaxEnergy, at);
        pet.LowerEnergy = I32(entry, "lower_energy", pet.LowerEnergy, at);
        pet.FeedCoin = I32(entry, "feed_coin", pet.FeedCoin, at);
        pet.FeedEnergy = I32(entry, "feed_energy", pet.FeedEnergy, at);
        state.Pets.push_back(std::move(pet));
    }
}

// Handles three requests and returns an empty list for any other name, which tells the caller that
// it was not a pet request. Feeding is the only one of them that changes the state.
std::vector<OutgoingEnvelope> FarmHost::AnswerPet(const std::string& func, const Json& args) {
    const auto answer = [&](int result, const Json& json) {
        return std::vector<OutgoingEnvelope>{{BridgeType::CppResponse, AnswerName(func), result, DumpCompact(json)}};
    };
    // A missing or non-integer argument counts as 0, so a malformed request ends in the same
    // answers as an unknown id instead of throwing.
    const auto number = [&](const char* key) -> std::int64_t {
        const auto it = args.find(key);
        return it != args.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
    };
    // The pointer leads into the state's own list, so feeding through it changes the stored pet.
    // It holds only while no pet is added or removed. Of pets with the same id, the first is
    // found.
    const auto byID = [&](std::int64_t id) -> Pet* {
        const auto it = std::find_if(_state.Pets.begin(), _state.Pets.end(), [&](const Pet& p) { return p.PetID == id; });
        return it != _state.Pets.end() ? &*it : nullptr;
    };
    if (func == "queryPetState") {
        const auto peer = number("_peerID");
        // Either owner of a couple's pet finds it. A user with several pets gets the one listed
        // first.
        const auto it = std::find_if(_state.Pets.begin(), _state.Pets.end(), [&](const Pet& p) { return p.OwnerID == peer || p.OwnerID2 == peer; });
        // Having no pet is a normal answer with result 0 and pet id 0, unlike queryPetInfo, which
        // answers an unknown pet with result 1.
        if (it == _state.Pets.end()) return answer(0, {{"_peerID", peer}, {"_petID", 0}, {"_petType", 0}, {"_state", 0}, {"_roomID", 0}});
        return answer(0, {{"_peerID", peer}, {"_petID", it->PetID}, {"_petType", it->Type}, {"_state", it->State}, {"_roomID", it->RoomID}});
    }
    if (func == "queryPetInfo") {
        const Pet* pet = byID(number("_petID"));
        if (pet == nullptr) return answer(1, Json::object());  // no record: the module keeps what it has
        return answer(0, PetInfoJson(*pet));
    }
    if (func == "feedPet") {
        Pet* pet = byID(number("_petID"));
        if (pet == nullptr) return answer(1, {{"_vitalityCur", 0}});
        // Checked before the payment, so feeding a pet that is away takes no gold. The refusal
        // still carries the present energy.
        if (pet->State != 0) return answer(FeedInTravel, {{"_vitalityCur", pet->Energy}});
        Farm* feeder = FindFarm(static_cast<std::int32_t>(number("_userID")));
        // A request without a known "_userID" is charged to the signed-in user. The feeder need
        // not be the pet's owner.
        if (feeder == nullptr) feeder = FindFarm(_state.MasterID);
        // The order matters: Pay takes the gold as it succeeds, so it comes last, after every
        // other reason to refuse. With no farm to charge, the answer is NoGold too.
        if (feeder == nullptr || !Pay(*feeder, PayGold, pet->FeedCoin)) return answer(NoGold, {{"_vitalityCur", pet->Energy}});
        // With the defaults a pet at 90 goes to 100, not 110. The feed costs its full price even
        // when part of the energy is cut off.
        pet->Energy = std::min(pet->MaxEnergy, pet->Energy + pet->FeedEnergy);
        return answer(0, {{"_vitalityCur", pet->Energy}});
    }
    return {};
}

// Takes the lock itself, and std::mutex cannot be locked twice by one thread, so it must not be
// called from code that already holds it. The name is compared first because that touches no
// shared state. The operation's data is not used.
std::vector<OutgoingEnvelope> FarmHost::AnswerOperation(const std::string& opName, const Json&) {
    if (opName != "syncPetUnreadMsgState") return {};
    std::lock_guard lock(_mutex);
    // The diary asked about is the signed-in user's own pet's (either owner of a couple's pet).
    const auto it = std::find_if(_state.Pets.begin(), _state.Pets.end(),
                                 [&](const Pet& p) { return p.OwnerID == _state.MasterID || p.OwnerID2 == _state.MasterID; });
    // Only the first pet found counts: if it has no diary state, nothing is answered, even when a
    // later pet of the same user has one.
    if (it == _state.Pets.end() || !it->Unread) return {};
    const Json data = {{"pet_id", it->PetID}, {"pet_type", it->Type}, {"_sendDT", it->Unread->SendDt}, {"has_unread", it->Unread->HasUnread},
                       {"go_home", it->Unread->GoHome}};
    // Goes out as a native operation with its own name, not as a response named by AnswerName,
    // because the module asked through an operation and not a farm request.
    return {{BridgeType::FromNativeOp, "onSyncPetUnreadMsgState", 0, DumpCompact(data)}};
}

} // namespace QuenTools::Host
