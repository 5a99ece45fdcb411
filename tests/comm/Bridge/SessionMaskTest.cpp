// Session values never reach the log, at whatever depth of escaping the key stands.
#include "comm/Bridge/BridgeJson.h"
#include "comm/Bridge/Model/EnvelopeJson.h"
#include "comm/Bridge/SessionMask.h"

#include <gtest/gtest.h>

#include <string>

using namespace QuenFramework::Bridge;

// A masked string keeps its quotes, at whatever escaping they have, while a number is replaced
// whole and leaves bare asterisks, so the result need not be valid JSON.
TEST(BridgeProxySessionMask, MasksSessionValuesAtEveryDepth) {
    // Built with the module's own writer, so each depth is escaped exactly as on the wire.
    const std::string masterData = WriteJson(Json{{"user_id", 7}, {"session_id", "s-\"1\\"}, {"name", "Mia"}});
    // Puts one session key inside an escaped text and another beside it, so a single pass has to
    // handle two depths.
    const std::string wrapped = WriteJson(Json{{"payload", masterData}, {"_session", 42}});
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"plain object", R"({"session_id":"abc","x":1})", R"({"session_id":"***","x":1})"},
        {"number, spaces", R"({"_session" : 12345 ,"x":1})", R"({"_session" : *** ,"x":1})"},
        {"inside the envelope's json text, value with quote and backslash",
         Model::ToJson(Model::FromNativeOp{"initMasterData", 0, masterData}),
         R"({"op_name":"initMasterData","result":0,"data":"{\"user_id\":7,\"session_id\":\"***\",\"name\":\"Mia\"}"})"},
        {"two levels of escaping", Model::ToJson(Model::CppRequest{"f", wrapped}),
         R"({"func":"f","json":"{\"payload\":\"{\\\"user_id\\\":7,\\\"session_id\\\":\\\"***\\\",\\\"name\\\":\\\"Mia\\\"}\",\"_session\":***}"})"},
        {"other keys untouched", R"({"session_idx":"a","my_session":"b","session":"c"})", R"({"session_idx":"a","my_session":"b","session":"c"})"},
        {"key as a value is not a key", R"({"k":"session_id","v":"_session"})", R"({"k":"session_id","v":"_session"})"},
        {"unterminated value masked to the end", R"({"session_id":"abc)", R"({"session_id":"***)"},
        {"every occurrence", R"([{"session_id":"a"},{"session_id":"b"}])", R"([{"session_id":"***"},{"session_id":"***"}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole texts are compared, which also shows that nothing around the values changed.
        EXPECT_EQ(MaskSessionValues(c.text), c.expected);
    }
}
