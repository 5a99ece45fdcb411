/*
 * Plays the host's outfit shop, wardrobe and avatar clip from one in-memory State. Parse builds
 * that state from a scenario, SetCatalogue adds the prices, and Answer and AnswerOperation then
 * read and change it as requests and operations come in. A purchase extends Owned, which dressing
 * checks before it changes Current; a clip goes from an upload or a merge into PendingClip and
 * from there into the user's card. Changes apply to the signed-in user, while queries may name
 * another user. The public methods that touch the state hold _mutex throughout, so the private
 * helpers rely on that lock and must not take it again.
 */
#include "tools/host_peer/CharacterHost.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace QuenTools::Host {

namespace {

// Lenient, unlike Text and Coins: a value of the wrong type gives the fallback just as a missing
// key does.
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

// A missing balance is 0, but one of the wrong type stops the scenario from loading instead of
// silently becoming 0.
std::int64_t Coins(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return 0;
    if (!it->is_number_integer()) throw ScenarioError(std::string("character.users.") + key + " must be an integer");
    return it->get<std::int64_t>();
}

// The list and its entries must have the right shape, while a missing field within an entry
// becomes 0. The where text opens the error message, so it should name the list being read.
std::vector<CharacterHost::Outfit> ReadOutfits(const Json& list, const std::string& where) {
    std::vector<CharacterHost::Outfit> outfits;
    if (!list.is_array()) throw ScenarioError(where + " must be an array");
    for (const auto& entry : list) {
        if (!entry.is_object()) throw ScenarioError(where + " entries must be objects");
        outfits.push_back({Int(entry, "_outfitType"), Int(entry, "_outfitPart"), Int(entry, "_outfitID")});
    }
    return outfits;
}

// The caller must make sure that four bytes exist from at on. Each byte that is shifted is widened
// first, so a high top byte cannot overflow a signed int. The bytes 00 00 01 02 give 258.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// A whole PNG: the signature, then chunks whose lengths and CRCs hold, starting with IHDR and
// ending with IEND at the file's end. A file cut short in writing fails here.
bool IsWholePng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    static constexpr std::array<unsigned char, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < Signature.size() || !std::equal(Signature.begin(), Signature.end(), bytes.begin())) return false;
    size_t at = Signature.size();
    bool first = true;
    // Each chunk takes 12 bytes besides its data: 4 for the length, 4 for the type and 4 for the
    // CRC. The loop condition also keeps the subtraction in the length check from wrapping below
    // zero.
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = BigEndian(bytes, at);
        // Has to come before the CRC is read, as a false length would otherwise lead past the end
        // of the buffer.
        if (length > bytes.size() - at - 12) return false;
        const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4), bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (first && type != "IHDR") return false;
        first = false;
        // The CRC covers the type and the data but not the length field, hence the start at at + 4
        // and the length + 4 bytes.
        const auto crc = crc32(0, bytes.data() + at + 4, static_cast<uInt>(length + 4));
        if (crc != BigEndian(bytes, at + 8 + length)) return false;
        at += 12 + length;
        // IEND must be the last thing in the file; bytes after it fail the check, and so does a
        // file that runs out before IEND.
        if (type == "IEND") return at == bytes.size();
    }
    return false;
}

} // namespace

// Stops with a ScenarioError at the first bad entry, so no half-read state is returned. The
// catalogue stays empty until SetCatalogue is called.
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
        // 0 is what Int gives for a missing or non-integer id, so it cannot serve as a real user
        // id.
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

// The old entries go first, so a value that is no array leaves the catalogue empty, and every
// purchase of a listed id then answers UnknownOutfit. Entries that are not objects are skipped.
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

// Returns a copy made under the lock, so a test can examine it while the IO thread goes on
// answering.
CharacterHost::State CharacterHost::Snapshot() {
    std::lock_guard lock(_mutex);
    return _state;
}

// Call with _mutex held, and use the pointer only while it is held: it points into _state.Users.
CharacterHost::User* CharacterHost::FindUser(std::int32_t userID) {
    const auto it = std::find_if(_state.Users.begin(), _state.Users.end(), [&](const User& user) { return user.UserID == userID; });
    return it != _state.Users.end() ? &*it : nullptr;
}

Json CharacterHost::OutfitJson(const Outfit& outfit) const {
    return {{"_outfitType", outfit.Type}, {"_outfitPart", outfit.Part}, {"_outfitID", outfit.ID}};
}

