// The peer's frames, byte for byte, in both directions, and its automatic answers.
#include "tests/host_peer/support/RawClient.h"
#include "tests/host_peer/support/TestFrames.h"
#include "tools/host_peer/HostPeer.h"

#include <gtest/gtest.h>

#include <functional>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// A started peer with one raw client connected to it, so a test can look at the bytes on both
// ends.
struct Link {
    // Declared before the client, so it is destroyed after it.
    HostPeer peer;
    std::unique_ptr<RawClient> client;

    // Both switches are set before Start, so the first frame to arrive already meets them. Tests
    // that only record pass false and get nothing sent back.
    explicit Link(bool autoAnswers = true) {
        peer.SetAutoAliveAck(autoAnswers);
        peer.SetAutoEchoReply(autoAnswers);
        peer.Start();
        client = std::make_unique<RawClient>(peer.Port());
        // A constructor cannot use the ASSERT macros, which return from the function; the
        // exception ends the test instead.
        if (!peer.WaitForConnection(Guard)) throw std::runtime_error("no connection");
    }
};

// The peer's frames start with a two-byte length, low byte first, that counts the whole frame:
// alive is 3 bytes, an echo 2 + 1 + 8 = 11, 0B. Bridge data has a head of 10: length, packet type,
// four bytes of bridge type, the gzip flag and two bytes of text length. So "abc" makes 13, 0D.
TEST(HostPeerFrames, WritesFramesTheModuleCanRead) {
    struct Case {
        const char* name;
        std::function<void(HostPeer&)> send;
        Bytes bytes;
    };
    // These texts are compared byte for byte, key order included, and their lengths stand in the
    // heads below: this one has 44 bytes, 2C, and its frame 54, 36.
    const std::string response = R"({"result":0,"func":"onX","json":"{\"a\":1}"})";
    const std::string operation = R"({"op_name":"initServerEnv","result":3,"data":"2"})";
    const std::string request = R"({"func":"getX","json":"{}"})";
    // The payload object travels as a string inside the JSON, hence the escaped quotes; the bare
    // data "2" above goes in as it is.
    const std::string toNative = R"({"op_name":"openPage","data":"{\"id\":[1,2]}"})";
    const Case cases[] = {
        {"alive", [](auto& p) { p.SendAlive(); }, FromHex("03 00 01")},
        {"alive ack", [](auto& p) { p.SendAliveAck(); }, FromHex("03 00 02")},
        {"echo 7", [](auto& p) { p.SendEcho(7); }, FromHex("0B 00 04 07 00 00 00 00 00 00 00")},
        {"echo -2", [](auto& p) { p.SendEcho(-2); }, FromHex("0B 00 04 FE FF FF FF FF FF FF FF")},
        {"echo reply", [](auto& p) { p.SendEchoReply(0x0102030405060708); }, FromHex("0B 00 05 08 07 06 05 04 03 02 01")},
        {"bridge data abc", [](auto& p) { p.SendBridgeData(3, "abc"); }, FromHex("0D 00 03 03 00 00 00 00 03 00 61 62 63")},
        {"bridge data empty", [](auto& p) { p.SendBridgeData(2, ""); }, FromHex("0A 00 03 02 00 00 00 00 00 00")},
        {"cpp response", [](auto& p) { p.SendCppResponse("onX", 0, Json{{"a", 1}}); }, Concat("36 00 03 02 00 00 00 00 2C 00", response)},
        {"from native op, bare data", [](auto& p) { p.SendFromNativeOp("initServerEnv", 3, "2"); }, Concat("3B 00 03 03 00 00 00 00 31 00", operation)},
        {"cpp request", [](auto& p) { p.SendCppRequest("getX", Json::object()); }, Concat("25 00 03 01 00 00 00 00 1B 00", request)},
        {"to native op", [](auto& p) { p.SendToNativeOp("openPage", Json{{"id", {1, 2}}}); }, Concat("38 00 03 04 00 00 00 00 2E 00", toNative)},
        {"raw", [](auto& p) { p.SendRaw({0xAA, 0xBB}); }, FromHex("AA BB")},
    };
    Link link;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.send(link.peer);
        // Reads just the expected number of bytes, so a surplus byte would shift into the next
        // case.
        EXPECT_EQ(ToHex(link.client->Read(c.bytes.size())), ToHex(c.bytes));
    }
    // Closing ends the stream, so the read below returns, and it shows that nothing was left over
    // after the last case.
    link.peer.Close();
    EXPECT_EQ(link.client->ReadToEnd().size(), 0u);
}

