// Invitations between two members of the room as the host relays them: the signed-in user's
// invitations and answers, the other members' on cue, time-outs, and the pairs they make.
#include "tools/host_peer/BallHost.h"

#include <algorithm>

namespace QuenTools::Host {

namespace {

// The invite side and the answer side number their "_opType" separately. Both read a missing
// "_opType" as 0, so such a request counts as a cancel or a refusal, never as an invitation or an
// acceptance.
constexpr std::int32_t OpCancel = 0;
constexpr std::int32_t OpInvite = 1;
constexpr std::int32_t OpTimeout = 2;
constexpr std::int32_t DealRefuse = 0;
constexpr std::int32_t DealAccept = 1;

// Gives 0 for a payload that is no object, a missing key or a value that is not an integer, so
// callers need no checks of their own.
std::int32_t Field(const Json& payload, const char* key) {
    if (!payload.is_object()) return 0;
    const auto found = payload.find(key);
    return found != payload.end() && found->is_number_integer() ? found->get<std::int32_t>() : 0;
}

OutgoingEnvelope Notice(const char* name, const Json& payload) { return {BridgeType::CppResponse, name, 0, DumpCompact(payload)}; }

// "_userID" is the inviter here and "_peerID" the invited member, whichever of the two is signed
// in. The same notice tells of opening, cancelling and timing out; only "_opType" differs.
OutgoingEnvelope InviteNotice(const BallHost::Invite& invite, std::int32_t opType) {
    return Notice("onMemberMaskedBallActionInvite", {{"_userID", invite.Inviter},
                                                     {"_peerID", invite.Invited},
                                                     {"_actionID", invite.ActionID},
                                                     {"_duration", BallHost::InviteDuration},
                                                     {"_opType", opType}});
}

// The roles are swapped against InviteNotice: "_userID" is the member who answers. If 5 invites 7,
// the invitation carries _userID 5 and _peerID 7, its answer _userID 7 and _peerID 5.
OutgoingEnvelope DealNotice(std::int32_t dealer, std::int32_t inviter, std::int32_t actionID, std::int32_t opType) {
    return Notice("onMemberMaskedBallDealActionInvite", {{"_userID", dealer}, {"_peerID", inviter}, {"_actionID", actionID}, {"_opType", opType}});
}

OutgoingEnvelope Answered(const std::string& func, int result) { return {BridgeType::CppResponse, AnswerName(func), result, DumpCompact(Json::object())}; }

bool Involves(const BallHost::Invite& invite, std::int32_t maskedID) { return invite.Inviter == maskedID || invite.Invited == maskedID; }

} // namespace

// A member is busy on either side of an open invitation or a running pair. An invitation therefore
// blocks both members until it is answered, cancelled or timed out, and a pair blocks them until
// it ends.
bool BallHost::IsBusy(std::int32_t maskedID) const {
    const auto involved = [&](const Invite& invite) { return Involves(invite, maskedID); };
    return std::any_of(_state.Invites.begin(), _state.Invites.end(), involved) || std::any_of(_state.Pairs.begin(), _state.Pairs.end(), involved);
}

// Every opType other than OpInvite is taken as a cancel. In both cases the answer to the request
// comes first in the list and the notice follows it.
std::vector<OutgoingEnvelope> BallHost::ActionInvite(const std::string& func, const Json& payload) {
    const std::int32_t self = _state.MasterID;
    const std::int32_t peer = Field(payload, "_peerID");
    const std::int32_t opType = Field(payload, "_opType");
    if (opType != OpInvite) {
        // The signed-in user takes back its open invitation.
        const auto open = std::find_if(_state.Invites.begin(), _state.Invites.end(), [&](const Invite& i) { return i.Inviter == self; });
        // Cancelling with nothing open still succeeds, but sends no notice, as nothing changed.
        if (open == _state.Invites.end()) return {Answered(func, 0)};
        // Copied before the erase, which invalidates the iterator; the notice still needs the
        // invited member and the action.
        const Invite invite = *open;
        _state.Invites.erase(open);
        return {Answered(func, 0), InviteNotice(invite, OpCancel)};
    }
    if (!InRoom(peer)) return {Answered(func, NotInRoom)};
    // The user's own state counts too: with an invitation to 7 still open, inviting 8 answers
    // InviteUserBusy even when 8 is free.
    if (IsBusy(peer) || IsBusy(self)) return {Answered(func, InviteUserBusy)};
    const Invite invite{self, peer, Field(payload, "_actionID")};
    _state.Invites.push_back(invite);
    return {Answered(func, 0), InviteNotice(invite, OpInvite)};
}

// Answers an open invitation first and looks at running pairs only when there is none. Each
// invitation is removed by its answer, so a second acceptance finds nothing and gets NotInRoom.
std::vector<OutgoingEnvelope> BallHost::DealActionInvite(const std::string& func, const Json& payload) {
    const std::int32_t self = _state.MasterID;
    const std::int32_t inviter = Field(payload, "_peerID");
    const std::int32_t opType = Field(payload, "_opType");
    const auto open = std::find_if(_state.Invites.begin(), _state.Invites.end(),
                                   [&](const Invite& i) { return i.Inviter == inviter && i.Invited == self; });
    if (open != _state.Invites.end()) {
        const Invite invite = *open;
        _state.Invites.erase(open);
        // The pair keeps the invitation's direction and action, so Inviter stays the member who
        // asked. Any opType but DealAccept only drops the invitation and is reported as
        // DealRefuse.
        if (opType == DealAccept) _state.Pairs.push_back(invite);
        return {Answered(func, 0), DealNotice(self, inviter, invite.ActionID, opType == DealAccept ? DealAccept : DealRefuse)};
    }
    // A refusal without an open invitation ends the running pair with that member.
    const auto pair = std::find_if(_state.Pairs.begin(), _state.Pairs.end(), [&](const Invite& p) { return Involves(p, self) && Involves(p, inviter); });
    // Only a refusal can end a pair. The pair is matched in both directions, so the user can end
    // one it started itself; "_peerID" then names the other member, not the one who invited.
    if (opType != DealRefuse || pair == _state.Pairs.end()) return {Answered(func, NotInRoom)};
    const std::int32_t actionID = pair->ActionID;
    _state.Pairs.erase(pair);
    return {Answered(func, 0), DealNotice(self, inviter, actionID, DealRefuse)};
}

// The invited side is always the signed-in user. Nothing is stored or sent unless both are in the
// room.
std::vector<OutgoingEnvelope> BallHost::MemberInvites(std::int32_t inviter, std::int32_t actionID) {
    std::lock_guard lock(_mutex);
    if (!InRoom(inviter) || !InRoom(_state.MasterID)) return {};
    const Invite invite{inviter, _state.MasterID, actionID};
    _state.Invites.push_back(invite);
    return {InviteNotice(invite, OpInvite)};
}

// The mirror of DealActionInvite for an invitation the signed-in user sent. It returns just the
// notice, as no request from the module is being answered, and nothing when no such invitation is
// open.
std::vector<OutgoingEnvelope> BallHost::MemberAnswersInvite(std::int32_t invited, bool accept) {
    std::lock_guard lock(_mutex);
    const std::int32_t self = _state.MasterID;
    const auto open = std::find_if(_state.Invites.begin(), _state.Invites.end(),
                                   [&](const Invite& i) { return i.Inviter == self && i.Invited == invited; });
    if (open == _state.Invites.end()) return {};
    const Invite invite = *open;
    _state.Invites.erase(open);
    if (accept) _state.Pairs.push_back(invite);
    return {DealNotice(invited, self, invite.ActionID, accept ? DealAccept : DealRefuse)};
}

// Works for an invitation from any member, the signed-in user included. No clock runs here: the
// invitation stays open until this is called, and it ends without making a pair.
std::vector<OutgoingEnvelope> BallHost::InviteTimesOut(std::int32_t inviter) {
    std::lock_guard lock(_mutex);
    const auto open = std::find_if(_state.Invites.begin(), _state.Invites.end(), [&](const Invite& i) { return i.Inviter == inviter; });
    if (open == _state.Invites.end()) return {};
    const Invite invite = *open;
    _state.Invites.erase(open);
    return {InviteNotice(invite, OpTimeout)};
}

} // namespace QuenTools::Host
