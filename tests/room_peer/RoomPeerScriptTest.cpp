// What the scripted server answers: registration and its sync, seat and role actions, heartbeats;
// and the script file format.
#include "tests/room_peer/support/TestFrames.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <functional>

namespace RoomPeerTest {
namespace {

using namespace QuenTools::Room;

// user 10001, seat 3, channel 900001, version 7; session id 123456789.
const std::string Registration = "21 00 00 00 6A 44 15 CD 5B 07 00 00 00 00 00 00 11 27 00 00 03 A1 BB 0D 00 00 00 00 00 07 00 00 00";
const std::string ModuleAlive = "10 00 00 00 5E 44 15 CD 5B 07 00 00 00 00 00 00";
const std::string SeatSit7 = "15 00 00 00 64 44 15 CD 5B 07 00 00 00 00 00 00 01 07 00 00 00";
const std::string Action0203Peer5 = "13 00 00 00 67 44 15 CD 5B 07 00 00 00 00 00 00 03 02 05";

const std::string RegisterOk = "14 00 00 00 5D 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
const std::string RegisterInvalidUser = "14 00 00 00 5D 44 00 00 00 00 00 00 00 00 00 00 51 72 4C 00";
const std::string SyncStart = "10 00 00 00 60 44 00 00 00 00 00 00 00 00 00 00";
const std::string SyncEnd = "10 00 00 00 61 44 00 00 00 00 00 00 00 00 00 00";
const std::string AliveAck = "10 00 00 00 5F 44 00 00 00 00 00 00 00 00 00 00";

TEST(RoomPeerScript, AnswersRegistrationAsScripted) {
    struct Case {
        const char* name;
        std::function<void(Script&)> script;
        std::vector<std::string> replies;  // what the client reads, in order, before its own alive is answered
    };
    const Case cases[] = {
        {"no expectations: success and an empty sync", [](Script&) {}, {RegisterOk, SyncStart, SyncEnd}},
        {"every expectation met",
         [](Script& s) {
             s.Registration.SessionId = 123456789;
             s.Registration.ChannelID = 900001;
             s.Registration.UserID = 10001;
         },
         {RegisterOk, SyncStart, SyncEnd}},
        {"wrong session id", [](Script& s) { s.Registration.SessionId = 1; }, {RegisterInvalidUser}},
        {"wrong channel", [](Script& s) { s.Registration.ChannelID = 900002; }, {RegisterInvalidUser}},
        {"wrong user", [](Script& s) { s.Registration.UserID = 10002; }, {RegisterInvalidUser}},
        {"chosen failure result",
         [](Script& s) {
             s.Registration.ChannelID = 1;
             s.Registration.FailureResult = Result::RepeatRequest;
         },
         {"14 00 00 00 5D 44 00 00 00 00 00 00 00 00 00 00 53 72 4C 00"}},
        {"chosen result for a match is sent without a sync", [](Script& s) { s.Registration.Result = Result::RepeatRequest; },
         {"14 00 00 00 5D 44 00 00 00 00 00 00 00 00 00 00 53 72 4C 00"}},
        {"no sync after success", [](Script& s) { s.Registration.SyncOnSuccess = false; }, {RegisterOk}},
        {"not answered", [](Script& s) { s.Registration.Answer = false; }, {}},
        {"sync with broadcasts",
         [](Script& s) { s.Sync = {{WalkEntry::FromPose(2, false, 0, 1.5f, 0.0f, -2.25f, 90.0f)}, {}}; },
         {RegisterOk, SyncStart,
          "24 00 00 00 63 44 00 00 00 00 00 00 00 00 00 00 01 02 00 00 98 3A 00 00 00 00 00 00 1C A8 FF FF A0 BB 0D 00",
          "11 00 00 00 63 44 00 00 00 00 00 00 00 00 00 00 00", SyncEnd}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        c.script(script);
        Link link(script);
        link.client->Send(Registration);
        link.client->Send(ModuleAlive);  // its answer marks the end of the registration's replies
        for (const auto& reply : c.replies) EXPECT_EQ(link.client->ReadFrameHex(), reply);
        EXPECT_EQ(link.client->ReadFrameHex(), AliveAck);
    }
}

TEST(RoomPeerScript, AnswersSeatAndRoleActionsAsScripted) {
    struct Case {
        const char* name;
        std::function<void(Script&)> script;
        bool registerFirst;
        std::string request;
        std::vector<std::string> replies;
    };
    const Case cases[] = {
        {"seat: result and broadcast of the registered seat", [](Script&) {}, true, SeatSit7,
         {"14 00 00 00 65 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
          "17 00 00 00 66 44 00 00 00 00 00 00 00 00 00 00 01 03 01 07 00 00 00"}},
        {"seat before registration: seat 0", [](Script&) {}, false, SeatSit7,
         {"14 00 00 00 65 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
          "17 00 00 00 66 44 00 00 00 00 00 00 00 00 00 00 01 00 01 07 00 00 00"}},
        {"seat refused: no broadcast", [](Script& s) { s.Seat.Result = Result::SeatActionInvalid; }, true, SeatSit7,
         {"14 00 00 00 65 44 00 00 00 00 00 00 00 00 00 00 52 72 4C 00"}},
        {"seat without broadcast", [](Script& s) { s.Seat.Broadcast = false; }, true, SeatSit7,
         {"14 00 00 00 65 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}},
        {"seat not answered", [](Script& s) { s.Seat.Result.reset(); }, true, SeatSit7, {}},
        {"action: result and broadcast", [](Script&) {}, true, Action0203Peer5,
         {"14 00 00 00 68 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
          "14 00 00 00 69 44 00 00 00 00 00 00 00 00 00 00 03 05 03 02"}},
        {"action failed: no broadcast", [](Script& s) { s.Action.Result = 9; }, true, Action0203Peer5,
         {"14 00 00 00 68 44 00 00 00 00 00 00 00 00 00 00 09 00 00 00"}},
        {"action not answered", [](Script& s) { s.Action.Result.reset(); }, true, Action0203Peer5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.Registration.SyncOnSuccess = false;
        c.script(script);
        Link link(script);
        if (c.registerFirst) {
            link.client->Send(Registration);
            EXPECT_EQ(link.client->ReadFrameHex(), RegisterOk);
        }
        link.client->Send(c.request);
        link.client->Send(ModuleAlive);
        for (const auto& reply : c.replies) EXPECT_EQ(link.client->ReadFrameHex(), reply);
        EXPECT_EQ(link.client->ReadFrameHex(), AliveAck);
    }
}

TEST(RoomPeerScript, AnswersHeartbeatsUnlessSwitchedOff) {
    Link link;
    link.client->Send(ModuleAlive);
    EXPECT_EQ(link.client->ReadFrameHex(), AliveAck);

    // An answer to a malformed alive, or to the module's own 17503, would show up before the register result.
    link.client->Send("10 00 00 20 5E 44 00 00 00 00 00 00 00 00 00 00");
    link.client->Send("10 00 00 00 5F 44 00 00 00 00 00 00 00 00 00 00");
    link.peer.SetAutoAliveAck(false);
    link.client->Send(ModuleAlive);
    link.client->Send(Registration);
    EXPECT_EQ(link.client->ReadFrameHex(), RegisterOk);
    EXPECT_EQ(link.client->ReadFrameHex(), SyncStart);

    link.peer.SetAutoAliveAck(true);
    link.client->Send(ModuleAlive);
    EXPECT_EQ(link.client->ReadFrameHex(), SyncEnd);
    EXPECT_EQ(link.client->ReadFrameHex(), AliveAck);
    EXPECT_EQ(link.peer.FrameCount(), 6u);
}

TEST(RoomPeerScript, ReadsScriptFiles) {
    const Script script = Script::Parse(R"({
        "session_id": -2,
        "auto_alive_ack": false,
        "registration": {"answer": true, "session_id": 18446744073709551615, "channel_id": 9, "user_id": -5,
                         "result": 1, "failure_result": 2, "sync": false},
        "sync": [[{"seat": 4, "walking": true, "hands": 2, "x": 1.23456, "y": -0.00019, "z": 3, "yaw": -90}], []],
        "seat": {"result": null},
        "action": {"result": 5010002, "broadcast": false}
    })");
    EXPECT_EQ(script.SessionId, static_cast<std::uint64_t>(-2));
    EXPECT_FALSE(script.AutoAliveAck);
    EXPECT_EQ(script.Registration.SessionId, 18446744073709551615u);
    EXPECT_EQ(script.Registration.ChannelID, 9u);
    EXPECT_EQ(script.Registration.UserID, -5);
    EXPECT_EQ(script.Registration.Result, 1);
    EXPECT_EQ(script.Registration.FailureResult, 2);
    EXPECT_FALSE(script.Registration.SyncOnSuccess);
    ASSERT_EQ(script.Sync.size(), 2u);
    ASSERT_EQ(script.Sync[0].size(), 1u);
    const WalkEntry& entry = script.Sync[0][0];
    EXPECT_EQ(entry.SeatID, 4);
    EXPECT_TRUE(entry.IsWalking);
    EXPECT_EQ(entry.InHandsState, 2);
    EXPECT_EQ(entry.X, 12345);
    EXPECT_EQ(entry.Y, -1);
    EXPECT_EQ(entry.Z, 30000);
    EXPECT_EQ(entry.Yaw, -900000);
    EXPECT_TRUE(script.Sync[1].empty());
    EXPECT_FALSE(script.Seat.Result.has_value());
    EXPECT_TRUE(script.Seat.Broadcast);
    EXPECT_EQ(script.Action.Result, Result::SeatActionInvalid);
    EXPECT_FALSE(script.Action.Broadcast);

    const Script defaults = Script::Parse("{}");
    EXPECT_TRUE(defaults.AutoAliveAck);
    EXPECT_TRUE(defaults.Registration.Answer);
    EXPECT_FALSE(defaults.Registration.ChannelID.has_value());
    EXPECT_EQ(defaults.Registration.FailureResult, Result::InvalidUser);
    EXPECT_EQ(defaults.Seat.Result, Result::Success);

    const Script shipped = Script::Load(ROOM_PEER_SCRIPTS_DIR "/room.json");
    EXPECT_EQ(shipped.Registration.ChannelID, 900001u);
    ASSERT_EQ(shipped.Sync.size(), 1u);
    EXPECT_EQ(shipped.Sync[0].size(), 2u);
}

TEST(RoomPeerScript, RejectsScriptsItCannotFollow) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const std::string tooMany = [] {
        std::string members;
        for (int i = 0; i < 256; ++i) members += std::string(i ? "," : "") + "{}";
        return R"({"sync": [[)" + members + "]]}";
    }();
    const Case cases[] = {
        {"not JSON", "{", "script is not valid JSON"},
        {"not an object", "[]", "script must be an object"},
        {"misspelt key", R"({"sesion_id": 1})", "script has an unknown key \"sesion_id\""},
        {"misspelt nested key", R"({"registration": {"channel": 1}})", "registration has an unknown key \"channel\""},
        {"seat out of range", R"({"sync": [[{"seat": 256}]]})", "sync[0][0].seat is out of range"},
        {"negative hands", R"({"sync": [[{"hands": -1}]]})", "sync[0][0].hands is out of range"},
        {"result not an integer", R"({"seat": {"result": "0"}})", "seat.result must be an integer"},
        {"user id out of range", R"({"registration": {"user_id": 2147483648}})", "registration.user_id is out of range"},
        {"sync not a list of lists", R"({"sync": [{}]})", "sync[0] must be an array of members"},
        {"256 members", tooMany, "sync[0] holds more than 255 members"},
        {"missing file", "", "cannot open script file /nonexistent/room.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            if (c.text.empty()) {
                (void)Script::Load("/nonexistent/room.json");
            } else {
                (void)Script::Parse(c.text);
            }
            ADD_FAILURE() << "no ScriptError";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

} // namespace
} // namespace RoomPeerTest
