// Frames wrong on purpose: each mode writes exactly the bytes it promises, and closes when it says.
#include "support/PeerWriteCases.h"
#include "tests/host_peer/support/RawClient.h"
#include "tests/host_peer/support/TestFrames.h"
#include "tools/host_peer/HostPeer.h"

#include <gtest/gtest.h>

#include <functional>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// Checks that a HostPeer told to send malformed traffic puts the exact bytes on the socket,
// refuses arguments that would not give a malformed result, and recovers when a client leaves in
// the middle of a frame. The byte cases go through a shared table helper, while the other two
// tests drive a peer directly. Several cases reuse this 11-byte frame, whose 0B 00 prefix counts
// the whole frame.
const Bytes EchoFrame = FromHex("0B 00 04 07 00 00 00 00 00 00 00");

TEST(HostPeerMisbehaviour, WritesExactlyTheBytesIntended) {
    // The numbers given to SendSplit are piece sizes: {1, 3} on 11 bytes makes writes of 1, 3 and
    // the remaining 7.
    const QuenTest::PeerWriteCase<HostPeer> cases[] = {
        {"split in three writes", [](auto& p) { p.SendSplit(EchoFrame, {1, 3}); }, "0B 00 04 07 00 00 00 00 00 00 00"},
        {"two frames in one write", [](auto& p) { p.SendTogether({FromHex("03 00 01"), EchoFrame}); },
         "03 00 01 0B 00 04 07 00 00 00 00 00 00 00"},
        {"oversize length alone", [](auto& p) { p.SendOversizeLength(); }, "FE FF"},
        {"oversize length with a body", [](auto& p) { p.SendOversizeLength(0xFFFF, {0x03, 0x01}); }, "FF FF 03 01"},
        {"unknown type", [](auto& p) { p.SendUnknownType(9); }, "03 00 09"},
        {"unknown type with a body", [](auto& p) { p.SendUnknownType(0xEE, {0xAA}); }, "04 00 EE AA"},
        {"bad gzip", [](auto& p) { p.SendBadGzip(BridgeType::FromNativeOp, {'x', 'y'}); }, "0C 00 03 03 00 00 00 01 02 00 78 79"},
        {"close in mid-frame", [](auto& p) { p.CloseMidFrame(EchoFrame, 4); }, "0B 00 04 07"},
        {"close", [](auto& p) { p.Close(); }, ""},
        {"close after a frame", [](auto& p) { p.SendAlive(); p.Close(); }, "03 00 01"},
    };
    QuenTest::ExpectEachCaseWritesExactly(cases, Guard);
}

TEST(HostPeerMisbehaviour, RefusesModesThatWouldNotMisbehave) {
    HostPeer peer;
    // 65533 is one below the default FE FF (65534) and still counts as a legal length.
    EXPECT_THROW(peer.SendOversizeLength(65533), std::invalid_argument);
    EXPECT_THROW(peer.SendUnknownType(3), std::invalid_argument);
    // A cut at 0 or at the full size leaves no partial frame, so both ends of the range are
    // refused.
    EXPECT_THROW(peer.CloseMidFrame(EchoFrame, 0), std::invalid_argument);
    EXPECT_THROW(peer.CloseMidFrame(EchoFrame, EchoFrame.size()), std::invalid_argument);
    // 4 + 8 = 12 is more than the 11 bytes there are.
    EXPECT_THROW(peer.SendSplit(EchoFrame, {4, 8}), std::invalid_argument);
    EXPECT_THROW(peer.SendSplit(EchoFrame, {0}), std::invalid_argument);
}

TEST(HostPeerMisbehaviour, SeesTheModuleLeaveInMidFrameAndComeBack) {
    HostPeer peer;
    peer.Start();
    {
        RawClient first(peer.Port());
        ASSERT_TRUE(peer.WaitForConnection(Guard));
        // The prefix promises 9 bytes after it and only 2 follow; the end of the block then
        // destroys the client with the frame unfinished.
        first.Send("09 00 04 01");
    }
    ASSERT_TRUE(peer.WaitForDisconnection(Guard));
    EXPECT_EQ(peer.FrameCount(), 0u);

    RawClient second(peer.Port());
    ASSERT_TRUE(peer.WaitForConnection(Guard, 2));
    second.Send("01 00 01");  // nothing of the first connection's partial frame is left
    const auto alive = peer.WaitForFrame(IsPacket(PacketType::Alive), Guard);
    ASSERT_TRUE(alive.has_value());
    EXPECT_EQ(alive->Connection, 2u);
    EXPECT_EQ(ToHex(alive->Raw), "01 00 01");
}

} // namespace
} // namespace HostPeerTest
