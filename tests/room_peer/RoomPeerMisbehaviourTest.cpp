// Frames wrong on purpose: each mode writes exactly the bytes it promises, and closes when it says.
#include "support/PeerWriteCases.h"
#include "tests/room_peer/support/TestFrames.h"

#include <gtest/gtest.h>

#include <functional>

namespace RoomPeerTest {
namespace {

using namespace QuenTools::Room;

const Bytes SeatResultFrame = FromHex("14 00 00 00 65 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

TEST(RoomPeerMisbehaviour, WritesExactlyTheBytesIntended) {
    const QuenTest::PeerWriteCase<RoomPeer> cases[] = {
        {"packet type Alive", [](auto& p) { p.SendWrongPacketType(32, Code::Alive); }, "10 00 00 20 5E 44 00 00 00 00 00 00 00 00 00 00"},
        {"packet type 7 with a payload", [](auto& p) { p.SendWrongPacketType(7, Code::RegisterResult, ResultPayload(0)); },
         "14 00 00 07 5D 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"short header, 10 bytes", [](auto& p) { p.SendShortHeader(Code::SyncStart, 10); }, "0A 00 00 00 60 44 00 00 00 00"},
        {"short header, length field only", [](auto& p) { p.SendShortHeader(Code::SyncStart, 2); }, "02 00"},
        {"short header, 15 bytes", [](auto& p) { p.SendShortHeader(Code::SyncEnd, 15); }, "0F 00 00 00 61 44 00 00 00 00 00 00 00 00 00"},
        {"register result cut to 2 bytes", [](auto& p) { p.SendTruncatedPayload(Code::RegisterResult, ResultPayload(Result::InvalidUser), 2); },
         "12 00 00 00 5D 44 00 00 00 00 00 00 00 00 00 00 51 72"},
        {"walk broadcast with no entry", [](auto& p) { p.SendTruncatedPayload(Code::WalkBroadcast, WalkBroadcastPayload({WalkEntry{}}), 1); },
         "11 00 00 00 63 44 00 00 00 00 00 00 00 00 00 00 01"},
        {"action broadcast with an empty payload", [](auto& p) { p.SendTruncatedPayload(Code::ActionBroadcast, ActionBroadcastPayload({1, 2, 3}), 0); },
         "10 00 00 00 69 44 00 00 00 00 00 00 00 00 00 00"},
        {"named code without a handler", [](auto& p) { p.SendUnknownCode(17520); }, "10 00 00 00 70 44 00 00 00 00 00 00 00 00 00 00"},
        {"unnamed code with a payload", [](auto& p) { p.SendUnknownCode(17530, {0x01, 0x02}); }, "12 00 00 00 7A 44 00 00 00 00 00 00 00 00 00 00 01 02"},
        {"split in three writes", [](auto& p) { p.SendSplit(SeatResultFrame, {1, 15}); }, "14 00 00 00 65 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"two frames in one write", [](auto& p) { p.SendTogether({p.Frame(Code::SyncStart), p.Frame(Code::SyncEnd)}); },
         "10 00 00 00 60 44 00 00 00 00 00 00 00 00 00 00 10 00 00 00 61 44 00 00 00 00 00 00 00 00 00 00"},
        {"oversize length alone", [](auto& p) { p.SendOversizeLength(); }, "FE FF"},
        {"oversize length with a body", [](auto& p) { p.SendOversizeLength(0xFFFF, {0x00, 0x00}); }, "FF FF 00 00"},
        {"close in mid-frame", [](auto& p) { p.CloseMidFrame(SeatResultFrame, 5); }, "14 00 00 00 65"},
        {"close in the payload", [](auto& p) { p.CloseMidFrame(SeatResultFrame, 17); }, "14 00 00 00 65 44 00 00 00 00 00 00 00 00 00 00 00"},
        {"close", [](auto& p) { p.Close(); }, ""},
        {"close after a frame", [](auto& p) { p.SendSyncEnd(); p.Close(); }, "10 00 00 00 61 44 00 00 00 00 00 00 00 00 00 00"},
    };
    QuenTest::ExpectEachCaseWritesExactly(cases, Guard);
}

TEST(RoomPeerMisbehaviour, RefusesModesThatWouldNotMisbehave) {
    RoomPeer peer;
    EXPECT_THROW(peer.SendWrongPacketType(0, Code::Alive), std::invalid_argument);
    EXPECT_THROW(peer.SendShortHeader(Code::Alive, 1), std::invalid_argument);
    EXPECT_THROW(peer.SendShortHeader(Code::Alive, 16), std::invalid_argument);
    EXPECT_THROW(peer.SendTruncatedPayload(Code::RegisterResult, ResultPayload(0), 4), std::invalid_argument);
    EXPECT_THROW(peer.SendTruncatedPayload(Code::SyncStart, {}, 0), std::invalid_argument);
    for (const std::uint16_t handled : {17501, 17502, 17503, 17504, 17505, 17507, 17509, 17510, 17512, 17513}) {
        SCOPED_TRACE(handled);
        EXPECT_THROW(peer.SendUnknownCode(handled), std::invalid_argument);
    }
    EXPECT_THROW(peer.SendOversizeLength(65533), std::invalid_argument);
    EXPECT_THROW(peer.CloseMidFrame(SeatResultFrame, 0), std::invalid_argument);
    EXPECT_THROW(peer.CloseMidFrame(SeatResultFrame, SeatResultFrame.size()), std::invalid_argument);
    EXPECT_THROW(peer.SendSplit(SeatResultFrame, {4, 17}), std::invalid_argument);
    EXPECT_THROW(peer.SendSplit(SeatResultFrame, {0}), std::invalid_argument);
    EXPECT_THROW((void)ServerFrame(Code::WalkBroadcast, Bytes(65518)), std::length_error);
    EXPECT_EQ(ServerFrame(Code::WalkBroadcast, Bytes(65517)).size(), 65533u);
}

TEST(RoomPeerMisbehaviour, SeesTheModuleLeaveInMidFrameAndComeBack) {
    RoomPeer peer;
    peer.Start();
    {
        RawClient first(peer.Port());
        ASSERT_TRUE(peer.WaitForConnection(Guard));
        first.Send("10 00 00 00 5E");
    }
    ASSERT_TRUE(peer.WaitForDisconnection(Guard));
    EXPECT_EQ(peer.FrameCount(), 0u);

    RawClient second(peer.Port());
    ASSERT_TRUE(peer.WaitForConnection(Guard, 2));
    second.Send("10 00 00 00 5E 44 00 00 00 00 00 00 00 00 00 00");  // nothing of the first connection's partial frame is left
    const auto alive = peer.WaitForFrame(IsCode(Code::Alive), Guard);
    ASSERT_TRUE(alive.has_value());
    EXPECT_EQ(alive->Connection, 2u);
    EXPECT_EQ(alive->Error, "");
    EXPECT_EQ(ToHex(second.ReadFrame()), "10 00 00 00 5F 44 00 00 00 00 00 00 00 00 00 00");
}

} // namespace
} // namespace RoomPeerTest
