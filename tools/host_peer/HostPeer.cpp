// The host peer's side of the link: what it answers to the module's frames, the frames it
// writes on purpose, and the record that tests wait on.
#include "tools/host_peer/HostPeer.h"

#include "tools/host_peer/ModuleStream.h"
#include "tools/host_peer/Packets.h"
#include "tools/peer_common/FrameRecord.h"
#include "tools/peer_common/LoopbackListener.h"
#include "tools/peer_common/RawWrites.h"

#include <atomic>
#include <stdexcept>

namespace QuenTools::Host {

// Runs the host's end of the link: a listener cuts incoming bytes into frames, each frame is
// decoded, recorded and answered from the scenario or the simulated hosts, and tests send or wait
// through the public methods. The record's lock joins the two sides, guarding the scenario and the
// hosts that answer for it. The observer must be set before Start, while a scenario may be
// replaced at any time. Deliberate sends build their bytes first and pass through one Write, which
// can also close the connection.
FramePredicate IsPacket(PacketType type) {
    return [type](const ReceivedFrame& frame) { return frame.Is(type); };
}

// The name is moved into the closure, so the predicate stays valid after the caller's string is
// gone. An operation with the same name does not match, because the bridge type is checked too.
FramePredicate IsRequest(std::string func) {
    return [func = std::move(func)](const ReceivedFrame& frame) { return frame.IsBridgeData(BridgeType::CppRequest) && frame.Name() == func; };
}

FramePredicate IsToNativeOp(std::string opName) {
    return [opName = std::move(opName)](const ReceivedFrame& frame) { return frame.IsBridgeData(BridgeType::ToNativeOp) && frame.Name() == opName; };
}

// Holds the state shared by the listener's callbacks and the threads that call HostPeer. Scenario
// and hosts go through the record's lock, the two switches are atomic, and the observer is read
// without a lock because it cannot change after the start.
class HostPeer::Impl final {
public:
    using Connection = Peer::LoopbackListener::Connection;

    // The callbacks capture `this`, so an Impl must stay at one address; HostPeer keeps it behind
    // a unique_ptr.
    Impl()
        : _listener("HostPeer", {
                                    .NewCutter = Peer::MakeCutter<ModuleStream>,
                                    .Connected = [this](Connection& connection) { OnConnected(connection); },
                                    .ReadingStarted = [this](Connection& connection) { SendInitOnConnect(connection); },
                                    .Disconnected = [this](const Connection& connection) { OnDisconnected(connection); },
                                    .Frame = [this](Connection& connection, Bytes raw) { OnFrame(connection, std::move(raw)); },
                                    .Broken = {},
                                }) {}

    void Write(std::vector<Bytes> pieces, bool closeAfter) { _listener.Write(std::move(pieces), closeAfter); }
    void SendScenarioEnvelopes(Connection& connection, const std::vector<OutgoingEnvelope>& envelopes);

    void OnConnected(const Connection& connection);
    void SendInitOnConnect(Connection& connection);
    void OnDisconnected(const Connection& connection);
    void OnFrame(Connection& connection, Bytes raw);

    // Read on each frame without the record's lock, so a test can flip the switches while the link
    // is running.
    std::atomic<bool> _autoAliveAck{true};
    std::atomic<bool> _autoEchoReply{true};
    Observer _observer;  // fixed once started
    std::optional<std::vector<OutgoingEnvelope>> _initOnConnect;  // IO thread only: from OnConnected to SendInitOnConnect

