// The peer's frames, byte for byte, in both directions.
#include "tests/room_peer/support/TestFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>

namespace RoomPeerTest {
namespace {

using namespace QuenTools::Room;

// Header after the length: reserved, type, code, session id 0, empty text.
std::string Header(const std::string& length, const std::string& code) { return length + " 00 00 " + code + " 00 00 00 00 00 00 00 00 00 00"; }

TEST(RoomPeerFrames, WritesServerMessagesTheModuleCanRead) {
    struct Case {
        const char* name;
        std::function<void(RoomPeer&)> send;
        std::string bytes;
    };
    const Case cases[] = {
        {"register result 0", [](auto& p) { p.SendRegisterResult(0); }, Header("14 00", "5D 44") + " 00 00 00 00"},
        {"register result invalid user", [](auto& p) { p.SendRegisterResult(Result::InvalidUser); }, Header("14 00", "5D 44") + " 51 72 4C 00"},
        {"register result -1", [](auto& p) { p.SendRegisterResult(-1); }, Header("14 00", "5D 44") + " FF FF FF FF"},
        {"sync start", [](auto& p) { p.SendSyncStart(); }, Header("10 00", "60 44")},
        {"sync end", [](auto& p) { p.SendSyncEnd(); }, Header("10 00", "61 44")},
        {"alive", [](auto& p) { p.SendAlive(); }, "10 00 00 00 5E 44 00 00 00 00 00 00 00 00 00 00"},
        {"alive ack", [](auto& p) { p.SendAliveAck(); }, Header("10 00", "5F 44")},
        {"walk broadcast, empty", [](auto& p) { p.SendWalkBroadcast({}); }, Header("11 00", "63 44") + " 00"},
        {"walk broadcast, one member",
         [](auto& p) { p.SendWalkBroadcast({WalkEntry::FromPose(3, true, 2, 1.23456f, 0.0f, -0.00019f, 90.0f)}); },
         Header("24 00", "63 44") + " 01 03 01 02 39 30 00 00 00 00 00 00 FF FF FF FF A0 BB 0D 00"},
        {"walk broadcast, two members",
         [](auto& p) { p.SendWalkBroadcast({{1, false, 0, -10000, 5, 0x01020304, -900000}, {255, true, 1, 0, 0, 0, 0}}); },
         Header("37 00", "63 44") + " 02 01 00 00 F0 D8 FF FF 05 00 00 00 04 03 02 01 60 44 F2 FF FF 01 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"seat result 0", [](auto& p) { p.SendSeatResult(0); }, Header("14 00", "65 44") + " 00 00 00 00"},
        {"seat result refused", [](auto& p) { p.SendSeatResult(Result::SeatActionInvalid); }, Header("14 00", "65 44") + " 52 72 4C 00"},
        {"seat broadcast, empty", [](auto& p) { p.SendSeatBroadcast({}); }, Header("11 00", "66 44") + " 00"},
        {"seat broadcast, two", [](auto& p) { p.SendSeatBroadcast({{4, 1, 7}, {5, 0, 0x01020304}}); },
         Header("1D 00", "66 44") + " 02 04 01 07 00 00 00 05 00 04 03 02 01"},
        {"action result", [](auto& p) { p.SendActionResult(Result::RepeatRequest); }, Header("14 00", "68 44") + " 53 72 4C 00"},
        {"action broadcast", [](auto& p) { p.SendActionBroadcast({3, 9, 0x0102}); }, Header("14 00", "69 44") + " 03 09 02 01"},
        {"any message", [](auto& p) { p.SendMessage(17520, {0xAA}); }, Header("11 00", "70 44") + " AA"},
        {"sync in three frames", [](auto& p) { p.SendSync({{}}); }, Header("10 00", "60 44") + " " + Header("11 00", "63 44") + " 00 " + Header("10 00", "61 44")},
        {"raw", [](auto& p) { p.SendRaw({0xAA, 0xBB}); }, "AA BB"},
    };
    Link link;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.send(link.peer);
        const Bytes expected = FromHex(c.bytes);
        EXPECT_EQ(ToHex(link.client->Read(expected.size())), ToHex(expected));
    }
    link.peer.Close();
    EXPECT_EQ(link.client->ReadToEnd().size(), 0u);
}

TEST(RoomPeerFrames, WritesTheScriptsSessionIdInEveryHeader) {
    struct Case {
        const char* name;
        std::uint64_t sessionId;
        std::string bytes;
    };
    const Case cases[] = {
        {"bytes in order", 0x0102030405060708, "10 00 00 00 60 44 08 07 06 05 04 03 02 01 00 00"},
        {"two's complement of -2", static_cast<std::uint64_t>(-2), "10 00 00 00 60 44 FE FF FF FF FF FF FF FF 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.SessionId = c.sessionId;
        Link link(script);
        link.peer.SendSyncStart();
        EXPECT_EQ(link.client->ReadFrameHex(), c.bytes);
        EXPECT_EQ(ToHex(link.peer.Frame(Code::SyncStart)), c.bytes);
    }
}

// Every byte of the broadcast comes from this test's own little-endian writer.
TEST(RoomPeerFrames, WritesAFullWalkBroadcastExactly) {
    std::vector<WalkEntry> entries;
    std::string expected = "FE 12 00 00 63 44 00 00 00 00 00 00 00 00 00 00 FF";  // 16 + 1 + 255 x 19 = 4862 bytes
    const auto le32 = [](std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        char text[64];
        std::snprintf(text, sizeof text, " %02X %02X %02X %02X", bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF, bits >> 24);
        return std::string(text);
    };
    for (int i = 0; i < 255; ++i) {
        const WalkEntry entry{static_cast<std::uint8_t>(i), i % 2 == 1, static_cast<std::uint8_t>(i % 3), i * 40009, -i, i << 23, -i * 1000003};
        entries.push_back(entry);
        char head[64];
        std::snprintf(head, sizeof head, " %02X %02X %02X", i, i % 2, i % 3);
        expected += head + le32(entry.X) + le32(entry.Y) + le32(entry.Z) + le32(entry.Yaw);
    }
    Link link;
    link.peer.SendWalkBroadcast(entries);
    const Bytes frame = link.client->ReadFrame();
    ASSERT_EQ(frame.size(), 4862u);
    EXPECT_EQ(ToHex(frame), expected);
    // The last entry, by hand: seat 254, not walking, hands 2, x 10162286, y -254, z 254 << 23, yaw -254000762.
    EXPECT_EQ(ToHex(Bytes(frame.end() - 19, frame.end())), "FE 00 02 6E 10 9B 00 02 FF FF FF 00 00 00 7F 86 41 DC F0");

    EXPECT_THROW(link.peer.SendWalkBroadcast(std::vector<WalkEntry>(256)), std::invalid_argument);
    EXPECT_THROW(link.peer.SendSeatBroadcast(std::vector<SeatEntry>(256)), std::invalid_argument);
}

TEST(RoomPeerFrames, QuantizesTowardZeroAndSaturates) {
    struct Case {
        const char* name;
        float metres;
        std::int32_t units;
    };
    const Case cases[] = {
        {"positive fraction", 1.23456f, 12345},
        {"zero", 0.0f, 0},
        {"small negative", -0.00019f, -1},
        {"negative whole", -2.5f, -25000},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), 0},
        {"too large", 1.0e6f, std::numeric_limits<std::int32_t>::max()},
        {"too small", -1.0e6f, std::numeric_limits<std::int32_t>::min()},
        {"infinity", std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Quantize(c.metres), c.units);
    }
}

TEST(RoomPeerFrames, RecordsFramesTheModuleSends) {
    struct Case {
        const char* name;
        std::string bytes;
        std::function<void(const ReceivedFrame&)> check;
    };
    const Case cases[] = {
        {"register", "21 00 00 00 6A 44 15 CD 5B 07 00 00 00 00 00 00 11 27 00 00 03 A1 BB 0D 00 00 00 00 00 07 00 00 00",
         [](const ReceivedFrame& f) {
             EXPECT_EQ(f.Code, Code::Register);
             EXPECT_EQ(f.SessionId, 123456789u);
             const auto* r = f.As<RegisterRequest>();
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->UserID, 10001);
             EXPECT_EQ(r->SeatID, 3);
             EXPECT_EQ(r->ChannelID, 900001u);
             EXPECT_EQ(r->Version, 7u);
         }},
        {"walk", "23 00 00 00 6B 44 00 00 00 00 00 00 00 00 00 00 01 02 39 30 00 00 00 00 00 00 FF FF FF FF A0 BB 0D 00 01",
         [](const ReceivedFrame& f) {
             const auto* w = f.As<WalkUpdate>();
             ASSERT_NE(w, nullptr);
             EXPECT_TRUE(w->IsWalking);
             EXPECT_EQ(w->InHandsState, 2);
             EXPECT_EQ(w->X, 12345);
             EXPECT_EQ(w->Y, 0);
             EXPECT_EQ(w->Z, -1);
             EXPECT_EQ(w->Yaw, 900000);
             EXPECT_TRUE(w->IsInSofaArea);
         }},
        {"walk, standing outside the sofa", "23 00 00 00 6B 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
         [](const ReceivedFrame& f) {
             const auto* w = f.As<WalkUpdate>();
             ASSERT_NE(w, nullptr);
             EXPECT_FALSE(w->IsWalking);
             EXPECT_FALSE(w->IsInSofaArea);
         }},
        {"seat request sit 7", "15 00 00 00 64 44 00 00 00 00 00 00 00 00 00 00 01 07 00 00 00",
         [](const ReceivedFrame& f) {
             const auto* s = f.As<SeatRequest>();
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->ActionType, 1);
             EXPECT_EQ(s->ObjectID, 7u);
         }},
        {"action request", "13 00 00 00 67 44 00 00 00 00 00 00 00 00 00 00 03 02 05",
         [](const ReceivedFrame& f) {
             const auto* a = f.As<ActionRequest>();
             ASSERT_NE(a, nullptr);
             EXPECT_EQ(a->ActionID, 0x0203);
             EXPECT_EQ(a->PeerSeatID, 5);
         }},
        {"alive", "10 00 00 00 5E 44 FF FF FF FF FF FF FF FF 00 00",
         [](const ReceivedFrame& f) {
             EXPECT_TRUE(f.Is(Code::Alive));
             EXPECT_EQ(f.SessionId, std::numeric_limits<std::uint64_t>::max());
             EXPECT_TRUE(std::holds_alternative<std::monostate>(f.Decoded));
         }},
        {"alive ack", "10 00 00 00 5F 44 00 00 00 00 00 00 00 00 00 00", [](const ReceivedFrame& f) { EXPECT_TRUE(f.Is(Code::AliveAck)); }},
    };
    Link link;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        link.client->Send(c.bytes);
        const auto frame = link.peer.WaitForFrame([](const ReceivedFrame&) { return true; }, Guard, i);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->Index, i);
        EXPECT_EQ(frame->Connection, 1u);
        EXPECT_EQ(ToHex(frame->Raw), c.bytes);
        EXPECT_EQ(frame->Error, "");
        EXPECT_EQ(frame->PacketType, 0);
        EXPECT_EQ(frame->TextLength, 0);
        c.check(*frame);
    }
}

