// A fresh engine per test with the module loaded into it. The first test of the process runs the
// real first load (Main::Load); later tests reuse the loaded application, the way a later engine
// of the same process would, and only hook the per-frame hook into their own new engine.
#pragma once

#include "engine/Engine.h"
#include "engine/Loop/PlayerLoop.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Main.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Scenes/SceneComponents.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Utils/PlayerLoopUtils.h"

#include <gtest/gtest.h>

#include <memory>

namespace QuenTest {

inline bool HookIsInstalled() {
    using QuenFramework::Utils::PlayerLoopUtils;
    return PlayerLoopUtils::FindPlayerLoopEntryIndex(&QuenFramework::PlayerLoopHooker::OnUpdate,
                                                     TesselEngine::PlayerLoop::GetCurrentPlayerLoop(),
                                                     typeid(TesselEngine::PlayerLoopPhases::Update)) >= 0;
}

// Brings the process's application to a loaded state inside the running engine.
inline void LoadModule() {
    using QuenFramework::App;
    auto& app = App::Current();
    if (app.State() == App::AppState::None || app.State() == App::AppState::Unloaded) QuenFramework::Main::Load();
    if (!HookIsInstalled()) QuenFramework::PlayerLoopHooker::HookPlayerLoop();
    // What start-up did to the process's first engine, done again to this one.
    using TesselEngine::SceneManager;
    if (!SceneManager::sceneLoaded().HasSubscribers()) {
        QuenFramework::Scenes::SceneControllerManager::Init("LoadingScene");
        SceneManager::sceneLoaded().Subscribe(&QuenFramework::Main::OnSceneLoaded);
        SceneManager::sceneUnloaded().Subscribe(&QuenFramework::Main::OnSceneUnloaded);
        QuenFramework::Scenes::SceneComponents::Register(TesselEngine::ComponentRegistry::Current());
    }
}

class LoadedModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<TesselEngine::Engine>();
        LoadModule();
    }
    void TearDown() override {
        QuenFramework::PlayerLoopHooker::Unload();
        QuenFramework::App::Current().EventBus()->UnregisterAll();
        engine.reset();
    }

    [[nodiscard]] static QuenFramework::EventBus& Bus() { return *QuenFramework::App::Current().EventBus(); }

    std::unique_ptr<TesselEngine::Engine> engine;
};

} // namespace QuenTest
