// The masked ball's room as the host keeps it: joins on free seats, exits, masked cards.
#include "tools/host_peer/BallHost.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <set>

namespace QuenTools::Host {

namespace {

// Rejects keys outside the list, so a misspelt key stops the scenario from loading instead of
// quietly leaving its field at the default. The object check comes first because the readers below
// treat a key they can't find as absent.
void RequireKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) throw ScenarioError(where + " must be an object");
    for (const auto& [key, ignored] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) throw ScenarioError(where + " has an unknown key \"" + key + "\"");
    }
}

// A whole number in the range of T; out-of-range or fractional numbers are a scenario error.
template <class T>
T Integer(const Json& object, const char* key, const std::string& where, T fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer()) throw ScenarioError(where + "." + key + " must be a whole number");
    // The JSON library keeps parsed non-negative and negative numbers as different types, so each
    // is compared in its own type before the cast. For an 8-bit seat, 300 fails here against 255,
    // while -1 goes past this branch and fails the check for unsigned types below. 2.0 is stored
    // as a fraction and was refused above.
    if (it->is_number_unsigned()) {
        if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw ScenarioError(where + "." + key + " is out of range");
        return static_cast<T>(it->get<std::uint64_t>());
    }
    const auto value = it->get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
        if (value < 0) throw ScenarioError(where + "." + key + " is out of range");
        return static_cast<T>(value);
    } else {
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) throw ScenarioError(where + "." + key + " is out of range");
        return static_cast<T>(value);
    }
}

// An absent key gives the fallback, but a null value is present and not a text, so it throws.
std::string Text(const Json& object, const char* key, const std::string& where, std::string fallback = {}) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) throw ScenarioError(where + "." + key + " must be a text");
    return it->get<std::string>();
}

// Reads outfits from the scenario and from the module's join request, which name the same three
// fields differently; hence the key names as parameters. No list means no outfits, and a missing
// field is 0. It throws on a wrong shape, which Join has to catch.
std::vector<BallHost::Outfit> ReadOutfits(const Json* list, const std::string& where, const char* type, const char* part, const char* id) {
    std::vector<BallHost::Outfit> outfits;
    if (list == nullptr) return outfits;
    if (!list->is_array()) throw ScenarioError(where + " must be an array");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!item.is_object()) throw ScenarioError(at + " must be an object");
        outfits.push_back({Integer<std::int32_t>(item, type, at, 0), Integer<std::int32_t>(item, part, at, 0), Integer<std::int32_t>(item, id, at, 0)});
    }
    return outfits;
}

// The pointer leads into the object itself, so it holds only while that object lives and is not
// changed.
const Json* Find(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Used for the join answer's member list and for the join notice, so both describe a member alike.
// Some keys start with an underscore and some do not; each must stay exactly as it is.
Json MemberJson(const BallHost::Member& member) {
    Json outfits = Json::array();
    for (const auto& outfit : member.Outfits) {
        outfits.push_back({{"_outfitType", outfit.Type}, {"_outfitPart", outfit.Part}, {"_outfitID", outfit.ID}});
    }
    return {{"masked_id", member.MaskedID}, {"_roleID", member.RoleID},       {"_gender", member.Gender},
            {"_seat", member.Seat},          {"_curOutfitList", outfits},     {"_maskedName", member.Name},
            {"_maskedAvatar", member.Avatar}, {"wine_id", member.WineID},     {"cur_action_cnt", member.WineCnt}};
}

OutgoingEnvelope Answered(const std::string& func, int result, const Json& payload) {
    return {BridgeType::CppResponse, AnswerName(func), result, DumpCompact(payload)};
}

} // namespace

