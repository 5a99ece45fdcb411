// The lottery wheel popup: shows the host's wheel, draws with an option (free, paid after a
// one-time confirmation, or the top-up hint when the gold does not suffice), spins the wheel to
// the drawn sector, lists the winnings and flies them to the home bars' counters.
//
//   controller.Popup<TurntableViewContoller>(homeScreen.BuildAnimaitonParams());
#pragma once

#include "farm/Modules/Farm/Animation/AnimaitonParams.h"
#include "farm/Modules/Farm/FarmTurntableManager.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace QuenGame::Farm::Turntable {

class TurntableView;

class TurntableViewContoller final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

    void UpdateShowData();
    // A tap on draw option k.
    void BeginClick(int k);
    // Unlocks (true) or locks (false) the wheel's buttons.
    void Off(bool on);
    void StartRotate(int isOne, int32_t rewardID, const Modules::Farm::FarmLotteryResultList& info);
    void ReceiveAwardsUI(const Modules::Farm::FarmLotteryResultList& info);
    void RefreshInfoList(const Modules::Farm::FarmLotteryResultList& info);
    void CollectAwards();

    [[nodiscard]] TurntableView* View() const;

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void Draw(int k);
    void DrawEnded();

    Modules::Farm::AnimaitonParams _gather;
    std::map<int, int> _rewardID;  // draws per result tile key
    std::vector<std::pair<int, Modules::Farm::FarmLotteryRewardModel>> _valuePairs;  // result tiles by key, in insertion order
    std::map<int, int64_t> _typeValueSum;  // amount won per fly target index
    int _tilesInFlight = 0;
    bool _drawing = false;  // from the draw request to the last tile's arrival
    // The popup is freed in the frame it closes, before that frame's tweens end: their callbacks
    // hold this to know whether it still stands.
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace QuenGame::Farm::Turntable
