// The farm's lottery wheel as the host configures it: the rewards on the wheel in sector order,
// the draw options with their prices and whether a free draw is left. Answers of the host's
// wheel configuration and draw requests arrive here and go on to the wheel as farm events.
// Main thread only.
//
//   if (FarmTurntableManager::Get().IsCanLottery()) FarmCppRequest::FarmLotteryDraw(wheel.RetunDrawCnt(k));
#pragma once

#include "comm/API/Handlers/FarmHandlers.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <vector>

namespace Modules::Farm {

using FarmLotteryConfigInfo = QuenFramework::API::CppResponse::Model::Farm::FarmLotteryConfigInfo;
using FarmLotteryRewardModel = QuenFramework::API::CppResponse::Model::Farm::FarmLotteryRewardModel;
using FarmLotteryTimesModel = QuenFramework::API::CppResponse::Model::Farm::FarmLotteryTimesModel;
using FarmLotteryResultList = QuenFramework::API::CppResponse::Model::Farm::FarmListInfo<FarmLotteryRewardModel>;

class FarmTurntableManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                   public QuenFramework::API::Handlers::FarmTurntableManagerHandlers {
public:
    // The payload of the draw-result event when the host refused the draw, so that the wheel
    // it locked can open again.
    struct DrawRefused {
        int32_t Result = 0;
    };

    [[nodiscard]] static FarmTurntableManager& Get();

    void OnStart() override;
    void OnStop() override;

    [[nodiscard]] bool HasFree() const { return _hasFree; }
    void SetHasFree(bool hasFree) { _hasFree = hasFree; }
    [[nodiscard]] bool IsCanLottery() const { return _isCanLottery; }
    [[nodiscard]] const std::vector<FarmLotteryRewardModel>& RewardModels() const { return _rewardModels; }
    [[nodiscard]] const std::vector<FarmLotteryTimesModel>& TimesModels() const { return _timesModels; }

    void OnFarmLotteryModel(const FarmLotteryConfigInfo& info) override;
    void OnFarmlotteryResultList(int32_t result, const FarmLotteryResultList& info) override;

    // The draws and the gold price of draw option index; 0 for an option the host did not send.
    [[nodiscard]] int32_t RetunDrawCnt(int index) const;
    [[nodiscard]] int32_t RetunDrawPrice(int index) const;

private:
    bool _hasFree = false;
    bool _isCanLottery = false;
    std::vector<FarmLotteryRewardModel> _rewardModels;
    std::vector<FarmLotteryTimesModel> _timesModels;
};

} // namespace Modules::Farm
