// The four envelopes as the host reads and writes them: exact JSON texts out, tolerant reading
// in, and the failures that make the codec drop a message.
#include "comm/Bridge/BridgeJson.h"
#include "comm/Bridge/Model/EnvelopeJson.h"
#include "framework/Core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace QuenFramework::Bridge;
using namespace QuenFramework::Bridge::Model;

TEST(BridgeProxyEnvelope, WritesEachEnvelopeWithItsKeysInOrder) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const std::string farmParams = WriteJson(Json{{"_farmID", 1}, {"_landID", 2}});
    const Case cases[] = {
        {"request with parameters", ToJson(CppRequest{"harvestVegetables", farmParams}),
         R"({"func":"harvestVegetables","json":"{\"_farmID\":1,\"_landID\":2}"})"},
        {"request, json absent", ToJson(CppRequest{"getName", std::nullopt}), R"({"func":"getName","json":null})"},
        {"response", ToJson(CppResponse{-3, "onGetName", "\"Mia\""}), R"({"result":-3,"func":"onGetName","json":"\"Mia\""})"},
        {"from-native op", ToJson(FromNativeOp{"initServerEnv", 0, "2"}), R"({"op_name":"initServerEnv","result":0,"data":"2"})"},
        {"to-native op", ToJson(ToNativeOp{"OpenBuyGolds", "{}"}), R"({"op_name":"OpenBuyGolds","data":"{}"})"},
        {"to-native op, all absent", ToJson(ToNativeOp{}), R"({"op_name":null,"data":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

// Only quotes, backslashes, control characters and the three line-break characters are escaped;
// other non-ASCII text stays UTF-8, also inside a parameter text carried in "json".
TEST(BridgeProxyEnvelope, EscapesOnlyWhatTheHostNeedsEscaped) {
    const std::string text = "a\"b\\c\n\x01\x7f caf\xC3\xA9 \xE4\xB8\xAD \xC2\x85|\xE2\x80\xA8|\xE2\x80\xA9 \xF0\x9F\x98\x80";
    EXPECT_EQ(WriteJson(Json{{"t", text}}),
              "{\"t\":\"a\\\"b\\\\c\\n\\u0001\x7f caf\xC3\xA9 \xE4\xB8\xAD \\u0085|\\u2028|\\u2029 \xF0\x9F\x98\x80\"}");

    const std::string inner = WriteJson(Json{{"name", "\xE2\x80\xA8"}});
    EXPECT_EQ(inner, R"({"name":"\u2028"})");
    EXPECT_EQ(ToJson(CppRequest{"setName", inner}), R"({"func":"setName","json":"{\"name\":\"\\u2028\"}"})");
}

TEST(BridgeProxyEnvelope, ReadsWhatTheHostSends) {
    const auto response = CppResponseFromJson(R"({"extra":[1,2],"func":"onGetName","json":"\"Mia\"","result":7})");
    EXPECT_EQ(response.Result, 7);
    EXPECT_EQ(response.Func, "onGetName");
    EXPECT_EQ(response.Json, "\"Mia\"");

    const auto noResult = CppResponseFromJson(R"({"func":"onX"})");
    EXPECT_EQ(noResult.Result, 0);
    EXPECT_EQ(noResult.Json, std::nullopt);

    const auto op = FromNativeOpFromJson(R"({"op_name":"initMasterData","result":-1,"data":null})");
    EXPECT_EQ(op.OpName, "initMasterData");
    EXPECT_EQ(op.Result, -1);
    EXPECT_EQ(op.Data, std::nullopt);

    const auto request = CppRequestFromJson(ToJson(CppRequest{"f", "{\"a\":\"\xE2\x80\xA9\"}"}));
    EXPECT_EQ(request.Json, "{\"a\":\"\xE2\x80\xA9\"}");
    const auto toNative = ToNativeOpFromJson(ToJson(ToNativeOp{"JoinChatRoom", "{}"}));
    EXPECT_EQ(toNative.OpName, "JoinChatRoom");
    EXPECT_EQ(toNative.Data, "{}");
}

TEST(BridgeProxyEnvelope, RejectsTextsThatAreNoEnvelope) {
    const char* texts[] = {
        "", "{", "null", "[]", "\"text\"", "5",
        R"({"func":5})", R"({"func":"onX","result":"x"})", R"({"func":"onX","result":1.5})",
        R"({"func":"onX","result":2147483648})", R"({"func":"onX","json":{}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW((void)CppResponseFromJson(text));
    }
    EXPECT_ANY_THROW((void)FromNativeOpFromJson(R"({"op_name":"x","data":2})"));
}

// Only the envelope's own members count: the same names deeper down, in keys the module does not
// read, change nothing; a repeated member counts as written last; a text arrives unescaped.
TEST(BridgeProxyEnvelope, TakesOnlyTheTopLevelMembersAsTheyWereWrittenLast) {
    const auto op = FromNativeOpFromJson(
        R"({"pad":{"op_name":"inner","data":"x","result":9},"op_name":"first","list":[{"op_name":"nested"}],"op_name":"initMasterData","data":"{\"a\":\"\u00e9\\\"\"}"})");
    EXPECT_EQ(op.OpName, "initMasterData");
    EXPECT_EQ(op.Result, 0);
    EXPECT_EQ(op.Data, "{\"a\":\"\xC3\xA9\\\"\"}");
}

// Nesting past the host's limit is refused by name, wherever it is, and at the limit it reads.
TEST(BridgeProxyEnvelope, RefusesNestingPastTheLimit) {
    const auto nested = [](int depth) {  // the envelope's object is the first level
        return R"({"func":"onX","pad":)" + std::string(static_cast<size_t>(depth - 1), '[') + std::string(static_cast<size_t>(depth - 1), ']') + "}";
    };
    EXPECT_EQ(CppResponseFromJson(nested(128)).Func, "onX");
    try {
        (void)CppResponseFromJson(nested(129));
        ADD_FAILURE() << "read an envelope nested 129 levels deep";
    } catch (const QuenFramework::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "Envelope refused: JSON text nests deeper than 128 levels");
    }
    EXPECT_THROW((void)CppResponseFromJson(std::string(1'000'000, '[')), QuenFramework::InvalidDataException);
}
