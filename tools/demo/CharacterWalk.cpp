#include "tools/demo/CharacterWalk.h"

#include "character/avatar/AvatarPartTypes.h"
#include "character/outfits/CharacterConfigManager.h"
#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterScene.h"
#include "character/scene/CharacterSceneController.h"
#include "character/scene/CharacterStepManager.h"
#include "comm/CommServices.h"
#include "engine/Engine.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Scenes/SceneManager.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Main.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Server.h"
#include "tools/demo/DemoOptions.h"
#include "tools/demo/RealTime.h"
#include "tools/demo/ScreenWatch.h"
#include "tools/demo/StandInScenes.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Scenario.h"
#include "tools/web_peer/AssetBundleServer.h"
#include "tools/web_peer/CharacterServer.h"
#include "tools/web_peer/WebPeer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace QuenDemo {

namespace {

using namespace QuenFramework;
using namespace ::Modules::Character;
namespace fs = std::filesystem;

constexpr double BootLimitSeconds = 60;
constexpr double StepLimitSeconds = 20;


ServerSettings AllEndpointsAt(const std::string& origin) {
    ServerSettings settings;
    for (auto* origins : {&settings.ws, &settings.wds, &settings.wdsCdn, &settings.cdn, &settings.uws, &settings.uwds, &settings.uwus,
                          &settings.uwdsCdn, &settings.client, &settings.log}) {
        *origins = {origin, origin};
    }
    return settings;
}

bool InCharacter() {
    return Scenes::SceneControllerManager::Get<CharacterSceneController>() != nullptr &&
           TesselEngine::SceneManager::GetActiveScene().name() == "CharacterScene" &&
           !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
}

bool Unloaded() { return App::Current().State() == App::AppState::Unloaded; }

// Every selected outfit with a bundle has loaded.
bool SelectionLoaded() {
    auto& configs = CharacterConfigManager::Get();
    for (const auto& info : CharacterManager::Get().GetSelectedOutfits()) {
        if (info.OutfitID > 0 && info.OutfitType != 2 && !configs.IsLoaded(info.OutfitID)) return false;
    }
    return true;
}

// The slots as the avatar wears them: each model part's outfit (0 its default, "-" nothing).
std::string WornSlots() {
    auto& avatar = *CharacterCreatureManager::Get().Character;
    std::string line;
    for (const char* key : {"Hair", "Eyebrow", "Eyelash", "Glass", "Headdress", "Facedress", "Suit", "Tops", "Pants", "Shoes"}) {
        const AvatarParts* part = avatar.FindParts(key);
        if (part == nullptr) continue;
        line += std::string(line.empty() ? "" : " ") + key + "=" + (part->GameObjectID == 0 ? std::string("-") : std::to_string(part->OutfitID));
    }
    OutfitInfo socks;
    line += " Socks=" + (CharacterManager::Get().TryGetSelectedOutfit(1, 3, socks) ? std::to_string(socks.OutfitID) : std::string("0"));
    return line;
}

std::string OutfitName(int32_t outfitID) {
    OutfitConfig config;
    if (!CharacterConfigManager::Get().TryGetOutfitConfig(outfitID, config)) return std::to_string(outfitID);
    return config.OutfitName.value_or("") + " (" + std::to_string(outfitID) + ")";
}

class Walk final {
public:
    Walk(TesselEngine::Engine& engine, std::function<void()> watch) : _engine(engine), _watch(std::move(watch)) {}

