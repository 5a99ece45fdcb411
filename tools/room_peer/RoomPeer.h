// The room server as a test peer of the module's room-server link, on its own IO thread.
//
//     QuenTools::Room::RoomPeer peer;
//     QuenTools::Room::Script script;
//     script.Registration.ChannelID = 42;              // a registration for another channel fails
//     script.Sync = {{QuenTools::Room::WalkEntry::FromPose(3, false, 0, 1.5f, 0, -2, 90)}};
//     peer.SetScript(script);
//     peer.Start();                                     // listens on 127.0.0.1:peer.Port()
//     ... the module connects to 127.0.0.1:peer.Port() ...
//     ASSERT_TRUE(peer.WaitForConnection(10s));
//     auto reg = peer.WaitForFrame(QuenTools::Room::IsCode(QuenTools::Room::Code::Register), 10s);
//
// The peer plays the room of one channel: several modules may be connected at once, each
// registered on its own seat (a second registration of a taken seat is refused with 5010003).
// Every frame a module sends is recorded, raw and decoded. The module's 17502 is answered with
// 17503 unless switched off; registrations, seat and role-action requests are answered as the
// script says, the broadcasts going to every registered module; a module's walk reaches the
// others as a 17507 under its seat. The Send calls below go to the newest connection, queued
// on the IO thread in call order and written one write per frame (a split frame: one write per
// piece); a send while no module is connected is dropped.
#pragma once

#include "tools/room_peer/Packets.h"
#include "tools/room_peer/ReceivedFrame.h"
#include "tools/room_peer/Channel.h"
#include "tools/room_peer/Script.h"
#include "tools/peer_common/PeerObserver.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuenTools::Room {

using FramePredicate = std::function<bool(const ReceivedFrame&)>;

[[nodiscard]] FramePredicate IsCode(std::uint16_t code);

class RoomPeer final {
public:
    // Called on the IO thread; set before Start.
    using Observer = Peer::PeerObserver<ReceivedFrame>;

    RoomPeer();
    ~RoomPeer();
    RoomPeer(const RoomPeer&) = delete;
    RoomPeer& operator=(const RoomPeer&) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral one) and starts the IO thread. A module that
    // connects again after a disconnect is accepted again; a newer connection replaces an older.
    void Start(std::uint16_t port = 0);
    void Stop();
    [[nodiscard]] std::uint16_t Port() const;

    void SetObserver(Observer observer);
    // Also sets the session id of the peer's frames and the automatic 17503.
    void SetScript(Script script);
    void SetAutoAliveAck(bool on);

    // The server's messages.
    void SendRegisterResult(std::int32_t result);
    void SendSyncStart();
    void SendWalkBroadcast(const std::vector<WalkEntry>& entries);  // throws std::invalid_argument above 255
    void SendSyncEnd();
    // 17504, one 17507 per list, 17505.
    void SendSync(const std::vector<std::vector<WalkEntry>>& broadcasts);
    void SendSeatResult(std::int32_t result);
    void SendSeatBroadcast(const std::vector<SeatEntry>& entries);  // throws std::invalid_argument above 255
    void SendActionResult(std::int32_t result);
    void SendActionBroadcast(const MemberAction& action);
    void SendAlive();
    void SendAliveAck();
    void SendMessage(std::uint16_t code, const Bytes& payload = {});
    void SendRaw(Bytes bytes);

    // Frames wrong on purpose; each throws std::invalid_argument where it would not misbehave.
    // A whole frame whose packet type byte is not Data 0.
    void SendWrongPacketType(std::uint8_t packetType, std::uint16_t code, const Bytes& payload = {});
    // A frame whose length (2 to 15) ends it inside the header: the first bytes of the header of `code`.
    void SendShortHeader(std::uint16_t code, std::size_t frameLength);
    // A frame that carries only the first `keptBytes` bytes of `payload`; keptBytes < payload size.
    void SendTruncatedPayload(std::uint16_t code, const Bytes& payload, std::size_t keptBytes);
    // A well-formed frame of a code the module neither answers nor hands to a handler.
    void SendUnknownCode(std::uint16_t code, const Bytes& payload = {});
    // One frame in several writes: pieces of the given sizes, the rest as the last piece.
    void SendSplit(const Bytes& frame, const std::vector<std::size_t>& pieceSizes);
    // Several frames in one write.
    void SendTogether(const std::vector<Bytes>& frames);
    // A length field above 65533 followed by `body`.
    void SendOversizeLength(std::uint16_t length = 0xFFFE, const Bytes& body = {});
    // The first `bytesBeforeClose` bytes of `frame`, then a close; 0 < bytesBeforeClose < frame size.
    void CloseMidFrame(const Bytes& frame, std::size_t bytesBeforeClose);
    // Closes the module's connection once the writes queued before it are out.
    void Close();

    // One step of the script's walkers: their next poses in one 17507 to every registered module.
    // Returns the frames sent, 0 once every walker has stopped. Call it every third physics step
    // of the module's clock to walk them at the module's own rate.
    std::size_t StepWalkers();
    // The registered modules, by connection.
    [[nodiscard]] std::vector<Member> Members() const;
    // Taken seat objects and the connection seated on each.
    [[nodiscard]] std::map<std::uint32_t, std::size_t> Seats() const;

    // A frame of the server's as this peer writes it, with the script's session id.
    [[nodiscard]] Bytes Frame(std::uint16_t code, const Bytes& payload = {}) const;

    [[nodiscard]] std::vector<ReceivedFrame> Frames() const;
    [[nodiscard]] std::size_t FrameCount() const;
    [[nodiscard]] bool IsConnected() const;
    [[nodiscard]] std::size_t ConnectionCount() const;
    // What went wrong on the IO thread: a stream that cannot be cut into frames (the peer then
    // closes that connection), a scripted answer that could not be written.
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

} // namespace QuenTools::Room
