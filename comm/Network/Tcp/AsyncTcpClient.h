// One outgoing TCP client of a link: connect with a 5 s time-out, send, disconnect, and the
// received bytes cut into frames. All work runs on the link's IO loop; callers on other threads
// only queue it there, and every event is raised on the loop.
//
//   AsyncTcpClient client(io, decoder);
//   client.ConnectionConnected.Subscribe([](TcpConnection&) { ... });
//   client.Connect(IPEndPoint{"127.0.0.1", port}, false);
//
// Each attempt ends in exactly one of ConnectionConnected, ConnectTimeout or ConnectFailed, or
// in no event at all when Disconnect aborted it; an aborted attempt never opens a link later.
#pragma once

#include "comm/Network/IPEndPoint.h"
#include "comm/Network/Tcp/ConnectionStatus.h"
#include "comm/Network/Tcp/EngineClockTimer.h"
#include "comm/Network/Tcp/ITcpFrameDecoder.h"
#include "comm/Network/Tcp/TcpConnection.h"
#include "engine/Core/Event.h"
#include "framework/Core/EventLoopTaskScheduler.h"

#include <asio/ip/tcp.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace QuenFramework::Network::Tcp {

class AsyncTcpClient final {
public:
    static constexpr std::chrono::milliseconds ConnectTimeoutTime{5000};

    AsyncTcpClient(Core::EventLoopTaskScheduler& ioScheduler, ITcpFrameDecoder& frameDecoder);
    AsyncTcpClient(const AsyncTcpClient&) = delete;
    AsyncTcpClient& operator=(const AsyncTcpClient&) = delete;

    void Connect(const std::string& ip, int port, bool autoReconnect);
    void Connect(IPEndPoint remoteEndPoint, bool autoReconnect);
    // Dropped silently unless Connected when it reaches the loop.
    void Send(std::span<const uint8_t> data);
    void Disconnect();
    // Like Disconnect, except that an open link first writes the sends queued before it, for at
    // most `bound` of real time (TcpConnection::CloseAfterSends); sends queued after it are
    // dropped. The status stays Connected until the link has closed.
    void DisconnectAfterSends(std::chrono::milliseconds bound);
    // Not on the loop: returns once the loop has run what was queued before the call and a
    // close started by DisconnectAfterSends has ended, its ConnectionDisconnected raised.
    void AwaitQueuedWork();
    // Stop and restart reading the open connection (TcpConnection::PauseReceive); on the loop,
    // at once when called there. A new connection starts reading.
    void PauseReceiving();
    void ResumeReceiving();

    // Written on the loop, read anywhere.
    [[nodiscard]] ConnectionStatus Status() const { return _status.load(); }
    // The endpoint of the current attempt or link; loop only.
    [[nodiscard]] const IPEndPoint& RemoteEndPoint() const { return _remoteEndPoint; }

    TesselEngine::Event<const IPEndPoint&> ConnectFailed;
    TesselEngine::Event<const IPEndPoint&> ConnectTimeout;
    TesselEngine::Event<TcpConnection&> ConnectionConnected;
    TesselEngine::Event<TcpConnection&> ConnectionDisconnected;
    // The list is reused for the next read: keep the frame buffers, not the list.
    TesselEngine::Event<TcpConnection&, std::vector<Core::ByteBuffer>&> ByteBuffersReceived;

private:
    void ConnectOnLoop(IPEndPoint remoteEndPoint, bool autoReconnect);
    void OnConnectCompleted(uint64_t attempt, const asio::error_code& error);
    void OnConnectTimerFired(uint64_t attempt, const asio::error_code& error);
    void EndAttempt();
    void AutoReconnectIfNeed();
    void OnConnectionDisconnected(TcpConnection& connection);
    void OnBytesReceived(TcpConnection& connection, Core::ByteBuffer& buffer);

    Core::EventLoopTaskScheduler& _ioScheduler;
    std::shared_ptr<asio::ip::tcp::socket> _socket;
    std::shared_ptr<TcpConnection> _connection;
    bool _manualClose = false;
    bool _autoReconnect = false;
    ITcpFrameDecoder& _frameDecoder;
    std::vector<Core::ByteBuffer> _bufferList;
    std::atomic<ConnectionStatus> _status{ConnectionStatus::Idle};
    IPEndPoint _remoteEndPoint;

    std::unique_ptr<EngineClockTimer> _connectTimer;
    uint64_t _attemptCount = 0;
    uint64_t _pendingAttempt = 0;  // the attempt still waiting for its outcome; 0 for none
    TesselEngine::EventToken _disconnectedToken;
    TesselEngine::EventToken _receivedToken;
    // AwaitQueuedWork callers waiting for the close of a DisconnectAfterSends; loop only.
    std::vector<std::shared_ptr<std::promise<void>>> _closeWaiters;
};

} // namespace QuenFramework::Network::Tcp
