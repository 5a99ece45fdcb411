/*
 * Ties the farm's scene type to a feature made from FarmSceneController, so that a lookup in the
 * splash's registry by that type finds this scene.
 */
#include "farm/QuenGame/Farm/FarmScene.h"

#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"

namespace QuenGame::Farm {

void FarmScene::Register() {
    using QuenFramework::Scenes::Splash::SceneFeature;
    QuenFramework::Scenes::Splash::SceneFeatureRegistry::Register(QuenFramework::API::FromNative::Model::Init::SceneType::Farm,
                                                                  SceneFeature::Of<FarmSceneController>());
}

} // namespace QuenGame::Farm
