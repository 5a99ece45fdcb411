// The bridge's TCP link against the host peer over real loopback sockets: the module's frames
// byte for byte, the host's frames however they are cut, what makes the link close, the
// connect outcomes, and the heartbeat on the engine clock.
#include "comm/Bridge/Transport/TcpBridgeTransport.h"
#include "comm/Network/PacketDef/BridgeDataPayload.h"
#include "comm/Network/PacketDef/Packet.h"
#include "engine/Engine.h"
#include "framework/Timer/HashedWheelTimer.h"
#include "support/LogCapture.h"
#include "support/Wait.h"
#include "tests/comm/support/NetworkTestSupport.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Packets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <random>
#include <thread>

using namespace QuenFramework;
using namespace QuenFramework::Network;
using Bridge::Transport::TcpBridgeTransport;
using NetworkTest::Guard;
using QuenTools::Host::Bytes;
using QuenTools::Host::HostFrame;
using QuenTools::Host::HostPeer;
using QuenTools::Host::IsPacket;
using QuenTools::Host::TextCompression;
namespace Host = QuenTools::Host;

namespace {

// A run of one letter gzips to almost nothing, so tests that need a long frame must ask for plain
// text.
std::string Letters(size_t count) { return std::string(count, 'a'); }

// Events from the IO loop are turned into strings in one log, which the tests wait on, count and
// compare in order. Time is the engine's: nothing expires until a test steps the clock with
// RunFor.
class BridgeTcpTransport : public ::testing::Test {
protected:
    // Subscribes before a test can call Connect, so the first event of an attempt cannot be
    // missed.
    BridgeTcpTransport() {
        _timer->Start();
        peer.Start();
        transport.HostConnectFailure.Subscribe([this](const IPEndPoint& remote) { events.Add("failure " + remote.ToString()); });
        transport.HostConnectTimeout.Subscribe([this](const IPEndPoint& remote) { events.Add("timeout " + remote.ToString()); });
        transport.HostConnected.Subscribe([this] { events.Add("connected"); });
        transport.HostDisconnected.Subscribe([this] { events.Add("disconnected"); });
        transport.BridgeDataReceived.Subscribe([this](int type, const std::string& text) {
            {
                std::lock_guard lock(_mutex);
                // Stored before "data" is added, so whoever has waited for the n-th "data" finds
                // at least n entries in _received.
                _received.emplace_back(type, text);
            }
            events.Add("data");
        });
    }
    // Stops the timer while the members are still alive, since the transport uses it by reference.
    ~BridgeTcpTransport() override { (void)_timer->StopAsync().wait_for(Guard); }

    // Waits for both ends, because the client can be connected before the peer has noted the
    // connection. The counts are taken first and raised by one, so the helper also works for a
    // second or later link in the same test. A failed ASSERT leaves this helper, not the test that
    // called it.
    void ConnectToPeer() {
        const size_t connects = events.Count("connected");
        const size_t accepted = peer.ConnectionCount();
        transport.Connect("127.0.0.1", peer.Port());
        ASSERT_TRUE(events.WaitFor("connected", connects + 1));
        ASSERT_TRUE(peer.WaitForConnection(Guard, accepted + 1));
    }

    // Everything queued on the IO loop before this call has run once it returns.
    void SyncLoop() {
        // The task refers to this local promise, which holds as long as the loop reaches it within
        // the wait below.
        std::promise<void> done;
        transport.Scheduler().Run([&] { done.set_value(); });
        ASSERT_EQ(done.get_future().wait_for(Guard), std::future_status::ready);
    }

    // Lines logged on the IO loop after the bytes that caused them went out.
    bool WaitForLine(const std::string& line) {
        return QuenTest::WaitUntil([&] { return log.Contains(line); }, Guard);
    }

    // Returns a copy made under the lock, so a test can walk it while the loop appends.
    std::vector<std::pair<int, std::string>> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }

