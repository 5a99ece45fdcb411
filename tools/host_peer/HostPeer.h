// The host app as a test peer of the module's bridge link, on its own IO thread.
//
//     QuenTools::Host::HostPeer peer;
//     peer.SetScenario(QuenTools::Host::Scenario::Load("farm.json"));
//     peer.Start();                                   // listens on 127.0.0.1:peer.Port()
//     ... start the module with "ServerPort" = peer.Port() ...
//     ASSERT_TRUE(peer.WaitForConnection(10s));
//     auto request = peer.WaitForFrame(QuenTools::Host::IsRequest("harvestVegetables"), 10s);
//
// Every frame the module sends is recorded, raw and decoded. Alive is answered with AliveAck
// and Echo with EchoReply unless switched off; requests with a scripted answer are answered.
// Sends are queued on the IO thread in call order and written one write per call (a split
// frame: one write per piece); a send while no module is connected is dropped.
#pragma once

#include "tools/host_peer/BallHost.h"
#include "tools/host_peer/CharacterHost.h"
#include "tools/host_peer/FarmHost.h"
#include "tools/host_peer/FlagText.h"
#include "tools/host_peer/ReceivedFrame.h"
#include "tools/host_peer/Scenario.h"
#include "tools/peer_common/PeerObserver.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuenTools::Host {

using FramePredicate = std::function<bool(const ReceivedFrame&)>;

[[nodiscard]] FramePredicate IsPacket(PacketType type);
[[nodiscard]] FramePredicate IsRequest(std::string func);       // a CppRequest of this "func"
[[nodiscard]] FramePredicate IsToNativeOp(std::string opName);  // a ToNativeOp of this "op_name"

class HostPeer final {
public:
    // Called on the IO thread; set before Start.
    using Observer = Peer::PeerObserver<ReceivedFrame>;

    HostPeer();
    ~HostPeer();
    HostPeer(const HostPeer&) = delete;
    HostPeer& operator=(const HostPeer&) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral one) and starts the IO thread. A module that
    // connects again after a disconnect is accepted again; a newer connection replaces an older.
    void Start(std::uint16_t port = 0);
    void Stop();
    [[nodiscard]] std::uint16_t Port() const;

    void SetObserver(Observer observer);
    // A scenario with a "farm" object also starts the farm host, which answers the farm requests
    // the scenario has no answer for. Given a clock, the farm host grows its crops on it from
    // its first answer on; without one, on the real clock from now.
    void SetScenario(Scenario scenario, std::function<double()> farmClock = {});
    // The farm host of the current scenario; null when it has none.
    [[nodiscard]] std::shared_ptr<FarmHost> Farm() const;
    // The character host of the current scenario (a "character" object); null when it has none.
    [[nodiscard]] std::shared_ptr<CharacterHost> Character() const;
    // The ball host of the current scenario (a "ball" object); null when it has none. Its room
    // server is the one the test or the demo sets (`SetRoomServer`).
    [[nodiscard]] std::shared_ptr<BallHost> Ball() const;
    // While held, the peer reads nothing the module sends (it waits in the socket, and the
    // module's writes back up once the socket is full); released, it reads on.
    void HoldReading(bool hold);
    void SetAutoAliveAck(bool on);
    void SetAutoEchoReply(bool on);

    void SendAlive();
    void SendAliveAck();
    void SendEcho(std::int64_t value);
    void SendEchoReply(std::int64_t value);
    // A payload that is a JSON string is sent as its own text, anything else as compact JSON.
    void SendCppRequest(const std::string& func, const Json& json, TextCompression compression = TextCompression::Auto);
    void SendCppResponse(const std::string& func, int result, const Json& json, TextCompression compression = TextCompression::Auto);
    void SendFromNativeOp(const std::string& opName, int result, const Json& data, TextCompression compression = TextCompression::Auto);
    void SendToNativeOp(const std::string& opName, const Json& data, TextCompression compression = TextCompression::Auto);
    void SendEnvelope(const OutgoingEnvelope& envelope, TextCompression compression = TextCompression::Auto);
    void SendBridgeData(std::int32_t bridgeType, const std::string& text, TextCompression compression = TextCompression::Auto);
    void SendRaw(Bytes bytes);
    void SendInitSequence();
    // Throws std::invalid_argument when the scenario has no notice of that name.
    void SendNotice(const std::string& name);

    // Frames wrong on purpose.
    // One frame in several writes: pieces of the given sizes, the rest as the last piece.
    void SendSplit(const Bytes& frame, const std::vector<std::size_t>& pieceSizes);
    // Several frames in one write.
    void SendTogether(const std::vector<Bytes>& frames);
    // A length field above 65533 followed by `body`; throws std::invalid_argument for a legal length.
    void SendOversizeLength(std::uint16_t length = 0xFFFE, const Bytes& body = {});
    // A well-framed packet whose type byte has no meaning.
    void SendUnknownType(std::uint8_t type, const Bytes& body = {});
    // A BridgeData whose text claims gzip (flag 1) but holds `notGzip`.
    void SendBadGzip(BridgeType bridgeType, const Bytes& notGzip = {'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'});
    // The first `bytesBeforeClose` bytes of `frame`, then a close; 0 < bytesBeforeClose < frame size.
    void CloseMidFrame(const Bytes& frame, std::size_t bytesBeforeClose);
    // A host that floods the link and leaves: `count` copies of `frame`, one write each, then a
    // close once they are all out (so the close waits for the module to read them).
    void SendBurstThenClose(const Bytes& frame, std::size_t count);
    // Closes the module's connection once the writes queued before it are out.
    void Close();

    [[nodiscard]] std::vector<ReceivedFrame> Frames() const;
    [[nodiscard]] std::size_t FrameCount() const;
    [[nodiscard]] bool IsConnected() const;
    [[nodiscard]] std::size_t ConnectionCount() const;
    // Failures of scripted sends on the IO thread (an answer too long for a frame, say).
    [[nodiscard]] std::vector<std::string> Problems() const;

    // The first recorded frame at or after `fromIndex` that matches; empty on timeout.
    [[nodiscard]] std::optional<ReceivedFrame> WaitForFrame(const FramePredicate& predicate, std::chrono::milliseconds timeout,
                                                            std::size_t fromIndex = 0) const;
    [[nodiscard]] bool WaitForFrameCount(std::size_t count, std::chrono::milliseconds timeout) const;
    // True once the `count`-th connection has been accepted and is still open.
    [[nodiscard]] bool WaitForConnection(std::chrono::milliseconds timeout, std::size_t count = 1) const;
    // True once a connection has been accepted and none is open any more.
    [[nodiscard]] bool WaitForDisconnection(std::chrono::milliseconds timeout) const;

private:
    class Impl;  // the asio side, so that includers need not see asio
    std::unique_ptr<Impl> _impl;
};

} // namespace QuenTools::Host
