/*
 * Stores the scene features in a table that is an engine service. Each access fetches the table
 * anew, so without an engine Register and Unregister do nothing and Find gives null.
 */
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"

#include "engine/Engine.h"

namespace QuenFramework::Scenes::Splash {

using API::FromNative::Model::Init::SceneType;

SceneFeatureRegistry::Table* SceneFeatureRegistry::Current() {
    return TesselEngine::Engine::Exists() ? &TesselEngine::Engine::Current().Service<Table>() : nullptr;
}

void SceneFeatureRegistry::Register(SceneType type, SceneFeature feature) {
    if (auto* table = Current()) table->features[type] = std::move(feature);
}

void SceneFeatureRegistry::Unregister(SceneType type) {
    if (auto* table = Current()) table->features.erase(type);
}

const SceneFeature* SceneFeatureRegistry::Find(SceneType type) {
    auto* table = Current();
    if (table == nullptr) return nullptr;
    const auto found = table->features.find(type);
    // Points into the map: other types may come and go, but unregistering this type invalidates
    // the pointer, and registering it again changes the feature behind it.
    return found != table->features.end() ? &found->second : nullptr;
}

} // namespace QuenFramework::Scenes::Splash
