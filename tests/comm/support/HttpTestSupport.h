// An engine on the virtual clock, the module loaded with the comm layer's services, every
// endpoint kind of Server pointed at a web peer on loopback, and a fresh HTTP service per test.
#pragma once

#include "comm/CommServices.h"
#include "comm/Modules/Foundation/CommGlobalManagers.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Network/Http/TesselHttpService.h"
#include "engine/Engine.h"
#include "engine/Loop/PlayerLoop.h"
#include "engine/Threading/Thread.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Main.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Server.h"
#include "framework/Utils/PlayerLoopUtils.h"
#include "support/Wait.h"
#include "tools/web_peer/WebPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

namespace QuenTest {

using namespace std::chrono_literals;

constexpr auto HttpPeerWait = 10s;

// Where a callback ran.
enum class Ran { Nowhere, Main, HttpEventLoop, Elsewhere };

inline Ran CurrentThreadKind() {
    if (QuenFramework::MainThreadDispatcher::IsMainThread()) return Ran::Main;
    if (TesselEngine::Thread::CurrentName() == "HttpEventLoop") return Ran::HttpEventLoop;
    return Ran::Elsewhere;
}

class HttpFixture : public ::testing::Test {
protected:
    void SetUp() override {
        using QuenFramework::App;
        peer.Start();
        engine = std::make_unique<TesselEngine::Engine>();
        auto& app = App::Current();
        if (app.State() == App::AppState::None) {
            QuenFramework::InstallCommServices();
            QuenFramework::Main::Load();
        }
        using QuenFramework::Utils::PlayerLoopUtils;
        if (PlayerLoopUtils::FindPlayerLoopEntryIndex(&QuenFramework::PlayerLoopHooker::OnUpdate,
                                                      TesselEngine::PlayerLoop::GetCurrentPlayerLoop(),
                                                      typeid(TesselEngine::PlayerLoopPhases::Update)) < 0)
            QuenFramework::PlayerLoopHooker::HookPlayerLoop();
        auto& types = QuenFramework::GlobalManagerCenter::ManagerTypes;
        using QuenFramework::Modules::Foundation::MasterManager;
        if (std::none_of(types.begin(), types.end(), [](const auto& t) { return t.type == typeid(MasterManager); }))
            QuenFramework::Modules::Foundation::RegisterCommGlobalManagers();
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        QuenFramework::GlobalManagerCenter::CreateManagers();
        _savedServerSettings = app.Server()->Settings();
        PointServerAt(peer.BaseUrl());
        app.SetServer(static_cast<int>(QuenFramework::Server::ServerEnv::Test));
        http = std::make_shared<QuenFramework::TesselHttpService>();
    }

    void TearDown() override {
        QuenFramework::App::Current().Server()->SetSettings(_savedServerSettings);  // later tests see the shipped addresses
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        QuenFramework::App::Current().SetState(QuenFramework::App::AppState::Initializing);
        http.reset();
        QuenFramework::PlayerLoopHooker::Unload();
        engine.reset();
        peer.Stop();
    }

    // The test origin of every endpoint kind; the production ones point nowhere.
    static void PointServerAt(const std::string& base) {
        QuenFramework::ServerSettings settings;
        for (auto* origins : {&settings.ws, &settings.wds, &settings.wdsCdn, &settings.cdn, &settings.uws, &settings.uwds,
                              &settings.uwus, &settings.uwdsCdn, &settings.client, &settings.log})
            *origins = {"http://127.0.0.1:1", base};
        QuenFramework::App::Current().Server()->SetSettings(settings);
    }

    // The signed-in user as the host's master data leaves it.
    static void SetMaster(int32_t userID, std::string sessionID, int32_t version, int32_t gender) {
        auto& master = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>();
        master.SetUserID(userID);
        master.SetSessionID(std::move(sessionID));
        master.SetVersion(version);
        master.SetGender(static_cast<QuenFramework::Modules::Foundation::MasterManager::GenderType>(gender));
    }

    [[nodiscard]] std::string Url(const std::string& path) const { return peer.BaseUrl() + path; }

    // Frames that do not move the clock: however slow the machine, waiting never runs into a
    // time limit that a test did not ask for.
    bool StepUntil(const std::function<bool()>& condition) { return QuenTest::StepUntil(*engine, condition); }

    // Frames of 1/60 s: for waits that are meant to run into a time limit.
    bool StepTimeUntil(const std::function<bool()>& condition) { return QuenTest::AdvanceUntil(*engine, condition); }

    bool StepUntilHeld(const std::string& path, std::size_t count) {
        return StepUntil([&] { return peer.WaitUntilHeld(path, count, std::chrono::milliseconds(0)); });
    }

    // Lets "HttpEventLoop" finish what was queued so far, and the main thread what that queued.
    void Settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            std::promise<void> done;
            http->EventLoop().Run([&] { done.set_value(); });
            EXPECT_EQ(done.get_future().wait_for(HttpPeerWait), std::future_status::ready);
            engine->Step();
        }
    }

    QuenTools::Web::WebPeer peer;  // outlives the engine, whose connections close first
    std::unique_ptr<TesselEngine::Engine> engine;
    std::shared_ptr<QuenFramework::TesselHttpService> http;

private:
    QuenFramework::ServerSettings _savedServerSettings;
};

} // namespace QuenTest