TEST(RoomPeerFrames, DescribesWhatIsWrongWithAFrame) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"packet type Alive", "10 00 00 20 5E 44 00 00 00 00 00 00 00 00 00 00", "packet type 32 is not Data 0"},
        {"reserved byte set", "10 00 07 00 5E 44 00 00 00 00 00 00 00 00 00 00", "reserved byte 7 is not 0"},
        {"short header", "0A 00 00 00 5E 44 00 00 00 00", "frame of 10 bytes is shorter than its header"},
        {"length field only", "02 00", "frame of 2 bytes is shorter than its header"},
        {"a text", "12 00 00 00 5E 44 00 00 00 00 00 00 00 00 02 00 41 42", "text of 2 bytes where the module writes none"},
        {"text past the end", "11 00 00 00 5E 44 00 00 00 00 00 00 00 00 05 00 41", "text of 5 bytes passes the frame's end"},
        {"walk one byte short", "22 00 00 00 6B 44 00 00 00 00 00 00 00 00 00 00 01 02 39 30 00 00 00 00 00 00 FF FF FF FF A0 BB 0D 00",
         "payload of DEF_CLIENT_GRS_WALK_V2 is 18 bytes, not 19"},
        {"register one byte long", "22 00 00 00 6A 44 00 00 00 00 00 00 00 00 00 00 11 27 00 00 03 A1 BB 0D 00 00 00 00 00 07 00 00 00 00",
         "payload of DEF_CLIENT_GRS_REG_RQ_V2 is 18 bytes, not 17"},
        {"alive with a payload", "11 00 00 00 5E 44 00 00 00 00 00 00 00 00 00 00 00", "payload of DEF_CLIENT_GRS_ALIVE is 1 bytes, not 0"},
        {"old walk", "10 00 00 00 62 44 00 00 00 00 00 00 00 00 00 00", "message code DEF_CLIENT_GRS_WALK_V1 is not one the module sends"},
        {"unnamed code", "10 00 00 00 39 30 00 00 00 00 00 00 00 00 00 00", "message code 12345 is not one the module sends"},
    };
    Link link;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        link.client->Send(c.bytes);
        const auto frame = link.peer.WaitForFrame([](const ReceivedFrame&) { return true; }, Guard, i);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(ToHex(frame->Raw), c.bytes);
        EXPECT_EQ(frame->Error, c.error);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(frame->Decoded));
    }
    EXPECT_TRUE(link.peer.IsConnected());
}