// Builds the room from the scenario and throws ScenarioError at the first thing wrong. Without a
// ball section the room keeps its defaults and just takes the master's ID. The seat count is read
// before the members, and the members before the master seat is checked, because each check needs
// what came before.
BallHost::State BallHost::Parse(const Json* ball, std::int32_t masterID) {
    State state;
    state.MasterID = masterID;
    if (ball == nullptr) return state;
    const std::string where = "ball";
    RequireKeys(*ball, where, {"room_id", "scene_id", "duration_admin", "grs_ip", "grs_port", "channel_id", "seats", "master_seat", "members", "cards", "dice"});
    state.Dice = ParseDice(Find(*ball, "dice"));
    state.RoomID = Integer<std::int32_t>(*ball, "room_id", where, state.RoomID);
    state.SceneID = Integer<std::int32_t>(*ball, "scene_id", where, state.SceneID);
    state.DurationAdmin = Integer<std::int32_t>(*ball, "duration_admin", where, 0);
    state.GrsIP = Text(*ball, "grs_ip", where, state.GrsIP);
    state.GrsPort = Integer<std::uint16_t>(*ball, "grs_port", where, 0);
    state.GrsChannelID = Integer<std::uint64_t>(*ball, "channel_id", where, state.GrsChannelID);
    // Read as 8 bits, so a room has at most 255 seats.
    state.Seats = Integer<std::uint8_t>(*ball, "seats", where, static_cast<std::uint8_t>(state.Seats));
    state.MasterSeat = Integer<std::uint8_t>(*ball, "master_seat", where, 0);
    // These two sets exist for the duplicate checks; insert reports false for a seat or ID already
    // met.
    std::set<std::int32_t> seats;
    std::set<std::int32_t> ids;
    if (const auto* members = Find(*ball, "members")) {
        if (!members->is_array()) throw ScenarioError("ball.members must be an array");
        for (std::size_t i = 0; i < members->size(); ++i) {
            const auto& item = (*members)[i];
            const std::string at = "ball.members[" + std::to_string(i) + "]";
            RequireKeys(item, at, {"masked_id", "role_id", "gender", "seat", "name", "avatar", "outfits", "wine_id", "wine_cnt"});
            Member member;
            member.MaskedID = Integer<std::int32_t>(item, "masked_id", at, 0);
            member.RoleID = Integer<std::int32_t>(item, "role_id", at, 0);
            member.Gender = Integer<std::int32_t>(item, "gender", at, 1);
            member.Seat = Integer<std::uint8_t>(item, "seat", at, 0);
            member.Name = Text(item, "name", at);
            member.Avatar = Text(item, "avatar", at);
            member.Outfits = ReadOutfits(Find(item, "outfits"), at + ".outfits", "type", "part", "id");
            member.WineID = Integer<std::int32_t>(item, "wine_id", at, 0);
            member.WineCnt = Integer<std::int32_t>(item, "wine_cnt", at, 0);
            // A missing seat reads as 0 and fails here, so a listed member must name one. With 8
            // seats, 1 to 8 pass and 9 fails.
            if (member.Seat < 1 || member.Seat > state.Seats) throw ScenarioError(at + ".seat must be 1 to the room's seats");
            if (!seats.insert(member.Seat).second) throw ScenarioError(at + ".seat is taken by another member");
            if (!ids.insert(member.MaskedID).second) throw ScenarioError(at + ".masked_id is in the room already");
            // Join adds the signed-in user. Were it listed here, Join would find it seated and
            // pass over master_seat.
            if (member.MaskedID == masterID) throw ScenarioError(at + " is the signed-in user, who joins by itself");
            state.Members.push_back(std::move(member));
        }
    }
    // 0 means no fixed seat and lets Join choose. The test for a taken seat needs the set filled
    // by the members loop.
    if (state.MasterSeat != 0 && (state.MasterSeat > state.Seats || seats.contains(state.MasterSeat))) {
        throw ScenarioError("ball.master_seat must be a free seat of the room");
    }
    if (const auto* cards = Find(*ball, "cards")) {
        if (!cards->is_array()) throw ScenarioError("ball.cards must be an array");
        for (std::size_t i = 0; i < cards->size(); ++i) {
            const std::string at = "ball.cards[" + std::to_string(i) + "]";
            RequireKeys((*cards)[i], at, {"user_id", "name", "avatar", "free_cnt"});
            // free_cnt defaults to 1, the same count UserCard reports for a user without a card.
            state.Cards.push_back({Integer<std::int32_t>((*cards)[i], "user_id", at, 0), Text((*cards)[i], "name", at),
                                   Text((*cards)[i], "avatar", at), Integer<std::int32_t>((*cards)[i], "free_cnt", at, 1)});
        }
    }
    return state;
}

BallHost::BallHost(State state) : _state(std::move(state)) {}

