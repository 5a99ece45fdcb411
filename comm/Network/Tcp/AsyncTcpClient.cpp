#include "comm/Network/Tcp/AsyncTcpClient.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"

#include <asio/connect.hpp>

#include <utility>

namespace QuenFramework::Network::Tcp {

using Log::QuenLogger;

namespace {

std::string SocketErrorName(const asio::error_code& error) {
    if (error == asio::error::connection_refused) return "ConnectionRefused";
    if (error == asio::error::timed_out) return "TimedOut";
    if (error == asio::error::host_unreachable) return "HostUnreachable";
    if (error == asio::error::network_unreachable) return "NetworkUnreachable";
    if (error == asio::error::connection_reset) return "ConnectionReset";
    if (error == asio::error::access_denied) return "AccessDenied";
    return std::to_string(error.value());
}

std::string EndPointText(const asio::ip::tcp::endpoint& endPoint) {
    return endPoint.address().to_string() + ":" + std::to_string(endPoint.port());
}

} // namespace

AsyncTcpClient::AsyncTcpClient(Core::EventLoopTaskScheduler& ioScheduler, ITcpFrameDecoder& frameDecoder)
    : _ioScheduler(ioScheduler), _frameDecoder(frameDecoder) {}

void AsyncTcpClient::Connect(const std::string& ip, int port, bool autoReconnect) { Connect(IPEndPoint{ip, port}, autoReconnect); }

void AsyncTcpClient::Connect(IPEndPoint remoteEndPoint, bool autoReconnect) {
    _ioScheduler.Run([this, remoteEndPoint = std::move(remoteEndPoint), autoReconnect]() mutable {
        ConnectOnLoop(std::move(remoteEndPoint), autoReconnect);
    });
}

void AsyncTcpClient::ConnectOnLoop(IPEndPoint remoteEndPoint, bool autoReconnect) {
    if (_status.load() != ConnectionStatus::Idle) throw InvalidOperationException("AsyncTcpClient status isn't Idle");

    _status.store(ConnectionStatus::Connecting);
    _remoteEndPoint = remoteEndPoint;
    _autoReconnect = autoReconnect;
    const uint64_t attempt = ++_attemptCount;
    _pendingAttempt = attempt;

    asio::ip::tcp::endpoint target;
    try {
        target = asio::ip::tcp::endpoint(asio::ip::make_address_v4(remoteEndPoint.Address), static_cast<asio::ip::port_type>(remoteEndPoint.Port));
        _socket = std::make_shared<asio::ip::tcp::socket>(_ioScheduler.IoContext());
        _socket->open(asio::ip::tcp::v4());
        _socket->set_option(asio::ip::tcp::no_delay(true));
        _socket->set_option(asio::socket_base::linger(false, 0));
    } catch (const std::exception& error) {
        QuenLogger::Error("AsyncTcpClient connect failure: [{0}], socket error code: {1}, exception: {2}", remoteEndPoint.ToString(),
                          "SocketError", std::string(error.what()));
        EndAttempt();
        ConnectFailed.Raise(remoteEndPoint);
        return;
    }

    QuenLogger::Verbose("AsyncTcpClient connecting: -> [{0}]", remoteEndPoint.ToString());
    _connectTimer = std::make_unique<EngineClockTimer>(_ioScheduler.IoContext());
    _connectTimer->expires_after(ConnectTimeoutTime);
    _connectTimer->async_wait([this, attempt](const asio::error_code& error) { OnConnectTimerFired(attempt, error); });
    // The socket is held by the handler too: Disconnect may drop ours before the abort arrives.
    _socket->async_connect(target, [this, attempt, socket = _socket](const asio::error_code& error) { OnConnectCompleted(attempt, error); });
}

void AsyncTcpClient::OnConnectCompleted(uint64_t attempt, const asio::error_code& error) {
    if (attempt != _pendingAttempt) return;  // timed out or aborted: already ended

    const IPEndPoint endPoint = _remoteEndPoint;
    if (!error) {
        _pendingAttempt = 0;
        if (_connectTimer != nullptr) _connectTimer->cancel();
        asio::error_code ignored;
        QuenLogger::Verbose("AsyncTcpClient connected: [{0}] <-> [{1}]", EndPointText(_socket->local_endpoint(ignored)), endPoint.ToString());
        _connection = std::make_shared<TcpConnection>(_ioScheduler, _socket, endPoint);
        _disconnectedToken = _connection->ConnectionDisconnected.Subscribe([this](TcpConnection& c) { OnConnectionDisconnected(c); });
        _receivedToken = _connection->BytesReceived.Subscribe([this](TcpConnection& c, Core::ByteBuffer& b) { OnBytesReceived(c, b); });
        _status.store(ConnectionStatus::Connected);
        auto connection = _connection;
        ConnectionConnected.Raise(*connection);
        connection->StartReceiveData();
        return;
    }

    EndAttempt();
    if (error != asio::error::operation_aborted) {
        QuenLogger::Error("AsyncTcpClient connect failure: [{0}], socket error code: {1}, exception: {2}", endPoint.ToString(),
                          SocketErrorName(error), error.message());
        ConnectFailed.Raise(endPoint);
    }
    AutoReconnectIfNeed();
}

void AsyncTcpClient::OnConnectTimerFired(uint64_t attempt, const asio::error_code& error) {
    if (error || attempt != _pendingAttempt) return;
    const IPEndPoint endPoint = _remoteEndPoint;
    EndAttempt();
    QuenLogger::Error("AsyncTcpClient connect timeout: -> [{0}]", endPoint.ToString());
    ConnectTimeout.Raise(endPoint);
    AutoReconnectIfNeed();
}

// An attempt without a link: status Idle, its socket and timer released. Closing the socket
// makes the connect complete as aborted, which finds the attempt already ended.
void AsyncTcpClient::EndAttempt() {
    _pendingAttempt = 0;
    _status.store(ConnectionStatus::Idle);
    if (_connectTimer != nullptr) _connectTimer->cancel();
    if (_socket != nullptr) {
        asio::error_code ignored;
        _socket->close(ignored);
        _socket.reset();
    }
}

void AsyncTcpClient::AutoReconnectIfNeed() {
    if (!_autoReconnect || _remoteEndPoint.Address.empty()) return;
    QuenLogger::Verbose("AsyncTcpClient ready reconnect: -> [{0}]", _remoteEndPoint.ToString());
    ConnectOnLoop(_remoteEndPoint, true);
}

void AsyncTcpClient::Send(std::span<const uint8_t> data) {
    _ioScheduler.Run([this, bytes = std::vector<uint8_t>(data.begin(), data.end())]() mutable {
        if (_status.load() != ConnectionStatus::Connected || _connection == nullptr) return;
        _connection->Send(std::move(bytes));
    });
}

void AsyncTcpClient::Disconnect() {
    _ioScheduler.Run([this] {
        // Forgetting the endpoint also keeps an auto-reconnect from starting again.
        _remoteEndPoint = IPEndPoint{};
        switch (_status.load()) {
        case ConnectionStatus::Connecting:
            EndAttempt();
            return;
        case ConnectionStatus::Connected: {
            _manualClose = true;
            auto connection = _connection;
            if (connection != nullptr) connection->Close();
            _connection.reset();
            _socket.reset();
            return;
        }
        case ConnectionStatus::Idle:
            return;
        }
    });
}

void AsyncTcpClient::DisconnectAfterSends(std::chrono::milliseconds bound) {
    _ioScheduler.Run([this, bound] {
        _remoteEndPoint = IPEndPoint{};
        switch (_status.load()) {
        case ConnectionStatus::Connecting:
            EndAttempt();
            return;
        case ConnectionStatus::Connected:
            _manualClose = true;
            // The connection stays ours until its close is raised, so that AwaitQueuedWork can
            // wait for it.
            if (_connection != nullptr) _connection->CloseAfterSends(bound);
            return;
        case ConnectionStatus::Idle:
            return;
        }
    });
}

void AsyncTcpClient::AwaitQueuedWork() {
    auto ran = std::make_shared<std::promise<void>>();
    auto done = ran->get_future();
    // A task the loop refuses (it is ending) drops its promise, which ends the wait as well.
    _ioScheduler.Run([this, ran] {
        if (_connection != nullptr && _connection->IsClosing()) {
            _closeWaiters.push_back(ran);
            return;
        }
        ran->set_value();
    });
    done.wait();
}

void AsyncTcpClient::PauseReceiving() {
    _ioScheduler.Run([this] {
        if (_connection != nullptr) _connection->PauseReceive();
    });
}

void AsyncTcpClient::ResumeReceiving() {
    _ioScheduler.Run([this] {
        if (_connection != nullptr) _connection->ResumeReceive();
    });
}

void AsyncTcpClient::OnConnectionDisconnected(TcpConnection& connection) {
    connection.ConnectionDisconnected.Unsubscribe(_disconnectedToken);
    connection.BytesReceived.Unsubscribe(_receivedToken);
    auto keep = _connection;  // the connection outlives its own event
    if (_connection.get() == &connection) {
        _connection.reset();
        _socket.reset();
    }
    _status.store(ConnectionStatus::Idle);
    ConnectionDisconnected.Raise(connection);
    if (!_manualClose) AutoReconnectIfNeed();
    _manualClose = false;
    for (auto& waiter : std::exchange(_closeWaiters, {})) waiter->set_value();
}

void AsyncTcpClient::OnBytesReceived(TcpConnection& connection, Core::ByteBuffer& buffer) {
    if (!_frameDecoder.Decode(buffer, _bufferList)) {
        _bufferList.clear();
        connection.Close();
        return;
    }
    if (_bufferList.empty()) return;
    try {
        ByteBuffersReceived.Raise(connection, _bufferList);
    } catch (...) {
        _bufferList.clear();
        throw;
    }
    _bufferList.clear();
}

} // namespace QuenFramework::Network::Tcp
