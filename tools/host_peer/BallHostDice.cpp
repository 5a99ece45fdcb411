// The room's dice game as the host runs it: dice seats with their cool-downs, a round proposed,
// joined, started with every player's dice, shaken, looked at and opened, the result, exits and
// kick-out votes. Every member action goes to the whole room; answers to the asking member.
#include "tools/host_peer/BallHost.h"

#include <algorithm>
#include <limits>

namespace QuenTools::Host {

namespace {

// The host's dice-game action types.
enum Action : std::int32_t {
    // crossDiceGameBounds sends this when its "_type" is 1; every other value, a missing one
    // included, is told as ExitDiceArea.
    EnterDiceArea = 1,
    ExitDiceArea = 2,
    Sit = 3,
    // Told for the member who proposes a round. StartGame follows only when DiceRoundStarts closes
    // the join window.
    ReadyGame = 4,
    JoinGame = 5,
    StartGame = 6,
    ShakeDice = 7,
    StopDice = 8,
    LookDice = 9,
    OpenGame = 10,
    // Closes each way off the table: an exit, an idle or timed-out member, a vote that passes and
    // DiceLeaveTable all end with this action.
    Stand = 11,
};
// The kick-out notice's types.
enum Kick : std::int32_t { NotJoined = 0, Vote = 1, Kickout = 2, Timeout = 3 };

// The size of a generated hand only; scripted hands keep whatever length they were given.
constexpr std::int32_t DiceCount = 5;

OutgoingEnvelope DiceNotice(const char* name, const Json& payload) { return {BridgeType::CppResponse, name, 0, DumpCompact(payload)}; }
OutgoingEnvelope DiceAnswer(const std::string& func, int result, const Json& payload) {
    return {BridgeType::CppResponse, AnswerName(func), result, DumpCompact(payload)};
}

// Every notice carries all four fields, so an action without a peer or an order sends 0 there. Sit
// puts the seat number in the peer field.
OutgoingEnvelope MemberAction(std::int32_t type, std::int32_t userID, std::int32_t peerID = 0, std::uint64_t orderID = 0) {
    return DiceNotice("onMemberMaskedBallDiceGameAction", {{"_type", type}, {"_userID", userID}, {"_peerID", peerID}, {"_orderID", orderID}});
}

OutgoingEnvelope KickNotice(std::int32_t type, std::int32_t userID, std::int32_t peerID) {
    return DiceNotice("onNotifyDiceGameKickout", {{"_userID", userID}, {"_peerID", peerID}, {"_duration", 0}, {"_type", type}});
}

// Reads a request leniently: a missing key, a non-integer or a value outside 32 bits gives the
// fallback. For example 2147483648 is one too large and reads as the fallback instead of wrapping
// to a negative number.
std::int32_t IntegerOf(const Json& payload, const char* key, std::int32_t fallback = 0) {
    if (!payload.is_object()) return fallback;
    const auto found = payload.find(key);
    if (found == payload.end() || !found->is_number_integer()) return fallback;
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return fallback;
    return static_cast<std::int32_t>(value);
}

// The strict counterpart of IntegerOf for scenario files: a wrong type or a value outside
// low..high throws, with the path in the text. The fallback for a missing key is returned without
// the range check.
std::int32_t ScenarioInteger(const Json& object, const char* key, const std::string& where, std::int32_t fallback, std::int32_t low,
                             std::int32_t high) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number_integer()) throw ScenarioError(where + "." + key + " must be a whole number");
    const auto value = it->get<std::int64_t>();
    if (value < low || value > high) throw ScenarioError(where + "." + key + " is out of range");
    return static_cast<std::int32_t>(value);
}

// Rejects misspelt keys, which would otherwise pass as missing and silently take their defaults.
// It also proves the value is an object before ScenarioInteger looks into it.
void OnlyKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) throw ScenarioError(where + " must be an object");
    for (const auto& [key, ignored] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) throw ScenarioError(where + " has an unknown key \"" + key + "\"");
    }
}

// Finds a pair by its first element, the user id; it serves both the punished list and the dice
// hands. The caller must compare the result with end() before using it.
template <class List>
auto FindUser(List& list, std::int32_t userID) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == userID; });
}

} // namespace