    // Counts over the frames of the whole test, earlier links included, so callers compare totals
    // and not increases.
    size_t FramesOfType(Host::PacketType type) {
        size_t count = 0;
        for (const auto& frame : peer.Frames()) count += frame.Is(type) ? 1 : 0;
        return count;
    }

    void SendBridgeData(int type, std::string text) {
        // The packet lives until this helper returns, so Send must have finished reading it by
        // then.
        PacketDef::PayloadPacket<PacketDef::BridgeDataPayload> packet(PacketDef::PacketType::BridgeData,
                                                                      PacketDef::BridgeDataPayload(type, std::move(text)));
        transport.Send(packet);
    }

    TesselEngine::Engine engine;
    QuenTest::LogCapture log;
    std::shared_ptr<Timer::HashedWheelTimer> _timer = std::make_shared<Timer::HashedWheelTimer>();
    HostPeer peer;
    NetworkTest::EventLog events;
    // Takes the timer by reference, so it stands after _timer: built later and destroyed earlier.
    TcpBridgeTransport transport{*_timer};

private:
    std::mutex _mutex;
    std::vector<std::pair<int, std::string>> _received;
};

} // namespace

TEST_F(BridgeTcpTransport, WritesFramesTheHostCanRead) {
    ConnectToPeer();
    struct Case { const char* name; std::function<void()> cause; Host::PacketType type; std::string bytes; };
    const std::string twenty = "{\"func\":\"abcdefghi\"}";
    // The expected bytes below depend on this size: 14 00 is 20, and 1C 00 is 28 = 1 packet type +
    // 4 bridge type + 1 flag + 2 text length + 20.
    ASSERT_EQ(twenty.size(), 20u);
    // The module's length is two bytes, low byte first, and does not count itself: a lone type
    // byte gives 01 00, and an echo gives 09 00 for the type and an eight-byte 7. The heartbeat
    // case moves the clock past 60 seconds and comes last, so no heartbeat falls among the other
    // cases.
    const Case cases[] = {
        {"alive ack to the host's alive", [&] { peer.SendAlive(); }, Host::PacketType::AliveAck, "01 00 02"},
        {"echo reply to the host's echo of 7", [&] { peer.SendEcho(7); }, Host::PacketType::EchoReply, "09 00 05 07 00 00 00 00 00 00 00"},
        {"a CppRequest of 20 ASCII characters", [&] { SendBridgeData(1, twenty); }, Host::PacketType::BridgeData,
         "1C 00 03 01 00 00 00 00 14 00 " + NetworkTest::Hex(Bytes(twenty.begin(), twenty.end()))},
        {"alive at the first heartbeat", [&] { engine.RunFor(60.2, 0.1); }, Host::PacketType::Alive, "01 00 01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the cause, so that a frame from an earlier case cannot satisfy the wait.
        const size_t from = peer.FrameCount();
        c.cause();
        const auto frame = peer.WaitForFrame(IsPacket(c.type), Guard, from);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(Host::ToHex(frame->Raw), c.bytes);
        EXPECT_EQ(frame->Error, "");
    }
    EXPECT_TRUE(WaitForLine("TcpBridgeTransport Send Alive Packet"));
    EXPECT_TRUE(WaitForLine("Recv Echo Packet, remote=127.0.0.1:" + std::to_string(peer.Port()) + ", data=7"));
}

TEST_F(BridgeTcpTransport, CompressesTextsFromTheThresholdBothWays) {
    ConnectToPeer();
    struct Case { size_t letters; uint8_t flag; };
    // The two lengths stand on either side of the threshold: 2729 letters go out plain with flag
    // 0, 2730 go out gzipped with flag 1. The peer's Text is already unpacked, so it equals the
    // letters in both cases.
    for (const Case c : {Case{2729, 0}, Case{2730, 1}}) {
        SCOPED_TRACE(c.letters);
        const size_t from = peer.FrameCount();
        SendBridgeData(4, Letters(c.letters));
        const auto frame = peer.WaitForFrame(IsPacket(Host::PacketType::BridgeData), Guard, from);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->TextFlag, c.flag);
        EXPECT_EQ(frame->Text, Letters(c.letters));

        const size_t before = events.Count("data");
        peer.SendBridgeData(2, Letters(c.letters));  // the peer gzips by the same rule
        ASSERT_TRUE(events.WaitFor("data", before + 1));
        EXPECT_EQ(Received().back(), std::make_pair(2, Letters(c.letters)));
    }
    const size_t before = events.Count("data");
    // A text far below the threshold, gzipped all the same: the reader must go by the flag and not
    // by the length.
    peer.SendBridgeData(3, "short", TextCompression::Gzip);
    ASSERT_TRUE(events.WaitFor("data", before + 1));
    EXPECT_EQ(Received().back(), std::make_pair(3, std::string("short")));
}

