// The farm's host requests: the parameter text each one puts in its envelope.
#include "comm/API/CppRequest/FarmCppRequest.h"
#include "tests/comm/support/HostCallTestSupport.h"

#include <gtest/gtest.h>

using QuenFramework::API::CppRequest::FarmCppRequest;
using namespace HostCallTest;

// Checks the farm builders by comparing the parameter text each one produces with a literal, so a
// renamed, missing or reordered key fails a row. Nothing is sent here: a row pairs a host function
// name with the built text and the expected text, and ExpectCalls takes the whole table. The rows
// also pin values that callers never pass, such as the _getType of 7 in a backpack purchase. The
// second test repeats this with ids at the ends of the 32-bit range.
TEST(HostRequestFarm, EachRequestCarriesItsKeysInOrder) {
    // Must exist before the table is built: the ornament and bubble rows expect _peerID 1001,
    // although neither builder is given a peer.
    SignedIn user;
    // Argument order and key order are separate matters. BuildBuyBackpackProduct(300, 50) puts the
    // fixed _getType between its two arguments, and BuildBuyMessageBubble(9, 7) adds _isPayGold 0
    // and the peer between the bubble and the duration.
    ExpectCalls({
        {"getFarmInfo", FarmCppRequest::BuildGetFarmInfo(7), R"({"_userID":7})"},
        {"getFarmlandList", FarmCppRequest::BuildGetFarmlandList(7), R"({"_userID":7})"},
        {"getVegetables", FarmCppRequest::BuildGetVegetables(7, 1), R"({"_farmID":7,"_orderType":1})"},
        {"unlockLand", FarmCppRequest::BuildUnlockLand(4), R"({"_landID":4})"},
        {"unlockVegetables", FarmCppRequest::BuildUnlockVegetables(12), R"({"_vegID":12})"},
        {"unlockFarmLevel", FarmCppRequest::BuildUnlockFarmLevel(), "{}"},
        {"plantVegetables", FarmCppRequest::BuildPlantVegetables(7, 3, 12), R"({"_farmID":7,"_landID":3,"_vegID":12})"},
        {"harvestVegetables", FarmCppRequest::BuildHarvestVegetables(7, 3), R"({"_farmID":7,"_landID":3})"},
        {"stealVegetables", FarmCppRequest::BuildStealVegetables(8, 3), R"({"_userID":8,"_landID":3})"},
        // the land is the first argument but the second key
        {"cancelPlant", FarmCppRequest::BuildCancelPlant(3, 7), R"({"_farmID":7,"_landID":3})"},
        {"getFriendFarmList", FarmCppRequest::BuildGetFriendFarmList(), "{}"},
        {"getFarmLotteryDrawCfg", FarmCppRequest::BuildGetFarmLotteryDrawCfg(), "{}"},
        {"farmLotteryDraw", FarmCppRequest::BuildFarmLotteryDraw(10), R"({"_count":10})"},
        {"applyFertilizer", FarmCppRequest::BuildApplyFertilizer(7), R"({"_farmID":7})"},
        {"buyFertilizer", FarmCppRequest::BuildBuyFertilizer(), "{}"},
        {"sprinklePesticide", FarmCppRequest::BuildSprinklePesticide(7), R"({"_farmID":7})"},
        {"getFarmTaskList", FarmCppRequest::BuildGetFarmTaskList(), "{}"},
        {"getFarmTaskReward", FarmCppRequest::BuildGetFarmTaskReward(5), R"({"_taskID":5})"},
        {"getGiftBackpackList", FarmCppRequest::BuildGetGiftBackpackList(), "{}"},
        {"buyBackpackProduct", FarmCppRequest::BuildBuyBackpackProduct(300, 50), R"({"_productID":300,"_getType":7,"_getValue":50})"},
        {"buyOrnament", FarmCppRequest::BuildBuyOrnament(21, 2, 1, 30),
         R"({"_ornamentID":21,"_ornamentType":2,"_payType":1,"_peerID":1001,"_duration":30})"},
        {"buyMsgBubble", FarmCppRequest::BuildBuyMessageBubble(9, 7), R"({"_bubbleID":9,"_isPayGold":0,"_peerID":1001,"_duration":7})"},
    });
}

// Negative and extreme ids travel as the numbers they are.
TEST(HostRequestFarm, IdsTravelUnchangedAtTheirLimits) {
    // Both rows take all their values from their arguments, so no signed-in user is set up.
    // INT32_MIN must come out as -2147483648 and -1 as -1, which an unsigned conversion on the way
    // would break.
    ExpectCalls({
        {"getFarmInfo", FarmCppRequest::BuildGetFarmInfo(INT32_MAX), R"({"_userID":2147483647})"},
        {"harvestVegetables", FarmCppRequest::BuildHarvestVegetables(INT32_MIN, -1), R"({"_farmID":-2147483648,"_landID":-1})"},
    });
}
