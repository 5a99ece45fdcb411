// The host peer's IO side: one acceptor and at most one module connection on an asio loop,
// and the record that tests wait on.
#include "tools/host_peer/HostPeer.h"

#include "tools/host_peer/ModuleStream.h"
#include "tools/host_peer/Packets.h"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace QuenTools::Host {

FramePredicate IsPacket(PacketType type) {
    return [type](const ReceivedFrame& frame) { return frame.Is(type); };
}

FramePredicate IsRequest(std::string func) {
    return [func = std::move(func)](const ReceivedFrame& frame) { return frame.IsBridgeData(BridgeType::CppRequest) && frame.Name() == func; };
}

FramePredicate IsToNativeOp(std::string opName) {
    return [opName = std::move(opName)](const ReceivedFrame& frame) { return frame.IsBridgeData(BridgeType::ToNativeOp) && frame.Name() == opName; };
}

class HostPeer::Impl final {
public:
    class Connection;

    Impl() : _acceptor(_io) {}

    void Start(std::uint16_t port);
    void Stop();
    void Post(std::function<void(Connection&)> work);
    void Write(std::vector<Bytes> pieces, bool closeAfter);
    void SendScenarioEnvelopes(Connection& connection, const std::vector<OutgoingEnvelope>& envelopes);
    void NoteProblem(std::string problem);

    void Accept();
    void OnConnected(std::shared_ptr<Connection> connection);
    void OnDisconnected(const Connection& connection);
    void OnFrame(Connection& connection, Bytes raw);

    asio::io_context _io;
    asio::ip::tcp::acceptor _acceptor;
    std::shared_ptr<Connection> _connection;  // IO thread only
    std::thread _ioThread;
    std::atomic<std::uint16_t> _port{0};
    std::atomic<bool> _autoAliveAck{true};
    std::atomic<bool> _autoEchoReply{true};
    Observer _observer;  // fixed once started

    mutable std::mutex _mutex;  // guards everything below
    mutable std::condition_variable _changed;
    Scenario _scenario;
    std::vector<ReceivedFrame> _frames;
    std::vector<std::string> _problems;
    bool _connected = false;
    std::size_t _connections = 0;
};

class HostPeer::Impl::Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(Impl& owner, asio::ip::tcp::socket socket, std::size_t index)
        : _owner(owner), _socket(std::move(socket)), _index(index) {}

    [[nodiscard]] std::size_t Index() const { return _index; }

    void StartReading() {
        _socket.async_read_some(asio::buffer(_readBuffer), [self = shared_from_this()](const std::error_code& error, std::size_t size) {
            if (error) {
                self->CloseNow();
                return;
            }
            self->_stream.Append(self->_readBuffer.data(), size);
            while (auto raw = self->_stream.NextFrame()) {
                if (self->_closed) return;
                self->_owner.OnFrame(*self, std::move(*raw));
            }
            if (!self->_closed) self->StartReading();
        });
    }

    void Enqueue(Bytes bytes, bool closeAfter = false) {
        if (_closed) return;
        _writes.push_back({std::move(bytes), closeAfter});
        if (_writes.size() == 1) WriteNext();
    }

    void CloseNow() {
        if (_closed) return;
        _closed = true;
        _writes.clear();
        std::error_code ignored;
        _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
        _owner.OnDisconnected(*this);
    }

private:
    struct PendingWrite {
        Bytes Data;
        bool CloseAfter = false;
    };

    void WriteNext() {
        if (_closed || _writes.empty()) return;
        if (_writes.front().Data.empty()) {
            FinishWrite();
            return;
        }
        asio::async_write(_socket, asio::buffer(_writes.front().Data), [self = shared_from_this()](const std::error_code& error, std::size_t) {
            if (error) {
                self->CloseNow();
                return;
            }
            self->FinishWrite();
        });
    }

    void FinishWrite() {
        if (_closed) return;
        const bool close = _writes.front().CloseAfter;
        _writes.pop_front();
        if (close) {
            CloseNow();
            return;
        }
        WriteNext();
    }

    Impl& _owner;
    asio::ip::tcp::socket _socket;
    std::size_t _index;
    std::array<std::uint8_t, 65536> _readBuffer{};
    ModuleStream _stream;
    std::deque<PendingWrite> _writes;  // the front one is being written
    bool _closed = false;
};