TEST_F(BridgeTcpTransport, DecodesHostFramesHoweverTheyAreCut) {
    ConnectToPeer();
    const std::string big = Letters(60000);
    // Forced to plain, because gzip would shrink the equal letters to a frame that fits one read.
    const Bytes large = HostFrame(Host::BridgeDataPacket(2, big, TextCompression::Plain));
    const Bytes small = HostFrame(Host::BridgeDataPacket(3, "{\"op_name\":\"x\"}", TextCompression::Plain));
    // The list gives the sizes of the pieces and the remainder goes last, so n-1 ones make n
    // writes of one byte. In the same way {1, 4} makes three writes, the first of which ends in
    // the middle of the two-byte length.
    std::vector<size_t> bytewise(small.size() - 1, 1);
    struct Case { const char* name; std::function<void()> send; std::vector<std::pair<int, std::string>> expected; };
    const Case cases[] = {
        {"split in three writes", [&] { peer.SendSplit(small, {1, 4}); }, {{3, "{\"op_name\":\"x\"}"}}},
        {"byte by byte", [&] { peer.SendSplit(small, bytewise); }, {{3, "{\"op_name\":\"x\"}"}}},
        {"several in one write", [&] { peer.SendTogether({small, large, small}); },
         {{3, "{\"op_name\":\"x\"}"}, {2, big}, {3, "{\"op_name\":\"x\"}"}}},
        {"a near-64 KiB frame over many reads", [&] { peer.SendRaw(large); }, {{2, big}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of stored texts serves as the count of "data" events too, since each text
        // stored adds one.
        const size_t before = Received().size();
        c.send();
        ASSERT_TRUE(events.WaitFor("data", before + c.expected.size()));
        const auto received = Received();
        // Compares everything that came since the case began, so order, loss and duplicates all
        // show.
        EXPECT_EQ(std::vector(received.begin() + static_cast<long>(before), received.end()), c.expected);
    }
    EXPECT_EQ(events.Count("disconnected"), 0u);
}

TEST_F(BridgeTcpTransport, SkipsUnknownPacketsAndHandlesTheNextFrame) {
    ConnectToPeer();
    // Both frames go in one write, so the reader must drop exactly the unknown one and go on with
    // the bytes behind it.
    peer.SendTogether({HostFrame(Host::TypePacket(9)), HostFrame(Host::BridgeDataPacket(2, "after", TextCompression::Plain))});
    ASSERT_TRUE(events.WaitFor("data"));
    EXPECT_EQ(Received().back(), std::make_pair(2, std::string("after")));
    // Needs no wait: the unknown frame stood before the one whose text has already arrived.
    EXPECT_TRUE(log.Contains("Recv unknown packet, packetType=9, payloadLength=0"));
    EXPECT_EQ(events.Count("disconnected"), 0u);
}

// Each of these leaves the stream unreadable; the link closes and says so once.
TEST_F(BridgeTcpTransport, ClosesOnFramesItCannotRead) {
    struct Case { const char* name; std::function<void(HostPeer&)> send; std::string line; };
    // The host's length counts its own two bytes, unlike the module's, so 2 leaves no room for a
    // type byte and 3 is the least. 0xFFFE is 65534, one past the limit. The frame {3, 2, 0} has
    // the BridgeData type and then two of the four bytes of the bridge type. An empty line means
    // that just the start of the log message is checked.
    const Case cases[] = {
        {"length above 65533", [](HostPeer& p) { p.SendOversizeLength(0xFFFE); }, "TCP stream buffer is invalid, packet is too large, length=65534"},
        {"length 2: no type byte", [](HostPeer& p) { p.SendRaw(Host::FrameWithLength(2, {})); }, "TCP stream buffer is invalid, packet is too small, length=2"},
        {"length 0", [](HostPeer& p) { p.SendRaw(Host::FrameWithLength(0, {1, 1})); }, "TCP stream buffer is invalid, packet is too small, length=0"},
        {"bad gzip", [](HostPeer& p) { p.SendBadGzip(Host::BridgeType::CppResponse); }, ""},
        {"bridge data cut short", [](HostPeer& p) { p.SendRaw(HostFrame({3, 2, 0})); }, "Receive Error, exception=Unable to read beyond the end of the stream."},
        {"close in mid-frame", [](HostPeer& p) { p.CloseMidFrame(HostFrame(Host::BridgeDataPacket(2, "{}", TextCompression::Plain)), 5); },
         "Receive Error, receivedBytes=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect nearly the same line, so one left by an earlier case must not
        // count.
        log.Clear();
        // Connecting anew for each case also shows that the transport can be used again after
        // every kind of close.
        ConnectToPeer();
        const size_t before = events.Count("disconnected");
        c.send(peer);
        ASSERT_TRUE(events.WaitFor("disconnected", before + 1));
        ASSERT_TRUE(peer.WaitForDisconnection(Guard));
        EXPECT_EQ(transport.Status(), Tcp::ConnectionStatus::Idle);
        // A total for the whole test: no broken frame may be delivered, not even in part.
        EXPECT_EQ(events.Count("data"), 0u);
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Contains(c.line)) << c.line;
        } else {
            bool logged = false;
            // rfind with position 0 looks at the start of the message alone, so this is a prefix
            // test.
            for (const auto& m : log.Messages()) logged = logged || m.rfind("Receive Error, exception=", 0) == 0;
            EXPECT_TRUE(logged);
        }
        // A send after the drop writes nothing and logs nothing.
        const size_t frames = peer.FrameCount();
        const size_t lines = log.Lines().size();
        SendBridgeData(1, "{}");
        // A write or a log line would come from the loop, so its queue must run out before the
        // counts are compared.
        SyncLoop();
        EXPECT_EQ(peer.FrameCount(), frames);
        EXPECT_EQ(log.Lines().size(), lines);
    }
    // One event per case in total, which would show a link that reported its close a second time
    // later on.
    EXPECT_EQ(events.Count("disconnected"), std::size(cases));
}

// A frame whose length field would wrap is refused before a byte leaves.
TEST_F(BridgeTcpTransport, RefusesAPacketTooLongForItsLength) {
    ConnectToPeer();
    std::string noise;
    uint32_t seed = 7;
    for (int i = 0; i < 65530; ++i) {
        // Unsigned arithmetic wraps in a defined way and the seed is fixed, so the text is the
        // same in each run. The characters run from '!' to 'z', one byte each.
        seed = seed * 1103515245u + 12345u;
        noise += static_cast<char>('!' + (seed >> 16) % 90);
    }
    noise.resize(2729);  // sent plain: fits
    SendBridgeData(1, noise);
    ASSERT_TRUE(peer.WaitForFrameCount(1, Guard));

    // Writes its string directly, so gzip cannot bring it under the limit. The text length 65534
    // still fits its own two bytes, but the packet of 65537 does not: cut to 16 bits it would read
    // as 1, and the host would take the rest for further frames.
    struct Oversize final : PacketDef::IPacket {
        void Serializer(Codec::IPacketSerializer& serializer) override {
            serializer.Write(uint8_t{3});
            // The temporary string lives to the end of this statement, so the view is valid for
            // the whole Write.
            serializer.Write(std::string_view(std::string(65534, 'q')), true);  // 1 + 2 + 65534 bytes
        }
    } oversize;
    transport.Send(oversize);
    SendBridgeData(1, "{\"after\":1}");
    // Starts after frame 0, the noise. That the next frame is the later text shows both that
    // nothing of the refused packet went out and that the link stayed up.
    const auto next = peer.WaitForFrame(IsPacket(Host::PacketType::BridgeData), Guard, 1);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->Text, "{\"after\":1}");
    EXPECT_TRUE(log.Contains("TcpBridgeTransport.Send failure, packet too long for a frame, packetLength=65537"));
}

