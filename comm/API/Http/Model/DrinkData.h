// One wine offer of the room's wine list, as the wine config reply lists it.
#pragma once

#include "comm/UI/RecyclerView/ItemData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::Scenes::MaskedBall::WineList {

struct DrinkData final : QuenFramework::UI::RecyclerView::ItemData {
    int32_t WineId = 0;
    std::optional<std::string> WineName;
    int32_t WinePrice = 0;
    int32_t RewardCharm = 0;
    int32_t RewardPoint = 0;
    int32_t PlayActionCnt = 0;
    bool IsPitchOn = false;  // chosen on screen

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("WineId", "wine_id", r.WineId);
        v("WineName", "wine_name", r.WineName);
        v("WinePrice", "wine_price", r.WinePrice);
        v("RewardCharm", "reward_charm", r.RewardCharm);
        v("RewardPoint", "reward_point", r.RewardPoint);
        v("PlayActionCnt", "play_action_cnt", r.PlayActionCnt);
    }
};

} // namespace QuenFramework::Scenes::MaskedBall::WineList