// Replaces the scenario's address; join answers built from now on carry the new one.
void BallHost::SetRoomServer(std::string ip, std::int32_t port) {
    std::lock_guard lock(_mutex);
    _state.GrsIP = std::move(ip);
    _state.GrsPort = port;
}

// Gives a copy made under the lock, so the caller can read it at leisure while the room goes on
// changing.
BallHost::State BallHost::Snapshot() const {
    std::lock_guard lock(_mutex);
    return _state;
}

namespace {

// The lenient counterpart of Integer for the module's requests: a payload that is no object, or a
// key that is missing or not a whole number, gives 0 and no exception.
std::int32_t IntegerOf(const Json& payload, const char* key) {
    if (!payload.is_object()) return 0;
    const auto found = payload.find(key);
    return found != payload.end() && found->is_number_integer() ? found->get<std::int32_t>() : 0;
}

// Unlike an answer, a notice goes out under the name given and with result 0, since no request
// stands behind it.
OutgoingEnvelope BallNotice(const char* name, const Json& payload) { return {BridgeType::CppResponse, name, 0, DumpCompact(payload)}; }

} // namespace

// Takes no lock itself; the caller must hold _mutex.
bool BallHost::InRoom(std::int32_t maskedID) const {
    return std::any_of(_state.Members.begin(), _state.Members.end(), [&](const Member& m) { return m.MaskedID == maskedID; });
}

// One vote per member: a second one, or one against a protected member, is refused with
// VoteForbidden. Presence is tested first, so someone who has left gives NotInRoom even if
// protected. The refusals carry the peer's ID back as well.
std::vector<OutgoingEnvelope> BallHost::Dislike(const std::string& func, const Json& payload) {
    const std::int32_t peer = IntegerOf(payload, "_peerID");
    const Json answer = {{"_peerID", peer}, {"_duration", 0}};
    if (!InRoom(peer)) return {Answered(func, NotInRoom, answer)};
    const bool voted = std::find(_state.Votes.begin(), _state.Votes.end(), peer) != _state.Votes.end();
    const bool protectedMember = std::find(_state.Protected.begin(), _state.Protected.end(), peer) != _state.Protected.end();
    if (voted || protectedMember) return {Answered(func, VoteForbidden, answer)};
    _state.Votes.push_back(peer);
    return {Answered(func, 0, answer)};
}

std::vector<OutgoingEnvelope> BallHost::Shield(const std::string& func, const Json& payload) {
    const std::int32_t user = IntegerOf(payload, "_userID");
    const std::int32_t op = IntegerOf(payload, "_opType");
    const Json answer = {{"_userID", user}, {"_opType", op}};
    if (!InRoom(user)) return {Answered(func, NotInRoom, answer)};
    // Removing first keeps at most one entry per user, however often the shield is asked for. An
    // op other than 1 stops here and so lifts the shield.
    std::erase(_state.Shielded, user);
    if (op == 1) _state.Shielded.push_back(user);
    return {Answered(func, 0, answer)};
}

// Seat 0 asks for the lowest free seat: with 1, 2 and 4 taken it becomes 3. An empty result means
// that the member is in the room already or that no seat was left, and then nothing has changed.
std::vector<OutgoingEnvelope> BallHost::MemberJoins(Member member) {
    std::lock_guard lock(_mutex);
    if (InRoom(member.MaskedID)) return {};
    for (std::int32_t candidate = 1; member.Seat == 0 && candidate <= _state.Seats; ++candidate) {
        if (std::none_of(_state.Members.begin(), _state.Members.end(), [&](const Member& m) { return m.Seat == candidate; })) member.Seat = candidate;
    }
    if (member.Seat == 0) return {};
    // Built before the member is moved into the room, as its texts and outfits are gone from here
    // afterwards.
    const Json notice = MemberJson(member);
    // A seat held by someone else stays theirs in the room; the notice still goes out as sent.
    if (std::none_of(_state.Members.begin(), _state.Members.end(), [&](const Member& m) { return m.Seat == member.Seat; })) {
        _state.Members.push_back(std::move(member));
    }
    return {BallNotice("onMemberMaskedBallJoin", notice)};
}

// The new list replaces the old one as a whole, so an empty one clears it and is still announced.
std::vector<OutgoingEnvelope> BallHost::ListenList(std::vector<std::int32_t> maskedIDs) {
    std::lock_guard lock(_mutex);
    _state.Listen = std::move(maskedIDs);
    Json list = Json::array();
    // Reads the stored list, because maskedIDs was moved from above.
    for (const auto id : _state.Listen) list.push_back({{"masked_id", id}});
    return {BallNotice("onMemberMaskedBallListenList", {{"_list", list}})};
}