TEST_F(BridgeTcpTransport, ReportsARefusedConnectOnce) {
    const NetworkTest::RefusingPort refusing;
    const int port = refusing.Port();
    transport.Connect("127.0.0.1", port);
    ASSERT_TRUE(events.WaitFor("failure 127.0.0.1:" + std::to_string(port)));
    // Gives a second event the time to arrive before the log is compared as a whole.
    SyncLoop();
    EXPECT_EQ(events.Events(), std::vector<std::string>{"failure 127.0.0.1:" + std::to_string(port)});
    EXPECT_EQ(transport.Status(), Tcp::ConnectionStatus::Idle);
    bool logged = false;
    for (const auto& m : log.Messages()) logged = logged || m.rfind("AsyncTcpClient connect failure: [127.0.0.1:" + std::to_string(port) + "], socket error code: ConnectionRefused", 0) == 0;
    EXPECT_TRUE(logged);
}

TEST_F(BridgeTcpTransport, TimesOutAConnectAfterFiveSecondsOfEngineTime) {
    NetworkTest::SilentListener silent;
    const std::string remote = "127.0.0.1:" + std::to_string(silent.Port());
    transport.Connect("127.0.0.1", silent.Port());
    // The attempt, and with it the five seconds, begins on the loop. Stepping the clock before
    // that would leave the time-out to start later than the test counts.
    SyncLoop();
    EXPECT_EQ(transport.Status(), Tcp::ConnectionStatus::Connecting);
    engine.RunFor(4.9, 0.1);
    SyncLoop();
    EXPECT_EQ(transport.Status(), Tcp::ConnectionStatus::Connecting);
    // 4.9 and 0.2 make 5.1 seconds, just past the limit that the check before stayed under.
    engine.RunFor(0.2, 0.1);
    ASSERT_TRUE(events.WaitFor("timeout " + remote));
    SyncLoop();
    // The time-out must come alone, without a "failure" for the same attempt.
    EXPECT_EQ(events.Events(), std::vector<std::string>{"timeout " + remote});
    EXPECT_EQ(transport.Status(), Tcp::ConnectionStatus::Idle);
    EXPECT_TRUE(log.Contains("AsyncTcpClient connect timeout: -> [" + remote + "]"));
    EXPECT_TRUE(log.Contains("OnHostConnectTimeout, remote=" + remote));

    ConnectToPeer();  // the client is ready for the next attempt
}

