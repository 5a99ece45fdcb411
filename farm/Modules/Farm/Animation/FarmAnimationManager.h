// The reward animations of the farm's home page: icons that fly from where a reward was earned
// to the bar counters along a Bezier curve, the amounts popping up at the counters after the
// last icon has arrived, and the small gain panel that rises over one land. Main thread only.
//
//   FarmAnimationManager rewards(root->transform(), anchors);
//   rewards.DisplayHarvestVegetables(harvest, [] { ShowResultPopups(); });
//
// Every run keeps its own completion, which runs exactly once: after its totals, after its last
// icon when it has no total to show, or at once when it has nothing to fly.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmHarvestModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmTaskModels.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Transform.h"
#include "farm/Modules/Farm/Animation/AnimaitonParams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Modules::Farm {

class FarmAnimationManager final {
public:
    using FarmRewardType = QuenFramework::API::CppResponse::Model::Farm::FarmRewardType;
    using FarmHarvestVegetableInfo = QuenFramework::API::CppResponse::Model::Farm::FarmHarvestVegetableInfo;
    using FarmStealVegetableInfo = QuenFramework::API::CppResponse::Model::Farm::FarmStealVegetableInfo;
    using FarmTaskReward = QuenFramework::API::CppResponse::Model::Farm::FarmTaskReward;

    static constexpr float FlightSeconds = 0.8f;
    static constexpr float TotalSeconds = 0.3f;
    static constexpr float PanelSeconds = 0.4f;
    static constexpr const char* IconName = "RewardIconAnimaiton";
    static constexpr const char* TextName = "RewardTextAnimaiton";

    // One animation run.
    class AnimaitonInfo final {
    public:
        int Count = 0;  // icons still in flight
        int32_t RewardCoin = 0;
        int64_t RewardStar = 0;
        int64_t RewardExp = 0;
        int32_t RewardVoucher = 0;
        std::function<void()> Completion;  // the run's own; taken when it runs
    };

    // One flying icon.
    class AnimaitonItem final {
    public:
        AnimaitonItem(FarmRewardType type, TesselEngine::Vector3 postion) : _type(type), _postion(postion) {}
        [[nodiscard]] FarmRewardType Type() const { return _type; }
        [[nodiscard]] TesselEngine::Vector3 Postion() const { return _postion; }

    private:
        FarmRewardType _type;
        TesselEngine::Vector3 _postion;
    };

    FarmAnimationManager(TesselEngine::Transform* transform, AnimaitonParams target);
    FarmAnimationManager(const FarmAnimationManager&) = delete;
    FarmAnimationManager& operator=(const FarmAnimationManager&) = delete;

    // One icon per reward kind and land, the totals after the last.
    void DisplayHarvestVegetables(const FarmHarvestVegetableInfo& info, std::function<void()> action);
    // The gain panel over land info->LandID; nothing at all (no completion) without a record.
    void DisplayStealVegetables(const std::optional<FarmStealVegetableInfo>& info, std::function<void()> action);
    // One icon of the reward's type from position; a type without a counter flies nothing.
    void PesticidesAward(TesselEngine::Vector3 position, const FarmTaskReward& info, std::function<void()> action);

    [[nodiscard]] const AnimaitonParams& Target() const { return _target; }
    // The sprite path of a reward type's icon; "" for a type without one.
    [[nodiscard]] static std::string IconSprite(FarmRewardType type);
    // The world position of the anchor a reward type flies to.
    [[nodiscard]] TesselEngine::Vector3 GetEndPosition(FarmRewardType type) const;

private:
    void Display(const AnimaitonItem& reward, const std::shared_ptr<AnimaitonInfo>& context);
    void Next(const std::shared_ptr<AnimaitonInfo>& context);
    [[nodiscard]] TesselEngine::GameObject* CreateText(TesselEngine::Vector3 position);
    static void Finish(AnimaitonInfo& context);

    TesselEngine::Ref<TesselEngine::Transform> _transform;
    AnimaitonParams _target;
    // Watched by the tweens' callbacks: a tween that ends after the manager is gone does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Modules::Farm
