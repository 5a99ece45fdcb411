// One row of the room's request list: what is asked of the own user, about which member, and
// how many of its seconds are left.
#pragma once

#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace QuenFramework::Scenes::MaskedBall::Request {

class RequestBroadcastData final : public QuenFramework::UI::RecyclerView::ItemData {
public:
    enum class DataType : int32_t { Dislike = 0, LikeRequest = 1, GameKickout = 2, Hands = 3, Embrace = 4 };

    DataType Type = DataType::Dislike;
    std::string Content;       // not shown
    int32_t MaskedID = 0;      // the member the row is about
    float TotalDuration = 0;   // seconds the row lives in total
    int32_t Duration = 0;      // seconds left
    std::string IconName;      // texture of the kind icon

    // A fresh row of that kind with all its seconds left.
    [[nodiscard]] static std::shared_ptr<RequestBroadcastData> Make(DataType type, int32_t maskedID, int32_t duration) {
        auto row = std::make_shared<RequestBroadcastData>();
        row->Type = type;
        row->MaskedID = maskedID;
        row->TotalDuration = static_cast<float>(duration);
        row->Duration = duration;
        row->IconName = Kind(type).Icon;
        return row;
    }

    // What a kind of row shows: its icon, the text before the name and the action named after it.
    struct KindTexts {
        const char* Icon;
        const char* OpKey;
        const char* ActionKey;  // empty: the kind names no action
    };
    [[nodiscard]] static constexpr KindTexts Kind(DataType type) {
        switch (type) {
        case DataType::Dislike: return {"masked_ball_requestcell_kicktype", "masked_ball_request_out", ""};
        case DataType::LikeRequest: return {"masked_ball_requestcell_liketype", "masked_ball_request_agree", ""};
        case DataType::GameKickout: return {"masked_ball_dice_game_kick_icon", "masked_ball_request_out", ""};
        case DataType::Hands: return {"action_icon_hold_hands", "masked_ball_action_invite_msg", "masked_ball_action_hands"};
        case DataType::Embrace: return {"action_icon_embrace", "masked_ball_action_invite_msg", "masked_ball_action_embrace"};
        }
        return {"", "", ""};
    }
};

} // namespace QuenFramework::Scenes::MaskedBall::Request
