// What the host sends, from the codec thread to the handler on the main thread: envelope and
// payload decoding, the registries' misses, the initialization gate, and the receive log line.
#include "comm/Bridge/BridgeDispatcher.h"
#include "comm/Bridge/InvokableDuringInitializing.h"
#include "framework/App.h"
#include "framework/Core/EventLoopTaskScheduler.h"
#include "tests/framework/support/LoadedModule.h"
#include "framework/MainThreadDispatcher.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <string>
#include <vector>

using namespace QuenFramework::Bridge;
using QuenFramework::App;
using QuenFramework::MainThreadDispatcher;
using Journal = std::vector<std::string>;

namespace TestPayloads {

struct FarmInfo {
    int32_t farmId = 0;
};
void from_json(const Json& json, FarmInfo& info) { json.at("_farmID").get_to(info.farmId); }

} // namespace TestPayloads

namespace {

// Handlers are plain functions, so they write to one journal the fixture clears.
Journal journal;
bool allOnMainThread = true;

template <typename T>
std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) return value;
    else if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, TestPayloads::FarmInfo>) return "farm " + std::to_string(value.farmId);
    else return std::to_string(value);
}

template <typename T>
void Record(const char* name, int32_t result, const T& payload) {
    allOnMainThread = allOnMainThread && MainThreadDispatcher::IsMainThread();
    journal.push_back(std::string(name) + "(" + std::to_string(result) + ", " + Text(payload) + ")");
}