TEST_F(BridgeTcpTransport, DisconnectDuringAConnectEndsItWithoutAnEvent) {
    // Both calls are made on the loop, one after the other, so the disconnect always meets the
    // connect in flight: from another thread the loop may run the completion between them, and a
    // connect that completed before the disconnect is a link that then closes, not an abort.
    const auto connectAndAbort = [&](int port) {
        // The outer task refers to the locals of this lambda, which is sound because SyncLoop
        // returns after the task has run.
        transport.Scheduler().Run([&, port] {
            transport.Connect("127.0.0.1", port);
            transport.Disconnect();
        });
        SyncLoop();
    };

    // A listening socket that never accepts: the kernel still completes the connect.
    NetworkTest::SilentListener silent;
    connectAndAbort(silent.Port());
    EXPECT_EQ(transport.Status(), Tcp::ConnectionStatus::Idle);
    // Six seconds pass the five-second limit, so a time-out left armed by the aborted attempt
    // would show as an event.
    engine.RunFor(6, 0.1);
    SyncLoop();
    EXPECT_TRUE(events.Events().empty());

    // A host that accepts at once: the aborted attempt never becomes a link.
    connectAndAbort(peer.Port());
    // 61 seconds pass both the connect limit and the first heartbeat, so neither timer may have
    // survived the abort.
    engine.RunFor(61, 0.5);
    SyncLoop();
    EXPECT_TRUE(events.Events().empty());
    EXPECT_EQ(transport.Status(), Tcp::ConnectionStatus::Idle);
    EXPECT_EQ(peer.FrameCount(), 0u);

    ConnectToPeer();
    // The aborted attempts must not add a late event once a real link exists.
    EXPECT_EQ(events.Events(), std::vector<std::string>{"connected"});
}

