/*
 * Registers one bare scene and gives the character and the masked ball features that lead to it,
 * each with its own loading parameters. RegisterStandInScenes ties a scene type to a controller
 * and to a preloader that reports success at once; InFeatureScene then tells the boot loop when
 * that scene, or the farm's, has taken over. The registration has to come before the splash opens
 * one of these scene types.
 */
#include "tools/demo/StandInScenes.h"

#include "comm/Scenes/Splash/SceneFeatureRegistry.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/SceneLoadingParamBuilder.h"

#include <functional>
#include <memory>

namespace QuenDemo {

namespace {

using namespace QuenFramework;
using API::FromNative::Model::Init::SceneType;
using Scenes::Splash::SceneFeature;
using Scenes::Splash::SceneFeatureRegistry;

constexpr const char* StandInSceneName = "DemoScene";

// One controller type per look, so the loading scene shows the requested feature's template.
class StandInSceneController : public Scenes::SceneController {
public:
    // Both controllers lead to this one scene; their LoadingParams alone tell them apart.
    std::string SceneName() const override { return StandInSceneName; }
};

class CharacterStandInSceneController final : public StandInSceneController {
public:
    std::optional<Scenes::SceneLoadingParam> LoadingParams() const override { return Scenes::SceneLoadingParamBuilder::Character(); }
};

class MaskedBallStandInSceneController final : public StandInSceneController {
public:
    std::optional<Scenes::SceneLoadingParam> LoadingParams() const override { return Scenes::SceneLoadingParamBuilder::MeskedBall(); }
};

class ImmediateDataPreloader final : public Scenes::Splash::IDataPreloader {
public:
    // done runs inside this call, before it returns, so whatever the callback touches must be
    // ready by then. An empty callback is skipped.
    void LoadData(std::function<void(int32_t state)> done) override {
        if (done) done(Success);
    }
    void OnTimeout() override {}
};

// The open-scene parameters are not used: whatever they ask for, the data step succeeds at once.
std::shared_ptr<Scenes::Splash::IDataPreloader> MakeImmediateData(const API::FromNative::Model::Init::OpenSceneParams&) {
    return std::make_shared<ImmediateDataPreloader>();
}

} // namespace

void RegisterStandInScenes() {
    TesselEngine::SceneManager::Register(StandInSceneName, 5, [](TesselEngine::Scene) {
        TesselEngine::TemplateReader::Instantiate(R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})");
        TesselEngine::TemplateReader::Instantiate(
            R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})");
    });
    SceneFeatureRegistry::Register(SceneType::Character, SceneFeature::Of<CharacterStandInSceneController>(MakeImmediateData));
    SceneFeatureRegistry::Register(SceneType::MaskedBall, SceneFeature::Of<MaskedBallStandInSceneController>(MakeImmediateData));
}

bool InFeatureScene() {
    const auto active = TesselEngine::SceneManager::GetActiveScene().name();
    // The active scene's name is not enough: the boot counts as over once LoadingScene is unloaded
    // too.
    return (active == StandInSceneName || active == "FarmScene") && !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
}

// Only "farm" has its own sentence; another name, such as "ball", goes into the general one as it
// stands.
std::string NotBuiltNote(const std::string& sceneName) {
    if (sceneName == "farm") return "the farm scene is built: the farm host of the host peer plays the farms it keeps";
    return "the " + sceneName + " scene is not built yet: after its bundles and data the demo opens a stand-in scene (\"" +
           StandInSceneName + "\") with the " + sceneName + "'s loading look";
}

} // namespace QuenDemo
