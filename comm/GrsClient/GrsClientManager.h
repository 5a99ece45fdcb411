// The room-server client: connects to the room server, writes outgoing messages on its codec
// loop, decodes incoming ones there and runs their handlers on the main thread behind the
// initialization gate. One per process, reached as App::Current().GrsClient().
//
//   auto& client = *App::Current().GrsClient();
//   client.OnConnect.Subscribe([] { MaskedBallGrsRequest::SendRegister(channelID, seatID); });
//   client.Connect("10.0.0.8", 9100);
//   ...
//   client.Disconnect();
//
// Threads: callers (the main thread) connect, disconnect and send; "GrsClientManagerCodecThread"
// writes and decodes; the transport's IO loop owns the socket; OnConnect, OnDisConnect and every
// handler run on the main thread, in arrival order.
#pragma once

#include "comm/GrsClient/GrsDataHandlerHolder.h"
#include "comm/GrsClient/GrsSignedInUser.h"
#include "comm/GrsClient/GrsTcpTransport.h"
#include "comm/GrsClient/PacketDef/GrsPacket.h"
#include "engine/Core/Event.h"
#include "framework/Core/EventLoopTaskScheduler.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace TesselEngine {
class Engine;
}

namespace QuenFramework::GrsClient {

class GrsClientManager final {
public:
    enum class Status : int32_t { Disconnected = 0, Connected = 1 };  // a pending attempt is Disconnected

    static constexpr const char* CodecThreadName = "GrsClientManagerCodecThread";
    static constexpr const char* HandlerNamespace = "API.GRSResponse";

    // The given handler table (the module's: API::GRSResponse::MaskedBallGrsResponse::HandlerClasses()).
    explicit GrsClientManager(const std::vector<GrsDataClass>& handlerClasses);
    ~GrsClientManager();
    GrsClientManager(const GrsClientManager&) = delete;
    GrsClientManager& operator=(const GrsClientManager&) = delete;

    // Only while Disconnected. An address that is not literal IPv4 ends as a failed connect
    // (OnDisConnect), never as a throw to the caller.
    void Connect(const std::string& ip, int port);
    // Only while Connected; a pending attempt goes on.
    void Disconnect();
    // The final teardown: closes the link or aborts an attempt in progress, so that no link
    // opens after the module has gone.
    void Stop();
    // Only while Connected; written and sent on the codec loop. Otherwise dropped silently.
    void SendData(std::shared_ptr<API::GRSResponse::PacketDef::GrsPacketBase> packet);

    [[nodiscard]] Status CurrentStatus() const { return _status.load(); }

    // Main thread: true from the server's sync start to its sync end.
    [[nodiscard]] bool IsSync() const { return _isSync.load(); }
    void SetIsSync(bool value) { _isSync.store(value); }
    // Main thread: set by the sync end, cleared only by the room's action manager.
    [[nodiscard]] bool IsSyncFinished() const { return _isSyncFinished.load(); }
    void SetIsSyncFinished(bool value) { _isSyncFinished.store(value); }

    // Installed once, before the first connect, by the layer that holds the signed-in user;
    // called on the main thread only (Connect, the senders, log text, and once a frame while a
    // link is up, so that the session id every frame carries follows a new login).
    void SetSignedInUserSource(GrsSignedInUserSource source) { _signedInUser = std::move(source); }
    [[nodiscard]] GrsSignedInUser SignedInUser() const { return _signedInUser ? _signedInUser() : GrsSignedInUser{}; }

    TesselEngine::Event<> OnConnect;     // main thread, when the link is up
    TesselEngine::Event<> OnDisConnect;  // main thread, when an attempt fails or times out, or the link closes

private:
    // Main thread: hands the signed-in user's session id text to the loops that write.
    void RefreshSessionID();
    void OnHostConnectFailure();
    void OnHostConnectTimeout();
    void OnHostConnected();
    void OnHostDisconnected();
    void OnDataReceived(GrsMsgType msgType, Network::Codec::IPacketDeserializer& reader);
    void Dispatch(GrsMsgType msgType, Core::ByteBuffer& frame);
    // Runs action on the main thread unless the client has gone by then.
    void RunOnMainThread(std::function<void()> action);

    std::atomic<bool> _isSync{false};
    std::atomic<bool> _isSyncFinished{false};
    std::mutex _codecMutex;  // the IO loop queues on the codec loop only while it exists
    std::unique_ptr<Core::EventLoopTaskScheduler> _codecScheduler;
    std::unique_ptr<GrsTcpTransport> _transport;
    std::type_index _invokableDuringInitializingType;
    std::unique_ptr<GrsDataHandlerHolder> _handler;
    std::atomic<Status> _status{Status::Disconnected};
    GrsSignedInUserSource _signedInUser;
    // The per-frame refresh of the session id, on the engine that was running when the client
    // was made; the weak flag expires with that engine.
    struct EngineLifetime {
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    };
    TesselEngine::Engine* _frameEngine = nullptr;
    std::weak_ptr<bool> _frameEngineAlive;
    TesselEngine::EventToken _frameToken;
    // Main-thread work queued by the loops checks it, so none runs after the client is gone.
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);
    const std::weak_ptr<bool> _alive = _lifetime;  // copied on any thread; _lifetime is reset on the main thread
};

} // namespace QuenFramework::GrsClient