void HostPeer::Impl::Start(std::uint16_t port) {
    if (_ioThread.joinable()) throw std::logic_error("HostPeer already started");
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    _acceptor.open(endpoint.protocol());
    _acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    _acceptor.bind(endpoint);
    _acceptor.listen();
    _port = _acceptor.local_endpoint().port();
    Accept();
    _ioThread = std::thread([this] { _io.run(); });
}

void HostPeer::Impl::Stop() {
    if (!_ioThread.joinable()) return;
    asio::post(_io, [this] {
        std::error_code ignored;
        _acceptor.close(ignored);
        if (_connection) _connection->CloseNow();
        _connection.reset();
        _io.stop();
    });
    _ioThread.join();
}

void HostPeer::Impl::Accept() {
    _acceptor.async_accept([this](const std::error_code& error, asio::ip::tcp::socket socket) {
        if (error) return;  // closed by Stop
        std::error_code ignored;
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        std::size_t index = 0;
        {
            std::lock_guard lock(_mutex);
            index = _connections + 1;
        }
        OnConnected(std::make_shared<Connection>(*this, std::move(socket), index));
        Accept();
    });
}

void HostPeer::Impl::OnConnected(std::shared_ptr<Connection> connection) {
    if (_connection) _connection->CloseNow();
    _connection = std::move(connection);
    bool sendInit = false;
    std::vector<OutgoingEnvelope> init;
    {
        std::lock_guard lock(_mutex);
        _connections = _connection->Index();
        _connected = true;
        sendInit = _scenario.InitOnConnect;
        init = _scenario.Init;
    }
    _changed.notify_all();
    if (_observer.Connected) _observer.Connected(_connection->Index());
    _connection->StartReading();
    if (sendInit) SendScenarioEnvelopes(*_connection, init);
}

void HostPeer::Impl::OnDisconnected(const Connection& connection) {
    {
        std::lock_guard lock(_mutex);
        if (connection.Index() == _connections) _connected = false;
    }
    _changed.notify_all();
    if (_observer.Disconnected) _observer.Disconnected(connection.Index());
}

void HostPeer::Impl::OnFrame(Connection& connection, Bytes raw) {
    ReceivedFrame frame = DecodeModuleFrame(std::move(raw));
    frame.Connection = connection.Index();
    std::vector<OutgoingEnvelope> scripted;
    {
        std::lock_guard lock(_mutex);
        frame.Index = _frames.size();
        _frames.push_back(frame);
        const bool request = frame.IsBridgeData(BridgeType::CppRequest);
        if (request || frame.IsBridgeData(BridgeType::ToNativeOp)) {
            const std::string name = frame.Name();
            if (request) {
                if (const auto* answer = _scenario.AnswerFor(name)) scripted.push_back(*answer);
            }
            for (const auto* notice : _scenario.NoticesAfter(name)) scripted.push_back(notice->Envelope);
        }
    }
    _changed.notify_all();
    if (_observer.FrameReceived) _observer.FrameReceived(frame);

    if (frame.Is(PacketType::Alive) && _autoAliveAck) connection.Enqueue(HostFrame(TypePacket(static_cast<std::uint8_t>(PacketType::AliveAck))));
    if (frame.Is(PacketType::Echo) && frame.EchoValue && _autoEchoReply) {
        connection.Enqueue(HostFrame(EchoPacket(PacketType::EchoReply, *frame.EchoValue)));
    }
    SendScenarioEnvelopes(connection, scripted);
}

void HostPeer::Impl::SendScenarioEnvelopes(Connection& connection, const std::vector<OutgoingEnvelope>& envelopes) {
    for (const auto& envelope : envelopes) {
        try {
            connection.Enqueue(HostFrame(BridgeDataPacket(static_cast<std::int32_t>(envelope.Kind), envelope.EnvelopeText(), TextCompression::Auto)));
        } catch (const std::exception& e) {
            NoteProblem(envelope.Name + ": " + e.what());
        }
    }
}

void HostPeer::Impl::NoteProblem(std::string problem) {
    std::lock_guard lock(_mutex);
    _problems.push_back(std::move(problem));
}

