// A host request's round trip: the module encodes it on its codec thread, frames it on the
// bridge's IO loop, the host peer answers from its scenario, and the answer is decoded and handed
// to its handler on the main thread, which the bench steps until the handler ran. The rival is a
// raw loopback ping-pong of the same two frames between two plain no-delay sockets, the least
// any link over TCP must do. The second rival is the bare hand-off along the same threads (main,
// codec loop, IO loop, the peer, and back) with nothing done on the way: what the module's own
// work costs on top of its wake-ups. Beside it: the process's CPU use while the open link idles.
#include "comm/Bridge/Impl/AndroidBridgeImpl.h"
#include "comm/BridgeProxy.h"
#include "engine/Engine.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Main.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Timer/HashedWheelTimer.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Packets.h"
#include "support/BareHandOff.h"
#include "support/IdleCpu.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace QuenFramework;
namespace Host = QuenTools::Host;

const std::string RequestText = R"({"func":"getName","json":"{}"})";
const Host::OutgoingEnvelope Answer{Host::BridgeType::CppResponse, "onGetName", 0, "\"Mia\""};

int answersHandled = 0;  // main thread only
void onGetName(int32_t, const std::string&) { ++answersHandled; }

// The module loaded into a fresh engine whose launch intent names the peer's port.
class LoadedModule final {
public:
    explicit LoadedModule(int serverPort) : _engine(Settings(serverPort)) {
        auto& app = App::Current();
        if (app.State() == App::AppState::None || app.State() == App::AppState::Unloaded) Main::Load();
        PlayerLoopHooker::HookPlayerLoop();
        app.SetState(App::AppState::AllInitialized);
    }
    ~LoadedModule() {
        PlayerLoopHooker::Unload();
        App::Current().EventBus()->UnregisterAll();
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    TesselEngine::Engine& Engine() { return _engine; }

private:
    static TesselEngine::LaunchSettings Settings(int serverPort) {
        TesselEngine::LaunchSettings settings;
        settings.androidIntentIntExtras = {{"ServerPort", serverPort}};
        return settings;
    }
    TesselEngine::Engine _engine;
};

void RequestQuen(benchmark::State& state) {
    Host::HostPeer peer;
    peer.SetScenario(Host::Scenario::Parse(R"({"answers":{"getName":{"func":"onGetName","json":"\"Mia\""}}})"));
    peer.Start();
    LoadedModule module(peer.Port());
    auto timer = std::make_shared<Timer::HashedWheelTimer>();
    timer->Start();
    {
        const std::vector<Bridge::BridgeDataClass> table{{"API.CppResponse", "UserResponse", {Bridge::MethodInfo::Of("onGetName", &onGetName)}}};
        BridgeProxy proxy(*App::Current().EventBus(), std::make_unique<Bridge::Impl::AndroidBridgeImpl>(*timer), table);
        proxy.Connect();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (proxy.Status() != Bridge::BridgeStatus::Connected && std::chrono::steady_clock::now() < deadline) module.Engine().Step(0);
        if (proxy.Status() != Bridge::BridgeStatus::Connected || !peer.WaitForConnection(std::chrono::seconds(10))) {
            state.SkipWithError("the module did not connect to the peer");
        }
        for (auto _ : state) {
            const int before = answersHandled;
            proxy.SendCppRequest("getName");
            while (answersHandled == before) module.Engine().Step(0);
        }
        // The link stays open and nothing is asked of it: its threads should be asleep.
        state.counters["idle_cpu_percent"] = QuenBench::IdleCpuPercent();
    }
    (void)timer->StopAsync().wait_for(std::chrono::seconds(10));
    state.SetItemsProcessed(state.iterations());
}

// Two connected loopback sockets, no-delay on both, and a thread that answers each request frame
// with the answer frame.
class RawPingPong final {
public:
    RawPingPong(Host::Bytes request, Host::Bytes answer) : _request(std::move(request)), _answer(std::move(answer)) {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener, 1) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("listen failed");
        }
        _client = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(_client, reinterpret_cast<sockaddr*>(&address), size) != 0) throw std::runtime_error("connect failed");
        _server = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        const int on = 1;
        ::setsockopt(_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ::setsockopt(_server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        _answering = std::thread([this] {
            Host::Bytes received(_request.size());
            while (ReadExactly(_server, received) && WriteAll(_server, _answer)) {}
        });
    }
    ~RawPingPong() {
        ::shutdown(_client, SHUT_RDWR);
        _answering.join();
        ::close(_client);
        ::close(_server);
    }
    RawPingPong(const RawPingPong&) = delete;
    RawPingPong& operator=(const RawPingPong&) = delete;

    bool RoundTrip(Host::Bytes& answer) { return WriteAll(_client, _request) && ReadExactly(_client, answer); }

private:
    static bool ReadExactly(int fd, Host::Bytes& into) {
        size_t done = 0;
        while (done < into.size()) {
            const ssize_t n = ::recv(fd, into.data() + done, into.size() - done, 0);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    static bool WriteAll(int fd, const Host::Bytes& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    Host::Bytes _request;
    Host::Bytes _answer;
    int _client = -1;
    int _server = -1;
    std::thread _answering;
};

void RequestRawTcpPingPong(benchmark::State& state) {
    // The frames the module and the host put on the wire in the round trip above.
    const Host::Bytes request = Host::ModuleFrame(Host::BridgeDataPacket(1, RequestText, Host::TextCompression::Plain));
    const Host::Bytes answer = Host::HostFrame(Host::BridgeDataPacket(2, Answer.EnvelopeText(), Host::TextCompression::Plain));
    RawPingPong link(request, answer);
    Host::Bytes received(answer.size());
    for (auto _ : state) {
        if (!link.RoundTrip(received)) state.SkipWithError("the link broke");
        benchmark::DoNotOptimize(received.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void RequestBareHandOff(benchmark::State& state) {
    const Host::Bytes request = Host::ModuleFrame(Host::BridgeDataPacket(1, RequestText, Host::TextCompression::Plain));
    const Host::Bytes answer = Host::HostFrame(Host::BridgeDataPacket(2, Answer.EnvelopeText(), Host::TextCompression::Plain));
    LoadedModule module(0);  // the engine and the main thread's queue the round trip ends in
    QuenBench::BareHandOff bare(request.size(), answer.size());
    for (auto _ : state) {
        if (!bare.RoundTrip(module.Engine())) {
            state.SkipWithError("the link broke");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(RequestQuen)->Name("BridgeRoundTrip/Request/Quen")->UseRealTime();
BENCHMARK(RequestRawTcpPingPong)->Name("BridgeRoundTrip/Request/RawTcpPingPong")->UseRealTime();
BENCHMARK(RequestBareHandOff)->Name("BridgeRoundTrip/Request/BareHandOff")->UseRealTime();
