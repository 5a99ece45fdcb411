// The room-server messages byte for byte: every frame the module writes against frames written
// out by hand, and every server message decoded into what the masked ball's managers receive.
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "tests/comm/support/GrsTestSupport.h"

#include <cmath>
#include <limits>

namespace GrsTest {
namespace {

using QuenFramework::API::GrsRequest::MaskedBallGrsRequest;
namespace Code = QuenTools::Room::Code;
using SeatActionType = PacketDef::SeatActionType;

// Session id 123456789 as the header writes it.
constexpr const char* Session = "15 CD 5B 07 00 00 00 00";

// Builds the expected hex of one frame: the caller's six bytes, the eight session bytes, two zero
// bytes, then the payload if there is one. The first four of the caller's bytes are the
// little-endian length of the whole frame, those four included, and the next two are the message
// code. A sit frame has 16 bytes before its 5-byte payload, so its length is 21, written 15 00 00
// 00.
std::string Frame(const std::string& lengthAndHeadStart, const std::string& payload) {
    return lengthAndHeadStart + " " + Session + " 00 00" + (payload.empty() ? "" : " " + payload);
}

TEST_F(GrsLinkTest, WritesEveryClientMessageAsTheServerReadsIt) {
    struct Case {
        const char* name;
        uint16_t code;
        // Held as a callable so that the loop can note the peer's frame count before anything is
        // sent.
        std::function<void()> send;
        std::string bytes;
    };
    // Floats travel as little-endian int32 in ten-thousandths, cut toward zero: 1.23456 becomes
    // 12345 (39 30 00 00) and -0.00019 becomes -1 (FF FF FF FF), not -2. Of the rotation only the
    // middle component is written, so 90.5 gives 905000 (28 CF 0D 00) while 10 and 20 leave no
    // trace. An action frame carries the 16-bit action and one seat byte; the third argument, 77,
    // does not appear in it.
    const Case cases[] = {
        {"register: user, seat low byte, channel, version", Code::Register, [] { MaskedBallGrsRequest::SendRegister(900001, 3); },
         Frame("21 00 00 00 6A 44", "11 27 00 00 03 A1 BB 0D 00 00 00 00 00 07 00 00 00")},
        {"walk: truncation toward zero on both sides", Code::Walk,
         [] { MaskedBallGrsRequest::SendTransform({1.23456f, 0, -0.00019f}, {10, 90.5f, 20}, 4, true, false, 2); },
         Frame("23 00 00 00 6B 44", "01 02 39 30 00 00 00 00 00 00 FF FF FF FF 28 CF 0D 00 00")},
        {"walk: sofa area, negative yaw", Code::Walk,
         [] { MaskedBallGrsRequest::SendTransform({-2, 0.5f, 3}, {0, -45, 0}, 4, false, true, 0); },
         Frame("23 00 00 00 6B 44", "00 00 E0 B1 FF FF 88 13 00 00 30 75 00 00 30 22 F9 FF 01")},
        {"sit", Code::SeatRequest, [] { MaskedBallGrsRequest::SendSeatAction(SeatActionType::Sit, 7); },
         Frame("15 00 00 00 64 44", "01 07 00 00 00")},
        {"stand", Code::SeatRequest, [] { MaskedBallGrsRequest::SendSeatAction(SeatActionType::Stand, 7); },
         Frame("15 00 00 00 64 44", "00 07 00 00 00")},
        {"role action with partner", Code::ActionRequest, [] { MaskedBallGrsRequest::SendAction(0x0102, 5, 77); },
         Frame("13 00 00 00 67 44", "02 01 05")},
        {"role action alone", Code::ActionRequest, [] { MaskedBallGrsRequest::SendAction(9, 0, 0); }, Frame("13 00 00 00 67 44", "09 00 00")},
    };
    ConnectToPeer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows each share the walk, seat and action codes over one connection, so the search
        // has to start past the frames of earlier rows or it could match the wrong one.
        const size_t from = peer.FrameCount();
        c.send();
        EXPECT_EQ(NextFrameHex(c.code, from), c.bytes);
    }
    EXPECT_TRUE(Logged("GrsClient MaskedBall SendRegister payloadPacket=UserID=10001 SeatID=3 ChannelID=900001 Version=7"));
    EXPECT_TRUE(Logged("GrsClient MaskedBall SendSeatAcction payloadPacket=_actionType=1 _objectID=7"));
    EXPECT_TRUE(Logged("GrsClient MaskedBall SendAction payloadPacket=_actionID=258 _peerSeatID=5"));
}

// The ack is a bare header: its length of 0x10 is the 16 bytes every frame starts with, and no
// payload follows.
TEST_F(GrsLinkTest, AnswersTheServersHeartbeatWithAnAck) {
    ConnectToPeer();
    const size_t from = peer.FrameCount();
    peer.SendAlive();
    EXPECT_EQ(NextFrameHex(Code::AliveAck, from), Frame("10 00 00 00 5F 44", ""));
}

// Coordinates that no int32 holds saturate instead of reaching an undefined conversion, and a
// seat number beyond one byte is logged when it is cut to its low byte.
TEST_F(GrsLinkTest, WritesOutOfRangeValuesSafely) {
    ConnectToPeer();
    size_t from = peer.FrameCount();
    // Covers each way a float can miss the int32 range: NaN is written as 0, 1e30 and positive
    // infinity as the largest int32, and -1e30 as the smallest.
    MaskedBallGrsRequest::SendTransform({std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f},
                                        {0, std::numeric_limits<float>::infinity(), 0}, 0, false, false, 0);
    const auto walk = peer.WaitForFrame(QuenTools::Room::IsCode(Code::Walk), Guard, from);
    ASSERT_TRUE(walk.has_value());
    const auto* update = walk->As<QuenTools::Room::WalkUpdate>();
    // The payload pointer is checked with ASSERT because the lines below dereference it; an EXPECT
    // would carry on with null.
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->X, 0);
    EXPECT_EQ(update->Y, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(update->Z, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(update->Yaw, std::numeric_limits<int32_t>::max());

    from = peer.FrameCount();
    MaskedBallGrsRequest::SendAction(1, 300, 0);
    const auto action = peer.WaitForFrame(QuenTools::Room::IsCode(Code::ActionRequest), Guard, from);
    ASSERT_TRUE(action.has_value());
    ASSERT_NE(action->As<QuenTools::Room::ActionRequest>(), nullptr);
    // 300 is 0x12C, so the byte on the wire is 0x2C, which is 44. The log line still shows the
    // full 300.
    EXPECT_EQ(action->As<QuenTools::Room::ActionRequest>()->PeerSeatID, 300 & 0xFF);
    EXPECT_TRUE(Logged("GrsClient seat number out of range, seatID=300"));
}

TEST_F(GrsLinkTest, DeliversEveryServerMessageToItsManager) {
    using QuenTools::Room::MemberAction;
    using QuenTools::Room::SeatEntry;
    using QuenTools::Room::WalkEntry;
    struct Case {
        const char* name;
        std::function<void(QuenTools::Room::RoomPeer&)> send;
        // The exact list of recorded calls, so an empty list asserts that the message reaches no
        // manager, and an extra call fails the row.
        std::vector<std::string> calls;
        std::string logLine;  // empty: none checked
    };
    // Row order matters at the end: a walk that arrives during a sync is recorded with "during
    // sync" added, so the empty walk broadcast has to come before the sync start row. The sync end
    // row then closes that sync.
    const Case cases[] = {
        {"register result", [](auto& p) { p.SendRegisterResult(5010001); }, {"register 5010001"}, "GrsClient OnRegister result=5010001"},
        {"seat result keeps type and object 0", [](auto& p) { p.SendSeatResult(5010002); },
         {"seat result 5010002 _actionType=0 _objectID=0"}, "GrsClient MaskedBall OnSendSeatAction result=5010002"},
        {"seat broadcast", [](auto& p) { p.SendSeatBroadcast({SeatEntry{3, 1, 70000}, SeatEntry{9, 0, 2}}); },
         {"seat broadcast n=2 SeatID=3 ActionType=1 ObjectID=70000SeatID=9 ActionType=0 ObjectID=2"},
         "GrsClient MaskedBall OnBroadcastSeatAction packet=SeatID=3 ActionType=1 ObjectID=70000SeatID=9 ActionType=0 ObjectID=2"},
        {"empty seat broadcast", [](auto& p) { p.SendSeatBroadcast({}); }, {"seat broadcast n=0 "}, ""},
        {"role result is only logged", [](auto& p) { p.SendActionResult(17); }, {}, "GrsClient MaskedBall OnSendRoleAction result=17"},
        {"role broadcast", [](auto& p) { p.SendActionBroadcast(MemberAction{4, 6, 0x1234}); }, {"role SeatID=4 PeerSeatID=6 ActionID=4660"},
         "GrsClient MaskedBall OnBroadcastRoleAction packet=SeatID=4 PeerSeatID=6 ActionID=4660"},
        {"empty walk broadcast still reaches the manager", [](auto& p) { p.SendWalkBroadcast({}); }, {"walk n=0"}, ""},
        {"sync start", [](auto& p) { p.SendSyncStart(); }, {}, "GrsClient OnSyncStart"},
        {"sync end", [](auto& p) { p.SendSyncEnd(); }, {"sync finished"}, "GrsClient OnSyncEnd"},
    };
    ConnectToPeer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the calls are reset per row. The log is kept, so each row's expected line must be
        // one that no earlier row produces.
        receivers.calls.clear();
        c.send(peer);
        Flush();
        EXPECT_EQ(receivers.calls, c.calls);
        if (!c.logLine.empty()) {
            EXPECT_TRUE(Logged(c.logLine));
        }
    }
    EXPECT_TRUE(receivers.allOnMainThread);
}

TEST_F(GrsLinkTest, DecodesWalkBroadcastsIntoPoses) {
    using QuenTools::Room::WalkEntry;
    std::vector<WalkEntry> full;
    // Seats run from 0 to 254, with even seats walking and each Y the negative of its seat number,
    // so an entry decoded at the wrong offset or index shows up in the checks on the last two.
    for (int seat = 0; seat < 255; ++seat) full.push_back(WalkEntry{static_cast<uint8_t>(seat), seat % 2 == 0, 1, seat, -seat, 7, 900000});
    ConnectToPeer();
    peer.SendWalkBroadcast({WalkEntry::FromPose(2, true, 2, 1.5f, 0, -2.25f, 90), WalkEntry{250, false, 0, -1, 12345, 2147483647, -1}});
    // Both broadcasts are queued before the one Flush, and each must still arrive as its own list,
    // in the order sent.
    peer.SendWalkBroadcast(full);
    Flush();
    ASSERT_EQ(receivers.walks.size(), 2u);
    const auto& first = receivers.walks[0];
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].SeatID, 2);
    EXPECT_TRUE(first[0].IsWalking);
    EXPECT_EQ(first[0].InHandsState, 2);
    // 1.5 and -2.25 have exact float forms, so plain equality works here. The second entry holds
    // values such as -0.0001 that have none, hence the tolerant comparisons.
    EXPECT_EQ(first[0].Position, (TesselEngine::Vector3{1.5f, 0, -2.25f}));
    EXPECT_EQ(first[0].Rotation, (TesselEngine::Vector3{0, 90, 0}));
    EXPECT_FALSE(first[0].IsInSofaArea);
    EXPECT_EQ(first[1].SeatID, 250);
    EXPECT_FLOAT_EQ(first[1].Position.x, -0.0001f);
    EXPECT_FLOAT_EQ(first[1].Position.y, 1.2345f);
    EXPECT_FLOAT_EQ(first[1].Position.z, 2147483647.0f / 10000.0f);
    EXPECT_FLOAT_EQ(first[1].Rotation.y, -0.0001f);
    // The raw Z of 2147483647 decodes to about 214748.36. The expected text has it rounded to
    // seven significant digits, 214748.4, and then padded to six decimals.
    EXPECT_EQ(first[1].ToString(),
              "Position=(-0.000100, 1.234500, 214748.400000) Rotation=(0.000000, -0.000100, 0.000000) SeatID=250 IsWalking=False "
              "isInSofaArea=False Hands=0");

    const auto& second = receivers.walks[1];
    ASSERT_EQ(second.size(), 255u);
    EXPECT_EQ(second[254].SeatID, 254);
    // Seat 254 was sent with a raw Y of -254, which is -0.0254 after the division by 10000; its
    // raw yaw of 900000 gives 90 degrees.
    EXPECT_FLOAT_EQ(second[254].Position.y, -0.0254f);
    EXPECT_FLOAT_EQ(second[254].Rotation.y, 90.0f);
    EXPECT_TRUE(second[254].IsWalking);
    EXPECT_FALSE(second[253].IsWalking);
    // Walk broadcasts are the hot path: their receipt is not logged.
    for (const auto& message : log.Messages()) EXPECT_EQ(message.find("DEF_GRS_CLIENT_WALK_BROADCAST"), std::string::npos) << message;
}

} // namespace
} // namespace GrsTest
