// The scene's orientation watcher: polls the screen's shape once per frame and, when it turns,
// has every registered adapter apply its new configuration before any of them hears which way
// the screen turned. Landscape means strictly wider than high.
//
//   if (AdaptManager::IsLandscape()) ...
//   AdaptManager::Instance()->Register(adapter);   // adapters do this themselves when set up
#pragma once

#include "engine/Objects/Behaviour.h"
#include "uikit/adapt/IAdaptBase.h"

#include <vector>

namespace ScreenAdapt {

class AdaptManager final : public TesselEngine::Behaviour {
public:
    AdaptManager() = default;
    // A copy watches for itself: no adapters of the original.
    AdaptManager(const AdaptManager& other) : Behaviour(other) {}

    // The manager most recently set up in this engine, or null once it was destroyed.
    [[nodiscard]] static AdaptManager* Instance();
    // Reads the screen afresh; needs no manager.
    [[nodiscard]] static bool IsLandscape();

    // Appends the adapter and brings it up to date at once; nothing when it is listed already.
    void Register(IAdaptBase* adapter);
    void Remove(IAdaptBase* adapter);
    // OnChange, then OnLandscape or OnPortrait by the orientation last seen; null: every adapter.
    void CallFunction(IAdaptBase* target);
    void OnChange(IAdaptBase* target);
    void OnLandscape(IAdaptBase* target);
    void OnPortrait(IAdaptBase* target);

    [[nodiscard]] bool currentIsLandscape() const { return _currentIsLandscape; }
    [[nodiscard]] const std::vector<IAdaptBase*>& adaptBases() const { return _adaptBases; }

protected:
    void Awake() override;
    void Update() override;

private:
    template <typename F>
    void ForEach(IAdaptBase* target, F&& call);

    std::vector<IAdaptBase*> _adaptBases;
    bool _currentIsLandscape = false;
};

} // namespace ScreenAdapt
