/*
 * Runs two independent chains on one socket: a finished read raises BytesReceived and starts the
 * next read, a finished write pops its message and starts the next write. StartReceiveData, Send
 * and Close hand their work to the loop, while pausing, resuming and CloseAfterSends touch the
 * state directly and so must already run there. Closing always goes through CloseOnLoop, which
 * takes _socket away; handlers that complete later find it null and do nothing.
 */
#include "comm/Network/Tcp/TcpConnection.h"

#include "framework/Log/QuenLogger.h"

#include <asio/write.hpp>

namespace QuenFramework::Network::Tcp {

using Log::QuenLogger;

TcpConnection::TcpConnection(Core::EventLoopTaskScheduler& ioScheduler, std::shared_ptr<asio::ip::tcp::socket> socket,
                             IPEndPoint endPoint)
    : _ioScheduler(ioScheduler), _buffer(InitialByteBufferSize), _socket(std::move(socket)), _remoteEndPoint(std::move(endPoint)) {
    QuenLogger::Verbose("TcpConnection(), InitialByteBufferSize={0}", InitialByteBufferSize);
}

// Gives "address:port" for the log, or an empty text once closed or when the socket cannot name
// its local end; the error_code overload keeps that case from throwing.
std::string TcpConnection::LocalText() const {
    asio::error_code error;
    if (_socket == nullptr) return {};
    const auto local = _socket->local_endpoint(error);
    if (error) return {};
    return local.address().to_string() + ":" + std::to_string(local.port());
}

void TcpConnection::StartReceiveData() {
    _ioScheduler.Run([self = shared_from_this()] {
        if (self->_socket == nullptr) return;
        QuenLogger::Verbose("TcpConnection start receive: [{0}] <- [{1}]", self->LocalText(), self->_remoteEndPoint.ToString());
        self->ReceiveNext();
    });
}

void TcpConnection::ReceiveNext() {
    // _reading allows one outstanding read: a pause and resume during a pending read would
    // otherwise start a second one into the same bytes of _buffer.
    if (_socket == nullptr || _receivePaused || _reading) return;
    _reading = true;
    _buffer.EnsureWritableBytes(RecvBufferSize);
    auto* at = _buffer.Array().data() + _buffer.WriteIndex();
    _socket->async_read_some(asio::buffer(at, RecvBufferSize),
                             [self = shared_from_this()](const asio::error_code& error, std::size_t count) { self->OnReceived(error, count); });
}

void TcpConnection::OnReceived(const asio::error_code& error, std::size_t count) {
    // Cleared before any return or event, because ReceiveNext refuses to start while it is set.
    _reading = false;
    if (_socket == nullptr) return;  // closed by this side
    if (error == asio::error::eof || (!error && count == 0)) {
        QuenLogger::Error("Receive Error, receivedBytes=0");
        CloseOnLoop();
        return;
    }
    if (error) {
        if (error == asio::error::operation_aborted) return;
        QuenLogger::Error("Receive Error, exception={0}", error.message());
        CloseOnLoop();
        return;
    }
    try {
        // Only the bytes that arrived become readable: 300 received into the 8192 offered move the
        // write index by 300.
        _buffer.SetWriteIndex(_buffer.WriteIndex() + static_cast<int>(count));
        BytesReceived.Raise(*this, _buffer);
    } catch (const std::exception& failure) {
        // A std::exception thrown by a subscriber ends this connection instead of escaping into
        // the IO loop.
        QuenLogger::Error("Receive Error, exception={0}", std::string(failure.what()));
        CloseOnLoop();
        return;
    }
    // Starts nothing if a subscriber closed or paused the connection during the event.
    ReceiveNext();
}

void TcpConnection::PauseReceive() { _receivePaused = true; }

void TcpConnection::ResumeReceive() {
    if (!_receivePaused) return;
    _receivePaused = false;
    ReceiveNext();
}

void TcpConnection::Send(std::vector<uint8_t> data) {
    _ioScheduler.Run([self = shared_from_this(), data = std::move(data)]() mutable {
        if (self->_socket == nullptr || self->_closing) return;
        self->_sendQueue.push_back(std::move(data));
        // Size 1 means the queue was empty and no write is running. With more queued, the running
        // write's completion reaches this message, so two writes never mix their bytes.
        if (self->_sendQueue.size() == 1) self->WriteNext();
    });
}

void TcpConnection::WriteNext() {
    if (_socket == nullptr || _sendQueue.empty()) return;
    // The write uses these bytes in place, so the message stays at the front until its completion;
    // push_back on a deque leaves the reference valid.
    const auto& bytes = _sendQueue.front();
    asio::async_write(*_socket, asio::buffer(bytes), [self = shared_from_this()](const asio::error_code& error, std::size_t sent) {
        if (self->_socket == nullptr) return;
        if (error) {
            QuenLogger::Error("TcpConnection send error, exception={0}", error.message());
            self->CloseOnLoop();
            return;
        }
        // An empty message also completes with 0 bytes and ends the connection here.
        if (sent == 0) {
            QuenLogger::Error("TcpConnection send error, sendBytes={0}", sent);
            self->CloseOnLoop();
            return;
        }
        // Its arguments cost a system call and two texts per frame: built only when kept.
        if (QuenLogger::CurrentLogLevel() <= Log::LogLevel::Verbose) {
            QuenLogger::Verbose("TcpConnection send done: [{0}] -> [{1}], sendBytes={2}", self->LocalText(),
                                self->_remoteEndPoint.ToString(), sent);
        }
        self->_sendQueue.pop_front();
        if (self->_closing && self->_sendQueue.empty()) {
            self->CloseOnLoop();
            return;
        }
        self->WriteNext();
    });
}

void TcpConnection::Close() {
    QuenLogger::Verbose("TcpConnection.Close");
    _ioScheduler.Run([self = shared_from_this()] { self->CloseOnLoop(); });
}

void TcpConnection::CloseAfterSends(std::chrono::milliseconds bound) {
    if (_socket == nullptr || _closing) return;
    // The message being written still counts as queued, so an empty queue means there is nothing
    // left to wait for.
    if (_sendQueue.empty()) {
        CloseOnLoop();
        return;
    }
    _closing = true;
    _closeBound = std::make_unique<asio::steady_timer>(_ioScheduler.IoContext());
    // One deadline for the whole queue, set at the call; finished writes do not extend it.
    _closeBound->expires_after(bound);
    _closeBound->async_wait([self = shared_from_this(), bound](const asio::error_code& error) {
        if (error || self->_socket == nullptr) return;
        QuenLogger::Error("TcpConnection close, the peer read nothing more for {0} ms, unsentFrames={1}", bound.count(),
                          self->_sendQueue.size());
        self->CloseOnLoop();
    });
}

void TcpConnection::CloseOnLoop() {
    if (_socket == nullptr) return;  // a connection closes once
    // Emptying the member first marks the connection closed, so a Close or a late completion that
    // follows finds null and the event is raised only once.
    auto socket = std::move(_socket);
    _sendQueue.clear();
    _closing = false;
    if (_closeBound != nullptr) _closeBound->cancel();
    if (socket->is_open()) {
        asio::error_code error;
        socket->close(error);
        QuenLogger::Verbose("TcpConnection socket is connected, close");
        if (error) QuenLogger::Error("TcpConnection close error, {0}", error.message());
    }
    // Raised last, when the queue and flags are already reset, so subscribers see a fully closed
    // connection.
    ConnectionDisconnected.Raise(*this);
}

} // namespace QuenFramework::Network::Tcp