    bool Dress(int32_t outfitID, bool cancel) {
        OutfitConfig config;
        if (!CharacterConfigManager::Get().TryGetOutfitConfig(outfitID, config)) return Fail("no config of outfit " + std::to_string(outfitID));
        std::printf("== the user %s %s\n", cancel ? "takes off" : "puts on", OutfitName(outfitID).c_str());
        CharacterManager::Get().UpdateWearOutfitSelectedData(config, cancel);
        CharacterStepManager::Get().RecordSteps(config, cancel);
        auto done = std::make_shared<bool>(false);
        CharacterCreatureManager::Get().ChangeOutfit(config, cancel, [done] { *done = true; }, true);
        return Wait([done] { return *done; });
    }
    bool Undo() {
        std::printf("== the user taps undo\n");
        CharacterStepManager::Get().GoBack();
        return Wait(SelectionLoaded);
    }
    bool Redo() {
        std::printf("== the user taps redo\n");
        CharacterStepManager::Get().GoForward();
        return Wait(SelectionLoaded);
    }
    void Print() const { std::printf("  worn  %s\n", WornSlots().c_str()); }
    // The dress-up page's answer to event 1500006: the outfit the manager names comes off.
    bool TakeOffRepelled() {
        const auto pending = std::move(_repelled.ids);
        _repelled.ids.clear();
        for (const int32_t id : pending) {
            if (!Dress(id, true)) return false;
        }
        return true;
    }

private:
    bool Wait(const std::function<bool()>& done) {
        // A frame more once done: the attach that follows a download's answer runs in it.
        if (!RunUntil(_engine, StepLimitSeconds, done, _watch)) return Fail("the step did not finish");
        _engine.Step(0);
        Print();
        return true;
    }
    static bool Fail(const std::string& why) {
        std::printf("== walk stopped: %s\n", why.c_str());
        return false;
    }

    struct Repelled final : Core::EventMessageHandler {
        Repelled() { RegisterEventMessage(QuenFramework::Modules::EventMsgTypes::Character::OnCancelCharacterOutfit); }
        void HandleEventMessage(const Core::EventMessage&) override {
            if (const auto& config = CharacterManager::Get().OutfitConfig()) ids.push_back(config->OutfitID);
        }
        std::vector<int32_t> ids;
    };

    TesselEngine::Engine& _engine;
    std::function<void()> _watch;
    Repelled _repelled;
};

} // namespace

bool IsCharacterWalk(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--scene" && std::string(argv[i + 1]) == "character") return true;
    }
    return false;
}

