// The farm's host requests. Each Build* returns the request as it goes out; the operation of the
// same name without "Build" sends it. "Owner" is the user whose farm is on display.
//
//   FarmCppRequest::HarvestVegetables(ownerID, landID);   // "harvestVegetables" {"_farmID","_landID"}
#pragma once

#include "comm/API/HostCall.h"

#include <cstdint>

namespace QuenFramework::API::CppRequest {

// A stateless set of static functions. A builder has no effect on the host until its result is
// sent, which makes the Build half usable for looking at a request, and the other half the one for
// ordinary callers.
class FarmCppRequest final {
public:
    // Deleted because there is no instance state to hold.
    FarmCppRequest() = delete;

    // userID is the owner, who need not be the signed-in user.
    [[nodiscard]] static HostCall BuildGetFarmInfo(int32_t userID);
    [[nodiscard]] static HostCall BuildGetFarmlandList(int32_t userID);
    // orderType is passed through as a number without being checked.
    [[nodiscard]] static HostCall BuildGetVegetables(int32_t userID, int32_t orderType);
    // Takes no owner, as the body holds the land alone.
    [[nodiscard]] static HostCall BuildUnlockLand(int32_t landID);
    [[nodiscard]] static HostCall BuildUnlockVegetables(int32_t vegID);
    // No target level is given; the request has no parameters.
    [[nodiscard]] static HostCall BuildUnlockFarmLevel();
    [[nodiscard]] static HostCall BuildPlantVegetables(int32_t userID, int32_t landID, int32_t vegID);
    [[nodiscard]] static HostCall BuildHarvestVegetables(int32_t userID, int32_t landID);
    // Here userID is the owner of the farm being taken from, not the user who takes.
    [[nodiscard]] static HostCall BuildStealVegetables(int32_t userID, int32_t landID);
    // The land comes first among the arguments but second in the request.
    [[nodiscard]] static HostCall BuildCancelPlant(int32_t landID, int32_t userID);
    [[nodiscard]] static HostCall BuildGetFriendFarmList();
    [[nodiscard]] static HostCall BuildGetFarmLotteryDrawCfg();
    // count is the value of "_count" and is not limited here.
    [[nodiscard]] static HostCall BuildFarmLotteryDraw(int32_t count);
    // Addresses a farm by its owner, whereas BuildBuyFertilizer takes no farm.
    [[nodiscard]] static HostCall BuildApplyFertilizer(int32_t userID);
    [[nodiscard]] static HostCall BuildBuyFertilizer();
    [[nodiscard]] static HostCall BuildSprinklePesticide(int32_t userID);
    [[nodiscard]] static HostCall BuildGetFarmTaskList();
    [[nodiscard]] static HostCall BuildGetFarmTaskReward(int32_t taskID);
    [[nodiscard]] static HostCall BuildGetGiftBackpackList();
    // price is sent along as the purchase's value, so it has to be the price the caller means to
    // pay.
    [[nodiscard]] static HostCall BuildBuyBackpackProduct(int32_t productID, int32_t price);
    // Bought for the signed-in user.
    [[nodiscard]] static HostCall BuildBuyOrnament(int32_t ornamentID, int32_t type, int32_t payType, int32_t duration);
    // Also bought for the signed-in user, with the payment kind fixed instead of passed in.
    [[nodiscard]] static HostCall BuildBuyMessageBubble(int32_t bubbleID, int32_t duration);

    // From here on each function sends what its builder returns. Parameters have the same order as
    // in the builder, so a new parameter has to be added in both places.
    static void GetFarmInfo(int32_t userID);
    static void GetFarmlandList(int32_t userID);
    static void GetVegetables(int32_t userID, int32_t orderType);
    static void UnlockLand(int32_t landID);
    static void UnlockVegetables(int32_t vegID);
    static void UnlockFarmLevel();
    static void PlantVegetables(int32_t userID, int32_t landID, int32_t vegID);
    static void HarvestVegetables(int32_t userID, int32_t landID);
    static void StealVegetables(int32_t userID, int32_t landID);
    // Land first, owner second, as in BuildCancelPlant.
    static void CancelPlant(int32_t landID, int32_t userID);
    static void GetFriendFarmList();
    static void GetFarmLotteryDrawCfg();
    static void FarmLotteryDraw(int32_t count);
    static void ApplyFertilizer(int32_t userID);
    static void BuyFertilizer();
    static void SprinklePesticide(int32_t userID);
    static void GetFarmTaskList();
    static void GetFarmTaskReward(int32_t taskID);
    static void GetGiftBackpackList();
    // Sends immediately, with no confirmation or balance check in between.
    static void BuyBackpackProduct(int32_t productID, int32_t price);
    static void BuyOrnament(int32_t ornamentID, int32_t type, int32_t payType, int32_t duration);
    static void BuyMessageBubble(int32_t bubbleID, int32_t duration);
};

} // namespace QuenFramework::API::CppRequest
