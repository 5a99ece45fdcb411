/*
 * Runs the life of one client link: it forwards the client's events to the host events, keeps a
 * self-renewing heartbeat while connected, and takes everything down in a fixed order. A beat
 * starts on the timer's worker, passes through the shared HeartbeatOwner and is handled on the IO
 * loop, where the generation decides whether it still counts. Shutdown cuts that path first, then
 * closes the client and joins the loop.
 */
#include "comm/Bridge/Transport/TcpTransport.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Timer/ITimerTask.h"

#include <chrono>
#include <mutex>

namespace QuenFramework::Bridge::Transport {

using Log::QuenLogger;
using Network::Tcp::ConnectionStatus;
using Network::Tcp::TcpConnection;

// What a pending heartbeat knows of its transport: nothing once the transport has shut down.
struct TcpTransport::HeartbeatOwner {
    // Run holds it until its post is made, so Shutdown, which needs it to clear the pointer,
    // cannot end the scheduler in the middle of that post.
    std::mutex mutex;
    TcpTransport* transport = nullptr;  // guarded by mutex
};

// Runs on the timer's worker; hops to the IO loop with the generation it was armed with.
class TcpTransport::HeartbeatTask final : public Timer::ITimerTask {
public:
    HeartbeatTask(std::shared_ptr<HeartbeatOwner> owner, uint64_t generation) : _owner(std::move(owner)), _generation(generation) {}

    void Run(Timer::ITimeout&) override {
        std::lock_guard lock(_owner->mutex);
        auto* transport = _owner->transport;
        if (transport == nullptr) return;
        const uint64_t generation = _generation;
        // The raw pointer stays valid: Shutdown drains the queued tasks before the transport's
        // members go.
        transport->Scheduler().Run([transport, generation] { transport->OnHeartbeatExpired(generation); });
    }

private:
    std::shared_ptr<HeartbeatOwner> _owner;
    uint64_t _generation;
};

// The client is built from the scheduler and the decoder, so both must stay declared before it in
// the class; members are initialized in declaration order.
TcpTransport::TcpTransport(Timer::ITimer& timer, std::unique_ptr<Core::EventLoopTaskScheduler> scheduler)
    : _scheduler(std::move(scheduler)),
      _client(std::make_unique<Network::Tcp::AsyncTcpClient>(*_scheduler, _frameDecoder)),
      _timer(timer),
      _heartbeatOwner(std::make_shared<HeartbeatOwner>()) {
    _heartbeatOwner->transport = this;
    _client->ConnectFailed.Subscribe([this](const Network::IPEndPoint& remote) { OnHostConnectFailure(remote); });
    _client->ConnectTimeout.Subscribe([this](const Network::IPEndPoint& remote) { OnHostConnectTimeout(remote); });
    _client->ConnectionConnected.Subscribe([this](TcpConnection& connection) { OnHostConnected(connection); });
    _client->ConnectionDisconnected.Subscribe([this](TcpConnection& connection) { OnHostDisconnected(connection); });
    _client->ByteBuffersReceived.Subscribe(
        [this](TcpConnection& connection, std::vector<Core::ByteBuffer>& packets) { OnByteBuffersReceived(connection, packets); });
}

TcpTransport::~TcpTransport() { Shutdown(); }

void TcpTransport::Shutdown() {
    {
        std::lock_guard lock(_heartbeatOwner->mutex);
        _heartbeatOwner->transport = nullptr;
    }
    // A second call, such as the base destructor's after a subclass's, ends here.
    if (_scheduler == nullptr) return;
    _client->Disconnect();
    // The heartbeat fields belong to the loop, so they are cleared there, and this must be queued
    // before the join below.
    _scheduler->Run([this] { StopHeartbeat(); });
    // Drains what is queued, including the aborted socket operations, and joins the loop; the
    // client's socket and timers then end before the io_context they are bound to.
    _scheduler->DisposeAndJoin();
    _client.reset();
    _scheduler.reset();
}

void TcpTransport::Connect(const std::string& ip, int port) { _client->Connect(ip, port, false); }

void TcpTransport::Disconnect() { _client->Disconnect(); }

void TcpTransport::DisconnectAfterSends(std::chrono::milliseconds bound) { _client->DisconnectAfterSends(bound); }

void TcpTransport::Drain() {
    if (_scheduler == nullptr) return;
    _client->AwaitQueuedWork();
}

void TcpTransport::OnHostConnectFailure(const Network::IPEndPoint& remote) {
    QuenLogger::Info("OnHostConnectFailure, remote=" + remote.ToString());
    HostConnectFailure.Raise(remote);
}

void TcpTransport::OnHostConnectTimeout(const Network::IPEndPoint& remote) {
    QuenLogger::Info("OnHostConnectTimeout, remote=" + remote.ToString());
    HostConnectTimeout.Raise(remote);
}

void TcpTransport::OnHostConnected(TcpConnection& connection) {
    QuenLogger::Info("OnHostConnected, remote=" + connection.RemoteEndPoint().ToString());
    StartHeartbeat();
    HostConnected.Raise();
}

void TcpTransport::OnHostDisconnected(TcpConnection& connection) {
    QuenLogger::Info("OnHostDisconnected, remote=" + connection.RemoteEndPoint().ToString());
    // The beat is cancelled before subscribers hear of the close.
    StopHeartbeat();
    HostDisconnected.Raise();
}

void TcpTransport::StartHeartbeat() {
    // Both callers come with an empty handle: a disconnect clears it before the next connect, and
    // OnHeartbeatExpired clears it before SendAlivePacket.
    if (_heartbeatTimeout != nullptr) throw InvalidOperationException("Heartbeat timeout task has been started");
    // For example, a connect arms 1, a disconnect moves on to 2 and the next connect arms 3; a
    // late expiry still carrying 1 is then ignored.
    const uint64_t generation = ++_heartbeatGeneration;
    _heartbeatTimeout = _timer.NewTimeout(std::make_shared<HeartbeatTask>(_heartbeatOwner, generation), std::chrono::seconds(AliveTime()));
}

void TcpTransport::StopHeartbeat() {
    // Bumped before the cancel, since a timeout that has already fired can no longer be cancelled
    // and its expiry may be waiting on the loop.
    ++_heartbeatGeneration;
    if (_heartbeatTimeout == nullptr) return;
    _heartbeatTimeout->Cancel();
    _heartbeatTimeout.reset();
}

void TcpTransport::OnHeartbeatExpired(uint64_t generation) {
    if (generation != _heartbeatGeneration) return;  // stopped or replaced since it was armed
    // Must come before SendAlivePacket, whose StartHeartbeat throws while a handle is set.
    _heartbeatTimeout.reset();
    // Returning here arms no further beat; the heartbeat starts again with the next
    // OnHostConnected.
    if (_client->Status() != ConnectionStatus::Connected) return;
    SendAlivePacket();
}

} // namespace QuenFramework::Bridge::Transport
