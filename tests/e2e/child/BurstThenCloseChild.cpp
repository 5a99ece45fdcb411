// A whole module process whose host floods the link and leaves: the module loads, connects, and
// its host sends a burst of small gzip frames, each inflating to a long envelope, then closes.
// The module unloads on the close and main returns at once, as the demo does: every thread of the
// module must have finished its work by then, or the process's own teardown pulls what it uses
// from under it. Exit status 0 after a clean unload, 2 when a step never came.
//
//   burst_then_close_child [frames] [long|deep]   (16 long envelopes by default)
//
// "deep" envelopes carry a key nested eight million levels deep instead of a long text. The
// last line gives the process's memory as the burst began (the module loaded and connected, the
// frame built) and its peak from then on: what the hostile host cost the module.
#include "comm/CommServices.h"
#include "engine/Engine.h"
#include "engine/Scenes/SceneManager.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Main.h"
#include "tools/host_peer/Envelope.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Packets.h"
#include "PackedAssetsDirs.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

using namespace QuenFramework;
namespace Host = QuenTools::Host;

// Just under the inflation cap, as a host that means harm would choose.
constexpr std::size_t EnvelopeBytes = 16'700'000;

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
long StatusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return 0;
}

// From here on VmHWM is the peak since this call.
void ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

bool StepUntil(TesselEngine::Engine& engine, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine.Step(0);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t frames = argc > 1 ? static_cast<std::size_t>(std::strtoul(argv[1], nullptr, 10)) : 16;
    const auto root = std::filesystem::temp_directory_path() / ("quen_burst_child_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);

    Host::HostPeer host;  // no init operations: the module waits in the splash with its link up
    host.Start();

    TesselEngine::LaunchSettings settings;
    settings.rootFolder = root.string();
    settings.streamingAssetsPath = QUEN_STREAMING_ASSETS_DIR;
    settings.androidIntentIntExtras["ServerPort"] = host.Port();
    int status = 0;
    {
        TesselEngine::Engine engine(settings);
        InstallCommServices();
        // A listener like the demo's, which ends its subscription before main returns.
        std::atomic<std::size_t> lines{0};
        const auto token = Log::QuenLogger::SubscribeLines([&lines](Log::LogLevel, const std::string&) { ++lines; });

        Main::Load();
        TesselEngine::SceneManager::LoadScene("SplashScene");
        if (!StepUntil(engine, [&] { return host.IsConnected(); })) status = 2;

        const auto frame = [&] {
            const bool deep = argc > 2 && std::string(argv[2]) == "deep";
            std::string envelope = Host::FromNativeOpText("changeScene", 0, deep ? std::string("1") : std::string(EnvelopeBytes, 'x'));
            if (deep) {
                envelope.pop_back();
                envelope += R"(,"pad":)" + std::string(EnvelopeBytes / 2, '[') + "}";
            }
            return Host::HostFrame(Host::BridgeDataPacket(3, envelope, Host::TextCompression::Gzip));
        }();
        const long atStart = StatusKb("VmRSS");
        ResetPeak();
        if (status == 0) host.SendBurstThenClose(frame, frames);
        if (status == 0 && !StepUntil(engine, [] { return App::Current().State() == App::AppState::Unloaded; })) status = 2;
        Log::QuenLogger::UnsubscribeLines(token);
        std::printf("burst of %zu frames, %zu log lines, state %d\n", frames, lines.load(), static_cast<int>(App::Current().State()));
        std::printf("memory: %ld kB as the burst began, peak %ld kB after\n", atStart, StatusKb("VmHWM"));
    }
    host.Stop();
    std::filesystem::remove_all(root);
    return status;
}