// Builds the table from the scenario's dice block. Without a block the default game comes back and
// Enabled is left as it was; any block, even an empty object, sets it.
BallHost::DiceGame BallHost::ParseDice(const Json* dice) {
    DiceGame game;
    if (dice == nullptr) return game;
    const std::string where = "ball.dice";
    OnlyKeys(*dice, where, {"seats", "join_seconds", "result_seconds", "punish_seconds", "punished", "members"});
    game.Enabled = true;
    // The seat count has to be read before the members, because it is the upper bound of their
    // seat numbers. With 4 seats, a first member on seat 5 throws "ball.dice.members[0].seat is
    // out of range".
    game.Seats = ScenarioInteger(*dice, "seats", where, game.Seats, 1, 16);
    game.JoinSeconds = ScenarioInteger(*dice, "join_seconds", where, game.JoinSeconds, 0, 3600);
    game.ResultSeconds = ScenarioInteger(*dice, "result_seconds", where, game.ResultSeconds, 0, 3600);
    game.PunishSeconds = ScenarioInteger(*dice, "punish_seconds", where, game.PunishSeconds, 0, 86400);
    if (const auto punished = dice->find("punished"); punished != dice->end()) {
        if (!punished->is_array()) throw ScenarioError(where + ".punished must be an array");
        for (std::size_t i = 0; i < punished->size(); ++i) {
            const std::string at = where + ".punished[" + std::to_string(i) + "]";
            OnlyKeys((*punished)[i], at, {"user_id", "seconds"});
            game.Punished.emplace_back(ScenarioInteger((*punished)[i], "user_id", at, 0, 0, std::numeric_limits<std::int32_t>::max()),
                                       ScenarioInteger((*punished)[i], "seconds", at, 0, 0, 86400));
        }
    }
    if (const auto members = dice->find("members"); members != dice->end()) {
        if (!members->is_array()) throw ScenarioError(where + ".members must be an array");
        for (std::size_t i = 0; i < members->size(); ++i) {
            const std::string at = where + ".members[" + std::to_string(i) + "]";
            OnlyKeys((*members)[i], at, {"user_id", "seat"});
            DiceSeat seat;
            seat.UserID = ScenarioInteger((*members)[i], "user_id", at, 0, 0, std::numeric_limits<std::int32_t>::max());
            seat.SeatID = ScenarioInteger((*members)[i], "seat", at, 0, 1, game.Seats);
            // Compares with the members already accepted, so the later of two clashing entries is
            // the one named in the error. The rest of the game relies on one seat per member and
            // one member per seat.
            const bool taken = std::any_of(game.Members.begin(), game.Members.end(),
                                           [&](const DiceSeat& m) { return m.SeatID == seat.SeatID || m.UserID == seat.UserID; });
            if (taken) throw ScenarioError(at + " takes a seat or a member twice");
            game.Members.push_back(seat);
        }
    }
    return game;
}

// Replaces the user's cool-down rather than adding to it; zero or fewer seconds just lifts it.
void BallHost::SetDicePunish(std::int32_t userID, std::int32_t seconds) {
    std::lock_guard lock(_mutex);
    auto& punished = _state.Dice.Punished;
    std::erase_if(punished, [&](const auto& entry) { return entry.first == userID; });
    if (seconds > 0) punished.emplace_back(userID, seconds);
}

// Scripts a hand for DiceRoundStarts to deal. startDiceGame drops hands of users who are not
// seated at that moment, so the hand must be set after the member sits down or once the round is
// proposed.
void BallHost::SetDiceFaces(std::int32_t userID, std::vector<std::int32_t> faces) {
    std::lock_guard lock(_mutex);
    auto& scripted = _state.Dice.Faces;
    std::erase_if(scripted, [&](const auto& entry) { return entry.first == userID; });
    scripted.emplace_back(userID, std::move(faces));
}

// Plays a request for another member. The answer is suppressed, so a refused request returns an
// empty list and an accepted one returns only what the room hears.
std::vector<OutgoingEnvelope> BallHost::DiceRequest(std::int32_t userID, const std::string& func, const Json& payload) {
    std::lock_guard lock(_mutex);
    return Dice(userID, func, payload, false);
}

std::vector<OutgoingEnvelope> BallHost::DiceStateSync() const {
    std::lock_guard lock(_mutex);
    return DiceStateSyncLocked();
}

// Expects the caller to hold the mutex, as DiceStateSync does. An empty table still yields a
// notice, with an empty seat list and the current step.
std::vector<OutgoingEnvelope> BallHost::DiceStateSyncLocked() const {
    Json seats = Json::array();
    for (const auto& m : _state.Dice.Members) {
        seats.push_back({{"userID", m.UserID}, {"seatID", m.SeatID}, {"orderID", m.OrderID}, {"isJoin", m.Joined ? 1 : 0}});
    }
    return {DiceNotice("onNotifyDiceGameState", {{"_seatList", seats}, {"_diceGameStep", _state.Dice.Step}})};
}

