// Invitations to a pair action (holding hands, embracing) and their answers.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/MaskedBallEnums.h"

#include <cstdint>

namespace QuenFramework::API::CppResponse::Model::MaskedBall {

// Describe gives the visitor each field as a member name, a key and a reference. Self is deduced,
// so one list serves both a const record and a mutable one. A new record's OpType is 0, which is
// Cancel and not Invite, so set it before the record is used as an invitation.
struct ActionInviteInfo final {
    int32_t UserID = 0;    // the inviter
    int32_t PeerID = 0;    // the invited
    int32_t ActionID = 0;  // 1 hold hands, 2 embrace
    int32_t Duration = 0;
    Modules::MaskedBall::SendActionInviteOpType OpType{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("PeerID", "_peerID", r.PeerID);
        v("ActionID", "_actionID", r.ActionID);
        v("Duration", "_duration", r.Duration);
        v("OpType", "_opType", r.OpType);
    }
};

// The answer repeats both ids and the action of the invitation. OpType starts at 0, which is
// Refuse, so an unfilled record never reads as consent.
struct ActionInviteDealInfo final {
    int32_t UserID = 0;
    int32_t PeerID = 0;
    int32_t ActionID = 0;
    Modules::MaskedBall::ActionInviteDealOpType OpType{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("PeerID", "_peerID", r.PeerID);
        v("ActionID", "_actionID", r.ActionID);
        v("OpType", "_opType", r.OpType);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::MaskedBall
