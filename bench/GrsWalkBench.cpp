// The room-server walk path, the link's hot path. Decode: a 255-member walk broadcast read from
// its frame (header, then every entry into a pose record) against a plain hand-written loop
// reading the same bytes into structs. Round trip: a walk update sent by the module, answered
// by the room peer with a one-member broadcast that reaches the room manager on the main thread,
// against a raw loopback ping-pong of the same byte counts over blocking sockets and against the
// bare hand-off along the same threads (main, codec loop, IO loop, the peer, and back) with
// nothing done on the way, and beside it the process's CPU use while the open link idles.
#include "comm/API/GRSResponse/PacketDef/WalkPackets.h"
#include "comm/API/GRSResponse/PacketDef/WalkQuantization.h"
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/API/Handlers/MaskedBallGrsReceivers.h"
#include "comm/CommServices.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "comm/GrsClient/GrsFrameHeader.h"
#include "comm/Network/Codec/DefaultPacketDeserializer.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "framework/App.h"
#include "framework/Main.h"
#include "framework/PlayerLoopHooker.h"
#include "framework/Utils/PlayerLoopUtils.h"
#include "support/BareHandOff.h"
#include "support/IdleCpu.h"
#include "tools/room_peer/RoomPeer.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace QuenFramework;
namespace PacketDef = API::GRSResponse::PacketDef;
namespace Room = QuenTools::Room;

// A 255-member broadcast as the frame decoder hands it over: the frame without its length.
Core::ByteBuffer BroadcastFrame() {
    std::vector<Room::WalkEntry> entries;
    for (int seat = 0; seat < 255; ++seat) {
        entries.push_back(Room::WalkEntry::FromPose(static_cast<uint8_t>(seat), seat % 2 == 0, 0, seat * 0.1f, 0, -seat * 0.2f, seat * 1.5f));
    }
    const auto frame = Room::ServerFrame(Room::Code::WalkBroadcast, Room::WalkBroadcastPayload(entries));
    Core::ByteBuffer buffer(static_cast<int>(frame.size()));
    buffer.Write(frame, 2, static_cast<int>(frame.size()) - 2);
    return buffer;
}

void DecodeQuen(benchmark::State& state) {
    auto frame = BroadcastFrame();
    const int end = frame.WriteIndex();
    for (auto _ : state) {
        frame.SetReadIndex(0);
        frame.SetWriteIndex(end);
        Network::Codec::DefaultPacketDeserializer reader(frame);
        const auto header = GrsClient::ReadGrsFrameHeader(reader);
        benchmark::DoNotOptimize(header);
        PacketDef::WalkPacketList list;
        list.Deserialize(reader);
        benchmark::DoNotOptimize(list.List.data());
    }
    state.SetItemsProcessed(state.iterations() * 255);
}

struct PlainPose {
    int seat;
    bool walking;
    uint8_t hands;
    float x, y, z, yaw;
};

void DecodePlainLoop(benchmark::State& state) {
    auto frame = BroadcastFrame();
    const uint8_t* bytes = frame.Array().data();
    for (auto _ : state) {
        const uint8_t* at = bytes + 14;  // reserved, type, code, session, empty text
        const int count = *at++;
        std::vector<PlainPose> poses;
        poses.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            int32_t raw[4];
            std::memcpy(raw, at + 3, sizeof raw);
            poses.push_back({at[0], at[1] != 0, at[2], PacketDef::DequantizeWalk(raw[0]), PacketDef::DequantizeWalk(raw[1]),
                             PacketDef::DequantizeWalk(raw[2]), PacketDef::DequantizeWalk(raw[3])});
            at += 19;
        }
        benchmark::DoNotOptimize(poses.data());
    }
    state.SetItemsProcessed(state.iterations() * 255);
}

// Counts the broadcasts that reach the room manager.
class WalkCounter final : public API::Handlers::IMaskedBallGrsReceiver {
public:
    void OnGRSRegister(int32_t) override {}
    void OnBroadcastMemberWalk(const PacketDef::WalkPacketList&) override { ++count; }
    int count = 0;
};

