#include "comm/Scenes/Splash/SceneFeatureRegistry.h"

namespace QuenFramework::Scenes::Splash {

using API::FromNative::Model::Init::SceneType;

std::map<SceneType, SceneFeature>& SceneFeatureRegistry::Table() {
    static std::map<SceneType, SceneFeature> table;
    return table;
}

void SceneFeatureRegistry::Register(SceneType type, SceneFeature feature) { Table()[type] = std::move(feature); }

void SceneFeatureRegistry::Unregister(SceneType type) { Table().erase(type); }

const SceneFeature* SceneFeatureRegistry::Find(SceneType type) {
    const auto found = Table().find(type);
    return found != Table().end() ? &found->second : nullptr;
}

} // namespace QuenFramework::Scenes::Splash
