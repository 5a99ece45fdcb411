// The scene test of the host handlers: answers meant for a scene that is not loaded (the user
// left the farm before the answer came) are dropped. Asks the engine until the scene utilities
// of the framework take it over.
#pragma once

#include "comm/API/Handlers/FeatureRegistry.h"

#include <optional>
#include <string>

namespace QuenFramework::API::Handlers {

struct SceneNames final {
    static constexpr const char* FarmScene = "FarmScene";
    static constexpr const char* CharacterScene = "CharacterScene";
    static constexpr const char* MaskedBallScene = "MaskedBallScene";
};

// True while an engine scene of that name is loaded. Main thread.
[[nodiscard]] bool SceneIsLoaded(const std::string& name);

// Calls the scene's registered manager while the scene is loaded; otherwise does nothing.
//
//   CallInScene<FarmLandManagerHandlers>(SceneNames::FarmScene, [&](auto& land) { land.OnUnlockLand(result, item); });
template <class Manager, class Call>
void CallInScene(const char* sceneName, Call&& call) {
    if (!SceneIsLoaded(sceneName)) return;
    Manager* manager = FeatureRegistry<Manager>::Get();
    if (manager == nullptr) return;
    call(*manager);
}

// The same for a handler's model: an absent model (JSON null) reaches no manager.
//
//   ForwardInScene<FarmManagerHandlers>(SceneNames::FarmScene, info, [](auto& farm, const auto& model) { farm.OnGetFarmInfo(model); });
template <class Manager, class Model, class Call>
void ForwardInScene(const char* sceneName, const std::optional<Model>& model, Call&& call) {
    if (!model) return;
    CallInScene<Manager>(sceneName, [&](Manager& manager) { call(manager, *model); });
}

} // namespace QuenFramework::API::Handlers