std::vector<OutgoingEnvelope> BallHost::VoteNotice(std::int32_t maskedID, std::int32_t reason, std::int32_t totalDuration) {
    std::lock_guard lock(_mutex);
    // Reason 2 takes back the user's vote, so Dislike accepts a new one against this member. Other
    // reasons send the notice and leave the votes alone.
    if (reason == 2) std::erase(_state.Votes, maskedID);
    return {BallNotice("onMemberMaskedBallDislike", {{"_maskedID", maskedID}, {"_totalDuration", totalDuration}, {"_duration", 0}, {"_reason", reason}})};
}

// Takes the signed-in user out of the room with its likes, votes and shields, while the other
// members stay. A later join seats the user afresh.
std::vector<OutgoingEnvelope> BallHost::ForceExit(std::int32_t reason) {
    std::lock_guard lock(_mutex);
    std::erase_if(_state.Members, [&](const Member& m) { return m.MaskedID == _state.MasterID; });
    DropLikesOf(_state.MasterID);
    _state.Votes.clear();
    _state.Shielded.clear();
    return {BallNotice("onExitMaskedBall", {{"_reason", reason}})};
}

// Empties the room for everyone, the listen list included. A join after this finds no members and
// gets master_seat, or seat 1 when none is fixed.
std::vector<OutgoingEnvelope> BallHost::ShutDown(std::int32_t reason) {
    std::lock_guard lock(_mutex);
    _state.Members.clear();
    _state.Votes.clear();
    _state.Shielded.clear();
    _state.Listen.clear();
    return {BallNotice("onMaskedBallShutDown", {{"_reason", reason}})};
}

void BallHost::Protect(std::int32_t maskedID) {
    std::lock_guard lock(_mutex);
    // Added once however often it is called; Dislike reads this list.
    if (std::find(_state.Protected.begin(), _state.Protected.end(), maskedID) == _state.Protected.end()) _state.Protected.push_back(maskedID);
}

// Replaces the whole list. ChatLine checks lines sent from now on against it.
void BallHost::SetForbiddenWords(std::vector<std::string> words) {
    std::lock_guard lock(_mutex);
    _state.ForbiddenWords = std::move(words);
}

// Gives the first card with that ID, or null. The pointer leads into _state.Cards, so use it under
// the lock and before the cards change.
const BallHost::Card* BallHost::CardOf(std::int32_t userID) const {
    const auto found = std::find_if(_state.Cards.begin(), _state.Cards.end(), [&](const Card& card) { return card.UserID == userID; });
    return found == _state.Cards.end() ? nullptr : &*found;
}

// Takes the lock once for the whole request. Join, Exit, UserCard, Dislike, Shield and ChatLine
// rely on that and take none of their own. A name not known here gives an empty list, with no
// error answer.
std::vector<OutgoingEnvelope> BallHost::Answer(const std::string& func, const Json& payload) {
    std::lock_guard lock(_mutex);
    if (func == "joinMaskedBall") return Join(func, payload);
    if (func == "exitMaskedBall") return Exit(func, payload);
    if (func == "queryMaskedBallUserCard") return UserCard(func);
    if (func == "updMaskedBallUserCard") return UpdateUserCard(func, payload);
    if (func == "maskedBallDislike") return Dislike(func, payload);
    if (func == "shieldMaskedBallSpeaker") return Shield(func, payload);
    if (func == "sendMaskedBallSms" || func == "sendMaskedBallSingleSms") return ChatLine(func, payload);
    // A report is accepted and nothing of it is kept.
    if (func == "maskedBallReportSms") return {Answered(func, 0, Json::object())};
    // Matches a part of the name, unlike the exact tests around it, so a new function with
    // "DiceGame" in its name that should go elsewhere must be tested above this line.
    if (func.find("DiceGame") != std::string::npos) return Dice(_state.MasterID, func, payload, true);
    if (func == "maskedBallLike") return AnswerLike(func, payload);
    if (func == "buyMaskedBallWine") return BuyWine(func, payload);
    if (func == "drinkMaskedBallWine") return DrinkWine(func, payload);
    if (func == "giveGift") return GiveGift(func, payload);
    if (func == "addFriend") return AddFriend(payload);
    if (func == "maskedBallActionInvite") return ActionInvite(func, payload);
    if (func == "maskedBallDealActionInvite") return DealActionInvite(func, payload);
    return {};
}

