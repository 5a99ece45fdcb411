// The ball host's likes: the signed-in user's like, answer or withdrawal ("maskedBallLike"), the
// other members' likes and answers as a test scripts them, matches with the users' real ids, and
// the open likes a joining module is told about.
#include "tools/host_peer/BallHost.h"

#include <algorithm>

namespace QuenTools::Host {

namespace {

// "_opType" of "maskedBallLike".
constexpr std::int32_t OpAccept = 0;
// Refusing is for the chosen member and needs a like from the peer; cancelling is for the chooser
// and needs the user's own like.
constexpr std::int32_t OpRefuse = 1;
constexpr std::int32_t OpCancel = 2;

// Missing or non-integer fields read as -1 and not 0, because 0 is OpAccept: a request without
// "_opType" must not pass for a like.
std::int32_t Field(const Json& payload, const char* key) {
    if (!payload.is_object()) return -1;
    const auto found = payload.find(key);
    return found != payload.end() && found->is_number_integer() ? found->get<std::int32_t>() : -1;
}

OutgoingEnvelope RoomNotice(const char* name, const Json& payload) { return {BridgeType::CppResponse, name, 0, DumpCompact(payload)}; }

OutgoingEnvelope HostReply(const std::string& func, int result, const Json& payload) {
    return {BridgeType::CppResponse, AnswerName(func), result, DumpCompact(payload)};
}

} // namespace

// Scripts how a member reacts to being liked. Selected applies it at once, so it has to be set
// before the like; a later call overwrites the earlier answer.
void BallHost::SetLikeAnswer(std::int32_t maskedID, LikeAnswer answer) {
    std::lock_guard lock(_mutex);
    _state.Elope.Answers[maskedID] = answer;
}

void BallHost::SetTrueUserID(std::int32_t maskedID, std::int32_t trueUserID) {
    std::lock_guard lock(_mutex);
    _state.Elope.TrueIDs[maskedID] = trueUserID;
}

// One value serves every like: it is sent as the countdown of a selection, as the duration in the
// answer and as the time left in OpenLikes.
void BallHost::SetLikeDuration(std::int32_t seconds) {
    std::lock_guard lock(_mutex);
    _state.Elope.Duration = seconds;
}

// A member without a scripted real id is matched under the masked one.
std::int32_t BallHost::TrueID(std::int32_t maskedID) const {
    const auto found = _state.Elope.TrueIDs.find(maskedID);
    return found != _state.Elope.TrueIDs.end() ? found->second : maskedID;
}

// Drops likes in both directions and tells nobody. With 1 to 2, 3 to 1 and 2 to 3 open, dropping
// member 1 leaves only 2 to 3. The caller must hold the mutex.
void BallHost::DropLikesOf(std::int32_t maskedID) {
    std::erase_if(_state.Elope.Open, [&](const BallHost::Like& like) { return like.Chooser == maskedID || like.Chosen == maskedID; });
}

std::vector<OutgoingEnvelope> BallHost::Selected(std::int32_t chooser, std::int32_t chosen) {
    // The like must be open before the scripted answer is looked up, because LikeAnswered only
    // acts on an open like.
    _state.Elope.Open.push_back({chooser, chosen});
    std::vector<OutgoingEnvelope> notices{
        RoomNotice("onMemberMaskedBallSelected", {{"_userID", chooser}, {"_chooseUserID", chosen}, {"_countDown", _state.Elope.Duration}})};
    if (const auto answer = _state.Elope.Answers.find(chosen); answer != _state.Elope.Answers.end()) {
        for (auto& envelope : LikeAnswered(chosen, chooser, answer->second)) notices.push_back(std::move(envelope));
    }
    return notices;
}

// Settles one open like; note that the chosen member comes first in the parameters. Without such a
// like it returns nothing, so the same like cannot be settled twice.
std::vector<OutgoingEnvelope> BallHost::LikeAnswered(std::int32_t chosen, std::int32_t chooser, LikeAnswer answer) {
    auto& open = _state.Elope.Open;
    const auto like = std::find_if(open.begin(), open.end(), [&](const BallHost::Like& l) { return l.Chooser == chooser && l.Chosen == chosen; });
    if (like == open.end()) return {};
    open.erase(like);
    if (answer == LikeAnswer::Refuse) return {RoomNotice("onMemberMaskedBallRefuseLike", {{"_maskedID", chooser}, {"_chooseUserID", chosen}})};
    // The match is stored with the chooser first, but the notice puts the accepting member first.
    // If 7 liked 9 and 9 accepts, the record is 7, 9 while "_userID" is 9 and "_peerID" is 7.
    _state.Elope.Matches.push_back({chooser, chosen});
    return {RoomNotice("onMemberMaskedBallSuccess", {{"_reason", 0},
                                                 {"_userID", chosen},
                                                 {"_peerID", chooser},
                                                 {"_trueUserID", TrueID(chosen)},
                                                 {"_truePeerID", TrueID(chooser)}})};
}

// Liking back a member whose like waits is its acceptance: the selection is told, then the match.
std::vector<OutgoingEnvelope> BallHost::ChoseBack(std::int32_t chooser, std::int32_t chosen) {
    // This selection is only told and not added to the open likes, since the waiting like is
    // settled right away and a new entry would stay behind.
    std::vector<OutgoingEnvelope> notices{
        RoomNotice("onMemberMaskedBallSelected", {{"_userID", chooser}, {"_chooseUserID", chosen}, {"_countDown", _state.Elope.Duration}})};
    // The roles swap here: the one who chooses back is the chosen side of the waiting like.
    for (auto& envelope : LikeAnswered(chooser, chosen, LikeAnswer::Accept)) notices.push_back(std::move(envelope));
    return notices;
}

// Carries out the signed-in user's request without taking the mutex itself. The answer goes ahead
// of the room's notices, and refusals carry a duration of 0.
std::vector<OutgoingEnvelope> BallHost::AnswerLike(const std::string& func, const Json& payload) {
    const std::int32_t self = _state.MasterID;
    const std::int32_t peer = Field(payload, "_peerID");
    const std::int32_t op = Field(payload, "_opType");
    const auto isOpen = [&](std::int32_t chooser, std::int32_t chosen) {
        return std::any_of(_state.Elope.Open.begin(), _state.Elope.Open.end(),
                           [&](const BallHost::Like& l) { return l.Chooser == chooser && l.Chosen == chosen; });
    };
    const Json none = {{"_peerID", peer}, {"_duration", 0}};
    if (!InRoom(peer) || !InRoom(self) || peer == self) return {HostReply(func, NotInRoom, none)};
    std::vector<OutgoingEnvelope> out;
    switch (op) {
    case OpAccept:
        // Tested before the limit of one open like, so a user who is waiting for someone can still
        // accept another member's like.
        if (isOpen(peer, self)) {
            out.push_back(HostReply(func, 0, {{"_peerID", peer}, {"_duration", _state.Elope.Duration}}));
            for (auto& envelope : ChoseBack(self, peer)) out.push_back(std::move(envelope));
            return out;
        }
        // A user may have one like waiting at a time, even toward the same peer; it has to be
        // answered or cancelled before the next.
        if (std::any_of(_state.Elope.Open.begin(), _state.Elope.Open.end(), [&](const BallHost::Like& l) { return l.Chooser == self; })) {
            return {HostReply(func, AlreadyLiking, none)};
        }
        out.push_back(HostReply(func, 0, {{"_peerID", peer}, {"_duration", _state.Elope.Duration}}));
        for (auto& envelope : Selected(self, peer)) out.push_back(std::move(envelope));
        return out;
    case OpRefuse:
        if (!isOpen(peer, self)) return {HostReply(func, NoSuchLike, none)};
        out.push_back(HostReply(func, 0, none));
        for (auto& envelope : LikeAnswered(self, peer, LikeAnswer::Refuse)) out.push_back(std::move(envelope));
        return out;
    case OpCancel:
        if (!isOpen(self, peer)) return {HostReply(func, NoSuchLike, none)};
        std::erase_if(_state.Elope.Open, [&](const BallHost::Like& l) { return l.Chooser == self && l.Chosen == peer; });
        return {HostReply(func, 0, none), RoomNotice("onMemberMaskedBallCancelLike", {{"_maskedID", self}, {"_chooseUserID", peer}})};
    default: return {HostReply(func, NoSuchLike, none)};
    }
}

// Told after the join answer while any like is open in the room.
std::vector<OutgoingEnvelope> BallHost::OpenLikes() const {
    if (_state.Elope.Open.empty()) return {};
    Json list = Json::array();
    std::int32_t ownLeft = 0;
    for (const auto& like : _state.Elope.Open) {
        if (like.Chooser == _state.MasterID) ownLeft = _state.Elope.Duration;
        // Likes are grouped by the member who was chosen. If 3 and 4 both like 5, the list has one
        // entry for 5 with two choosers in it.
        auto entry = std::find_if(list.begin(), list.end(), [&](const Json& e) { return e.at("_userID") == like.Chosen; });
        if (entry == list.end()) {
            list.push_back({{"_userID", like.Chosen}, {"_list", Json::array()}});
            // Adding to the array can invalidate the iterator, so it is taken again from the new
            // end.
            entry = std::prev(list.end());
        }
        (*entry)["_list"].push_back({{"_userID", like.Chooser}, {"_countDown", _state.Elope.Duration}});
    }
    return {RoomNotice("onMemberMaskedBallInfo", {{"_state", 0}, {"_chooseList", list}, {"_likeLeftDuration", ownLeft}})};
}

// Scripts a like between any two different members in the room; otherwise nothing is told. A like
// that meets one waiting the other way becomes a match. The limit of one open like from AnswerLike
// is not applied here.
std::vector<OutgoingEnvelope> BallHost::MemberLikes(std::int32_t chooser, std::int32_t chosen) {
    std::lock_guard lock(_mutex);
    if (!InRoom(chooser) || !InRoom(chosen) || chooser == chosen) return {};
    const bool back = std::any_of(_state.Elope.Open.begin(), _state.Elope.Open.end(),
                                  [&](const BallHost::Like& l) { return l.Chooser == chosen && l.Chosen == chooser; });
    if (back) return ChoseBack(chooser, chosen);
    return Selected(chooser, chosen);
}

std::vector<OutgoingEnvelope> BallHost::MemberAnswersLike(std::int32_t chosen, std::int32_t chooser, LikeAnswer answer) {
    std::lock_guard lock(_mutex);
    return LikeAnswered(chosen, chooser, answer);
}

std::vector<OutgoingEnvelope> BallHost::MemberCancelsLike(std::int32_t chooser, std::int32_t chosen) {
    std::lock_guard lock(_mutex);
    const auto erased = std::erase_if(_state.Elope.Open, [&](const BallHost::Like& l) { return l.Chooser == chooser && l.Chosen == chosen; });
    // Without an open like there was nothing to withdraw, so the room hears nothing.
    if (erased == 0) return {};
    return {RoomNotice("onMemberMaskedBallCancelLike", {{"_maskedID", chooser}, {"_chooseUserID", chosen}})};
}

} // namespace QuenTools::Host
