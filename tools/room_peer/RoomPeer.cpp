// The room peer's side of the link: the scripted answers to the module's frames, the frames
// it writes on purpose, and the record that tests wait on.
#include "tools/room_peer/RoomPeer.h"

#include "tools/peer_common/FrameRecord.h"
#include "tools/peer_common/LoopbackListener.h"
#include "tools/peer_common/RawWrites.h"
#include "tools/room_peer/FrameStream.h"
#include "tools/room_peer/Channel.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace QuenTools::Room {

FramePredicate IsCode(std::uint16_t code) {
    return [code](const ReceivedFrame& frame) { return frame.Is(code); };
}

class RoomPeer::Impl final {
public:
    using Connection = Peer::LoopbackListener::Connection;

    Impl()
        : _listener("RoomPeer", {
                                    .NewCutter = Peer::MakeCutter<FrameStream>,
                                    .Connected = [this](Connection& connection) { OnConnected(connection); },
                                    .ReadingStarted = {},
                                    .Disconnected = [this](const Connection& connection) { OnDisconnected(connection); },
                                    .Frame = [this](Connection& connection, Bytes raw) { OnFrame(connection, std::move(raw)); },
                                    .Broken = [this](const Connection& connection, const std::string& broken) { OnBroken(connection, broken); },
                                },
                    Peer::LoopbackListener::Accepting::KeepEvery) {}

    void Write(std::vector<Bytes> pieces, bool closeAfter) { _listener.Write(std::move(pieces), closeAfter); }
    [[nodiscard]] Bytes Frame(std::uint16_t code, const Bytes& payload, std::uint8_t packetType = 0) const {
        return ServerFrame(code, payload, _sessionId, packetType);
    }

    void OnConnected(const Connection& connection);
    void OnDisconnected(const Connection& connection);
    void OnFrame(Connection& connection, Bytes raw);
    void OnBroken(const Connection& connection, const std::string& broken);
    // Each frame to its connection: the one being answered at once, the others behind it.
    void Deliver(std::vector<Outgoing> out, Connection* answering);

    std::atomic<bool> _autoAliveAck{true};
    std::atomic<std::uint64_t> _sessionId{0};
    Observer _observer;  // fixed once started
    mutable std::mutex _roomMutex;  // guards _room; taken after _record's lock, never before
    Channel _room;

    Peer::FrameRecord<ReceivedFrame> _record;
    Script _script;  // guarded by _record's lock
    Peer::LoopbackListener _listener;  // last: stopped before the rest goes
};

void RoomPeer::Impl::OnConnected(const Connection& connection) {
    _record.Connected(connection.Index());
    if (_observer.Connected) _observer.Connected(connection.Index());
}

void RoomPeer::Impl::OnDisconnected(const Connection& connection) {
    {
        std::lock_guard lock(_roomMutex);
        _room.Disconnected(connection.Index());
    }
    _record.Disconnected(connection.Index());
    if (_observer.Disconnected) _observer.Disconnected(connection.Index());
}

void RoomPeer::Impl::OnFrame(Connection& connection, Bytes raw) {
    ReceivedFrame frame = DecodeModuleFrame(std::move(raw));
    frame.Connection = connection.Index();
    Script script;
    frame = _record.Add(std::move(frame), [&](const ReceivedFrame&) { script = _script; });
    if (_observer.FrameReceived) _observer.FrameReceived(frame);

    try {
        std::vector<Outgoing> out;
        {
            std::lock_guard lock(_roomMutex);
            out = _room.Answer(script, _autoAliveAck, frame);
        }
        Deliver(std::move(out), &connection);
    } catch (const std::exception& e) {
        _record.NoteProblem("answer to " + CodeText(frame.Code.value_or(0)) + ": " + e.what());
    }
}

void RoomPeer::Impl::Deliver(std::vector<Outgoing> out, Connection* answering) {
    std::map<std::size_t, std::vector<Bytes>> others;
    for (auto& frame : out) {
        if (answering != nullptr && frame.Connection == answering->Index()) answering->Enqueue(std::move(frame.Frame));
        else others[frame.Connection].push_back(std::move(frame.Frame));
    }
    for (auto& [connection, frames] : others) _listener.WriteTo(connection, std::move(frames));
}

