// The room peer's IO side: one acceptor and at most one module connection on an asio loop,
// and the record that tests wait on.
#include "tools/room_peer/RoomPeer.h"

#include "tools/room_peer/FrameStream.h"
#include "tools/room_peer/Replies.h"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace QuenTools::Room {

FramePredicate IsCode(std::uint16_t code) {
    return [code](const ReceivedFrame& frame) { return frame.Is(code); };
}

class RoomPeer::Impl final {
public:
    class Connection;

    Impl() : _acceptor(_io) {}

    void Start(std::uint16_t port);
    void Stop();
    void Write(std::vector<Bytes> pieces, bool closeAfter);
    void NoteProblem(std::string problem);
    [[nodiscard]] Bytes Frame(std::uint16_t code, const Bytes& payload, std::uint8_t packetType = 0) const {
        return ServerFrame(code, payload, _sessionId, packetType);
    }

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
    std::atomic<std::uint64_t> _sessionId{0};
    Observer _observer;  // fixed once started

    mutable std::mutex _mutex;  // guards everything below
    mutable std::condition_variable _changed;
    Script _script;
    std::vector<ReceivedFrame> _frames;
    std::vector<std::string> _problems;
    bool _connected = false;
    std::size_t _connections = 0;
};

class RoomPeer::Impl::Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(Impl& owner, asio::ip::tcp::socket socket, std::size_t index)
        : _owner(owner), _socket(std::move(socket)), _index(index) {}

    [[nodiscard]] std::size_t Index() const { return _index; }
    ConnectionState& State() { return _state; }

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
            if (!self->_stream.Broken().empty()) {
                self->_owner.NoteProblem("connection #" + std::to_string(self->_index) + ": " + self->_stream.Broken());
                self->CloseNow();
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
    FrameStream _stream;
    ConnectionState _state;
    std::deque<PendingWrite> _writes;  // the front one is being written
    bool _closed = false;
};

void RoomPeer::Impl::Start(std::uint16_t port) {
    if (_ioThread.joinable()) throw std::logic_error("RoomPeer already started");
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    _acceptor.open(endpoint.protocol());
    _acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    _acceptor.bind(endpoint);
    _acceptor.listen();
    _port = _acceptor.local_endpoint().port();
    Accept();
    _ioThread = std::thread([this] { _io.run(); });
}