// The module loaded once per process into one engine, its client connected to a room peer that
// answers every walk update with a broadcast. Google Benchmark runs a benchmark several times.
struct RoundTripRig {
    RoundTripRig() {
        TesselEngine::Console::SetEcho(false);
        InstallCommServices();
        Main::Load();
        using Utils::PlayerLoopUtils;
        if (PlayerLoopUtils::FindPlayerLoopEntryIndex(&PlayerLoopHooker::OnUpdate, TesselEngine::PlayerLoop::GetCurrentPlayerLoop(),
                                                      typeid(TesselEngine::PlayerLoopPhases::Update)) < 0) {
            PlayerLoopHooker::HookPlayerLoop();
        }
        App::Current().SetState(App::AppState::AllInitialized);
        API::Handlers::MaskedBallGrsReceivers::SetRoomManager(&counter);

        Room::RoomPeer::Observer observer;
        observer.FrameReceived = [this](const Room::ReceivedFrame& frame) {
            if (frame.Is(Room::Code::Walk)) peer.SendWalkBroadcast(answer);
        };
        peer.SetObserver(observer);
        peer.Start();
        auto& client = *App::Current().GrsClient();
        client.Connect("127.0.0.1", peer.Port());
        while (client.CurrentStatus() != GrsClient::GrsClientManager::Status::Connected) engine.Step(0);
    }
    ~RoundTripRig() {
        auto& client = *App::Current().GrsClient();
        client.Stop();
        while (client.CurrentStatus() != GrsClient::GrsClientManager::Status::Disconnected) engine.Step(0);
        API::Handlers::MaskedBallGrsReceivers::SetRoomManager(nullptr);
        peer.Stop();
    }

    TesselEngine::Engine engine;
    WalkCounter counter;
    const std::vector<Room::WalkEntry> answer{Room::WalkEntry::FromPose(2, true, 0, 1, 0, 1, 90)};
    Room::RoomPeer peer;
};

RoundTripRig& Rig() {
    static RoundTripRig rig;
    return rig;
}

void RoundTripQuen(benchmark::State& state) {
    auto& rig = Rig();
    for (auto _ : state) {
        const int before = rig.counter.count;
        API::GrsRequest::MaskedBallGrsRequest::SendTransform({1.5f, 0, -2}, {0, 90, 0}, 3, true, false, 0);
        while (rig.counter.count == before) rig.engine.Step(0);
    }
    // The link stays open and nothing is asked of it: its threads should be asleep.
    state.counters["idle_cpu_percent"] = QuenBench::IdleCpuPercent();
}

// Blocking sockets on loopback: the client writes a walk frame's 35 bytes, the server reads them
// and writes a one-member broadcast's 36 bytes back.
constexpr size_t UpdateBytes = 35;
constexpr size_t BroadcastBytes = 36;

bool ReadExactly(int fd, uint8_t* out, size_t count) {
    while (count > 0) {
        const ssize_t n = ::read(fd, out, count);
        if (n <= 0) return false;
        out += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

void NoDelay(int fd) {
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void RoundTripRawTcpPingPong(benchmark::State& state) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 1) != 0) {
        state.SkipWithError("listen failed");
        return;
    }
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    std::thread server([listener] {
        const int fd = ::accept(listener, nullptr, nullptr);
        NoDelay(fd);
        uint8_t in[UpdateBytes];
        const uint8_t out[BroadcastBytes] = {};
        while (ReadExactly(fd, in, sizeof in)) {
            if (::write(fd, out, sizeof out) != static_cast<ssize_t>(sizeof out)) break;
        }
        ::close(fd);
    });
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    NoDelay(fd);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) state.SkipWithError("connect failed");
    const uint8_t update[UpdateBytes] = {};
    uint8_t reply[BroadcastBytes];
    for (auto _ : state) {
        if (::write(fd, update, sizeof update) != static_cast<ssize_t>(sizeof update) || !ReadExactly(fd, reply, sizeof reply)) {
            state.SkipWithError("ping-pong failed");
            break;
        }
    }
    ::close(fd);
    server.join();
    ::close(listener);
}

void RoundTripBareHandOff(benchmark::State& state) {
    auto& rig = Rig();  // its engine and main-thread queue; its own link idles meanwhile
    QuenBench::BareHandOff bare(UpdateBytes, BroadcastBytes);
    for (auto _ : state) {
        if (!bare.RoundTrip(rig.engine)) {
            state.SkipWithError("the link broke");
            break;
        }
    }
}

} // namespace

BENCHMARK(DecodeQuen)->Name("GrsWalk/Decode255/Quen");
BENCHMARK(DecodePlainLoop)->Name("GrsWalk/Decode255/PlainLoop");
BENCHMARK(RoundTripQuen)->Name("GrsWalk/RoundTrip/Quen")->UseRealTime();
BENCHMARK(RoundTripRawTcpPingPong)->Name("GrsWalk/RoundTrip/RawTcpPingPong")->UseRealTime();
BENCHMARK(RoundTripBareHandOff)->Name("GrsWalk/RoundTrip/BareHandOff")->UseRealTime();
