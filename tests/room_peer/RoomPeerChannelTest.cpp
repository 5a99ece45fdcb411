// The room of one channel with several modules at once: seats taken once, walks relayed to the
// others, the sync built from who is in the room, broadcasts for everyone and the server's own
// walkers.
#include "support/Wait.h"
#include "tests/room_peer/support/TestFrames.h"

#include <gtest/gtest.h>

#include <cstring>

namespace RoomPeerTest {
namespace {

using namespace QuenTools::Room;

// Runs one RoomPeer with several raw clients and checks which frames each client receives.
// Requests are built byte by byte in little-endian order by the helpers here, and replies are
// decoded by fixed offsets, without the peer's own encoder for either. A Room starts the peer and
// joins modules; tests then send a request and drain the clients to see who was told what.
// Draining relies on the ack of an Alive coming after the frames already written to that client.
// Tests therefore drain a client after it joins, so that registration frames do not mix with the
// ones under test.
void PutLe(Bytes& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A frame as the module writes it: length, 0, Data, code, session id 7, no text, payload.
Bytes ModuleFrame(std::uint16_t code, const Bytes& payload) {
    // The fields before the payload take 2 + 1 + 1 + 2 + 8 + 2 = 16 bytes. The prefix counts the
    // header as well as the payload.
    Bytes frame;
    PutLe(frame, HeaderSize + payload.size(), 2);
    frame.push_back(0);
    frame.push_back(0);
    PutLe(frame, code, 2);
    PutLe(frame, 7, 8);
    PutLe(frame, 0, 2);
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// The payload is 17 bytes: user (4), seat (1) and two numbers of 8 and 4 bytes that are the same
// for every module.
Bytes Register(std::int32_t user, std::uint8_t seat) {
    Bytes payload;
    PutLe(payload, static_cast<std::uint32_t>(user), 4);
    payload.push_back(seat);
    PutLe(payload, 900001, 8);
    PutLe(payload, 7, 4);
    return ModuleFrame(Code::Register, payload);
}

// The payload is 19 bytes and names no seat; the room adds the sender's seat when it relays the
// walk. Y is fixed at 0. Negative values go out in two's complement: -22500 becomes 1C A8 FF FF.
Bytes Walk(bool walking, std::int32_t x, std::int32_t z, std::int32_t yaw) {
    Bytes payload{static_cast<std::uint8_t>(walking), 0};
    for (const std::int32_t v : {x, 0, z, yaw}) PutLe(payload, static_cast<std::uint32_t>(v), 4);
    payload.push_back(0);
    return ModuleFrame(Code::Walk, payload);
}

// The code sits at offset 4, behind the length and two single bytes, low byte first.
std::uint16_t CodeOf(const Bytes& frame) { return static_cast<std::uint16_t>(frame[4] | frame[5] << 8); }

// Reads the first four payload bytes, so the frame must be a result frame. The copy avoids an
// unaligned read and takes the machine to be little-endian, like the wire.
std::int32_t ResultOf(const Bytes& frame) {
    std::int32_t value = 0;
    std::memcpy(&value, frame.data() + HeaderSize, 4);
    return value;
}

// The payload is a count byte followed by records of 19 bytes: seat, walking flag, hands state,
// then X, Y, Z and yaw of 4 bytes each. The second record therefore starts 20 bytes into the
// payload.
std::vector<WalkEntry> EntriesOf(const Bytes& frame) {
    std::vector<WalkEntry> entries;
    const std::uint8_t count = frame[HeaderSize];
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* at = frame.data() + HeaderSize + 1 + i * 19;
        WalkEntry entry;
        entry.SeatID = at[0];
        entry.IsWalking = at[1] != 0;
        entry.InHandsState = at[2];
        std::memcpy(&entry.X, at + 3, 4);
        std::memcpy(&entry.Y, at + 7, 4);
        std::memcpy(&entry.Z, at + 11, 4);
        std::memcpy(&entry.Yaw, at + 15, 4);
        entries.push_back(entry);
    }
    return entries;
}

const Bytes Alive = ModuleFrame(Code::Alive, {});

// Reads up to the answer of an alive sent now: everything the client was sent before it.
std::vector<Bytes> Drain(const RawClient& client) {
    client.Send(Alive);
    std::vector<Bytes> frames;
    // The ack ends the loop and is not returned, so an empty result means nothing was waiting.
    for (Bytes frame = client.ReadFrame(); CodeOf(frame) != Code::AliveAck; frame = client.ReadFrame()) frames.push_back(frame);
    return frames;
}

// Holds the peer and its modules in order of joining. Clients live on the heap, so references
// returned by Join stay valid when the vector grows; resetting an entry closes that module's
// connection and ends the use of its reference.
struct Room {
    RoomPeer peer;
    std::vector<std::unique_ptr<RawClient>> clients;

    explicit Room(Script script = {}) {
        peer.SetScript(std::move(script));
        peer.Start();
    }
    RawClient& Join(std::int32_t user, std::uint8_t seat) {
        clients.push_back(std::make_unique<RawClient>(peer.Port()));
        // The new client is already in the vector, so the third Join waits for connection 3. That
        // keeps the order of connections the same as the order of clients.
        EXPECT_TRUE(peer.WaitForConnection(Guard, clients.size()));
        clients.back()->Send(Register(user, seat));
        // The answer to the registration is left unread; the caller reads or drains it.
        return *clients.back();
    }
};

TEST(RoomPeerChannel, ASeatIsTakenOnceWhileItsModuleIsThere) {
    Room room;
    auto& first = room.Join(10001, 3);
    EXPECT_EQ(CodeOf(first.ReadFrame()), Code::RegisterResult);
    (void)Drain(first);
    auto& second = room.Join(10002, 4);
    EXPECT_EQ(ResultOf(second.ReadFrame()), Result::Success);
    (void)Drain(second);
    auto& intruder = room.Join(10003, 3);
    const auto refused = intruder.ReadFrame();
    EXPECT_EQ(CodeOf(refused), Code::RegisterResult);
    EXPECT_EQ(ResultOf(refused), Result::RepeatRequest);
    EXPECT_TRUE(Drain(intruder).empty());  // no sync for a refused registration
    ASSERT_EQ(room.peer.Members().size(), 2u);

    room.clients[0].reset();  // the seat's module leaves
    // The peer notices the closed socket on its own time, so the seat is asked for again only once
    // the member is gone.
    ASSERT_TRUE(QuenTest::WaitUntil([&] { return room.peer.Members().size() == 1; }));
    // Uses the same connection as the refused attempt: a refusal neither closes it nor bars
    // another try.
    intruder.Send(Register(10003, 3));
    EXPECT_EQ(ResultOf(intruder.ReadFrame()), Result::Success);
}

TEST(RoomPeerChannel, AWalkReachesTheOthersUnderItsSeatAndTheSenderOnlyWhenEchoed) {
    for (const bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echoed" : "not echoed");
        Script script;
        // With the sync off, a successful registration sends only its result, which keeps the
        // frame counts below small.
        script.Registration.SyncOnSuccess = false;
        script.EchoWalks = echo;
        Room room(script);
        auto& walker = room.Join(10001, 3);
        (void)Drain(walker);
        auto& watcher = room.Join(10002, 5);
        (void)Drain(watcher);

        walker.Send(Walk(true, 15000, -22500, 900000));
        // The two modules' sockets are read in no set order: the walk must be in first.
        ASSERT_TRUE(room.peer.WaitForFrame(IsCode(Code::Walk), Guard));
        const auto seen = Drain(watcher);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(CodeOf(seen[0]), Code::WalkBroadcast);
        const auto entries = EntriesOf(seen[0]);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].SeatID, 3);
        EXPECT_TRUE(entries[0].IsWalking);
        EXPECT_EQ(entries[0].X, 15000);
        EXPECT_EQ(entries[0].Z, -22500);
        EXPECT_EQ(entries[0].Yaw, 900000);
        // The walker is drained last, and its own walk is there only when the script echoes walks.
        EXPECT_EQ(Drain(walker).size(), echo ? 1u : 0u);
    }
}

TEST(RoomPeerChannel, ALaterModulesSyncHoldsWhereEveryoneStandsNow) {
    Script script;
    // The poses carry seat 0 and a walking flag, but the room reports the walker's own seat 9 and,
    // before the first step, a standing pose. Coordinates are scaled by 10000, so x = 1 is read
    // back as 10000.
    script.Walkers = {{.SeatID = 9, .InHandsState = 0, .Path = {WalkEntry::FromPose(0, true, 0, 1, 0, 1, 0), WalkEntry::FromPose(0, true, 0, 2, 0, 1, 0)}}};
    Room room(script);
    auto& first = room.Join(10001, 3);
    (void)Drain(first);
    first.Send(Walk(false, 10000, 20000, 0));
    (void)Drain(first);

    auto& later = room.Join(10002, 4);
    const auto frames = Drain(later);
    ASSERT_EQ(frames.size(), 4u);  // result, sync start, those present, sync end
    EXPECT_EQ(CodeOf(frames[1]), Code::SyncStart);
    const auto present = EntriesOf(frames[2]);
    // Scripted walkers come before the modules, and the newcomer on seat 4 is not listed in its
    // own sync.
    ASSERT_EQ(present.size(), 2u);
    EXPECT_EQ(present[0].SeatID, 9);  // the walker, standing at its path's start
    EXPECT_FALSE(present[0].IsWalking);
    EXPECT_EQ(present[0].X, 10000);
    EXPECT_EQ(present[1].SeatID, 3);
    EXPECT_EQ(present[1].Z, 20000);
    EXPECT_EQ(CodeOf(frames[3]), Code::SyncEnd);
}

TEST(RoomPeerChannel, SeatAndActionBroadcastsReachEveryRegisteredModule) {
    Script script;
    script.Registration.SyncOnSuccess = false;
    Room room(script);
    auto& sitter = room.Join(10001, 3);
    (void)Drain(sitter);
    auto& other = room.Join(10002, 4);
    (void)Drain(other);

    Bytes seat{1};
    PutLe(seat, 7, 4);
    sitter.Send(ModuleFrame(Code::SeatRequest, seat));
    // The requester is drained first, so the request has been handled before the other module's
    // Alive goes out.
    const auto mine = Drain(sitter);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(CodeOf(mine[0]), Code::SeatResult);
    EXPECT_EQ(CodeOf(mine[1]), Code::SeatBroadcast);
    const auto theirs = Drain(other);
    ASSERT_EQ(theirs.size(), 1u);
    // Both modules get the same bytes, so one broadcast frame serves them all.
    EXPECT_EQ(theirs[0], mine[1]);
    EXPECT_EQ(theirs[0][HeaderSize + 1], 3);  // under the sitter's seat
}

// Type 1 sits down and 0 stands up; the object number follows in 4 bytes, so 101 is 65 00 00 00.
Bytes SeatFrame(std::uint8_t type, std::uint32_t objectID) {
    Bytes seat{type};
    PutLe(seat, objectID, 4);
    return ModuleFrame(Code::SeatRequest, seat);
}

// The room keeps its seat objects: a taken one, or a stand from a seat the module does not hold,
// is refused; a stand or a module that leaves frees the seat again.
TEST(RoomPeerChannel, KeepsEachSeatObjectForTheModuleSittingOnIt) {
    Script script;
    script.Registration.SyncOnSuccess = false;
    Room room(script);
    auto& rose = room.Join(10001, 3);
    (void)Drain(rose);
    auto& fox = room.Join(10002, 4);
    (void)Drain(fox);
    auto& owl = room.Join(10003, 5);
    (void)Drain(owl);

    struct Step {
        const char* name;
        RawClient* who;
        std::uint8_t type;
        std::int32_t result;
        bool broadcast;
    };
    // The steps share object 101 and depend on their order: fox is refused while rose holds it and
    // succeeds only after she stands.
    const Step steps[] = {
        {"rose sits on a free seat", &rose, 1, Result::Success, true},
        {"fox sits on rose's seat", &fox, 1, Result::SeatActionInvalid, false},
        {"fox stands from a seat he does not hold", &fox, 0, Result::SeatActionInvalid, false},
        {"rose stands", &rose, 0, Result::Success, true},
        {"fox sits on the freed seat", &fox, 1, Result::Success, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.who->Send(SeatFrame(step.type, 101));
        const auto mine = Drain(*step.who);
        // A refused request gets its result alone; an accepted one gets the result and then the
        // broadcast.
        ASSERT_EQ(mine.size(), step.broadcast ? 2u : 1u);
        EXPECT_EQ(CodeOf(mine[0]), Code::SeatResult);
        EXPECT_EQ(ResultOf(mine[0]), step.result);
        // The others are not drained after a refusal. A stray broadcast would still be caught, as
        // a second frame in the next step that expects exactly one.
        if (!step.broadcast) continue;
        EXPECT_EQ(mine[1][HeaderSize + 2], step.type);  // the change, to the requester too
        for (RawClient* other : {&rose, &fox, &owl}) {
            if (other == step.who) continue;
            const auto theirs = Drain(*other);
            ASSERT_EQ(theirs.size(), 1u);
            EXPECT_EQ(theirs[0], mine[1]);
        }
    }
    EXPECT_EQ(room.peer.Seats().count(101), 1u);

    room.clients[1].reset();  // fox leaves from his seat
    // Waits until the peer has handled the disconnect; asking sooner could find the object still
    // held by fox.
    ASSERT_TRUE(QuenTest::WaitUntil([&] { return room.peer.Seats().empty(); }));
    owl.Send(SeatFrame(1, 101));
    const auto owls = Drain(owl);
    ASSERT_FALSE(owls.empty());
    EXPECT_EQ(ResultOf(owls[0]), Result::Success);
}

TEST(RoomPeerChannel, WalkersSendOnePoseAStepAndStopAtTheirPathsEnd) {
    Script script;
    script.Registration.SyncOnSuccess = false;
    // The three poses have x = 0, 0.1 and 0.2, which arrive as 0, 1000 and 2000. The last one is
    // marked as walking here but is sent as standing.
    script.Walkers = {{.SeatID = 8, .InHandsState = 2,
                       .Path = {WalkEntry::FromPose(0, true, 2, 0, 0, 0, 0), WalkEntry::FromPose(0, true, 2, 0.1f, 0, 0, 0),
                                WalkEntry::FromPose(0, true, 2, 0.2f, 0, 0, 90)}}};
    Room room(script);
    auto& module = room.Join(10001, 3);
    (void)Drain(module);
    std::vector<bool> walking;
    for (int step = 0; step < 3; ++step) {
        // The return value is the number of walkers that sent a pose: 1 for three steps, then 0
        // once the path is used up.
        EXPECT_EQ(room.peer.StepWalkers(), 1u);
        const auto frames = Drain(module);
        ASSERT_EQ(frames.size(), 1u);
        const auto entries = EntriesOf(frames[0]);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].SeatID, 8);
        EXPECT_EQ(entries[0].InHandsState, 2);
        EXPECT_EQ(entries[0].X, step * 1000);
        walking.push_back(entries[0].IsWalking);
    }
    EXPECT_EQ(walking, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(room.peer.StepWalkers(), 0u);
    EXPECT_TRUE(Drain(module).empty());
}

TEST(RoomPeerChannel, ScriptFilesNameWalkersAndEchoedWalks) {
    const auto script = Script::Parse(R"({"echo_walks": true, "walkers": [{"seat": 6, "hands": 1, "path": [{"x": 1, "z": 2, "yaw": 45}, {"x": 1.5}]}]})");
    EXPECT_TRUE(script.EchoWalks);
    ASSERT_EQ(script.Walkers.size(), 1u);
    EXPECT_EQ(script.Walkers[0].SeatID, 6);
    ASSERT_EQ(script.Walkers[0].Path.size(), 2u);
    // Angles are scaled by 10000 like positions: 45 becomes 450000. The second point names only x,
    // so z and yaw may be left out.
    EXPECT_EQ(script.Walkers[0].Path[0].Yaw, 450000);
    EXPECT_EQ(script.Walkers[0].Path[1].X, 15000);
    // In order: a walker without a seat, an empty path, an unknown key in a point, and walkers
    // that are not an array.
    for (const char* bad : {R"({"walkers": [{"path": [{}]}]})", R"({"walkers": [{"seat": 1, "path": []}]})",
                            R"({"walkers": [{"seat": 1, "path": [{"w": 1}]}]})", R"({"walkers": {}})"}) {
        EXPECT_THROW((void)Script::Parse(bad), ScriptError) << bad;
    }
}

} // namespace
} // namespace RoomPeerTest