void RoomPeer::Impl::Stop() {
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

void RoomPeer::Impl::Accept() {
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

void RoomPeer::Impl::OnConnected(std::shared_ptr<Connection> connection) {
    if (_connection) _connection->CloseNow();
    _connection = std::move(connection);
    {
        std::lock_guard lock(_mutex);
        _connections = _connection->Index();
        _connected = true;
    }
    _changed.notify_all();
    if (_observer.Connected) _observer.Connected(_connection->Index());
    _connection->StartReading();
}

void RoomPeer::Impl::OnDisconnected(const Connection& connection) {
    {
        std::lock_guard lock(_mutex);
        if (connection.Index() == _connections) _connected = false;
    }
    _changed.notify_all();
    if (_observer.Disconnected) _observer.Disconnected(connection.Index());
}

void RoomPeer::Impl::OnFrame(Connection& connection, Bytes raw) {
    ReceivedFrame frame = DecodeModuleFrame(std::move(raw));
    frame.Connection = connection.Index();
    Script script;
    {
        std::lock_guard lock(_mutex);
        frame.Index = _frames.size();
        _frames.push_back(frame);
        script = _script;
    }
    _changed.notify_all();
    if (_observer.FrameReceived) _observer.FrameReceived(frame);

    try {
        for (auto& reply : ScriptedReplies(script, _autoAliveAck, frame, connection.State())) connection.Enqueue(std::move(reply));
    } catch (const std::exception& e) {
        NoteProblem("answer to " + CodeText(frame.Code.value_or(0)) + ": " + e.what());
    }
}

void RoomPeer::Impl::NoteProblem(std::string problem) {
    std::lock_guard lock(_mutex);
    _problems.push_back(std::move(problem));
}

void RoomPeer::Impl::Write(std::vector<Bytes> pieces, bool closeAfter) {
    asio::post(_io, [this, pieces = std::move(pieces), closeAfter] {
        if (!_connection) return;
        for (const auto& piece : pieces) _connection->Enqueue(piece);
        if (closeAfter) _connection->Enqueue({}, true);
    });
}

RoomPeer::RoomPeer() : _impl(std::make_unique<Impl>()) {}

RoomPeer::~RoomPeer() { Stop(); }

void RoomPeer::Start(std::uint16_t port) { _impl->Start(port); }
void RoomPeer::Stop() { _impl->Stop(); }
std::uint16_t RoomPeer::Port() const { return _impl->_port; }

void RoomPeer::SetObserver(Observer observer) {
    if (_impl->_ioThread.joinable()) throw std::logic_error("RoomPeer observer must be set before Start");
    _impl->_observer = std::move(observer);
}

void RoomPeer::SetScript(Script script) {
    _impl->_sessionId = script.SessionId;
    _impl->_autoAliveAck = script.AutoAliveAck;
    std::lock_guard lock(_impl->_mutex);
    _impl->_script = std::move(script);
}

void RoomPeer::SetAutoAliveAck(bool on) { _impl->_autoAliveAck = on; }

Bytes RoomPeer::Frame(std::uint16_t code, const Bytes& payload) const { return _impl->Frame(code, payload); }

void RoomPeer::SendRegisterResult(std::int32_t result) { SendMessage(Code::RegisterResult, ResultPayload(result)); }
void RoomPeer::SendSyncStart() { SendMessage(Code::SyncStart); }
void RoomPeer::SendWalkBroadcast(const std::vector<WalkEntry>& entries) { SendMessage(Code::WalkBroadcast, WalkBroadcastPayload(entries)); }
void RoomPeer::SendSyncEnd() { SendMessage(Code::SyncEnd); }

void RoomPeer::SendSync(const std::vector<std::vector<WalkEntry>>& broadcasts) {
    std::vector<Bytes> frames{_impl->Frame(Code::SyncStart, {})};
    for (const auto& broadcast : broadcasts) frames.push_back(_impl->Frame(Code::WalkBroadcast, WalkBroadcastPayload(broadcast)));
    frames.push_back(_impl->Frame(Code::SyncEnd, {}));
    _impl->Write(std::move(frames), false);
}

void RoomPeer::SendSeatResult(std::int32_t result) { SendMessage(Code::SeatResult, ResultPayload(result)); }
void RoomPeer::SendSeatBroadcast(const std::vector<SeatEntry>& entries) { SendMessage(Code::SeatBroadcast, SeatBroadcastPayload(entries)); }
void RoomPeer::SendActionResult(std::int32_t result) { SendMessage(Code::ActionResult, ResultPayload(result)); }
void RoomPeer::SendActionBroadcast(const MemberAction& action) { SendMessage(Code::ActionBroadcast, ActionBroadcastPayload(action)); }
void RoomPeer::SendAlive() { SendMessage(Code::Alive); }
void RoomPeer::SendAliveAck() { SendMessage(Code::AliveAck); }
void RoomPeer::SendMessage(std::uint16_t code, const Bytes& payload) { SendRaw(_impl->Frame(code, payload)); }
void RoomPeer::SendRaw(Bytes bytes) { _impl->Write({std::move(bytes)}, false); }

void RoomPeer::SendWrongPacketType(std::uint8_t packetType, std::uint16_t code, const Bytes& payload) {
    if (packetType == static_cast<std::uint8_t>(PacketType::Data)) throw std::invalid_argument("packet type 0 is the right one");
    SendRaw(_impl->Frame(code, payload, packetType));
}

void RoomPeer::SendShortHeader(std::uint16_t code, std::size_t frameLength) {
    if (frameLength < 2 || frameLength >= HeaderSize) throw std::invalid_argument("a short header is 2 to 15 bytes long");
    Bytes frame = _impl->Frame(code, {});
    frame.resize(frameLength);
    frame[0] = static_cast<std::uint8_t>(frameLength);
    frame[1] = 0;
    SendRaw(std::move(frame));
}

void RoomPeer::SendTruncatedPayload(std::uint16_t code, const Bytes& payload, std::size_t keptBytes) {
    if (keptBytes >= payload.size()) throw std::invalid_argument("a truncated payload keeps fewer bytes than it has");
    SendRaw(_impl->Frame(code, Bytes(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(keptBytes))));
}

void RoomPeer::SendUnknownCode(std::uint16_t code, const Bytes& payload) {
    if (ModuleHandles(code)) throw std::invalid_argument("message code " + CodeText(code) + " is one the module handles");
    SendMessage(code, payload);
}

void RoomPeer::SendSplit(const Bytes& frame, const std::vector<std::size_t>& pieceSizes) {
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

void RoomPeer::SendTogether(const std::vector<Bytes>& frames) {
    Bytes joined;
    for (const auto& frame : frames) joined.insert(joined.end(), frame.begin(), frame.end());
    SendRaw(std::move(joined));
}

void RoomPeer::SendOversizeLength(std::uint16_t length, const Bytes& body) {
    if (length <= MaxFrameLength) throw std::invalid_argument("length " + std::to_string(length) + " is not oversize");
    Bytes frame;
    AppendU16(frame, length);
    frame.insert(frame.end(), body.begin(), body.end());
    SendRaw(std::move(frame));
}

void RoomPeer::CloseMidFrame(const Bytes& frame, std::size_t bytesBeforeClose) {
    if (bytesBeforeClose == 0 || bytesBeforeClose >= frame.size()) throw std::invalid_argument("a close in mid-frame needs part of the frame");
    _impl->Write({Bytes(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(bytesBeforeClose))}, true);
}

void RoomPeer::Close() { _impl->Write({}, true); }

std::vector<ReceivedFrame> RoomPeer::Frames() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_frames;
}

std::size_t RoomPeer::FrameCount() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_frames.size();
}

bool RoomPeer::IsConnected() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_connected;
}

std::size_t RoomPeer::ConnectionCount() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_connections;
}

std::vector<std::string> RoomPeer::Problems() const {
    std::lock_guard lock(_impl->_mutex);
    return _impl->_problems;
}

std::optional<ReceivedFrame> RoomPeer::WaitForFrame(const FramePredicate& predicate, std::chrono::milliseconds timeout, std::size_t fromIndex) const {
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

bool RoomPeer::WaitForFrameCount(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_impl->_mutex);
    return _impl->_changed.wait_for(lock, timeout, [&] { return _impl->_frames.size() >= count; });
}

bool RoomPeer::WaitForConnection(std::chrono::milliseconds timeout, std::size_t count) const {
    std::unique_lock lock(_impl->_mutex);
    return _impl->_changed.wait_for(lock, timeout, [&] { return _impl->_connected && _impl->_connections >= count; });
}

bool RoomPeer::WaitForDisconnection(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_impl->_mutex);
    return _impl->_changed.wait_for(lock, timeout, [&] { return !_impl->_connected && _impl->_connections > 0; });
}

} // namespace QuenTools::Room
