// The business managers of the masked-ball scene, reached from the room's own code. The room's
// scene controller belongs to its interface, which builds on the world, so the world asks the
// current controller by scene name instead of by type.
#pragma once

#include "framework/Core/Exceptions.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"

namespace Modules::MaskedBall {

inline constexpr const char* MaskedBallSceneName = "MaskedBallScene";

// The current controller when it is the masked ball's, else null.
[[nodiscard]] inline QuenFramework::Scenes::SceneController* MaskedBallSceneController() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenFramework::Scenes::SceneController>();
    if (controller == nullptr || controller->SceneName() != MaskedBallSceneName) return nullptr;
    return controller;
}

// The manager T of the masked-ball scene in its Loaded and PreUnload stages.
// InvalidOperationException when the masked ball is not the current scene.
template <class T>
[[nodiscard]] T& MaskedBallSceneManager() {
    auto* controller = MaskedBallSceneController();
    if (controller == nullptr) throw QuenFramework::InvalidOperationException("The masked-ball scene is not the current scene");
    return controller->Get<T>();
}

} // namespace Modules::MaskedBall