// Seats the user on the first call. A repeated join keeps the seat and the name and just refreshes
// gender and outfits before answering with the room as it then stands.
std::vector<OutgoingEnvelope> BallHost::Join(const std::string& func, const Json& payload) {
    const std::int32_t self = _state.MasterID;
    auto own = std::find_if(_state.Members.begin(), _state.Members.end(), [&](const Member& m) { return m.MaskedID == self; });
    if (own == _state.Members.end()) {
        std::int32_t seat = _state.MasterSeat;
        // A fixed master_seat skips this loop. Otherwise the lowest free seat wins: with 1 and 3
        // taken, seat 2.
        for (std::int32_t candidate = 1; seat == 0 && candidate <= _state.Seats; ++candidate) {
            if (std::none_of(_state.Members.begin(), _state.Members.end(), [&](const Member& m) { return m.Seat == candidate; })) seat = candidate;
        }
        // Leaves before a member is added, so a full room stays as it was.
        if (seat == 0) return {Answered(func, RoomFull, Json::object())};
        Member member;
        member.MaskedID = self;
        member.Seat = seat;
        if (const auto* card = CardOf(self)) {
            member.Name = card->Name;
            member.Avatar = card->Avatar;
        }
        _state.Members.push_back(std::move(member));
        // Adding to the vector may move its elements, so the iterator is taken again instead of
        // kept from the search.
        own = std::prev(_state.Members.end());
    }
    // What the module says of itself now: its gender and what it wears.
    if (payload.is_object()) {
        if (const auto gender = payload.find("_gender"); gender != payload.end() && gender->is_number_integer()) own->Gender = gender->get<std::int32_t>();
        if (const auto* outfits = Find(payload, "_curOutfitList"); outfits != nullptr && outfits->is_array()) {
            try {
                // An outfit list of the wrong shape must not fail the join: the exception ends
                // here, and the user enters with no outfits, not even those known before.
                own->Outfits = ReadOutfits(outfits, "_curOutfitList", "_outfitType", "_outfitPart", "_outfitID");
            } catch (const ScenarioError&) {
                own->Outfits.clear();
            }
        }
    }
    Json members = Json::array();
    // Filled after the update above, so the user's own entry shows the new gender and outfits too.
    for (const auto& member : _state.Members) members.push_back(MemberJson(member));
    const Json room = {{"_durationAdmin", _state.DurationAdmin}, {"_roomID", _state.RoomID},   {"_sceneID", _state.SceneID},
                       {"_planetID", 0},                         {"_roleID", own->RoleID},    {"_seat", own->Seat},
                       {"_gender", own->Gender},                 {"_list", members},          {"_grsPort", _state.GrsPort},
                       {"_grsIP", _state.GrsIP},                 {"_grsChannelID", _state.GrsChannelID}};
    // The join answer goes first; the open likes and the dice table follow it in the same batch.
    auto answers = std::vector<OutgoingEnvelope>{Answered(func, 0, room)};
    for (auto& likes : OpenLikes()) answers.push_back(std::move(likes));
    // The host tells a member who comes in how the dice table stands.
    if (_state.Dice.Enabled) {
        // Runs while Answer still holds the lock.
        for (auto& sync : DiceStateSyncLocked()) answers.push_back(std::move(sync));
    }
    return answers;
}

// Answers 0 even when the user was not in the room, and gives the request's reason back, or 0
// without one. What DiceLeaveTable returns is dropped here, whereas MemberLeaves sends it on.
std::vector<OutgoingEnvelope> BallHost::Exit(const std::string& func, const Json& payload) {
    std::erase_if(_state.Members, [&](const Member& m) { return m.MaskedID == _state.MasterID; });
    (void)DiceLeaveTable(_state.MasterID);
    DropLikesOf(_state.MasterID);
    // What the user did in this stay ends with it.
    _state.Votes.clear();
    _state.Shielded.clear();
    std::int32_t reason = 0;
    if (payload.is_object()) {
        if (const auto found = payload.find("_reason"); found != payload.end() && found->is_number_integer()) reason = found->get<std::int32_t>();
    }
    return {Answered(func, 0, {{"_reason", reason}})};
}

