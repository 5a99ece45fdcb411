#include "tools/host_peer/CharacterHost.h"

#include <algorithm>

namespace QuenTools::Host {

namespace {

std::int32_t Int(const Json& object, const char* key, std::int32_t fallback = 0) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<std::int32_t>() : fallback;
}

std::string Text(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_string()) throw ScenarioError(std::string("character.users.") + key + " must be a string");
    return it->get<std::string>();
}

std::int64_t Coins(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return 0;
    if (!it->is_number_integer()) throw ScenarioError(std::string("character.users.") + key + " must be an integer");
    return it->get<std::int64_t>();
}

std::vector<CharacterHost::Outfit> ReadOutfits(const Json& list, const std::string& where) {
    std::vector<CharacterHost::Outfit> outfits;
    if (!list.is_array()) throw ScenarioError(where + " must be an array");
    for (const auto& entry : list) {
        if (!entry.is_object()) throw ScenarioError(where + " entries must be objects");
        outfits.push_back({Int(entry, "_outfitType"), Int(entry, "_outfitPart"), Int(entry, "_outfitID")});
    }
    return outfits;
}

} // namespace

CharacterHost::State CharacterHost::Parse(const Json& character, std::int32_t masterID) {
    if (!character.is_object()) throw ScenarioError("character must be an object");
    State state;
    state.MasterID = masterID;
    const auto users = character.find("users");
    if (users == character.end() || !users->is_array()) throw ScenarioError("character.users must be an array");
    for (const auto& entry : *users) {
        if (!entry.is_object()) throw ScenarioError("character.users entries must be objects");
        User user;
        user.UserID = Int(entry, "user_id");
        if (user.UserID == 0) throw ScenarioError("character.users entries need a user_id");
        user.Gender = Int(entry, "gender", 1);
        user.Name = Text(entry, "user_name");
        user.CharacterFilename = Text(entry, "character_filename");
        if (const auto current = entry.find("current"); current != entry.end()) user.Current = ReadOutfits(*current, "character.users.current");
        if (const auto owned = entry.find("owned"); owned != entry.end()) {
            if (!owned->is_array()) throw ScenarioError("character.users.owned must be an array of ids");
            for (const auto& id : *owned) {
                if (!id.is_number_integer()) throw ScenarioError("character.users.owned must be an array of ids");
                user.Owned.insert(id.get<std::int32_t>());
            }
        }
        user.Gold = Coins(entry, "gold");
        user.BindGold = Coins(entry, "bind_gold");
        user.Wealth = Coins(entry, "wealth");
        user.Charm = Coins(entry, "charm");
        user.OnlineMinutes = Coins(entry, "online_minutes");
        state.Users.push_back(std::move(user));
    }
    return state;
}

CharacterHost::CharacterHost(State state) : _state(std::move(state)) {}

void CharacterHost::SetCatalogue(const Json& outfits) {
    std::lock_guard lock(_mutex);
    _state.Catalogue.clear();
    if (!outfits.is_array()) return;
    for (const auto& outfit : outfits) {
        if (!outfit.is_object()) continue;
        _state.Catalogue[Int(outfit, "outfit_id")] = {Int(outfit, "outfit_type"), Int(outfit, "outfit_part"), Int(outfit, "outfit_price"),
                                                      Int(outfit, "outfit_pay_type")};
    }
}

CharacterHost::State CharacterHost::Snapshot() {
    std::lock_guard lock(_mutex);
    return _state;
}

CharacterHost::User* CharacterHost::FindUser(std::int32_t userID) {
    const auto it = std::find_if(_state.Users.begin(), _state.Users.end(), [&](const User& user) { return user.UserID == userID; });
    return it != _state.Users.end() ? &*it : nullptr;
}

Json CharacterHost::OutfitJson(const Outfit& outfit) const {
    return {{"_outfitType", outfit.Type}, {"_outfitPart", outfit.Part}, {"_outfitID", outfit.ID}};
}