TEST(RoomPeerFrames, CutsFramesAcrossWritesAndWithinOne) {
    Link link;
    const std::string alive = "10 00 00 00 5E 44 00 00 00 00 00 00 00 00 00 00";
    const std::string seat = "15 00 00 00 64 44 00 00 00 00 00 00 00 00 00 00 00 09 00 00 00";
    link.client->Send("10");
    link.client->Send("00 00 00 5E 44 00 00 00 00 00 00 00 00 00 00 " + seat + " " + alive.substr(0, 8));
    link.client->Send(alive.substr(9));
    ASSERT_TRUE(link.peer.WaitForFrameCount(3, Guard));
    const auto frames = link.peer.Frames();
    EXPECT_EQ(ToHex(frames[0].Raw), alive);
    EXPECT_EQ(ToHex(frames[1].Raw), seat);
    EXPECT_EQ(ToHex(frames[2].Raw), alive);
}

TEST(RoomPeerFrames, ClosesAStreamThatCannotBeCut) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    const Case cases[] = {
        {"length 1", "01 00 00", "connection #1: length field 1 cannot start a frame"},
        {"length 65534", "FE FF 00 00", "connection #1: length field 65534 cannot start a frame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Link link;
        link.client->Send("10 00 00 00 5F 44 00 00 00 00 00 00 00 00 00 00 " + c.bytes);
        EXPECT_EQ(link.client->ReadToEnd().size(), 0u);
        ASSERT_TRUE(link.peer.WaitForDisconnection(Guard));
        EXPECT_EQ(link.peer.FrameCount(), 1u);
        EXPECT_EQ(link.peer.Problems(), std::vector<std::string>{c.problem});
    }
}

} // namespace
} // namespace RoomPeerTest
