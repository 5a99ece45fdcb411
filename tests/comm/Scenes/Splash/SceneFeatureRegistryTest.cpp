// The splash's table of feature scenes: a registration replaces the type's earlier one, and it
// lives with its engine, so a later engine of the same process (the next test) starts empty.
#include "comm/Scenes/Splash/SceneFeatureRegistry.h"

#include "tests/framework/support/LoadedModule.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace {

using QuenFramework::API::FromNative::Model::Init::SceneType;
using QuenFramework::Scenes::Splash::SceneFeature;
using QuenFramework::Scenes::Splash::SceneFeatureRegistry;

class SceneFeatureRegistryTest : public QuenTest::LoadedModuleTest {};

// A feature that records which one was asked to load.
SceneFeature Named(std::string& loaded, const char* name) {
    return {[&loaded, name](std::any) { loaded = name; }, {}};
}

TEST_F(SceneFeatureRegistryTest, ALaterRegistrationReplacesTheEarlierAndUnregisterTakesItOff) {
    std::string loaded;
    EXPECT_EQ(SceneFeatureRegistry::Find(SceneType::Character), nullptr);
    SceneFeatureRegistry::Register(SceneType::Character, Named(loaded, "first"));
    SceneFeatureRegistry::Register(SceneType::Character, Named(loaded, "second"));
    const auto* feature = SceneFeatureRegistry::Find(SceneType::Character);
    ASSERT_NE(feature, nullptr);
    feature->loadScene({});
    EXPECT_EQ(loaded, "second");
    EXPECT_EQ(SceneFeatureRegistry::Find(SceneType::MaskedBall), nullptr) << "each type has its own entry";
    SceneFeatureRegistry::Unregister(SceneType::Character);
    EXPECT_EQ(SceneFeatureRegistry::Find(SceneType::Character), nullptr);
}

TEST_F(SceneFeatureRegistryTest, NothingOutlivesTheEngine) {
    std::string loaded;
    SceneFeatureRegistry::Register(SceneType::MaskedBall, Named(loaded, "ball"));
    ASSERT_NE(SceneFeatureRegistry::Find(SceneType::MaskedBall), nullptr);
    TearDown();
    EXPECT_EQ(SceneFeatureRegistry::Find(SceneType::MaskedBall), nullptr) << "no engine, no registration";
    SceneFeatureRegistry::Register(SceneType::MaskedBall, Named(loaded, "ball"));
    SetUp();
    EXPECT_EQ(SceneFeatureRegistry::Find(SceneType::MaskedBall), nullptr) << "the next engine starts empty";
}

} // namespace