#define HANDLER(fn, T) \
    void fn(int32_t result, T payload) { Record(#fn, result, payload); }
HANDLER(initServerEnv, int32_t)
HANDLER(initMasterData, const TestPayloads::FarmInfo&)
HANDLER(changeScene, const TestPayloads::FarmInfo&)
HANDLER(opText, std::string)
HANDLER(opBool, bool)
HANDLER(opDouble, double)
HANDLER(opFloat, float)
HANDLER(opChar, char16_t)
HANDLER(opByte, uint8_t)
HANDLER(opSByte, int8_t)
HANDLER(opLong, int64_t)
HANDLER(opULong, uint64_t)
HANDLER(onGetName, const std::string&)
HANDLER(onHarvestVegetables, TestPayloads::FarmInfo)
HANDLER(onMemberMaskedBallSpeaking, TestPayloads::FarmInfo)
#undef HANDLER

const std::vector<std::type_index> DuringInit{typeid(InvokableDuringInitializing)};

std::vector<BridgeDataClass> Table() {
    return {
        {"API.FromNative", "InitOperation",
         {MethodInfo::Of("initServerEnv", &initServerEnv, DuringInit), MethodInfo::Of("initMasterData", &initMasterData, DuringInit),
          MethodInfo::Of("changeScene", &changeScene)}},
        {"API.FromNative", "ValueOperation",
         {MethodInfo::Of("opText", &opText), MethodInfo::Of("opBool", &opBool), MethodInfo::Of("opDouble", &opDouble),
          MethodInfo::Of("opFloat", &opFloat), MethodInfo::Of("opChar", &opChar), MethodInfo::Of("opByte", &opByte),
          MethodInfo::Of("opSByte", &opSByte), MethodInfo::Of("opLong", &opLong), MethodInfo::Of("opULong", &opULong)}},
        {"API.CppResponse", "UserResponse",
         {MethodInfo::Of("onGetName", &onGetName), MethodInfo::Of("onHarvestVegetables", &onHarvestVegetables),
          MethodInfo::Of("onMemberMaskedBallSpeaking", &onMemberMaskedBallSpeaking)}},
    };
}

std::string Op(const std::string& name, const std::string& dataJson, int result = 0) {
    return R"({"op_name":")" + name + R"(","result":)" + std::to_string(result) + R"(,"data":)" + dataJson + "}";
}
std::string Answer(const std::string& func, const std::string& json, int result = 0) {
    return R"({"result":)" + std::to_string(result) + R"(,"func":")" + func + R"(","json":)" + json + "}";
}

class BridgeProxyDispatchTest : public QuenTest::LoadedModuleTest {
protected:
    void SetUp() override {
        LoadedModuleTest::SetUp();
        _savedState = App::Current().State();
        App::Current().SetState(App::AppState::AllInitialized);
        journal.clear();
        allOnMainThread = true;
    }
    void TearDown() override {
        App::Current().SetState(_savedState);
        LoadedModuleTest::TearDown();
    }

    // Hands the text to the dispatcher on the codec thread and waits there; what it throws is
    // returned. Handlers run only when the engine steps.
    std::exception_ptr Receive(int type, const std::string& data) {
        auto done = std::make_shared<std::promise<std::exception_ptr>>();
        auto result = done->get_future();
        codec.Run([this, done, type, data] {
            try {
                dispatcher.OnBridgeDataReceived(type, data);
                done->set_value(nullptr);
            } catch (...) {
                done->set_value(std::current_exception());
            }
        });
        if (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "the codec thread did not finish";
            return nullptr;
        }
        return result.get();
    }
    void ReceiveAndStep(int type, const std::string& data) {
        EXPECT_EQ(Receive(type, data), nullptr);
        engine->Step();
    }

    QuenTest::LogCapture log;
    BridgeDispatcher dispatcher{Table()};
    QuenFramework::Core::EventLoopTaskScheduler codec{"BridgeProxyCodecThread"};

private:
    App::AppState _savedState = App::AppState::None;
};

} // namespace

TEST_F(BridgeProxyDispatchTest, HandlerRunsOnTheMainThreadInArrivalOrder) {
    ASSERT_EQ(Receive(3, Op("initServerEnv", R"("2")", 5)), nullptr);
    ASSERT_EQ(Receive(2, Answer("onHarvestVegetables", R"("{\"_farmID\":3}")", -4)), nullptr);
    ASSERT_EQ(Receive(2, Answer("onGetName", R"("\"Mia\"")")), nullptr);
    EXPECT_TRUE(journal.empty()) << "handlers wait for the main thread";

    engine->Step();
    EXPECT_EQ(journal, (Journal{"initServerEnv(5, 2)", "onHarvestVegetables(-4, farm 3)", "onGetName(0, Mia)"}));
    EXPECT_TRUE(allOnMainThread);
}

// Operation payloads: bare texts converted to the handler's primitive type; other types are JSON.
TEST_F(BridgeProxyDispatchTest, ConvertsOperationDataToTheHandlersType) {
    struct Case {
        const char* op;
        const char* data;  // as the "data" value of the envelope
        const char* call;  // empty: the dispatch fails with an Error line and calls nothing
    };
    const Case cases[] = {
        {"initServerEnv", R"("2")", "initServerEnv(0, 2)"},
        {"initServerEnv", R"(" -15 ")", "initServerEnv(0, -15)"},
        {"initServerEnv", "null", "initServerEnv(0, 0)"},
        {"initServerEnv", R"("abc")", ""},
        {"initServerEnv", R"("2.5")", ""},
        {"initServerEnv", R"("2147483648")", ""},
        {"opLong", R"("-9223372036854775808")", "opLong(0, -9223372036854775808)"},
        {"opULong", R"("18446744073709551615")", "opULong(0, 18446744073709551615)"},
        {"opULong", R"("-1")", ""},
        {"opByte", R"("255")", "opByte(0, 255)"},
        {"opByte", R"("256")", ""},
        {"opSByte", R"("-128")", "opSByte(0, -128)"},
        {"opBool", R"("TRUE")", "opBool(0, true)"},
        {"opBool", R"("false")", "opBool(0, false)"},
        {"opBool", "null", "opBool(0, false)"},
        {"opBool", R"("1")", ""},
        {"opDouble", R"("0.5")", "opDouble(0, 0.500000)"},
        {"opDouble", R"("inf")", ""},
        {"opFloat", R"("-1.25e1")", "opFloat(0, -12.500000)"},
        {"opChar", R"("\u00e9")", "opChar(0, 233)"},
        {"opChar", R"("ab")", ""},
        {"opChar", "null", ""},
        {"opText", R"("abc")", "opText(0, abc)"},
        {"opText", R"("\"abc\"")", "opText(0, \"abc\")"},
        {"initMasterData", R"("{\"_farmID\":9}")", "initMasterData(0, farm 9)"},
        {"initMasterData", R"("{\"_farmID\":\"x\"}")", ""},
        {"initMasterData", R"("{")", ""},
        {"initMasterData", "null", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.data);
        journal.clear();
        log.Clear();
        ReceiveAndStep(3, Op(c.op, c.data));
        if (*c.call != 0) {
            EXPECT_EQ(journal, (Journal{c.call}));
            continue;
        }
        EXPECT_TRUE(journal.empty());
        const auto lines = log.Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.level == QuenFramework::Log::LogLevel::Error; }));
    }
}

// Answers: the "json" text is always JSON-decoded, also for a text handler.
TEST_F(BridgeProxyDispatchTest, DecodesAnswerPayloadsAsJson) {
    struct Case {
        const char* func;
        const char* json;
        const char* call;
    };
    const Case cases[] = {
        {"onGetName", R"("\"Mia\"")", "onGetName(0, Mia)"},
        {"onGetName", R"("{}")", ""},
        {"onGetName", R"("Mia")", ""},
        {"onGetName", "null", ""},
        {"onHarvestVegetables", R"("{\"_farmID\":1,\"extra\":true}")", "onHarvestVegetables(0, farm 1)"},
        {"onHarvestVegetables", R"("[]")", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.func) + " " + c.json);
        journal.clear();
        log.Clear();
        ReceiveAndStep(2, Answer(c.func, c.json));
        EXPECT_EQ(journal, *c.call ? Journal{c.call} : Journal{});
        if (*c.call == 0) {
            EXPECT_EQ(log.Lines().back().level, QuenFramework::Log::LogLevel::Error);
        }
    }
}

TEST_F(BridgeProxyDispatchTest, LogsNamesWithoutAHandlerAndUnknownTypes) {
    ReceiveAndStep(2, Answer("onNobody", R"("{}")"));
    ReceiveAndStep(3, Op("nobody", R"("1")"));
    ReceiveAndStep(2, Answer("initServerEnv", R"("1")"));  // a name of the other group
    for (const int type : {1, 4, 9}) ReceiveAndStep(type, Op("initServerEnv", R"("1")"));

    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("Unregistered api response handler: onNobody"));
    EXPECT_TRUE(log.Contains("Unregistered from native op handler: nobody"));
    EXPECT_TRUE(log.Contains("Unregistered api response handler: initServerEnv"));
    EXPECT_TRUE(log.Contains("OnBridgeDataReceived, unknown type=1"));
    EXPECT_TRUE(log.Contains("OnBridgeDataReceived, unknown type=4"));
    EXPECT_TRUE(log.Contains("OnBridgeDataReceived, unknown type=9"));
}

// Texts that are no envelope fail the codec task (the codec loop logs it) and call nothing.
TEST_F(BridgeProxyDispatchTest, DropsTextsThatAreNoEnvelope) {
    const std::pair<int, const char*> cases[] = {
        {2, "not json"}, {2, "null"}, {2, R"({"result":0,"json":"{}"})"}, {3, R"({"result":0,"data":"1"})"}, {3, "[1]"},
    };
    for (const auto& [type, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_NE(Receive(type, text), nullptr);
    }
    engine->Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(BridgeProxyDispatchTest, ReceiveLogMasksSessionsAndSkipsSpeakingNotices) {
    ReceiveAndStep(3, Op("initMasterData", R"("{\"_farmID\":1,\"session_id\":\"secret\"}")"));
    EXPECT_TRUE(log.Contains(R"(OnBridgeDataReceived, type=3, data={"op_name":"initMasterData","result":0,"data":"{\"_farmID\":1,\"session_id\":\"***\"}"})"));
    for (const auto& message : log.Messages()) EXPECT_EQ(message.find("secret"), std::string::npos) << message;

    log.Clear();
    ReceiveAndStep(2, Answer("onMemberMaskedBallSpeaking", R"("{\"_farmID\":7}")"));
    EXPECT_EQ(journal.back(), "onMemberMaskedBallSpeaking(0, farm 7)");
    for (const auto& message : log.Messages()) EXPECT_EQ(message.find("OnBridgeDataReceived"), std::string::npos) << message;
}

// Before AllInitialized only the marked start-up operations run; while leaving, nothing does.
TEST_F(BridgeProxyDispatchTest, GateLetsOnlyStartUpOperationsThroughBeforeAllInitialized) {
    struct Case {
        App::AppState state;
        Journal calls;
        int interceptions;
    };
    const Case cases[] = {
        {App::AppState::Initializing, {"initServerEnv(0, 1)", "initMasterData(0, farm 1)"}, 2},
        {App::AppState::BridgeInitialized, {"initServerEnv(0, 1)", "initMasterData(0, farm 1)"}, 2},
        {App::AppState::AllInitialized, {"initServerEnv(0, 1)", "initMasterData(0, farm 1)", "changeScene(0, farm 1)", "onGetName(0, Mia)"}, 0},
        {App::AppState::Unloading, {}, 0},
        {App::AppState::Unloaded, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        journal.clear();
        App::Current().SetState(c.state);
        ASSERT_EQ(Receive(3, Op("initServerEnv", R"("1")")), nullptr);
        ASSERT_EQ(Receive(3, Op("initMasterData", R"("{\"_farmID\":1}")")), nullptr);
        ASSERT_EQ(Receive(3, Op("changeScene", R"("{\"_farmID\":1}")")), nullptr);
        ASSERT_EQ(Receive(2, Answer("onGetName", R"("\"Mia\"")")), nullptr);
        log.Clear();
        engine->Step();
        EXPECT_EQ(journal, c.calls);
        const auto messages = log.Messages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "Uninitialized, packet interception"), c.interceptions);
    }
}

// The gate reads the state when the call runs, not when the data arrived; a dropped call is gone.
TEST_F(BridgeProxyDispatchTest, GateReadsTheStateWhenTheCallRuns) {
    ASSERT_EQ(Receive(2, Answer("onGetName", R"("\"Mia\"")")), nullptr);
    App::Current().SetState(App::AppState::Unloading);
    engine->Step();
    App::Current().SetState(App::AppState::AllInitialized);
    engine->Step();
    EXPECT_TRUE(journal.empty());

    App::Current().SetState(App::AppState::BridgeInitialized);
    ASSERT_EQ(Receive(2, Answer("onGetName", R"("\"Mia\"")")), nullptr);
    App::Current().SetState(App::AppState::AllInitialized);
    engine->Step();
    EXPECT_EQ(journal, (Journal{"onGetName(0, Mia)"}));
}