// The refusal lasts until Accept is called with the same name; a second Refuse replaces the code.
void CharacterHost::Refuse(const std::string& name, int code) {
    std::lock_guard lock(_mutex);
    _state.Refusals[name] = code;
}

void CharacterHost::Accept(const std::string& name) {
    std::lock_guard lock(_mutex);
    _state.Refusals.erase(name);
}

// Handles the request in one go under the lock. Failures carry an empty "_list" beside their code,
// so the answer has the same shape as a success.
std::vector<OutgoingEnvelope> CharacterHost::Answer(const std::string& func, const Json& payload) {
    std::lock_guard lock(_mutex);
    const Json args = payload.is_object() ? payload : Json::object();
    const auto answer = [&](int result, const Json& json) {
        return std::vector<OutgoingEnvelope>{{BridgeType::CppResponse, AnswerName(func), result, DumpCompact(json)}};
    };
    // Checked before any request is handled, so a refused purchase or change of outfit leaves the
    // state untouched.
    if (const auto refusal = _state.Refusals.find(func); refusal != _state.Refusals.end()) {
        static const std::set<std::string> Requests{"queryCurCharacterOutfit", "getCharacterOutfitList", "buyCharacterOutfit", "setCharacterOutfit"};
        if (Requests.contains(func)) return answer(refusal->second, Json{{"_list", Json::array()}});
    }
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
        // Owned holds only ids, so type and part come from the catalogue. An id that the catalogue
        // lacks is still listed, with 0 for both. The set gives the ids in ascending order.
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
        // Totals are gathered over the whole list before anything is charged: pay type 1 adds to
        // gold, any other to bind.
        std::vector<Outfit> bought;
        std::int64_t gold = 0;
        std::int64_t bind = 0;
        const auto list = args.find("_list");
        for (const auto& item : list != args.end() && list->is_array() ? *list : Json::array()) {
            const std::int32_t id = item.is_object() ? Int(item, "_outfitID") : 0;
            const auto entry = _state.Catalogue.find(id);
            // One unknown id refuses the whole purchase; no balance has been touched yet.
            if (entry == _state.Catalogue.end()) return answer(UnknownOutfit, listOf({}));
            // An outfit the user already owns costs nothing and is left out of the answer's list.
            if (user->Owned.contains(id)) continue;
            (entry->second.PayType == 1 ? gold : bind) += entry->second.Price;
            bought.push_back({entry->second.Type, entry->second.Part, id});
        }
        // Bound coins pay for bound-coin outfits as far as they go; gold pays the rest, as the
        // module's shopping bag tells the user before it asks.
        const std::int64_t free = std::min(bind, user->BindGold);
        // With outfits for 100 gold and 300 bound coins and a BindGold of 200, free is 200 and
        // paid is 100 + (300 - 200) = 200 gold.
        const std::int64_t paid = gold + (bind - free);
        // Only gold can fall short, since a lack of bound coins has already moved into paid. The
        // check stands before both deductions, so a refused purchase takes neither coin.
        if (paid > user->Gold) return answer(TooFewCoins, listOf({}));
        user->Gold -= paid;
        user->BindGold -= free;
        for (const auto& outfit : bought) user->Owned.insert(outfit.ID);
        return answer(0, listOf(bought));
    }
    if (func == "setCharacterOutfit") {
        User* user = FindUser(_state.MasterID);
        if (user == nullptr) return answer(UnknownUser, listOf({}));
        const auto list = args.find("_list");
        // A missing "_list", or one that is no array, dresses nothing and still answers 0.
        const std::vector<Outfit> wanted = list != args.end() && list->is_array() ? ReadOutfits(*list, "_list") : std::vector<Outfit>{};
        // All outfits are checked before the first one is put on, so one that is not owned leaves
        // the whole look as it was. ID 0 passes because it empties a slot.
        for (const auto& outfit : wanted) {
            if (outfit.ID != 0 && !user->Owned.contains(outfit.ID)) return answer(NotOwned, listOf({}));
        }
        for (const auto& outfit : wanted) {
            // Type and part together name the slot. Replacing the match keeps one entry per slot;
            // an emptied slot keeps its entry, with ID 0.
            auto slot = std::find_if(user->Current.begin(), user->Current.end(),
                                     [&](const Outfit& worn) { return worn.Type == outfit.Type && worn.Part == outfit.Part; });
            if (slot != user->Current.end()) *slot = outfit;
            else user->Current.push_back(outfit);
        }
        return answer(0, listOf(wanted));
    }
    return {};
}

