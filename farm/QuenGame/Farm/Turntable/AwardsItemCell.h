// One tile of the lottery's result panel: a reward's icon and amount, how many times it was
// drawn, and its flight to the home bar's counter when the rewards are collected.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmLotteryModels.h"
#include "engine/Objects/Behaviour.h"
#include "engine/UI/Text.h"
#include "farm/Modules/Farm/Animation/AnimaitonParams.h"
#include "framework/UI/UriImage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>

namespace QuenGame::Farm::Turntable {

using FarmRewardType = QuenFramework::API::CppResponse::Model::Farm::FarmRewardType;
using FarmLotteryRewardModel = QuenFramework::API::CppResponse::Model::Farm::FarmLotteryRewardModel;

// The fly target of a reward: the counter of its own kind (star, gold, exp, voucher,
// fertilizer), the backpack (5) for gifts.
[[nodiscard]] int FlyTargetIndex(FarmRewardType type);
// Shows a reward's icon in the slot: the farm texture of its kind, or the gift's image.
void DisplayRewardIcon(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, const FarmLotteryRewardModel& reward);

class AwardsItemCell final : public TesselEngine::Behaviour {
public:
    static constexpr int TargetCount = 6;  // star, gold, exp, voucher, fertil, bag

    AwardsItemCell() = default;
    // A copy finds its own widgets.
    AwardsItemCell(const AwardsItemCell& other) : Behaviour(other), _rewardType(other._rewardType) {}

    void _SetActive(bool on, const FarmLotteryRewardModel* reward = nullptr, int32_t drawCnt = 0);
    void UpdateContent(const FarmLotteryRewardModel& model, int32_t drawCnt);
    // Flies to the counter of its reward; done runs when the counter's label has popped.
    void StartDoBezier(const std::array<TesselEngine::Text*, TargetCount>& valueTexts, const std::map<int, int64_t>& typeValueSum,
                       const Modules::Farm::AnimaitonParams& gather, std::function<void()> done);

    [[nodiscard]] FarmRewardType rewardType() const { return _rewardType; }
    [[nodiscard]] QuenFramework::UI::UriImage* ShowIcon() { return Find(), _showIcon; }
    [[nodiscard]] TesselEngine::Text* TimeText() { return Find(), _timeText; }
    [[nodiscard]] TesselEngine::GameObject* TimeTextBg() { return Find(), _timeTextBg; }
    [[nodiscard]] TesselEngine::Text* ValueText() { return Find(), _valueText; }

private:
    void Find();

    QuenFramework::UI::UriImage* _showIcon = nullptr;
    TesselEngine::GameObject* _timeTextBg = nullptr;
    TesselEngine::Text* _timeText = nullptr;
    TesselEngine::Text* _valueText = nullptr;
    FarmRewardType _rewardType = FarmRewardType::None;
    bool _found = false;
};

} // namespace QuenGame::Farm::Turntable
