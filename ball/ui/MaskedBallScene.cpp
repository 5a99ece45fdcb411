/*
 * Registers the controller type and a preloader factory under the MaskedBall scene type; each call
 * of the factory builds a new preloader from its open parameters, so no preloaded data is shared
 * between two calls.
 */
#include "ball/ui/MaskedBallScene.h"

#include "ball/ui/MaskedBallSceneController.h"
#include "ball/world/room/MaskedBallDataPreloader.h"
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"

namespace Modules::MaskedBall {

void MaskedBallScene::Register() {
    using QuenFramework::Scenes::Splash::SceneFeature;
    using OpenSceneParams = QuenFramework::API::FromNative::Model::Init::OpenSceneParams;
    QuenFramework::Scenes::Splash::SceneFeatureRegistry::Register(
        QuenFramework::API::FromNative::Model::Init::SceneType::MaskedBall,
        SceneFeature::Of<MaskedBallSceneController>([](const OpenSceneParams& params) { return std::make_shared<MaskedBallDataPreloader>(params); }));
}

} // namespace Modules::MaskedBall
