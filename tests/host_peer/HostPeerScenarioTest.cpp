// The scenario: answers to requests, the start-up operations, notices on cue, and the file format.
#include "tests/host_peer/support/RawClient.h"
#include "tests/host_peer/support/TestFrames.h"
#include "tools/host_peer/HostPeer.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

// Plays scenario scripts through a live HostPeer and compares the envelopes a raw client reads
// back with the expected texts. A script is parsed and set before the peer starts, then the client
// sends requests or the test triggers notices by name. An Alive sent afterwards marks the end of a
// batch, because its ack comes back behind the frames written earlier. Other tests only parse
// scenarios, to check the error messages and the shipped farm file. This script leaves start-up on
// connect off, so that tests read nothing they did not ask for.
const char* const Script = R"({
  "init_on_connect": false,
  "init": [
    {"op_name": "initServerEnv", "data": "2"},
    {"op_name": "initMasterData", "result": 4, "data": {"master_id": 10001, "session_id": "s-1"}}
  ],
  "answers": {
    "harvestVegetables": {"result": 0, "json": {"_farmID": 1, "_landID": 2}},
    "getName": {"func": "onName", "result": -3, "json": "\"Mia\""},
    "noPayload": {}
  },
  "notices": {
    "speaking": {"after": "joinChatRoom", "func": "onMemberMaskedBallSpeaking", "json": {"user_id": 7}},
    "afterHarvest": {"after": "harvestVegetables", "op_name": "changeScene", "data": {"scene_type": 1}},
    "onDemand": {"op_name": "onSyncUserCard", "result": 1, "data": "{}"}
  }
})";

// A started peer with one connected client. The client is declared after the peer, so it is
// destroyed first and its socket closes while the peer still exists.
struct ScriptedLink {
    HostPeer peer;
    std::unique_ptr<RawClient> client;

    explicit ScriptedLink(const std::string& script) {
        // The scenario must be in place before a client connects, since init_on_connect acts at
        // that moment. The client in turn needs the port of a started peer.
        peer.SetScenario(Scenario::Parse(script));
        peer.Start();
        client = std::make_unique<RawClient>(peer.Port());
        // Throws because a fatal gtest assertion cannot be used in a constructor; the exception
        // fails the test instead.
        if (!peer.WaitForConnection(Guard)) throw std::runtime_error("no connection");
    }

    // Sends Alive and reads up to its AliveAck: every frame the peer wrote before it.
    std::vector<std::string> TextsUntilAliveAck() const {
        client->Send("01 00 01");
        std::vector<std::string> texts;
        for (;;) {
            const Bytes frame = client->ReadHostFrame();
            // The two directions count lengths differently: the module's Alive is 01 00 01, one
            // byte after the prefix, while the host's ack is 03 00 02, three bytes with the prefix
            // included.
            if (ToHex(frame) == "03 00 02") return texts;
            // HostFrameText throws on anything but BridgeData, so an unexpected frame type fails
            // the test rather than being skipped.
            texts.push_back(HostFrameText(frame));
        }
    }
};

TEST(HostPeerScenario, AnswersRequestsItHasAnAnswerFor) {
    struct Case {
        const char* name;
        std::string request;
        std::vector<std::string> answers;  // envelope texts, in order
    };
    // An answer without its own func is named from the request: harvestVegetables gives
    // onHarvestVegetables. Object payloads travel as JSON text inside a string, hence the escaped
    // quotes, while a payload that is already a string goes out unchanged.
    const Case cases[] = {
        {"answer then cued operation", R"({"func":"harvestVegetables","json":"{\"_farmID\":1}"})",
         {R"({"result":0,"func":"onHarvestVegetables","json":"{\"_farmID\":1,\"_landID\":2}"})",
          R"({"op_name":"changeScene","result":0,"data":"{\"scene_type\":1}"})"}},
        {"own answer name, JSON string payload", R"({"func":"getName","json":"{}"})",
         {R"({"result":-3,"func":"onName","json":"\"Mia\""})"}},
        {"payload defaults to {}", R"({"func":"noPayload","json":"{}"})", {R"({"result":0,"func":"onNoPayload","json":"{}"})"}},
        {"no answer scripted", R"({"func":"unknownRequest","json":"{}"})", {}},
        {"cued by a module operation", R"({"op_name":"joinChatRoom","data":"{}"})",
         {R"({"result":0,"func":"onMemberMaskedBallSpeaking","json":"{\"user_id\":7}"})"}},
    };
    // One link serves all the cases. Reading up to the ack empties the stream, so a surplus frame
    // shows up in the case that caused it.
    ScriptedLink link(Script);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Operations travel as bridge type 4 and function calls as type 1, and the key in the
        // request text decides which.
        const bool operation = c.request.find("op_name") != std::string::npos;
        link.client->Send(ModuleBridgeData(operation ? 4 : 1, c.request));
        EXPECT_EQ(link.TextsUntilAliveAck(), c.answers);
    }
    // The request without a scripted answer was among the cases, so leaving one unanswered does
    // not count as a problem.
    EXPECT_TRUE(link.peer.Problems().empty());
}