TEST_F(BridgeTcpTransport, ConnectWhileConnectedLeavesTheLinkAlone) {
    ConnectToPeer();
    transport.Connect("127.0.0.1", peer.Port());
    SyncLoop();
    // The second Connect does not throw to its caller; the refusal happens on the loop and is seen
    // in the log.
    EXPECT_TRUE(log.Contains("QuenFramework::InvalidOperationException: AsyncTcpClient status isn't Idle"));
    EXPECT_EQ(transport.Status(), Tcp::ConnectionStatus::Connected);
    EXPECT_EQ(peer.ConnectionCount(), 1u);
}

TEST_F(BridgeTcpTransport, SendsAliveEverySixtySecondsWhileConnected) {
    ConnectToPeer();
    for (size_t beat = 1; beat <= 3; ++beat) {
        SCOPED_TRACE(beat);
        // Each round adds 59.5 + 0.7 = 60.2 seconds. The checks for no new beat fall at 59.5,
        // 119.7 and 179.9, and those for a beat at 60.2, 120.4 and 180.6, so the margin before a
        // beat shrinks to 0.1 second by the third round.
        engine.RunFor(59.5, 0.1);
        SyncLoop();
        EXPECT_EQ(FramesOfType(Host::PacketType::Alive), beat - 1);
        engine.RunFor(0.7, 0.1);
        ASSERT_TRUE(peer.WaitForFrameCount(beat, Guard));
        EXPECT_EQ(FramesOfType(Host::PacketType::Alive), beat);
    }
    EXPECT_TRUE(WaitForLine("Recv AliveAck Packet, remote=127.0.0.1:" + std::to_string(peer.Port())));

    transport.Disconnect();
    ASSERT_TRUE(events.WaitFor("disconnected"));
    // 130 seconds cover two more intervals, so a heartbeat that outlived the link would raise the
    // total above 3.
    engine.RunFor(130, 0.5);
    SyncLoop();
    EXPECT_EQ(FramesOfType(Host::PacketType::Alive), 3u);
}

