// Masked cards and the member-to-member settings of the room: shielding and listening.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/MaskedBallEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::CppResponse::Model {

// The signed-in user's masked card.
struct MaskedBallUserCardInfo final {
    int32_t FreeCnt = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Avatar;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("FreeCnt", "_freeCnt", r.FreeCnt);
        v("Name", "_name", r.Name);
        // The user's own card takes its avatar from "_avatarFileName", while the change record
        // below takes it from "_avatar". Merging the two Describe lists would lose one of them.
        v("Avatar", "_avatarFileName", r.Avatar);
    }
};

// Unlike the user's own card, this record names the member it is about and has no free count. Name
// and Avatar are optional separately, so either can be absent while the other is set.
struct MaskedBallUserCardChgInfo final {
    int32_t UserID = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Avatar;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("Name", "_name", r.Name);
        v("Avatar", "_avatar", r.Avatar);
    }
};

// OpType holds the resulting state and not a toggle: 1 is shielded and 0 is not, so applying the
// same record twice gives the same result.
struct MaskedBallShieldInfo final {
    int32_t UserID = 0;
    Modules::MaskedBall::ShieldState OpType{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("OpType", "_opType", r.OpType);
    }
};

struct MaskedBallListenMemberInfo final {
    int32_t MaskedID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        // This key is "masked_id", without the leading underscore that the list around it uses.
        v("MaskedID", "masked_id", r.MaskedID);
    }
};

struct MaskedBallListenInfo final {
    std::optional<std::vector<MaskedBallListenMemberInfo>> List;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("List", "_list", r.List);
    }
};

} // namespace QuenFramework::API::CppResponse::Model
