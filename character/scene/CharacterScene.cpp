/*
 * Binds the Character scene type in the splash's registry to CharacterSceneController and to a
 * factory that builds a new CharacterDataPreloader from the parameters it is given; the call only
 * registers and opens nothing itself.
 */
#include "character/scene/CharacterScene.h"

#include "character/scene/CharacterDataPreloader.h"
#include "character/scene/CharacterSceneController.h"
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"

namespace Modules::Character {

void CharacterScene::Register() {
    using QuenFramework::Scenes::Splash::SceneFeature;
    using OpenSceneParams = QuenFramework::API::FromNative::Model::Init::OpenSceneParams;
    QuenFramework::Scenes::Splash::SceneFeatureRegistry::Register(
        QuenFramework::API::FromNative::Model::Init::SceneType::Character,
        SceneFeature::Of<CharacterSceneController>([](const OpenSceneParams& params) { return std::make_shared<CharacterDataPreloader>(params); }));
}

} // namespace Modules::Character
