// The base of the module's TCP links: owns the client, its frame decoder and the IO loop, runs
// the heartbeat on the process-wide timer, and turns the client's events into host events.
// Subclasses give the packet format, the heartbeat period and the handling of received frames.
//
// Every event is raised on the IO loop. A subclass calls Shutdown() first in its destructor, so
// nothing reaches its overrides once it is going away.
#pragma once

#include "comm/Network/IPEndPoint.h"
#include "comm/Network/PacketDef/IPacket.h"
#include "comm/Network/Tcp/AsyncTcpClient.h"
#include "comm/Network/Tcp/LengthFieldBasedFrameDecoder.h"
#include "engine/Core/Event.h"
#include "framework/Core/EventLoopTaskScheduler.h"
#include "framework/Timer/ITimer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QuenFramework::Bridge::Transport {

class TcpTransport {
public:
    static constexpr int DefaultByteBuffer = 512;  // first capacity of the buffer of one outgoing frame

    TcpTransport(Timer::ITimer& timer, std::unique_ptr<Core::EventLoopTaskScheduler> scheduler);
    virtual ~TcpTransport();
    TcpTransport(const TcpTransport&) = delete;
    TcpTransport& operator=(const TcpTransport&) = delete;

    // Never reconnects by itself.
    void Connect(const std::string& ip, int port);
    void Disconnect();
    // A close that first writes the sends queued before it, for at most `bound` of real time
    // when the peer reads none of them (AsyncTcpClient::DisconnectAfterSends).
    void DisconnectAfterSends(std::chrono::milliseconds bound);
    // Any thread; at once on the IO loop. While paused the link reads nothing more (the peer is
    // held back by TCP's flow control); the heartbeat, sends and close go on.
    void PauseReceiving() { _client->PauseReceiving(); }
    void ResumeReceiving() { _client->ResumeReceiving(); }
    // Not on the loop: returns once the IO loop has run everything queued before the call and a
    // close that writes its sends first has ended.
    void Drain();

    [[nodiscard]] Core::EventLoopTaskScheduler& Scheduler() { return *_scheduler; }
    [[nodiscard]] Network::Tcp::ConnectionStatus Status() const { return _client->Status(); }

    virtual void Send(Network::PacketDef::IPacket& packet) = 0;
    virtual void SendAlivePacket() = 0;
    [[nodiscard]] virtual int AliveTime() const = 0;  // heartbeat period in seconds
    virtual void OnByteBuffersReceived(Network::Tcp::TcpConnection& connection, std::vector<Core::ByteBuffer>& packets) = 0;

    TesselEngine::Event<const Network::IPEndPoint&> HostConnectFailure;
    TesselEngine::Event<const Network::IPEndPoint&> HostConnectTimeout;
    TesselEngine::Event<> HostConnected;
    TesselEngine::Event<> HostDisconnected;

protected:
    // Hands a whole frame to the client, which drops it unless Connected.
    void SendFrame(std::span<const uint8_t> frame) { _client->Send(frame); }
    // IO loop only. Raises "Heartbeat timeout task has been started" while one is pending.
    void StartHeartbeat();
    void StopHeartbeat();
    // Closes the link, stops the heartbeat and ends the IO loop; idempotent, not on the loop.
    void Shutdown();

private:
    class HeartbeatTask;
    struct HeartbeatOwner;

    void OnHostConnectFailure(const Network::IPEndPoint& remote);
    void OnHostConnectTimeout(const Network::IPEndPoint& remote);
    void OnHostConnected(Network::Tcp::TcpConnection& connection);
    void OnHostDisconnected(Network::Tcp::TcpConnection& connection);
    void OnHeartbeatExpired(uint64_t generation);

    std::unique_ptr<Core::EventLoopTaskScheduler> _scheduler;  // first made, last ended
    Network::Tcp::LengthFieldBasedFrameDecoder _frameDecoder;
    std::unique_ptr<Network::Tcp::AsyncTcpClient> _client;
    Timer::ITimer& _timer;
    std::shared_ptr<Timer::ITimeout> _heartbeatTimeout;  // IO loop only
    // Bumped by every start and stop: an expiry that reaches the loop late sees a newer value
    // and does nothing, so it can neither send after a disconnect nor re-arm a second heartbeat.
    uint64_t _heartbeatGeneration = 0;
    std::shared_ptr<HeartbeatOwner> _heartbeatOwner;
};

} // namespace QuenFramework::Bridge::Transport