// Closes the join window and deals the dice. The host runs no timer here: the caller decides when
// the window has passed.
std::vector<OutgoingEnvelope> BallHost::DiceRoundStarts() {
    std::lock_guard lock(_mutex);
    auto& game = _state.Dice;
    // Step is 0 with no round, 1 while members may join, 2 while the round runs and 3 once it is
    // opened. Only an open join window can start a round, so a second call does nothing.
    if (game.Step != 1) return {};
    std::vector<OutgoingEnvelope> out;
    // Members who let the join window pass are out of the round and off the table.
    std::vector<std::int32_t> idle;
    // The ids are collected first because erasing from Members inside this loop would invalidate
    // its iterator.
    for (const auto& m : game.Members) {
        if (!m.Joined) idle.push_back(m.UserID);
    }
    for (const auto user : idle) {
        out.push_back(KickNotice(NotJoined, user, user));
        std::erase_if(game.Members, [&](const DiceSeat& m) { return m.UserID == user; });
        out.push_back(MemberAction(Stand, user));
    }
    game.Step = 2;
    // Scripted dice for the players who have them, the rest from the round and the seat.
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> faces;
    for (const auto& m : game.Members) {
        const auto scripted = FindUser(game.Faces, m.UserID);
        if (scripted != game.Faces.end()) {
            faces.emplace_back(m.UserID, scripted->second);
            continue;
        }
        std::vector<std::int32_t> thrown;
        // A repeatable throw that needs no random source; the remainder plus one keeps each face
        // within 1 to 6. Round 1 on seat 2 starts from 7 + 6 = 13 and gives 2, 1, 6, 5, 4.
        for (std::int32_t i = 0; i < DiceCount; ++i) thrown.push_back((game.Round * 7 + m.SeatID * 3 + i * 5) % 6 + 1);
        faces.emplace_back(m.UserID, std::move(thrown));
    }
    // The new list holds hands for the remaining members only, so an idle member's hand goes with
    // the seat.
    game.Faces = std::move(faces);
    // User 0 stands for no member: the start belongs to the whole table.
    out.push_back(MemberAction(StartGame, 0));
    // Only the signed-in user's own hand is told at the start, and only if that user is in the
    // round. The other hands stay with the host until openDiceGame.
    if (const auto own = FindUser(game.Faces, _state.MasterID); own != game.Faces.end()) {
        out.push_back(DiceNotice("onNotifyDiceGameStart", {{"_diceList", own->second}}));
    }
    return out;
}

// Removes a member who ran out of time; a user without a seat produces no notices. The kick-out
// notice names the member as both user and peer, since nobody else caused it.
std::vector<OutgoingEnvelope> BallHost::DiceTimeout(std::int32_t userID) {
    std::lock_guard lock(_mutex);
    auto& game = _state.Dice;
    const auto seat = std::find_if(game.Members.begin(), game.Members.end(), [&](const DiceSeat& m) { return m.UserID == userID; });
    if (seat == game.Members.end()) return {};
    game.Members.erase(seat);
    std::erase_if(game.Faces, [&](const auto& entry) { return entry.first == userID; });
    // A round needs at least one joined member. When the last one goes the table returns to step
    // 0, and those still seated can propose again.
    if (std::none_of(game.Members.begin(), game.Members.end(), [](const DiceSeat& m) { return m.Joined; })) game.Step = 0;
    return {KickNotice(Timeout, userID, userID), MemberAction(Stand, userID)};
}

// Takes the member off without a kick-out notice and without the cool-down that exitDiceGame may
// impose. It takes no lock, so the caller has to hold the mutex.
std::vector<OutgoingEnvelope> BallHost::DiceLeaveTable(std::int32_t userID) {
    auto& game = _state.Dice;
    const auto seat = std::find_if(game.Members.begin(), game.Members.end(), [&](const DiceSeat& m) { return m.UserID == userID; });
    if (seat == game.Members.end()) return {};
    game.Members.erase(seat);
    std::erase_if(game.Faces, [&](const auto& entry) { return entry.first == userID; });
    // Votes cast by the member go as well as votes against: a departed voter must not count toward
    // a later majority.
    std::erase_if(game.Votes, [&](const auto& vote) { return vote.first == userID || vote.second == userID; });
    if (std::none_of(game.Members.begin(), game.Members.end(), [](const DiceSeat& m) { return m.Joined; })) game.Step = 0;
    return {MemberAction(Stand, userID)};
}

