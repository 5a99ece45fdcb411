// One connected socket of a link: a receive loop into a 64 KiB buffer, queued sends, and close.
// Everything runs on the link's IO loop; public operations called elsewhere hop there.
// Held through std::shared_ptr: a pending socket operation keeps its connection alive.
#pragma once

#include "comm/Network/IPEndPoint.h"
#include "engine/Core/Event.h"
#include "framework/Core/ByteBuffer.h"
#include "framework/Core/EventLoopTaskScheduler.h"

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace QuenFramework::Network::Tcp {

class TcpConnection final : public std::enable_shared_from_this<TcpConnection> {
public:
    static constexpr int RecvBufferSize = 8192;
    static constexpr int InitialByteBufferSize = 65536;

    TcpConnection(Core::EventLoopTaskScheduler& ioScheduler, std::shared_ptr<asio::ip::tcp::socket> socket, IPEndPoint endPoint);
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    void StartReceiveData();
    void Send(std::vector<uint8_t> data);
    void Close();
    // IO loop. Closes once the sends queued before it have been written; a peer that reads none
    // of them holds the close back for at most `bound` of real time, then the rest is dropped
    // (logged). Sends after it are dropped, reading goes on until the close.
    void CloseAfterSends(std::chrono::milliseconds bound);
    // IO loop: a CloseAfterSends is waiting for its sends.
    [[nodiscard]] bool IsClosing() const { return _closing; }
    // IO loop. While paused no further read is started, so the peer's sends back up into the
    // socket and TCP's flow control holds the peer back; sends and close go on as before. A
    // pause asked for while received bytes are being handled takes effect before the next read.
    void PauseReceive();
    void ResumeReceive();

    [[nodiscard]] const IPEndPoint& RemoteEndPoint() const { return _remoteEndPoint; }

    TesselEngine::Event<TcpConnection&> ConnectionDisconnected;
    TesselEngine::Event<TcpConnection&, Core::ByteBuffer&> BytesReceived;

private:
    void ReceiveNext();
    void OnReceived(const asio::error_code& error, std::size_t count);
    void WriteNext();
    void CloseOnLoop();
    [[nodiscard]] std::string LocalText() const;

    Core::EventLoopTaskScheduler& _ioScheduler;
    Core::ByteBuffer _buffer;
    std::shared_ptr<asio::ip::tcp::socket> _socket;  // none once closed
    IPEndPoint _remoteEndPoint;
    std::deque<std::vector<uint8_t>> _sendQueue;     // front is being written
    bool _receivePaused = false;  // IO loop only
    bool _reading = false;        // a read is outstanding; IO loop only
    bool _closing = false;        // CloseAfterSends waits for the send queue; IO loop only
    std::unique_ptr<asio::steady_timer> _closeBound;  // ends that wait for a peer that reads nothing
};

} // namespace QuenFramework::Network::Tcp
