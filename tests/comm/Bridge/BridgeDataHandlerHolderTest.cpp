// The handler registries: one per group, filled from the explicit table, rejecting duplicates.
#include "comm/Bridge/BridgeDataHandlerHolder.h"
#include "framework/Core/Exceptions.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace QuenFramework::Bridge;

namespace {

void OnGetName(int32_t, const std::string&) {}
void OnCount(int32_t, int32_t) {}

const std::vector<BridgeDataClass> Table = {
    {"API.CppResponse", "UserResponse", {MethodInfo::Of("onGetName", &OnGetName), MethodInfo::Of("onMaskedBallStartMedia", &OnCount)}},
    {"API.FromNative", "MediaOperation", {MethodInfo::Of("onMaskedBallStartMedia", &OnCount)}},
    {"API.CppResponse.Old", "OldResponse", {MethodInfo::Of("onOld", &OnCount)}},
};

} // namespace

TEST(BridgeProxyRegistry, RegistersTheClassesOfItsGroupOnly) {
    QuenTest::LogCapture log;
    const BridgeDataHandlerHolder holder("API.CppResponse", 2, Table);

    ASSERT_NE(holder.GetHandler("onGetName"), nullptr);
    EXPECT_EQ(holder.GetHandler("onGetName")->MethodInfo().Name(), "onGetName");
    EXPECT_EQ(holder.GetHandler("onGetName")->ParamInfos().back().ParameterType, std::type_index(typeid(std::string)));
    EXPECT_NE(holder.GetHandler("onMaskedBallStartMedia"), nullptr);
    EXPECT_EQ(holder.GetHandler("OnGetName"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(holder.GetHandler("onOld"), nullptr) << "the group name must match exactly";

    EXPECT_TRUE(log.Contains("BridgeDataDispatcher[API.CppResponse]()"));
    EXPECT_TRUE(log.Contains("========== Register Bridge Data Class: UserResponse =========="));
    EXPECT_FALSE(log.Contains("========== Register Bridge Data Class: MediaOperation =========="));
}

TEST(BridgeProxyRegistry, TheSameNameMayStandInBothGroups) {
    const BridgeDataHandlerHolder responses("API.CppResponse", 2, Table);
    const BridgeDataHandlerHolder operations("API.FromNative", 2, Table);
    EXPECT_NE(responses.GetHandler("onMaskedBallStartMedia"), nullptr);
    EXPECT_NE(operations.GetHandler("onMaskedBallStartMedia"), nullptr);
    EXPECT_EQ(operations.GetHandler("onGetName"), nullptr);
}

TEST(BridgeProxyRegistry, RejectsADuplicateNameInOneGroup) {
    const std::vector<BridgeDataClass> table = {
        {"API.FromNative", "InitOperation", {MethodInfo::Of("initServerEnv", &OnCount)}},
        {"API.FromNative", "OtherOperation", {MethodInfo::Of("initServerEnv", &OnGetName)}},
    };
    try {
        const BridgeDataHandlerHolder holder("API.FromNative", 2, table);
        FAIL() << "a duplicate name was accepted";
    } catch (const QuenFramework::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: initServerEnv");
    }
}