    Peer::FrameRecord<ReceivedFrame> _record;
    Scenario _scenario;  // guarded by _record's lock
    // Shared ownership lets a test keep using a host it got from Farm() after SetScenario has put
    // another in its place.
    std::shared_ptr<FarmHost> _farm;  // guarded by _record's lock; null without a farm in the scenario
    std::shared_ptr<CharacterHost> _character;  // the same, for a character in the scenario
    std::shared_ptr<BallHost> _ball;            // the same, for a masked-ball room in the scenario
    Peer::LoopbackListener _listener;  // last: stopped before the rest goes
};

void HostPeer::Impl::OnConnected(const Connection& connection) {
    // Drops what a connection that ended before its reading started may have left, so the next one
    // cannot send an older sequence.
    _initOnConnect.reset();
    _record.Connected(connection.Index(), [&] {
        // Copied under the lock: the sequence is settled when the connection is made, and a
        // scenario set between here and SendInitOnConnect does not alter it.
        if (_scenario.InitOnConnect) _initOnConnect = _scenario.Init;
    });
    if (_observer.Connected) _observer.Connected(connection.Index());
}

void HostPeer::Impl::SendInitOnConnect(Connection& connection) {
    if (!_initOnConnect) return;
    // Taken out and cleared before sending, so the sequence goes out once per connection.
    const auto init = std::move(*_initOnConnect);
    _initOnConnect.reset();
    SendScenarioEnvelopes(connection, init);
}

void HostPeer::Impl::OnDisconnected(const Connection& connection) {
    _record.Disconnected(connection.Index());
    if (_observer.Disconnected) _observer.Disconnected(connection.Index());
}

// Works in three steps: decode, choose the scripted replies while the record holds its lock, then
// call the observer and queue the frames after Add has returned. Replies keep a fixed order: the
// automatic acknowledgement, the answer, then the notices.
void HostPeer::Impl::OnFrame(Connection& connection, Bytes raw) {
    ReceivedFrame frame = DecodeModuleFrame(std::move(raw));
    // Set before the frame is added, so the recorded copy carries its connection too.
    frame.Connection = connection.Index();
    std::vector<OutgoingEnvelope> scripted;
    frame = _record.Add(std::move(frame), [&](const ReceivedFrame& kept) {
        const bool request = kept.IsBridgeData(BridgeType::CppRequest);
        // Alive, echo, malformed and other frames are recorded but never reach the scenario or the
        // hosts.
        if (!request && !kept.IsBridgeData(BridgeType::ToNativeOp)) return;
        const std::string name = kept.Name();
        const auto notices = _scenario.NoticesAfter(name);
        if (request) {
            // A scripted answer wins outright. The hosts are not even asked, so such a request
            // changes nothing in their state.
            if (const auto* answer = _scenario.AnswerFor(name)) {
                scripted.push_back(*answer);
            } else {
                if (_farm != nullptr) {
                    for (auto& envelope : _farm->Answer(name, kept.Payload)) scripted.push_back(std::move(envelope));
                }
                // The hosts are tried in turn and the first that returns an envelope ends the
                // search: if the farm gives two, neither the character nor the ball host sees the
                // request.
                if (_character != nullptr && scripted.empty()) {
                    for (auto& envelope : _character->Answer(name, kept.Payload)) scripted.push_back(std::move(envelope));
                }
                if (_ball != nullptr && scripted.empty()) {
                    for (auto& envelope : _ball->Answer(name, kept.Payload)) scripted.push_back(std::move(envelope));
                }
            }
        } else if (notices.empty()) {
            // An operation's scripted notices are its answer; without them the farm or character host may answer.
            if (_farm != nullptr) {
                for (auto& envelope : _farm->AnswerOperation(name, kept.Payload)) scripted.push_back(std::move(envelope));
            }
            if (_character != nullptr && scripted.empty()) {
                for (auto& envelope : _character->AnswerOperation(name, kept.Payload)) scripted.push_back(std::move(envelope));
            }
        }
        // The ball host hears of every operation, even one already answered by scripted notices or
        // another host. Nothing from this call is queued.
        if (!request && _ball != nullptr) _ball->AnswerOperation(name, kept.Payload);
        // The notices point into the scenario, so their envelopes are copied before the lock is
        // released; SetScenario could replace the scenario right after. They come last, so the
        // module gets its answer before them.
        for (const auto* notice : notices) scripted.push_back(notice->Envelope);
    });
    if (_observer.FrameReceived) _observer.FrameReceived(frame);

    if (frame.Is(PacketType::Alive) && _autoAliveAck) connection.Enqueue(HostFrame(TypePacket(static_cast<std::uint8_t>(PacketType::AliveAck))));
    // An echo that was too malformed to yield a value gets no reply, since there is nothing to
    // send back.
    if (frame.Is(PacketType::Echo) && frame.EchoValue && _autoEchoReply) {
        connection.Enqueue(HostFrame(EchoPacket(PacketType::EchoReply, *frame.EchoValue)));
    }
    SendScenarioEnvelopes(connection, scripted);
}

// Each envelope has its own try block, so one that cannot be made into a frame is noted under its
// name and the rest still go out. The exception must not escape here, because this runs inside the
// listener's callbacks, where no test could catch it.
void HostPeer::Impl::SendScenarioEnvelopes(Connection& connection, const std::vector<OutgoingEnvelope>& envelopes) {
    for (const auto& envelope : envelopes) {
        try {
            connection.Enqueue(HostFrame(BridgeDataPacket(static_cast<std::int32_t>(envelope.Kind), envelope.EnvelopeText(), TextCompression::Auto)));
        } catch (const std::exception& e) {
            _record.NoteProblem(envelope.Name + ": " + e.what());
        }
    }
}

HostPeer::HostPeer() : _impl(std::make_unique<Impl>()) {}

// Stops the listener while the whole Impl still exists, since its callbacks use the record and the
// hosts.
HostPeer::~HostPeer() { Stop(); }

void HostPeer::Start(std::uint16_t port) { _impl->_listener.Start(port); }
void HostPeer::Stop() { _impl->_listener.Stop(); }
std::uint16_t HostPeer::Port() const { return _impl->_listener.Port(); }

void HostPeer::SetObserver(Observer observer) {
    // The callbacks read the observer without a lock, so replacing it on a started listener would
    // be a data race.
    if (_impl->_listener.IsStarted()) throw std::logic_error("HostPeer observer must be set before Start");
    _impl->_observer = std::move(observer);
}

// Parses all hosts into locals before touching the shared state, so a scenario that throws leaves
// the previous one in force. Every call builds new hosts, so gold spent or seeds unlocked earlier
// do not carry over. The clock matters only when the scenario has a farm, and an empty one leaves
// the farm's own clock in place.
void HostPeer::SetScenario(Scenario scenario, std::function<double()> farmClock) {
    std::shared_ptr<FarmHost> farm;
    if (scenario.Farm) {
        const Json master = scenario.MasterData();
        farm = std::make_shared<FarmHost>(FarmHost::Parse(&*scenario.Farm, scenario.MasterID(), &master));
        // Before the IO thread can answer with it: no real time may pass on a test's farm.
        if (farmClock) farm->SetClock(std::move(farmClock));
    }
    std::shared_ptr<CharacterHost> character;
    if (scenario.Character) character = std::make_shared<CharacterHost>(CharacterHost::Parse(*scenario.Character, scenario.MasterID()));
    std::shared_ptr<BallHost> ball;
    if (scenario.Ball) ball = std::make_shared<BallHost>(BallHost::Parse(&*scenario.Ball, scenario.MasterID()));
    // All four are replaced under one lock, so a frame is never answered by the new scenario with
    // an old host. Moving the scenario waits until here because the parsing above still reads it.
    _impl->_record.Locked([&] {
        _impl->_scenario = std::move(scenario);
        _impl->_farm = std::move(farm);
        _impl->_character = std::move(character);
        _impl->_ball = std::move(ball);
    });
}

std::shared_ptr<BallHost> HostPeer::Ball() const {
    return _impl->_record.Locked([&] { return _impl->_ball; });
}

std::shared_ptr<CharacterHost> HostPeer::Character() const {
    return _impl->_record.Locked([&] { return _impl->_character; });
}

// Null when the current scenario has no farm. A caller holding the pointer across SetScenario
// keeps the earlier farm, which no longer answers frames.
std::shared_ptr<FarmHost> HostPeer::Farm() const {
    return _impl->_record.Locked([&] { return _impl->_farm; });
}

void HostPeer::SetAutoAliveAck(bool on) { _impl->_autoAliveAck = on; }
void HostPeer::SetAutoEchoReply(bool on) { _impl->_autoEchoReply = on; }

void HostPeer::SendAlive() { SendRaw(HostFrame(TypePacket(static_cast<std::uint8_t>(PacketType::Alive)))); }
// With the automatic acknowledgement switched off, a test uses this to answer late or not at all.
void HostPeer::SendAliveAck() { SendRaw(HostFrame(TypePacket(static_cast<std::uint8_t>(PacketType::AliveAck)))); }
void HostPeer::SendEcho(std::int64_t value) { SendRaw(HostFrame(EchoPacket(PacketType::Echo, value))); }
void HostPeer::SendEchoReply(std::int64_t value) { SendRaw(HostFrame(EchoPacket(PacketType::EchoReply, value))); }

// This and the three senders below differ only in the envelope text they build; SendBridgeData
// does the framing for all of them.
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

// Takes the type as a plain number, so values outside the BridgeType enum can be sent. A text that
// cannot be framed throws to the caller here, unlike in SendScenarioEnvelopes, which notes the
// problem and goes on.
void HostPeer::SendBridgeData(std::int32_t bridgeType, const std::string& text, TextCompression compression) {
    SendRaw(HostFrame(BridgeDataPacket(bridgeType, text, compression)));
}

void HostPeer::SendRaw(Bytes bytes) { _impl->Write({std::move(bytes)}, false); }

// Builds every frame under the lock and writes after releasing it. If one envelope fails to build,
// the exception leaves before Write and none of the sequence is sent.
void HostPeer::SendInitSequence() {
    std::vector<Bytes> frames;
    _impl->_record.Locked([&] {
        for (const auto& op : _impl->_scenario.Init) {
            frames.push_back(HostFrame(BridgeDataPacket(static_cast<std::int32_t>(op.Kind), op.EnvelopeText(), TextCompression::Auto)));
        }
    });
    _impl->Write(std::move(frames), false);
}

// Sends a notice at once, without waiting for the request or operation it is tied to. The envelope
// is copied out under the lock, so the send does not depend on the scenario staying in place.
void HostPeer::SendNotice(const std::string& name) {
    const OutgoingEnvelope envelope = _impl->_record.Locked([&] {
        const auto* notice = _impl->_scenario.FindNotice(name);
        if (notice == nullptr) throw std::invalid_argument("scenario has no notice " + name);
        return notice->Envelope;
    });
    SendEnvelope(envelope);
}

// Hands over one frame as several pieces in a single Write; SendTogether does the reverse and
// joins several frames into one buffer.
void HostPeer::SendSplit(const Bytes& frame, const std::vector<std::size_t>& pieceSizes) {
    _impl->Write(Peer::SplitPieces(frame, pieceSizes), false);
}

void HostPeer::SendTogether(const std::vector<Bytes>& frames) { SendRaw(Peer::Joined(frames)); }

void HostPeer::SendOversizeLength(std::uint16_t length, const Bytes& body) { SendRaw(Peer::OversizeLength(length, body, MaxHostFrameLength)); }

void HostPeer::SendUnknownType(std::uint8_t type, const Bytes& body) {
    // A known type is refused, so a test of unknown packets cannot send a real one by mistake. An
    // empty body is allowed and gives a packet of the type byte alone.
    if (!PacketTypeName(type).empty()) throw std::invalid_argument("packet type " + std::to_string(type) + " is known");
    Bytes packet;
    packet.reserve(1 + body.size());
    packet.push_back(type);
    packet.insert(packet.end(), body.begin(), body.end());
    SendRaw(HostFrame(packet));
}

void HostPeer::SendBadGzip(BridgeType bridgeType, const Bytes& notGzip) {
    // Put together by hand because AppendFlagText would compress the bytes itself and produce a
    // valid stream. A body of 3 bytes gives 1 + 4 + 1 + 2 + 3 = 11 bytes, with the frame and the
    // count correct and only the gzip content wrong.
    Bytes packet{static_cast<std::uint8_t>(PacketType::BridgeData)};
    AppendI32(packet, static_cast<std::int32_t>(bridgeType));
    packet.push_back(TextFlagGzip);
    AppendU16(packet, static_cast<std::uint16_t>(notGzip.size()));
    packet.insert(packet.end(), notGzip.begin(), notGzip.end());
    SendRaw(HostFrame(packet));
}

// Only the head of the frame is written, and the close flag travels in the same Write, so no other
// send can slip in between to complete the frame.
void HostPeer::CloseMidFrame(const Bytes& frame, std::size_t bytesBeforeClose) {
    _impl->Write({Peer::HeadBeforeClose(frame, bytesBeforeClose)}, true);
}

void HostPeer::HoldReading(bool hold) { _impl->_listener.HoldReading(hold); }

// Copies the frame `count` times and asks for the close in the same call. A count of 0 leaves an
// empty list, which is the same request as Close.
void HostPeer::SendBurstThenClose(const Bytes& frame, std::size_t count) { _impl->Write(std::vector<Bytes>(count, frame), true); }

void HostPeer::Close() { _impl->Write({}, true); }

std::vector<ReceivedFrame> HostPeer::Frames() const { return _impl->_record.Frames(); }
std::size_t HostPeer::FrameCount() const { return _impl->_record.FrameCount(); }
bool HostPeer::IsConnected() const { return _impl->_record.IsConnected(); }
std::size_t HostPeer::ConnectionCount() const { return _impl->_record.ConnectionCount(); }
// Includes the scripted envelopes that could not be framed, each as its name, a colon and the
// exception's text. A test that waits in vain for a reply can find the cause here.
std::vector<std::string> HostPeer::Problems() const { return _impl->_record.Problems(); }

// Takes any predicate over a frame, including those from IsPacket, IsRequest and IsToNativeOp. The
// result is a copy, so it stays usable while more frames arrive.
std::optional<ReceivedFrame> HostPeer::WaitForFrame(const FramePredicate& predicate, std::chrono::milliseconds timeout,
                                                    std::size_t fromIndex) const {
    return _impl->_record.WaitForFrame(predicate, timeout, fromIndex);
}

bool HostPeer::WaitForFrameCount(std::size_t count, std::chrono::milliseconds timeout) const {
    return _impl->_record.WaitForFrameCount(count, timeout);
}

bool HostPeer::WaitForConnection(std::chrono::milliseconds timeout, std::size_t count) const {
    return _impl->_record.WaitForConnection(timeout, count);
}

bool HostPeer::WaitForDisconnection(std::chrono::milliseconds timeout) const { return _impl->_record.WaitForDisconnection(timeout); }

} // namespace QuenTools::Host