// The expiry is already on its way to the loop when the link goes down.
TEST_F(BridgeTcpTransport, LateHeartbeatAfterDisconnectNeitherSendsNorBreaksTheNextConnect) {
    ConnectToPeer();
    // The loop is held inside a task, so the queue then holds exactly what comes after it.
    std::promise<void> holding;
    std::promise<void> release;
    transport.Scheduler().Run([&] {
        holding.set_value();
        release.get_future().wait();
    });
    // Waits until the task really occupies the loop; otherwise it could still be in the queue and
    // be counted as a scheduled task below.
    ASSERT_EQ(holding.get_future().wait_for(Guard), std::future_status::ready);
    // Called before the clock moves, so it is queued ahead of the expiry and the link is down when
    // the expiry runs.
    transport.Disconnect();
    engine.RunFor(60.3, 0.1);
    (void)QuenTest::WaitUntil([&] { return transport.Scheduler().GetScheduledTasks().size() >= 2; }, Guard);
    ASSERT_EQ(transport.Scheduler().GetScheduledTasks().size(), 2u);  // the disconnect, then the expiry
    release.set_value();
    ASSERT_TRUE(events.WaitFor("disconnected"));
    SyncLoop();
    // The expiry found no link and sent nothing.
    EXPECT_EQ(FramesOfType(Host::PacketType::Alive), 0u);

    ConnectToPeer();
    engine.RunFor(60.3, 0.1);
    ASSERT_TRUE(peer.WaitForFrame(IsPacket(Host::PacketType::Alive), Guard).has_value());
    // The line would mean that the late expiry had armed the heartbeat again after the disconnect,
    // so that the new link found it already started.
    EXPECT_FALSE(log.Contains("QuenFramework::InvalidOperationException: Heartbeat timeout task has been started"));
}

// A close that writes its sends first: everything queued before it reaches a host that reads,
// nothing queued after it leaves, and a host that reads nothing holds the close back only for
// the bound, after which the link is closed all the same.
TEST_F(BridgeTcpTransport, ACloseAfterSendsWritesThemAllButWaitsOnlySoLongForAHostThatReadsNothing) {
    struct Case {
        const char* name;
        bool hostReads;
    };
    // More than loopback's sockets hold while the host reads nothing, in letters that the
    // payload's gzip cannot shrink much.
    constexpr int Frames = 300;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> letter('a', 'z');
    // 300 frames of 60,000 letters are 18 million letters. A random choice among 26 holds about
    // 4.7 bits, so gzip still leaves over 10 million bytes to send. The fixed seed keeps this
    // equal between runs.
    std::string text(60'000, ' ');
    for (auto& at : text) at = static_cast<char>(letter(random));
    for (const Case c : {Case{"a host that reads", true}, Case{"a host that reads nothing", false}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        ConnectToPeer();
        const size_t from = peer.FrameCount();
        // Reading is held in both cases, so frames are still waiting when the close is asked for.
        peer.HoldReading(true);
        for (int i = 0; i < Frames; ++i) SendBridgeData(1, text);
        // The bound is far longer than the reading host needs, and short for the one that reads
        // nothing, where the test has to wait it out.
        transport.DisconnectAfterSends(std::chrono::milliseconds(c.hostReads ? 60'000 : 200));
        // Sent as type 2, so that the count below can tell it from the type 1 frames queued before
        // the close.
        SendBridgeData(2, "after the close");
        if (c.hostReads) peer.HoldReading(false);
        transport.Drain();
        EXPECT_EQ(transport.Status(), Tcp::ConnectionStatus::Idle) << "the close had ended when the drain returned";
        const auto lines = log.Messages();
        const bool gaveUp = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("TcpConnection close, the peer read nothing more for 200 ms, unsentFrames=");
        });
        // Giving up is logged exactly when the host reads nothing; in the other case the line
        // would mean that frames were dropped.
        EXPECT_EQ(gaveUp, !c.hostReads);
        // The silent host must read again to come to the end of the stream and notice the
        // disconnection.
        peer.HoldReading(false);
        ASSERT_TRUE(peer.WaitForDisconnection(Guard));
        size_t data = 0;
        size_t late = 0;
        const auto frames = peer.Frames();
        // The peer keeps the frames of the first case, so the count starts where this case began.
        for (size_t i = from; i < frames.size(); ++i) {
            data += frames[i].BridgeType == 1 ? 1 : 0;
            late += frames[i].BridgeType == 2 ? 1 : 0;
        }
        if (c.hostReads) {
            EXPECT_EQ(data, static_cast<size_t>(Frames));
        } else {
            EXPECT_LT(data, static_cast<size_t>(Frames)) << "the host held the close back past the bound";
        }
        EXPECT_EQ(late, 0u);
    }
}