TEST(HostPeerScenario, ABallRoomAnswersTheJoinWithTheRoomServerSetForIt) {
    // The joining user 10001 is the master_id of the init entry. No answer is scripted for
    // joinMaskedBall, so the reply has to come from the ball.
    ScriptedLink link(R"({"init_on_connect": false,
        "init": [{"op_name": "initMasterData", "data": {"master_id": 10001}}],
        "ball": {"room_id": 7, "seats": 2, "members": [{"masked_id": 20001, "seat": 1, "name": "Rose"}]}})");
    ASSERT_NE(link.peer.Ball(), nullptr);
    // Must come before the join, because the port is copied into the answer as _grsPort.
    link.peer.Ball()->SetRoomServer("127.0.0.1", 4242);
    link.client->Send(ModuleBridgeData(1, R"({"func":"joinMaskedBall","json":"{\"_userID\":10001,\"_gender\":1}"})"));
    const auto texts = link.TextsUntilAliveAck();
    ASSERT_EQ(texts.size(), 1u);
    const auto envelope = nlohmann::json::parse(texts.front());
    EXPECT_EQ(envelope["func"], "onJoinMaskedBall");
    // The payload is a JSON document held in a string, so it needs a second parse.
    const auto room = nlohmann::json::parse(envelope["json"].get<std::string>());
    EXPECT_EQ(room["_grsPort"], 4242);
    // Rose holds seat 1 of 2, which leaves seat 2 for the newcomer.
    EXPECT_EQ(room["_seat"], 2);
    EXPECT_EQ(link.peer.Ball()->Snapshot().Members.size(), 2u);  // the signed-in user has a seat now
    EXPECT_TRUE(link.peer.Problems().empty());
}

TEST(HostPeerScenario, SendsTheStartUpOperationsOnConnectOrOnDemand) {
    const std::vector<std::string> init = {
        R"({"op_name":"initServerEnv","result":0,"data":"2"})",
        R"({"op_name":"initMasterData","result":4,"data":"{\"master_id\":10001,\"session_id\":\"s-1\"}"})",
    };
    std::string onConnect = Script;
    // Replaces the 5 characters of the first "false" in the script, which is the value of
    // init_on_connect.
    onConnect.replace(onConnect.find("false"), 5, "true");
    {
        SCOPED_TRACE("on connect");
        ScriptedLink link(onConnect);
        EXPECT_EQ(link.TextsUntilAliveAck(), init);
    }
    {
        SCOPED_TRACE("on demand");
        ScriptedLink link(Script);
        // Proves that connecting alone sent nothing, so what is read next comes from the two calls
        // below.
        EXPECT_EQ(link.TextsUntilAliveAck(), std::vector<std::string>{});
        link.peer.SendInitSequence();
        link.peer.SendNotice("onDemand");
        auto expected = init;
        expected.push_back(R"({"op_name":"onSyncUserCard","result":1,"data":"{}"})");
        EXPECT_EQ(link.TextsUntilAliveAck(), expected);
        EXPECT_THROW(link.peer.SendNotice("noSuchNotice"), std::invalid_argument);
    }
}