void RoomPeer::Impl::OnBroken(const Connection& connection, const std::string& broken) {
    _record.NoteProblem("connection #" + std::to_string(connection.Index()) + ": " + broken);
}

RoomPeer::RoomPeer() : _impl(std::make_unique<Impl>()) {}

RoomPeer::~RoomPeer() { Stop(); }

void RoomPeer::Start(std::uint16_t port) { _impl->_listener.Start(port); }
void RoomPeer::Stop() { _impl->_listener.Stop(); }
std::uint16_t RoomPeer::Port() const { return _impl->_listener.Port(); }

void RoomPeer::SetObserver(Observer observer) {
    if (_impl->_listener.IsStarted()) throw std::logic_error("RoomPeer observer must be set before Start");
    _impl->_observer = std::move(observer);
}

void RoomPeer::SetScript(Script script) {
    _impl->_sessionId = script.SessionId;
    _impl->_autoAliveAck = script.AutoAliveAck;
    _impl->_record.Locked([&] { _impl->_script = std::move(script); });
    std::lock_guard lock(_impl->_roomMutex);
    _impl->_room.ResetWalkers();
}

std::size_t RoomPeer::StepWalkers() {
    Script script;
    _impl->_record.Locked([&] { script = _impl->_script; });
    std::vector<Outgoing> out;
    {
        std::lock_guard lock(_impl->_roomMutex);
        out = _impl->_room.StepWalkers(script);
    }
    const std::size_t frames = out.size();
    _impl->Deliver(std::move(out), nullptr);
    return frames;
}

std::vector<Member> RoomPeer::Members() const {
    std::lock_guard lock(_impl->_roomMutex);
    return _impl->_room.Members();
}

std::map<std::uint32_t, std::size_t> RoomPeer::Seats() const {
    std::lock_guard lock(_impl->_roomMutex);
    return _impl->_room.Seats();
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
    _impl->Write(Peer::SplitPieces(frame, pieceSizes), false);
}

void RoomPeer::SendTogether(const std::vector<Bytes>& frames) { SendRaw(Peer::Joined(frames)); }

void RoomPeer::SendOversizeLength(std::uint16_t length, const Bytes& body) { SendRaw(Peer::OversizeLength(length, body, MaxFrameLength)); }

void RoomPeer::CloseMidFrame(const Bytes& frame, std::size_t bytesBeforeClose) {
    _impl->Write({Peer::HeadBeforeClose(frame, bytesBeforeClose)}, true);
}

void RoomPeer::Close() { _impl->Write({}, true); }

std::vector<ReceivedFrame> RoomPeer::Frames() const { return _impl->_record.Frames(); }
std::size_t RoomPeer::FrameCount() const { return _impl->_record.FrameCount(); }
bool RoomPeer::IsConnected() const { return _impl->_record.IsConnected(); }
std::size_t RoomPeer::ConnectionCount() const { return _impl->_record.ConnectionCount(); }
std::vector<std::string> RoomPeer::Problems() const { return _impl->_record.Problems(); }

std::optional<ReceivedFrame> RoomPeer::WaitForFrame(const FramePredicate& predicate, std::chrono::milliseconds timeout, std::size_t fromIndex) const {
    return _impl->_record.WaitForFrame(predicate, timeout, fromIndex);
}

bool RoomPeer::WaitForFrameCount(std::size_t count, std::chrono::milliseconds timeout) const {
    return _impl->_record.WaitForFrameCount(count, timeout);
}

bool RoomPeer::WaitForConnection(std::chrono::milliseconds timeout, std::size_t count) const {
    return _impl->_record.WaitForConnection(timeout, count);
}

bool RoomPeer::WaitForDisconnection(std::chrono::milliseconds timeout) const { return _impl->_record.WaitForDisconnection(timeout); }

} // namespace QuenTools::Room
