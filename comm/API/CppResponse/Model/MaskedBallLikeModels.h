// The room's matching: choices, likes and dislikes, selections and the call between a pair.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/MaskedBallEnums.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse::Model {

// One user with a list of members, where each member has a countdown of its own. The countdowns
// belong to the rows, so they can run out at different times.
struct MaskedBallChooseInfo final {
    struct Member final {
        int32_t UserID = 0;
        int32_t CountDown = 0;

        template <class V, class Self>
        static void Describe(V& v, Self& r) {
            v("UserID", "_userID", r.UserID);
            v("CountDown", "_countDown", r.CountDown);
        }
    };

    int32_t UserID = 0;
    std::optional<std::vector<Member>> List;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("List", "_list", r.List);
    }
};

// The choices are nested two deep: an optional list of MaskedBallChooseInfo, each with an optional
// list of members. Code that walks them has to test both levels.
struct MaskedBallInitInfo final {
    int32_t State = 0;
    std::optional<std::vector<MaskedBallChooseInfo>> List;
    // Unsigned, so counting down past zero wraps instead of going negative: 3 minus 5 gives
    // 4294967294. Compare before subtracting. MaskedBallPeerInfo::Duration is unsigned too.
    uint32_t LikeLeftDuration = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("State", "_state", r.State);
        v("List", "_chooseList", r.List);
        v("LikeLeftDuration", "_likeLeftDuration", r.LikeLeftDuration);
    }
};

struct MaskedBallPeerInfo final {
    int32_t PeerID = 0;
    uint32_t Duration = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("PeerID", "_peerID", r.PeerID);
        v("Duration", "_duration", r.Duration);
    }
};

// The reason starts as Normal (0), and Timeout is 2, so there is no value 1 to expect. IsBroadcast
// is not in Describe: it stays false on a record that has just been read, until it is set.
struct MaskedBallDislikeInfo final : UI::RecyclerView::ItemData {
    int32_t MaskedID = 0;
    int32_t TotalDuration = 0;
    int32_t Duration = 0;
    Modules::MaskedBall::MemberDislikedReason Reason{};
    bool IsBroadcast = false;  // set by the room manager

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("MaskedID", "_maskedID", r.MaskedID);
        v("TotalDuration", "_totalDuration", r.TotalDuration);
        v("Duration", "_duration", r.Duration);
        v("Reason", "_reason", r.Reason);
    }
};

// Has the same two fields and keys as MaskedBallCancelLikeInfo. Their separate types are what
// tells a refused like from a cancelled one, since nothing inside the record does.
struct MaskedBallRefuseLikeInfo final {
    int32_t MaskedID = 0;
    int32_t ChooseUserID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("MaskedID", "_maskedID", r.MaskedID);
        v("ChooseUserID", "_chooseUserID", r.ChooseUserID);
    }
};

// The first id is keyed "_userID" here, but "_maskedID" in the refuse and cancel records, so the
// three can't share one Describe. IsBroadcast is left out of the list and stays false until it is
// set.
struct MaskedBallSelectedInfo final {
    int32_t UserID = 0;
    int32_t ChooseUserID = 0;
    int32_t CountDown = 0;
    bool IsBroadcast = false;  // set by the elope manager

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("ChooseUserID", "_chooseUserID", r.ChooseUserID);
        v("CountDown", "_countDown", r.CountDown);
    }
};

struct MaskedBallCancelLikeInfo final {
    int32_t MaskedID = 0;
    int32_t ChooseUserID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("MaskedID", "_maskedID", r.MaskedID);
        v("ChooseUserID", "_chooseUserID", r.ChooseUserID);
    }
};

// Each side of the call has two ids, a plain one and a "True" one. They are separate fields, so
// take care which of them a lookup needs.
struct MaskedBallCallInfo final {
    int32_t Reason = 0;
    int32_t UserID = 0;
    int32_t PeerID = 0;
    int32_t TrueUserID = 0;
    int32_t TruePeerID = 0;
    // Neither member record is in Describe, so both are empty after reading. Test them before use:
    // a call record can exist before they are filled.
    std::optional<MaskedBallMemberInfo> UserInfo;  // both filled by the elope manager
    std::optional<MaskedBallMemberInfo> PeerInfo;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("Reason", "_reason", r.Reason);
        v("UserID", "_userID", r.UserID);
        v("PeerID", "_peerID", r.PeerID);
        v("TrueUserID", "_trueUserID", r.TrueUserID);
        v("TruePeerID", "_truePeerID", r.TruePeerID);
    }
};

} // namespace QuenFramework::API::CppResponse::Model