// In this direction the length counts only what follows it: alive is 01 00 01, where the peer
// writes 03 00 01. A bridge frame's length is therefore 8 plus its text, as in the request of 24
// bytes with 32, 20.
TEST(HostPeerFrames, RecordsFramesTheModuleSends) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::function<void(const ReceivedFrame&)> check;
    };
    const std::string request = R"({"func":"f","json":"{}"})";
    const std::string toNative = R"({"op_name":"openPage","data":"{\"id\":7}"})";
    const Case cases[] = {
        {"alive", FromHex("01 00 01"), [](const ReceivedFrame& f) { EXPECT_TRUE(f.Is(PacketType::Alive)); }},
        {"alive ack", FromHex("01 00 02"), [](const ReceivedFrame& f) { EXPECT_TRUE(f.Is(PacketType::AliveAck)); }},
        {"echo", FromHex("09 00 04 07 00 00 00 00 00 00 00"), [](const ReceivedFrame& f) {
             EXPECT_TRUE(f.Is(PacketType::Echo));
             EXPECT_EQ(f.EchoValue, 7);
         }},
        {"echo reply -1", FromHex("09 00 05 FF FF FF FF FF FF FF FF"), [](const ReceivedFrame& f) {
             EXPECT_TRUE(f.Is(PacketType::EchoReply));
             EXPECT_EQ(f.EchoValue, -1);
         }},
        {"cpp request", Concat("20 00 03 01 00 00 00 00 18 00", request), [&](const ReceivedFrame& f) {
             EXPECT_TRUE(f.IsBridgeData(BridgeType::CppRequest));
             EXPECT_EQ(f.TextFlag, 0);
             EXPECT_EQ(f.Text, request);
             EXPECT_EQ(f.Name(), "f");
             EXPECT_EQ(f.Payload, Json::object());
         }},
        {"to native op", ModuleBridgeData(4, toNative), [&](const ReceivedFrame& f) {
             EXPECT_TRUE(f.IsBridgeData(BridgeType::ToNativeOp));
             EXPECT_EQ(f.Name(), "openPage");
             // PayloadText is the inner string with its escapes removed, and Payload the same text
             // parsed.
             EXPECT_EQ(f.PayloadText(), R"({"id":7})");
             EXPECT_EQ(f.Payload["id"], 7);
         }},
        {"gzipped request", FromHex("32 00 03 01 00 00 00 01 2A 00 1F 8B 08 00 00 00 00 00 02 FF AB 56 4A 2B CD 4B 56 B2 52 4A 53 D2 51 "
                                    "CA 2A CE CF 03 32 AB 6B 95 6A 01 3E C2 96 9E 18 00 00 00"),
         [&](const ReceivedFrame& f) {
             // The flag keeps what was on the wire, while Text is already unpacked and equals the
             // plain request's.
             EXPECT_EQ(f.TextFlag, 1);
             EXPECT_EQ(f.Text, request);
             EXPECT_EQ(f.Name(), "f");
         }},
    };
    struct Bad {
        const char* name;
        Bytes bytes;
        std::string error;
    };
    // Each of these has a right outer length and a fault inside, so the stream can still be cut
    // after it. The peer records such a frame with its error and goes on to the next; "text cut
    // short" claims 5 bytes where the frame holds 1.
    const Bad bad[] = {
        {"unknown type", FromHex("01 00 09"), "unknown packet type 9"},
        {"empty packet", FromHex("00 00"), "empty packet"},
        {"echo cut short", FromHex("03 00 04 01 02"), "echo value cut short"},
        {"text cut short", FromHex("09 00 03 01 00 00 00 00 05 00 61"), "text of 5 bytes cut short at 1"},
        {"bad gzip", FromHex("0B 00 03 01 00 00 00 01 03 00 78 79 7A"), "gunzip: incorrect header check"},
        {"not json", ModuleBridgeData(1, "nope"), "text is not JSON"},
    };

    // With the automatic answers off, the alive and echo frames are recorded and nothing is
    // written back.
    Link link(false);
    Bytes all;  // every frame in one write, so the stream is cut in one pass
    for (const auto& c : cases) all.insert(all.end(), c.bytes.begin(), c.bytes.end());
    for (const auto& b : bad) all.insert(all.end(), b.bytes.begin(), b.bytes.end());
    link.client->Send(all);
    // Stops the test when frames are missing, since the loops below index the list without
    // checking.
    ASSERT_TRUE(link.peer.WaitForFrameCount(std::size(cases) + std::size(bad), Guard));

    const auto frames = link.peer.Frames();
    std::size_t index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& frame = frames[index];
        // Frames are numbered from 0 in order of arrival, connections from 1.
        EXPECT_EQ(frame.Index, index);
        EXPECT_EQ(frame.Connection, 1u);
        // Raw is the frame as it arrived, length bytes included and the text still packed.
        EXPECT_EQ(ToHex(frame.Raw), ToHex(c.bytes));
        EXPECT_EQ(frame.Error, "");
        c.check(frame);
        ++index;
    }
    // The index runs on from the good cases, as both went out in one write in this order.
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(ToHex(frames[index].Raw), ToHex(b.bytes));
        EXPECT_EQ(frames[index].Error, b.error);
        ++index;
    }
}

TEST(HostPeerFrames, CutsAFrameThatArrivesByteByByte) {
    Link link(false);
    const Bytes echo = FromHex("09 00 04 2A 00 00 00 00 00 00 00");
    // One send per byte, so the peer must put the length and the body together from pieces.
    for (const auto byte : echo) link.client->Send(Bytes{byte});
    link.client->Send(FromHex("01 00"));  // a partial frame stays pending

    const auto frame = link.peer.WaitForFrame(IsPacket(PacketType::Echo), Guard);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->EchoValue, 42);
    // The pending 01 00 announced one byte; this is it, and it completes an alive frame.
    link.client->Send(FromHex("01"));
    ASSERT_TRUE(link.peer.WaitForFrame(IsPacket(PacketType::Alive), Guard).has_value());
    // Two whole frames and no third entry for the half one.
    EXPECT_EQ(link.peer.FrameCount(), 2u);
}

