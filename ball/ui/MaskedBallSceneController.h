// The controller of "MaskedBallScene", the party room: opens the room's bundles (23 at pre-load,
// then 28, 24, 26, 1000004, 27 and 21), registers the room's business managers and screens in
// their fixed orders, and once the scene is in sets the root screen, hands the preloaded outfits
// and configs to the managers, asks the host to join the room and for the user's masked card, and
// puts the dice table's props into the room.
#pragma once

#include "framework/Scenes/SceneController.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Modules::MaskedBall {

class MaskedBallDataPreloader;

class MaskedBallSceneController final : public QuenFramework::Scenes::SceneController {
public:
    static constexpr int32_t MaskedBallSceneBundle = 23;
    static constexpr int32_t ShadersBundle = 28;
    static constexpr int32_t CommonAvatarBundle = 24;
    static constexpr int32_t MaskedBallAvatarBundle = 26;
    static constexpr int32_t MaskedBallUIBundle = 1000004;

    [[nodiscard]] std::string SceneName() const override;
    [[nodiscard]] std::optional<QuenFramework::Scenes::SceneLoadingParam> LoadingParams() const override;
    // The preloader whose data the room starts from; null when the scene was opened without one.
    [[nodiscard]] const std::shared_ptr<MaskedBallDataPreloader>& DataPreloader() const { return _dataPreloader; }

protected:
    void OnPreSceneLoad(const std::any& param) override;
    void OnSceneLoading() override;
    void OnSceneLoaded(const std::vector<TesselEngine::GameObject*>& rootGameObjects) override;

private:
    void RegisterManagers();
    void RegisterViewControllers();
    void AddDiceInScene();

    std::shared_ptr<MaskedBallDataPreloader> _dataPreloader;
};

} // namespace Modules::MaskedBall