void HostPeer::Impl::Post(std::function<void(Connection&)> work) {
    asio::post(_io, [this, work = std::move(work)] {
        if (_connection) work(*_connection);
    });
}

void HostPeer::Impl::Write(std::vector<Bytes> pieces, bool closeAfter) {
    Post([pieces = std::move(pieces), closeAfter](Connection& connection) {
        for (const auto& piece : pieces) connection.Enqueue(piece);
        if (closeAfter) connection.Enqueue({}, true);
    });
}

HostPeer::HostPeer() : _impl(std::make_unique<Impl>()) {}

HostPeer::~HostPeer() { Stop(); }

void HostPeer::Start(std::uint16_t port) { _impl->Start(port); }
void HostPeer::Stop() { _impl->Stop(); }
std::uint16_t HostPeer::Port() const { return _impl->_port; }

void HostPeer::SetObserver(Observer observer) {
    if (_impl->_ioThread.joinable()) throw std::logic_error("HostPeer observer must be set before Start");
    _impl->_observer = std::move(observer);
}

void HostPeer::SetScenario(Scenario scenario) {
    std::lock_guard lock(_impl->_mutex);
    _impl->_scenario = std::move(scenario);
}

void HostPeer::SetAutoAliveAck(bool on) { _impl->_autoAliveAck = on; }
void HostPeer::SetAutoEchoReply(bool on) { _impl->_autoEchoReply = on; }

void HostPeer::SendAlive() { SendRaw(HostFrame(TypePacket(static_cast<std::uint8_t>(PacketType::Alive)))); }
void HostPeer::SendAliveAck() { SendRaw(HostFrame(TypePacket(static_cast<std::uint8_t>(PacketType::AliveAck)))); }
void HostPeer::SendEcho(std::int64_t value) { SendRaw(HostFrame(EchoPacket(PacketType::Echo, value))); }
void HostPeer::SendEchoReply(std::int64_t value) { SendRaw(HostFrame(EchoPacket(PacketType::EchoReply, value))); }

void HostPeer::SendCppRequest(const std::string& func, const Json& json, TextCompression compression) {
    SendBridgeData(static_cast<std::int32_t>(BridgeType::CppRequest), CppRequestText(func, PayloadText(json)), compression);
}

void HostPeer::SendCppResponse(const std::string& func, int result, const Json& json, TextCompression compression) {
    SendBridgeData(static_cast<std::int32_t>(BridgeType::CppResponse), CppResponseText(result, func, PayloadText(json)), compression);
}

void HostPeer::SendFromNativeOp(const std::string& opName, int result, const Json& data, TextCompression compression) {
    SendBridgeData(static_cast<std::int32_t>(BridgeType::FromNativeOp), FromNativeOpText(opName, result, PayloadText(data)), compression);
}

void HostPeer::SendToNativeOp(const std::string& opName, const Json& data, TextCompression compression) {
    SendBridgeData(static_cast<std::int32_t>(BridgeType::ToNativeOp), ToNativeOpText(opName, PayloadText(data)), compression);
}

void HostPeer::SendEnvelope(const OutgoingEnvelope& envelope, TextCompression compression) {
    SendBridgeData(static_cast<std::int32_t>(envelope.Kind), envelope.EnvelopeText(), compression);
}

void HostPeer::SendBridgeData(std::int32_t bridgeType, const std::string& text, TextCompression compression) {
    SendRaw(HostFrame(BridgeDataPacket(bridgeType, text, compression)));
}

void HostPeer::SendRaw(Bytes bytes) { _impl->Write({std::move(bytes)}, false); }

void HostPeer::SendInitSequence() {
    std::vector<Bytes> frames;
    {
        std::lock_guard lock(_impl->_mutex);
        for (const auto& op : _impl->_scenario.Init) {
            frames.push_back(HostFrame(BridgeDataPacket(static_cast<std::int32_t>(op.Kind), op.EnvelopeText(), TextCompression::Auto)));
        }
    }
    _impl->Write(std::move(frames), false);
}