TEST(HostPeerScenario, NamesWhatIsWrongWithAFile) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // Messages give the path to the faulty value, with an index for array items, as in
    // init[0].op_name. Values are not converted: the string "0" is refused as a result.
    const Case cases[] = {
        {"not JSON", "{", "scenario is not valid JSON"},
        {"not an object", "[]", "scenario must be an object"},
        {"init not an array", R"({"init": {}})", "init must be an array"},
        {"init without op_name", R"({"init": [{"data": "1"}]})", "init[0].op_name must be a non-empty string"},
        {"result not an integer", R"({"answers": {"a": {"result": "0"}}})", "answers.a.result must be an integer"},
        {"answer not an object", R"({"answers": {"a": 1}})", "answers.a must be an object"},
        {"notice with both names", R"({"notices": {"n": {"func": "f", "op_name": "o"}}})", "notices.n needs exactly one of func and op_name"},
        {"notice with neither name", R"({"notices": {"n": {"after": "x"}}})", "notices.n needs exactly one of func and op_name"},
        {"flag not a boolean", R"({"init_on_connect": 1})", "init_on_connect must be true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)Scenario::Parse(c.text);
            ADD_FAILURE() << "no error";
        } catch (const ScenarioError& e) {
            // Only ScenarioError is caught; another exception type would escape and fail the test.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // An unreadable file is reported with the same exception type as bad content.
    EXPECT_THROW((void)Scenario::Load("/nonexistent/scenario.json"), ScenarioError);
}

TEST(HostPeerScenario, ShippedFarmScenarioOpensTheFarm) {
    const auto scenario = Scenario::Load(std::string(HOST_PEER_SCENARIOS_DIR) + "/farm.json");
    std::vector<std::string> names;
    for (const auto& op : scenario.Init) names.push_back(op.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"initServerEnv", "initDeviceInfo", "initMasterData", "initConfigTableInfo", "openScene"}));
    EXPECT_TRUE(scenario.InitOnConnect);
}

// The file a module-side test plays: start-up on connect, an answer with the notice it cues, and
// a notice on demand, each as the envelope the module reads.
TEST(HostPeerScenario, ShippedHarvestScenarioPlaysItsScript) {
    std::ifstream file(std::string(HOST_PEER_SCENARIOS_DIR) + "/farm_harvest.json");
    ASSERT_TRUE(file.good());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ScriptedLink link(script);
    // Each call sends a new Alive and returns just the envelopes written since the previous call,
    // so the calls below split the session into start-up, answer and notice.
    const auto envelopes = [&link] {
        std::vector<Json> read;
        for (const auto& text : link.TextsUntilAliveAck()) read.push_back(Json::parse(text));
        return read;
    };
    const auto payload = [](const Json& envelope, const char* key) { return Json::parse(envelope.at(key).get<std::string>()); };

    const auto init = envelopes();
    std::vector<std::string> names;
    for (const auto& op : init) names.push_back(op.at("op_name"));
    // Fatal on a mismatch, because the lines below index into init up to element 4.
    ASSERT_EQ(names, (std::vector<std::string>{"initServerEnv", "initDeviceInfo", "initMasterData", "initConfigTableInfo", "openScene"}));
    EXPECT_EQ(init[0].at("data"), "1");
    EXPECT_EQ(payload(init[2], "data").at("master_id"), 20002);
    EXPECT_EQ(payload(init[4], "data").at("scene_type"), 0);

    // The inner object is dumped first, so that json holds a string, as in the envelopes of the
    // other tests.
    const Json harvest{{"func", "harvestVegetables"}, {"json", Json{{"_farmID", 20002}, {"_landID", 2}}.dump()}};
    link.client->Send(ModuleBridgeData(1, harvest.dump()));
    const auto answered = envelopes();
    ASSERT_EQ(answered.size(), 2U);
    EXPECT_EQ(answered[0].at("func"), "onHarvestVegetables");
    EXPECT_EQ(answered[0].at("result"), 0);
    // 5000000000 is above the 32-bit limit of 4294967295, so the value has to stay 64 bits wide
    // through both parses.
    EXPECT_EQ(payload(answered[0], "json").at("_rewardStar"), 5000000000);
    EXPECT_EQ(answered[1].at("func"), "onNotifyFarmInfoChg");
    EXPECT_EQ(payload(answered[1], "json").at("_totalCoin"), 135);

    link.peer.SendNotice("toCharacter");
    const auto notice = envelopes();
    // The answer and its cued notice were already drained, so exactly one envelope remains to be
    // read.
    ASSERT_EQ(notice.size(), 1U);
    EXPECT_EQ(notice[0].at("op_name"), "changeScene");
    EXPECT_EQ(payload(notice[0], "data").at("scene_type"), 1);
    EXPECT_TRUE(link.peer.Problems().empty());
}

} // namespace
} // namespace HostPeerTest
