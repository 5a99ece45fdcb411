// One friend's farm in the friend strip.
#pragma once

#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>

namespace QuenFramework::API::CppResponse::Model::Farm {

struct FarmFriendItem final : UI::RecyclerView::ItemData {
    enum class FriendStatus : int32_t {
        None = 0,
        Steal = 1,
        Plant = 2,
        HasEmptyLand = 3,
    };
    enum class FriendMoleState : int32_t {
        Appear = 1,
    };

    int32_t UserID = 0;
    int32_t FarmLevel = 0;
    FriendStatus Status{};
    int32_t MatureLeftDT = 0;
    FriendMoleState MoleState{};
    bool IsCp = false;  // set by the friend list for the couple partner

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("UserID", "_userID", r.UserID);
        v("FarmLevel", "_farmLevel", r.FarmLevel);
        v("Status", "_status", r.Status);
        v("MatureLeftDT", "_matureLeftDT", r.MatureLeftDT);
        v("MoleState", "_moleState", r.MoleState);
    }
};

} // namespace QuenFramework::API::CppResponse::Model::Farm