// The answers travel on the same ordered stream, so what comes next proves what was not sent.
TEST(HostPeerFrames, AnswersAliveAndEchoUnlessSwitchedOff) {
    Link link;
    link.client->Send("01 00 01");
    EXPECT_EQ(ToHex(link.client->ReadHostFrame()), "03 00 02");
    link.client->Send("09 00 04 07 00 00 00 00 00 00 00");
    EXPECT_EQ(ToHex(link.client->ReadHostFrame()), "0B 00 05 07 00 00 00 00 00 00 00");

    // From here the alive goes unanswered: an ack would have arrived before the echo reply that is
    // read next.
    link.peer.SetAutoAliveAck(false);
    link.client->Send("01 00 01");
    link.client->Send("09 00 04 08 00 00 00 00 00 00 00");
    EXPECT_EQ(ToHex(link.client->ReadHostFrame()), "0B 00 05 08 00 00 00 00 00 00 00");

    // The reverse: the echo is sent first, so the ack being the next frame shows that no echo
    // reply was written.
    link.peer.SetAutoAliveAck(true);
    link.peer.SetAutoEchoReply(false);
    link.client->Send("09 00 04 09 00 00 00 00 00 00 00");
    link.client->Send("01 00 01");
    EXPECT_EQ(ToHex(link.client->ReadHostFrame()), "03 00 02");
    // All six frames sent above are recorded, answered or not.
    EXPECT_TRUE(link.peer.WaitForFrameCount(6, Guard));
}

// With Auto, a text is packed from 2730 UTF-16 code units on. Bytes do not decide: 2729 two-byte
// characters are 5458 bytes and still go out plain.
TEST(HostPeerFrames, GzipsTextsByWorstCaseSize) {
    struct Case {
        const char* name;
        std::string text;
        TextCompression compression;
        int flag;
    };
    std::string emoji;  // 1364 characters beyond U+FFFF: 2728 code units
    // Four bytes in UTF-8 but two code units each, so 1364 of them make 2728, and one letter more
    // reaches 2729, the last plain size.
    for (int i = 0; i < 1364; ++i) emoji += "\xF0\x9F\x98\x80";
    std::string accents2729;
    for (int i = 0; i < 2729; ++i) accents2729 += "\xC3\xA9";
    const Case cases[] = {
        {"2729 ASCII letters", std::string(2729, 'a'), TextCompression::Auto, 0},
        {"2730 ASCII letters", std::string(2730, 'a'), TextCompression::Auto, 1},
        {"2729 two-byte characters", accents2729, TextCompression::Auto, 0},
        {"2730 two-byte characters", accents2729 + "\xC3\xA9", TextCompression::Auto, 1},
        {"surrogate pairs and one letter: 2729 units", emoji + "a", TextCompression::Auto, 0},
        {"surrogate pairs and two letters: 2730 units", emoji + "ab", TextCompression::Auto, 1},
        {"short text, gzip forced", "abc", TextCompression::Gzip, 1},
        {"long text, plain forced", std::string(4000, 'a'), TextCompression::Plain, 0},
    };
    Link link;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        link.peer.SendBridgeData(2, c.text, c.compression);
        const Bytes frame = link.client->ReadHostFrame();
        // The head alone is 10 bytes; a shorter frame would make the indexes below run past its
        // end.
        ASSERT_GE(frame.size(), 10u);
        // The first two bytes, low byte first, give the size of the whole frame, themselves
        // included.
        EXPECT_EQ(frame[0] | (frame[1] << 8), static_cast<int>(frame.size()));
        EXPECT_EQ(frame[7], c.flag);
        if (c.flag == 1) {
            // The text starts right after the head, and gzip data begins with these two bytes.
            EXPECT_EQ(ToHex(Bytes(frame.begin() + 10, frame.begin() + 12)), "1F 8B");
        }
        // Packed or plain, the text must come out as it went in.
        EXPECT_EQ(HostFrameText(frame), c.text);
    }
}

TEST(HostPeerFrames, RefusesFramesAboveTheHostLimit) {
    // Neither started nor connected: the size is checked without a client, and a frame within the
    // limit is accepted without one.
    HostPeer peer;
    // 65533 bytes in all is the largest: 10 bytes of BridgeData head and 65523 text bytes.
    EXPECT_NO_THROW(peer.SendBridgeData(2, std::string(65523, 'a'), TextCompression::Plain));
    // One byte more makes 65534 in all. Plain is forced because a run of one letter would pack to
    // far less and never reach the limit.
    EXPECT_THROW(peer.SendBridgeData(2, std::string(65524, 'a'), TextCompression::Plain), std::length_error);
}

} // namespace
} // namespace HostPeerTest
