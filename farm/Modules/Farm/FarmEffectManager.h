// The farm's one-shot effects on the lands: the hoe on a land just unlocked, the fertilizer over
// every unlocked land, the pesticide spray over every land with a pest (which then dies) and the
// shovel on a land whose crop was removed. Each effect ends by itself (after its time or with
// its animation), runs its end call once and goes. Main thread only.
//
//   FarmEffectManager::Get().PlayPesticides([reward] { post the pesticide reward });
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "farm/Modules/Farm/FarmLandTable.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "framework/Model/OneShotEffect.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace Modules::Farm {

class FarmEffectManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    static constexpr int FarmEffectBundle = 1000002;
    static constexpr float HoeSeconds = 0.7f;

    [[nodiscard]] static FarmEffectManager& Get();

    void OnStart() override;
    // Effects still playing go without their end calls: the scene is leaving.
    void OnStop() override;

    // The farm scene controller's behaviour, which runs the effects' timers.
    [[nodiscard]] TesselEngine::Behaviour* Context() const;
    [[nodiscard]] std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> AssetBundle() const;

    void PlayHoeLand(const FarmLandItem& item);
    void PlayCropFertilize();
    // Sprays every land with a pest, which has none from now on; each pest dies when its spray
    // ends, and completion runs once, when the first spray ends (at once when no land has a pest).
    void PlayPesticides(std::function<void()> completion);
    // Shovels the land's crop away, then asks the host for the shown farm's lands again.
    void PlayCancelPlant(const FarmLandItem& item);

    // The effects playing now, and the object they are placed under.
    [[nodiscard]] size_t PlayingCount();
    [[nodiscard]] TesselEngine::GameObject* EffectRoot() const { return _effectRoot.Get(); }

private:
    // Starts one effect; duration 0 ends it with its animation. An effect that cannot load runs
    // its end call at once, so that nothing waits for it.
    void Play(const char* name, TesselEngine::Vector3 position, TesselEngine::Vector3 rotation, float duration, std::function<void()> end);
    void Prune();

    TesselEngine::Ref<TesselEngine::GameObject> _effectRoot;
    std::vector<std::unique_ptr<QuenFramework::Model::SpecialEffect>> _effects;
};

} // namespace Modules::Farm
