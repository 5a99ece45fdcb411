// What the feature scenes tell the splash, which sits below them: how to switch to a scene
// type's controller and, for scenes that need data before they open, how to make the data
// preloader. Features register at start-up, once the engine runs; a scene type without a
// registration cannot open. The table lives with the engine, so nothing a test registered
// outlives its engine.
//
//   SceneFeatureRegistry::Register(SceneType::Farm, SceneFeature::Of<FarmSceneController>());
#pragma once

#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "framework/App.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace QuenFramework::Scenes::Splash {

// A feature's data step: reports its outcome once (Success 0, anything else a failure);
// after OnTimeout it reports nothing any more.
class IDataPreloader {
public:
    static constexpr int32_t Success = 0;
    virtual ~IDataPreloader() = default;
    virtual void LoadData(std::function<void(int32_t state)> done) = 0;
    virtual void OnTimeout() = 0;
};

struct SceneFeature {
    using MakeDataPreloader = std::function<std::shared_ptr<IDataPreloader>(const API::FromNative::Model::Init::OpenSceneParams&)>;

    std::function<void(std::any param)> loadScene;  // the switch to the scene's controller
    MakeDataPreloader makeDataPreloader;           // null: the scene needs no data step

    template <typename Controller>
    [[nodiscard]] static SceneFeature Of(MakeDataPreloader makeDataPreloader = {}) {
        return {[](std::any param) { App::Current().Load<Controller>(std::move(param)); }, std::move(makeDataPreloader)};
    }
};

class SceneFeatureRegistry final {
public:
    SceneFeatureRegistry() = delete;

    // Replaces an earlier registration of the type. Without an engine nothing is kept: there is
    // no splash to open a scene from.
    static void Register(API::FromNative::Model::Init::SceneType type, SceneFeature feature);
    static void Unregister(API::FromNative::Model::Init::SceneType type);
    // Null when the type has no registration (or no engine runs).
    [[nodiscard]] static const SceneFeature* Find(API::FromNative::Model::Init::SceneType type);

private:
    struct Table {
        std::map<API::FromNative::Model::Init::SceneType, SceneFeature> features;
    };
    [[nodiscard]] static Table* Current();
};

} // namespace QuenFramework::Scenes::Splash