void HostPeer::SendNotice(const std::string& name) {
    OutgoingEnvelope envelope;
    {
        std::lock_guard lock(_impl->_mutex);
        const auto* notice = _impl->_scenario.FindNotice(name);
        if (notice == nullptr) throw std::invalid_argument("scenario has no notice " + name);
        envelope = notice->Envelope;
    }
    SendEnvelope(envelope);
}

void HostPeer::SendSplit(const Bytes& frame, const std::vector<std::size_t>& pieceSizes) {
    std::vector<Bytes> pieces;
    std::size_t offset = 0;
    for (const auto size : pieceSizes) {
        if (size == 0 || size > frame.size() - offset) throw std::invalid_argument("split pieces must be non-empty and inside the frame");
        pieces.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(offset), frame.begin() + static_cast<std::ptrdiff_t>(offset + size));
        offset += size;
    }
    if (offset < frame.size()) pieces.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(offset), frame.end());
    _impl->Write(std::move(pieces), false);
}

void HostPeer::SendTogether(const std::vector<Bytes>& frames) {
    Bytes joined;
    for (const auto& frame : frames) joined.insert(joined.end(), frame.begin(), frame.end());
    SendRaw(std::move(joined));
}

void HostPeer::SendOversizeLength(std::uint16_t length, const Bytes& body) {
    if (length <= MaxHostFrameLength) throw std::invalid_argument("length " + std::to_string(length) + " is not oversize");
    SendRaw(FrameWithLength(length, body));
}

void HostPeer::SendUnknownType(std::uint8_t type, const Bytes& body) {
    if (!PacketTypeName(type).empty()) throw std::invalid_argument("packet type " + std::to_string(type) + " is known");
    Bytes packet{type};
    packet.insert(packet.end(), body.begin(), body.end());
    SendRaw(HostFrame(packet));
}

void HostPeer::SendBadGzip(BridgeType bridgeType, const Bytes& notGzip) {
    Bytes packet{static_cast<std::uint8_t>(PacketType::BridgeData)};
    AppendI32(packet, static_cast<std::int32_t>(bridgeType));
    packet.push_back(TextFlagGzip);
    AppendU16(packet, static_cast<std::uint16_t>(notGzip.size()));
    packet.insert(packet.end(), notGzip.begin(), notGzip.end());
    SendRaw(HostFrame(packet));
}

void HostPeer::CloseMidFrame(const Bytes& frame, std::size_t bytesBeforeClose) {
    if (bytesBeforeClose == 0 || bytesBeforeClose >= frame.size()) throw std::invalid_argument("a close in mid-frame needs part of the frame");
    _impl->Write({Bytes(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(bytesBeforeClose))}, true);
}

void HostPeer::Close() { _impl->Write({}, true); }

std::vector<ReceivedFrame> HostPeer::Frames() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_frames;
}

std::size_t HostPeer::FrameCount() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_frames.size();
}

bool HostPeer::IsConnected() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_connected;
}

std::size_t HostPeer::ConnectionCount() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_connections;
}

std::vector<std::string> HostPeer::Problems() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_problems;
}

std::optional<ReceivedFrame> HostPeer::WaitForFrame(const FramePredicate& predicate, std::chrono::milliseconds timeout,
                                                    std::size_t fromIndex) const {
    std::unique_lock lock(_impl->_mutex);
    std::size_t next = fromIndex;
    std::optional<ReceivedFrame> found;
    _impl->_changed.wait_for(lock, timeout, [&] {
        for (; next < _impl->_frames.size(); ++next) {
            if (!predicate(_impl->_frames[next])) continue;
            found = _impl->_frames[next];
            return true;
        }
        return false;
    });
    return found;
}

bool HostPeer::WaitForFrameCount(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_impl->_mutex);
    return _impl->_changed.wait_for(lock, timeout, [&] { return _impl->_frames.size() >= count; });
}

bool HostPeer::WaitForConnection(std::chrono::milliseconds timeout, std::size_t count) const {
    std::unique_lock lock(_impl->_mutex);
    return _impl->_changed.wait_for(lock, timeout, [&] { return _impl->_connected && _impl->_connections >= count; });
}

bool HostPeer::WaitForDisconnection(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_impl->_mutex);
    return _impl->_changed.wait_for(lock, timeout, [&] { return !_impl->_connected && _impl->_connections > 0; });
}

} // namespace QuenTools::Host