// Handles every dice request for the signed-in user and scripted members alike; the caller holds
// the mutex. Room notices are collected first and the answer, if wanted, is appended last.
std::vector<OutgoingEnvelope> BallHost::Dice(std::int32_t userID, const std::string& func, const Json& payload, bool withAnswer) {
    auto& game = _state.Dice;
    std::vector<OutgoingEnvelope> out;
    const auto answer = [&](int result, const Json& body) {
        if (withAnswer) out.push_back(DiceAnswer(func, result, body));
        return out;
    };
    // This iterator holds only until Members grows or shrinks, so no branch may use it after
    // adding or erasing a member.
    const auto seated = std::find_if(game.Members.begin(), game.Members.end(), [&](const DiceSeat& m) { return m.UserID == userID; });
    const bool isSeated = seated != game.Members.end();
    // True only for a member who joined the running round. Someone who sat down after the start is
    // seated but cannot shake, look or open.
    const bool plays = isSeated && seated->Joined && game.Step == 2;

    if (func == "crossDiceGameBounds") {
        out.push_back(MemberAction(IntegerOf(payload, "_type") == 1 ? EnterDiceArea : ExitDiceArea, userID));
        return answer(0, Json::object());
    }
    if (func == "enterDiceGame") {
        const std::int32_t seat = IntegerOf(payload, "_seatID");
        // The cool-down is checked before the room and the seat, so a punished user learns the
        // remaining seconds whichever seat was asked for. An entry of 0 seconds does not block.
        if (const auto punished = FindUser(game.Punished, userID); punished != game.Punished.end() && punished->second > 0) {
            return answer(DiceCoolDown, {{"_seatID", seat}, {"_punishDuration", punished->second}});
        }
        const bool taken = std::any_of(game.Members.begin(), game.Members.end(), [&](const DiceSeat& m) { return m.SeatID == seat; });
        if (!InRoom(userID) && userID != _state.MasterID) return answer(NotInRoom, {{"_seatID", seat}, {"_punishDuration", 0}});
        // A missing "_seatID" reads as 0 and is refused here, as is a second seat for a member who
        // already has one.
        if (seat < 1 || seat > game.Seats || taken || isSeated) return answer(DiceSeatNotIdle, {{"_seatID", seat}, {"_punishDuration", 0}});
        game.Members.push_back({userID, seat, 0, false});
        out.push_back(MemberAction(Sit, userID, seat));
        return answer(0, {{"_seatID", seat}, {"_punishDuration", 0}});
    }
    if (func == "startDiceGame") {
        if (!isSeated) return answer(DiceNotSeated, Json::object());
        // Steps 0 and 3 both allow a proposal, so a new round can follow an opened one directly.
        if (game.Step == 1 || game.Step == 2) return answer(DiceGameStarted, Json::object());
        game.Step = 1;
        ++game.Round;
        game.NextOrder = 1;
        // Hands of users who have left the table are dropped, while those of seated members stay
        // for DiceRoundStarts to find.
        game.Faces.erase(std::remove_if(game.Faces.begin(), game.Faces.end(),
                                        [&](const auto& entry) {
                                            return std::none_of(game.Members.begin(), game.Members.end(),
                                                                [&](const DiceSeat& m) { return m.UserID == entry.first; });
                                        }),
                         game.Faces.end());
        game.Votes.clear();
        // Clears the last round's joins: the proposer is in at once with order 1, everyone else
        // starts at 0. Joined must be set before OrderID, which is chosen from it.
        for (auto& m : game.Members) {
            m.Joined = m.UserID == userID;
            m.OrderID = m.Joined ? game.NextOrder++ : 0;
        }
        out.push_back(MemberAction(ReadyGame, userID, 0, seated->OrderID));
        out.push_back(DiceNotice("onNotifyDiceGameJoin", {{"_duration", game.JoinSeconds}, {"_totalDuration", game.JoinSeconds}, {"_userID", userID}}));
        return answer(0, Json::object());
    }
    if (func == "joinDiceGame") {
        const std::int32_t type = IntegerOf(payload, "_type");
        if (!isSeated) return answer(DiceNotSeated, {{"_type", type}});
        if (game.Step == 2) return answer(DiceGameStarted, {{"_type", type}});
        if (game.Step != 1) return answer(DiceNotPlaying, {{"_type", type}});
        // Only "_type" 1 joins; other types are answered with success and change nothing. Joining
        // twice keeps the first order number and is not told again. The first member to join after
        // the proposer gets order 2.
        if (type == 1 && !seated->Joined) {
            seated->Joined = true;
            seated->OrderID = game.NextOrder++;
            out.push_back(MemberAction(JoinGame, userID, 0, seated->OrderID));
        }
        return answer(0, {{"_type", type}});
    }
    if (func == "shakeDiceGame") {
        if (!plays) return answer(DiceNotPlaying, Json::object());
        out.push_back(MemberAction(IntegerOf(payload, "_type") == 1 ? ShakeDice : StopDice, userID));
        return answer(0, Json::object());
    }
    if (func == "lookDiceGame") {
        if (!plays) return answer(DiceNotPlaying, Json::object());
        out.push_back(MemberAction(LookDice, userID));
        return answer(0, Json::object());
    }
    if (func == "openDiceGame") {
        if (!plays) return answer(DiceNotPlaying, Json::object());
        // Leaving step 2 ends the play: a second open, a shake or a look now fails the check
        // above.
        game.Step = 3;
        out.push_back(MemberAction(OpenGame, userID));
        Json results = Json::array();
        for (const auto& m : game.Members) {
            // Members who sat down during the round hold no dice in it and are left out of the
            // result.
            if (!m.Joined) continue;
            const auto faces = FindUser(game.Faces, m.UserID);
            results.push_back({{"userID", m.UserID}, {"list", faces != game.Faces.end() ? Json(faces->second) : Json::array()}, {"orderID", m.OrderID}});
        }
        out.push_back(DiceNotice("onNotifyDiceGameResult", {{"_diceList", results},
                                                       {"_duration", game.ResultSeconds},
                                                       {"_totalDuration", game.ResultSeconds},
                                                       {"_openUserID", userID}}));
        return answer(0, Json::object());
    }
    if (func == "exitDiceGame") {
        // The exit's answer carries a text, not a record.
        if (!isSeated) return answer(DiceNotSeated, Json(""));
        // Leaving a running round earns the table's cool-down.
        if (plays && game.PunishSeconds > 0) {
            // The old entry goes first so that each user has at most one, and the new cool-down
            // replaces what was left.
            std::erase_if(game.Punished, [&](const auto& entry) { return entry.first == userID; });
            game.Punished.emplace_back(userID, game.PunishSeconds);
        }
        game.Members.erase(seated);
        std::erase_if(game.Votes, [&](const auto& vote) { return vote.first == userID || vote.second == userID; });
        if (std::none_of(game.Members.begin(), game.Members.end(), [](const DiceSeat& m) { return m.Joined; })) game.Step = 0;
        out.push_back(MemberAction(Stand, userID));
        return answer(0, Json(""));
    }
    if (func == "kickoutDiceGame") {
        const std::int32_t peer = IntegerOf(payload, "_peerID");
        const auto target = std::find_if(game.Members.begin(), game.Members.end(), [&](const DiceSeat& m) { return m.UserID == peer; });
        // Both voter and target must be seated, and nobody can vote against themselves. The step
        // is not checked, so a vote can also pass between rounds.
        if (!isSeated || target == game.Members.end() || peer == userID) return answer(DiceNotSeated, Json::object());
        const std::pair vote{userID, peer};
        // A repeated vote is stored once, so one member cannot make a majority alone by asking
        // again; the notice is still sent.
        if (std::find(game.Votes.begin(), game.Votes.end(), vote) == game.Votes.end()) game.Votes.push_back(vote);
        out.push_back(KickNotice(Vote, userID, peer));
        const auto against = std::count_if(game.Votes.begin(), game.Votes.end(), [&](const auto& v) { return v.second == peer; });
        // A majority of the others at the table sends the member away.
        const auto others = static_cast<std::ptrdiff_t>(game.Members.size()) - 1;
        // With three at the table there are two others: one vote gives 2 > 2 and fails, two give 4
        // > 2 and pass. With two at the table a single vote is enough.
        if (against * 2 > others) {
            game.Members.erase(target);
            std::erase_if(game.Votes, [&](const auto& v) { return v.first == peer || v.second == peer; });
            std::erase_if(game.Faces, [&](const auto& entry) { return entry.first == peer; });
            out.push_back(KickNotice(Kickout, userID, peer));
            out.push_back(MemberAction(Stand, peer));
            if (std::none_of(game.Members.begin(), game.Members.end(), [](const DiceSeat& m) { return m.Joined; })) game.Step = 0;
        }
        return answer(0, Json::object());
    }
    // A request that is not a dice request gets no notices and no answer, even when an answer was
    // wanted.
    return {};
}

} // namespace QuenTools::Host