int RunCharacterWalk(int argc, char** argv, const CharacterWalkFolders& folders) {
    std::string error;
    const std::string defaultScenario = (fs::path(QUEN_DEMO_HOST_SCENARIO).parent_path() / "character_walk.json").string();
    const auto parsed = ParseOptions(argc, argv, defaultScenario, QUEN_DEMO_OUT_DIR, error);
    if (!parsed) {
        std::fprintf(stderr, "demo: %s\n%s", error.c_str(), Usage);
        return 2;
    }
    const DemoOptions& options = *parsed;
    fs::create_directories(options.outFolder);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    QuenTools::Host::HostPeer host;
    auto scenario = QuenTools::Host::Scenario::Load(options.scenario);
    for (auto& op : scenario.Init) {
        if (op.Name != "openScene") continue;
        auto data = nlohmann::json::parse(op.Text);
        data["scene_type"] = 1;
        op.Text = data.dump();
    }
    host.SetScenario(std::move(scenario));
    const auto catalogue = QuenTools::Web::CharacterCatalogue::Load(folders.characterOutfits);
    if (auto character = host.Character()) character->SetCatalogue(catalogue.Outfits);
    QuenTools::Host::HostPeer::Observer observer;
    observer.Connected = [](std::size_t n) { std::printf("  host  module connected (#%zu)\n", n); };
    observer.Disconnected = [](std::size_t n) { std::printf("  host  module disconnected (#%zu)\n", n); };
    observer.FrameReceived = [](const QuenTools::Host::ReceivedFrame& frame) {
        if (frame.IsBridgeData(QuenTools::Host::BridgeType::CppRequest)) std::printf("  host  request %s %s\n", frame.Name().c_str(), frame.Payload.dump().c_str());
    };
    host.SetObserver(observer);
    host.Start();
    std::printf("== host peer listening on 127.0.0.1:%d, it asks for the character scene; its character host keeps the users' outfits\n",
                host.Port());

    QuenTools::Web::WebPeer web;
    QuenTools::Web::ServeAssetBundles(web, folders.remoteBundles);
    QuenTools::Web::ServeCharacterCatalogue(web, catalogue);
    std::atomic<int> outfitDownloads{0};
    web.SetRequestObserver([&outfitDownloads](const QuenTools::Web::CapturedRequest& request) {
        if (request.Path.starts_with(QuenTools::Web::OutfitBundlePrefix)) {
            ++outfitDownloads;
            std::printf("  web   outfit bundle %s\n", request.Path.c_str());
        }
    });
    web.Start();
    std::printf("== web peer at %s serves the bundles, the outfit catalogue and the outfit bundles\n", web.BaseUrl().c_str());

    TesselEngine::LaunchSettings settings;
    settings.virtualClock = false;
    settings.rootFolder = fs::absolute(options.outFolder).string();
    settings.streamingAssetsPath = folders.streamingAssets;
    settings.androidIntentIntExtras["ServerPort"] = host.Port();
    TesselEngine::Engine engine(settings);
    InstallCommServices();
    RegisterStandInScenes();
    CharacterScene::Register();  // the real dress-up scene in place of the stand-in
    std::printf("  note  the character scene is built: the demo dresses the avatar from the host's current outfits\n");

    int cacheHits = 0;
    Log::QuenLogger::SubscribeLines([&cacheHits](Log::LogLevel, const std::string& message) {
        if (message.starts_with("==Character== Outfit cache hit: ")) ++cacheHits;
    });
    TesselEngine::Kits::Toast::Current().ToastShown().Subscribe([](const std::string& text) { std::printf("  toast %s\n", text.c_str()); });

    std::printf("== module load\n");
    Main::Load();
    App::Current().Server()->SetSettings(AllEndpointsAt(web.BaseUrl()));
    TesselEngine::SceneManager::LoadScene("SplashScene");

    std::string shown;
    bool answered = false;
    const auto watch = [&] {
        const std::string now = DescribeScreen();
        if (now != shown) std::printf("-- screen: %s\n", now.c_str());
        shown = now;
        if (QuestionShown() && !answered) {
            answered = true;
            std::printf("== the user taps Download\n");
            TapDownload();
        }
    };
    const bool booted = RunUntil(engine, BootLimitSeconds, [] { return InCharacter() || Unloaded(); }, watch) && !Unloaded();
    bool walked = false;
    if (booted) {
        std::printf("== in the character scene; the avatar dresses from the host's current outfits\n");
        Walk walk(engine, watch);
        walked = RunUntil(engine, StepLimitSeconds, SelectionLoaded, watch);
        engine.Step(0);
        if (walked) walk.Print();
        walked = walked && walk.Dress(1102, false) && walk.Dress(1091, false) && walk.Undo() && walk.Redo() && walk.Dress(1091, true) &&
                 walk.Undo() && walk.Dress(1121, false) && walk.Dress(1132, false) && walk.Undo() && walk.Dress(1161, false) &&
                 walk.TakeOffRepelled();
        (void)RunUntil(engine, options.seconds, Unloaded, watch);
        if (!Unloaded()) {
            std::printf("== module unload\n");
            App::Current().Unload();
        }
    } else if (!Unloaded()) {
        std::printf("== the boot did not end within %.0f s; module unload\n", BootLimitSeconds);
        App::Current().Unload();
    }
    const bool clean = RunUntil(engine, 10, Unloaded, watch);
    RunUntil(engine, 0.3, [] { return false; }, [] {});

    std::printf("== summary\n");
    std::printf("  scene asked for: character\n");
    std::printf("  boot: %s\n", booted ? "reached the scene" : "did not finish");
    std::printf("  walk: %s\n", walked ? "every step dressed" : "stopped");
    std::printf("  outfit bundles: %d downloaded, %d from the outfit cache\n", outfitDownloads.load(), cacheHits);
    std::printf("  state: %s\n", Unloaded() ? "Unloaded" : "not unloaded");
    web.Stop();
    host.Stop();
    if (!clean) return 3;
    return booted && walked ? 0 : 1;
}

} // namespace QuenDemo