// Makes no video: it checks the request and its frames and then names a clip. A count of 3 needs
// 0.png, 1.png and 2.png in the folder. Call with _mutex held.
int CharacterHost::Merge(const Json& data) {
    const std::string folder = data.is_object() && data.contains("file_path") && data["file_path"].is_string() ? data["file_path"].get<std::string>() : "";
    const std::int32_t count = data.is_object() ? Int(data, "file_count") : 0;
    const std::int32_t frameRate = data.is_object() ? Int(data, "frame_rate") : 0;
    if (folder.empty() || count <= 0 || frameRate <= 0) return MergeFailed;
    for (std::int32_t i = 0; i < count; ++i) {
        if (!IsWholePng(folder + "/" + std::to_string(i) + ".png")) return MergeFailed;
    }
    // The caller has already added this request to Merges, so the first one yields "merged_1.mp4".
    // Refused and failed merges count too, which keeps the names distinct.
    _state.PendingClip = "merged_" + std::to_string(_state.Merges.size()) + ".mp4";
    return 0;
}

std::vector<OutgoingEnvelope> CharacterHost::AnswerOperation(const std::string& opName, const Json& data) {
    std::lock_guard lock(_mutex);
    static const std::set<std::string> Recorded{"logPubToCharacterSave", "openWhisperWhenUnload", "OpenBuyGolds"};
    // These operations are only noted, in order of arrival, and get no answer.
    if (Recorded.contains(opName)) {
        _state.Recorded.push_back(opName);
        return {};
    }
    const auto refusal = _state.Refusals.find(opName);
    // 0 means that no refusal is set, which is why Refuse needs a non-zero code.
    const int refused = refusal != _state.Refusals.end() ? refusal->second : 0;
    const auto reply = [&](const char* name, int result) {
        return std::vector<OutgoingEnvelope>{{BridgeType::FromNativeOp, name, result, DumpCompact(Json::object())}};
    };
    if (opName == "uploadCharacterVideo") {
        if (refused != 0) return reply("onUploadCharacterVideo", refused);
        const std::string path = data.is_object() && data.contains("file_path") && data["file_path"].is_string() ? data["file_path"].get<std::string>() : "";
        std::error_code error;
        // The error_code overloads report a bad path without throwing. An empty file fails like a
        // missing one.
        if (path.empty() || !std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) == 0) {
            return reply("onUploadCharacterVideo", UploadFailed);
        }
        // Only the file name is kept, so "/tmp/a/clip.mp4" becomes "clip.mp4". It replaces a clip
        // still waiting from an earlier upload or merge.
        _state.PendingClip = std::filesystem::path(path).filename().string();
        return reply("onUploadCharacterVideo", 0);
    }
    if (opName == "mergePNGsToVideoAnimate") {
        // Stored before the refusal is looked at, so a test also sees merges that were refused;
        // Merge counts on this entry for its clip name.
        _state.Merges.push_back(data);
        if (refused != 0) return reply("onMergePNGsToVideoAnimate", refused);
        return reply("onMergePNGsToVideoAnimate", Merge(data));
    }
    if (opName == "syncProfileCharacterBg") {
        if (refused != 0) return reply("onSyncProfileCharacterBg", refused);
        User* user = FindUser(_state.MasterID);
        if (user == nullptr) return reply("onSyncProfileCharacterBg", UnknownUser);
        if (_state.PendingClip.empty()) return reply("onSyncProfileCharacterBg", NoClip);
        // Takes the clip and empties PendingClip in one step, so a second sync answers NoClip
        // until another upload or merge succeeds. Later "syncUserCard" answers carry the new name.
        user->CharacterFilename = std::exchange(_state.PendingClip, std::string());
        return reply("onSyncProfileCharacterBg", 0);
    }
    if (opName != "syncUserCard" && opName != "syncUserHonor") return {};
    const std::int32_t userID = data.is_object() ? Int(data, "user_id") : 0;
    const User* user = FindUser(userID);
    if (opName == "syncUserHonor") {
        // An unknown user's answer repeats the id that was asked for, so the failure can be
        // matched to its request.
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