// A user without a card still gets a successful answer, with empty texts and one free change
// counted in _freeCnt.
std::vector<OutgoingEnvelope> BallHost::UserCard(const std::string& func) const {
    const Card* card = CardOf(_state.MasterID);
    const Json answer = card != nullptr ? Json{{"_freeCnt", card->FreeCnt}, {"_name", card->Name}, {"_avatarFileName", card->Avatar}}
                                        : Json{{"_freeCnt", 1}, {"_name", ""}, {"_avatarFileName", ""}};
    return {Answered(func, 0, answer)};
}

// Gives the line back as the host took it, with its own sender ID and time. A field that is
// missing or of the wrong type becomes an empty text or 0, so a malformed request is still
// answered.
std::vector<OutgoingEnvelope> BallHost::ChatLine(const std::string& func, const Json& payload) const {
    const auto field = [&](const char* key) { return payload.is_object() && payload.contains(key) ? payload.at(key) : Json(); };
    const Json content = field("_content");
    const std::string text = content.is_string() ? content.get<std::string>() : std::string();
    // Matches inside words and minds the case: "cat" forbids "concatenate" but not "Cat". Empty
    // words are skipped because an empty text is found in every line and would forbid all chat.
    const bool forbidden = std::any_of(_state.ForbiddenWords.begin(), _state.ForbiddenWords.end(),
                                       [&](const std::string& word) { return !word.empty() && text.find(word) != std::string::npos; });
    const Json peer = field("_peerID");
    const Json line = {{"_sendID", _state.MasterID},
                       {"_peerID", peer.is_number_integer() ? peer : Json(0)},
                       {"_mediaType", 0},
                       {"_content", text},
                       {"_sendDT", static_cast<std::int64_t>(std::time(nullptr))},
                       {"_seqID", field("_seqID").is_number_unsigned() || field("_seqID").is_number_integer() ? field("_seqID") : Json(0)}};
    // A forbidden line differs in the result code alone; its text is still sent back.
    return {Answered(func, forbidden ? ContentViolation : 0, line)};
}

// The sender is not looked up in the room, and the time is the caller's, unlike in ChatLine, which
// uses the clock.
std::vector<OutgoingEnvelope> BallHost::MemberSays(std::int32_t maskedID, const std::string& content, std::int64_t sendDT) const {
    std::lock_guard lock(_mutex);
    const Json line = {{"_sendID", maskedID}, {"_peerID", 0}, {"_mediaType", 0}, {"_content", content}, {"_sendDT", sendDT}, {"_seqID", 0}};
    return {{BridgeType::CppResponse, "onMemberMaskedBallSms", 0, DumpCompact(line)}};
}

// Just the notice: it reads and changes no room state, so it needs no lock, and ChatLine goes on
// accepting lines as before.
std::vector<OutgoingEnvelope> BallHost::ForbidChat(std::uint32_t endDT, std::uint32_t leftSeconds) {
    return {{BridgeType::CppResponse, "onMaskedBallSmsForbidNotify", 0, DumpCompact(Json{{"_endDT", endDT}, {"_leftForbidDur", leftSeconds}})}};
}

std::vector<OutgoingEnvelope> BallHost::MemberLeaves(std::int32_t maskedID, std::int32_t reason) {
    std::lock_guard lock(_mutex);
    const auto erased = std::erase_if(_state.Members, [&](const Member& m) { return m.MaskedID == maskedID; });
    // Someone who was not in the room sends no notice and leaves votes, shields and dice
    // untouched.
    if (erased == 0) return {};
    // Dropped so that the same ID can be voted on and shielded afresh if it joins again.
    std::erase(_state.Votes, maskedID);
    std::erase(_state.Shielded, maskedID);
    DropLikesOf(maskedID);
    // The dice table's envelopes come before the leave notice.
    auto out = DiceLeaveTable(maskedID);
    out.push_back({BridgeType::CppResponse, "onMemberMaskedBallLeave", 0, DumpCompact(Json{{"_maskedID", maskedID}, {"_reason", reason}})});
    return out;
}

} // namespace QuenTools::Host