std::vector<OutgoingEnvelope> CharacterHost::Answer(const std::string& func, const Json& payload) {
    std::lock_guard lock(_mutex);
    const Json args = payload.is_object() ? payload : Json::object();
    const auto answer = [&](int result, const Json& json) {
        return std::vector<OutgoingEnvelope>{{BridgeType::CppResponse, AnswerName(func), result, DumpCompact(json)}};
    };
    const auto listOf = [&](const std::vector<Outfit>& outfits) {
        Json list = Json::array();
        for (const auto& outfit : outfits) list.push_back(OutfitJson(outfit));
        return Json{{"_list", list}};
    };

    if (func == "queryCurCharacterOutfit") {
        const User* user = FindUser(Int(args, "_beQueryID"));
        if (user == nullptr) return answer(UnknownUser, listOf({}));
        return answer(0, listOf(user->Current));
    }
    if (func == "getCharacterOutfitList") {
        const User* user = FindUser(Int(args, "_beQueryID"));
        if (user == nullptr) return answer(UnknownUser, listOf({}));
        std::vector<Outfit> owned;
        for (const std::int32_t id : user->Owned) {
            const auto entry = _state.Catalogue.find(id);
            owned.push_back({entry != _state.Catalogue.end() ? entry->second.Type : 0, entry != _state.Catalogue.end() ? entry->second.Part : 0, id});
        }
        return answer(0, listOf(owned));
    }
    if (func == "buyCharacterOutfit") {
        // The host charges the signed-in user, whoever the request names as peer.
        User* user = FindUser(_state.MasterID);
        if (user == nullptr) return answer(UnknownUser, listOf({}));
        std::vector<Outfit> bought;
        std::int64_t gold = 0;
        std::int64_t bind = 0;
        const auto list = args.find("_list");
        for (const auto& item : list != args.end() && list->is_array() ? *list : Json::array()) {
            const std::int32_t id = item.is_object() ? Int(item, "_outfitID") : 0;
            const auto entry = _state.Catalogue.find(id);
            if (entry == _state.Catalogue.end()) return answer(UnknownOutfit, listOf({}));
            if (user->Owned.contains(id)) continue;
            (entry->second.PayType == 1 ? gold : bind) += entry->second.Price;
            bought.push_back({entry->second.Type, entry->second.Part, id});
        }
        if (gold > user->Gold || bind > user->BindGold) return answer(TooFewCoins, listOf({}));
        user->Gold -= gold;
        user->BindGold -= bind;
        for (const auto& outfit : bought) user->Owned.insert(outfit.ID);
        return answer(0, listOf(bought));
    }
    if (func == "setCharacterOutfit") {
        User* user = FindUser(_state.MasterID);
        if (user == nullptr) return answer(UnknownUser, listOf({}));
        const auto list = args.find("_list");
        const std::vector<Outfit> wanted = list != args.end() && list->is_array() ? ReadOutfits(*list, "_list") : std::vector<Outfit>{};
        for (const auto& outfit : wanted) {
            if (outfit.ID != 0 && !user->Owned.contains(outfit.ID)) return answer(NotOwned, listOf({}));
        }
        for (const auto& outfit : wanted) {
            auto slot = std::find_if(user->Current.begin(), user->Current.end(),
                                     [&](const Outfit& worn) { return worn.Type == outfit.Type && worn.Part == outfit.Part; });
            if (slot != user->Current.end()) *slot = outfit;
            else user->Current.push_back(outfit);
        }
        return answer(0, listOf(wanted));
    }
    return {};
}

std::vector<OutgoingEnvelope> CharacterHost::AnswerOperation(const std::string& opName, const Json& data) {
    std::lock_guard lock(_mutex);
    if (opName != "syncUserCard" && opName != "syncUserHonor") return {};
    const std::int32_t userID = data.is_object() ? Int(data, "user_id") : 0;
    const User* user = FindUser(userID);
    if (opName == "syncUserHonor") {
        if (user == nullptr) return {{BridgeType::FromNativeOp, "onSyncUserHonor", UnknownUser, DumpCompact(Json{{"user_id", userID}})}};
        const Json honor{{"user_id", user->UserID}, {"wealth", user->Wealth}, {"charm", user->Charm}, {"online_minutes", user->OnlineMinutes}};
        return {{BridgeType::FromNativeOp, "onSyncUserHonor", 0, DumpCompact(honor)}};
    }
    if (user == nullptr) return {{BridgeType::FromNativeOp, "onSyncUserCard", UnknownUser, DumpCompact(Json{{"user_id", userID}})}};
    const Json card{{"user_id", user->UserID}, {"user_name", user->Name}, {"gender", user->Gender},
                    {"character_filename", user->CharacterFilename}};
    return {{BridgeType::FromNativeOp, "onSyncUserCard", 0, DumpCompact(card)}};
}

} // namespace QuenTools::Host
