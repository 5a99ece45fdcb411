/*
 * Turns the farm's operations into host requests. Each builder only maps its arguments to a method
 * name and JSON keys, and the sender with the matching name passes the result to
 * HostLink::SendCppRequest. Nothing is checked or remembered here, so ids, counts and prices go
 * out as the caller gave them. The farm's owner travels as "_userID" in some requests and as
 * "_farmID" in others, so a key must not be carried over from a neighbouring builder.
 */
#include "comm/API/CppRequest/FarmCppRequest.h"

#include "comm/API/HostLink.h"

namespace QuenFramework::API::CppRequest {

using Bridge::Json;

namespace {

// Sent as "_getType" with every backpack purchase; BuildBuyBackpackProduct puts the price beside
// it.
constexpr int32_t BackpackGetTypeGift = 7;

} // namespace

// The owner's key is "_userID" here and in the farmland list.
HostCall FarmCppRequest::BuildGetFarmInfo(int32_t userID) { return {"getFarmInfo", Json{{"_userID", userID}}}; }

HostCall FarmCppRequest::BuildGetFarmlandList(int32_t userID) { return {"getFarmlandList", Json{{"_userID", userID}}}; }

// The owner's key changes to "_farmID" from here on, except in stealVegetables.
HostCall FarmCppRequest::BuildGetVegetables(int32_t userID, int32_t orderType) {
    return {"getVegetables", Json{{"_farmID", userID}, {"_orderType", orderType}}};
}

// No owner travels with the land, unlike planting and harvesting, which name both.
HostCall FarmCppRequest::BuildUnlockLand(int32_t landID) { return {"unlockLand", Json{{"_landID", landID}}}; }

HostCall FarmCppRequest::BuildUnlockVegetables(int32_t vegID) { return {"unlockVegetables", Json{{"_vegID", vegID}}}; }

// A request without arguments passes null as its parameters, not an empty object; the other
// argument-free builders below do the same.
HostCall FarmCppRequest::BuildUnlockFarmLevel() { return {"unlockFarmLevel", nullptr}; }

// All three arguments are plain integers, so the compiler does not notice a swapped pair; the
// order is owner, land, vegetable.
HostCall FarmCppRequest::BuildPlantVegetables(int32_t userID, int32_t landID, int32_t vegID) {
    return {"plantVegetables", Json{{"_farmID", userID}, {"_landID", landID}, {"_vegID", vegID}}};
}

HostCall FarmCppRequest::BuildHarvestVegetables(int32_t userID, int32_t landID) {
    return {"harvestVegetables", Json{{"_farmID", userID}, {"_landID", landID}}};
}

// Takes the same arguments as harvesting but names the owner "_userID", so the two bodies are not
// interchangeable.
HostCall FarmCppRequest::BuildStealVegetables(int32_t userID, int32_t landID) {
    return {"stealVegetables", Json{{"_userID", userID}, {"_landID", landID}}};
}

// The keys are matched by name, not by position: land 3 on the farm of user 42 gives
// {"_farmID":42,"_landID":3}.
HostCall FarmCppRequest::BuildCancelPlant(int32_t landID, int32_t userID) {
    return {"cancelPlant", Json{{"_farmID", userID}, {"_landID", landID}}};
}

HostCall FarmCppRequest::BuildGetFriendFarmList() { return {"getFriendFarmList", nullptr}; }

HostCall FarmCppRequest::BuildGetFarmLotteryDrawCfg() { return {"getFarmLotteryDrawCfg", nullptr}; }

// The count is forwarded unchanged, zero and negative values included.
HostCall FarmCppRequest::BuildFarmLotteryDraw(int32_t count) { return {"farmLotteryDraw", Json{{"_count", count}}}; }

// The farm to treat is named, but no land, so the request is about the farm as a whole.
HostCall FarmCppRequest::BuildApplyFertilizer(int32_t userID) { return {"applyFertilizer", Json{{"_farmID", userID}}}; }

// Neither an amount nor a price is part of the request.
HostCall FarmCppRequest::BuildBuyFertilizer() { return {"buyFertilizer", nullptr}; }

HostCall FarmCppRequest::BuildSprinklePesticide(int32_t userID) { return {"sprinklePesticide", Json{{"_farmID", userID}}}; }

HostCall FarmCppRequest::BuildGetFarmTaskList() { return {"getFarmTaskList", nullptr}; }

HostCall FarmCppRequest::BuildGetFarmTaskReward(int32_t taskID) { return {"getFarmTaskReward", Json{{"_taskID", taskID}}}; }

HostCall FarmCppRequest::BuildGetGiftBackpackList() { return {"getGiftBackpackList", nullptr}; }

// Product 12 at price 30 gives {"_productID":12,"_getType":7,"_getValue":30}. The price comes from
// the caller and is not looked up here.
HostCall FarmCppRequest::BuildBuyBackpackProduct(int32_t productID, int32_t price) {
    return {"buyBackpackProduct", Json{{"_productID", productID}, {"_getType", BackpackGetTypeGift}, {"_getValue", price}}};
}

// The recipient is read from HostLink::Master() at build time, so a request built before a change
// of user would still carry the earlier id.
HostCall FarmCppRequest::BuildBuyOrnament(int32_t ornamentID, int32_t type, int32_t payType, int32_t duration) {
    return {"buyOrnament", Json{{"_ornamentID", ornamentID},
                                {"_ornamentType", type},
                                {"_payType", payType},
                                {"_peerID", HostLink::Master().UserID},
                                {"_duration", duration}}};
}

// Unlike an ornament, a bubble leaves the caller no choice of payment: "_isPayGold" is fixed at 0.
HostCall FarmCppRequest::BuildBuyMessageBubble(int32_t bubbleID, int32_t duration) {
    return {"buyMsgBubble",
            Json{{"_bubbleID", bubbleID}, {"_isPayGold", 0}, {"_peerID", HostLink::Master().UserID}, {"_duration", duration}}};
}

// The senders from here on build and send in one step and return nothing; a caller gets no result
// from the call itself.
void FarmCppRequest::GetFarmInfo(int32_t userID) { HostLink::SendCppRequest(BuildGetFarmInfo(userID)); }
void FarmCppRequest::GetFarmlandList(int32_t userID) { HostLink::SendCppRequest(BuildGetFarmlandList(userID)); }
void FarmCppRequest::GetVegetables(int32_t userID, int32_t orderType) { HostLink::SendCppRequest(BuildGetVegetables(userID, orderType)); }
void FarmCppRequest::UnlockLand(int32_t landID) { HostLink::SendCppRequest(BuildUnlockLand(landID)); }
void FarmCppRequest::UnlockVegetables(int32_t vegID) { HostLink::SendCppRequest(BuildUnlockVegetables(vegID)); }
void FarmCppRequest::UnlockFarmLevel() { HostLink::SendCppRequest(BuildUnlockFarmLevel()); }
void FarmCppRequest::PlantVegetables(int32_t userID, int32_t landID, int32_t vegID) {
    HostLink::SendCppRequest(BuildPlantVegetables(userID, landID, vegID));
}
void FarmCppRequest::HarvestVegetables(int32_t userID, int32_t landID) { HostLink::SendCppRequest(BuildHarvestVegetables(userID, landID)); }
void FarmCppRequest::StealVegetables(int32_t userID, int32_t landID) { HostLink::SendCppRequest(BuildStealVegetables(userID, landID)); }
// Keeps the land-first order of its builder, the reverse of PlantVegetables, HarvestVegetables and
// StealVegetables.
void FarmCppRequest::CancelPlant(int32_t landID, int32_t userID) { HostLink::SendCppRequest(BuildCancelPlant(landID, userID)); }
void FarmCppRequest::GetFriendFarmList() { HostLink::SendCppRequest(BuildGetFriendFarmList()); }
void FarmCppRequest::GetFarmLotteryDrawCfg() { HostLink::SendCppRequest(BuildGetFarmLotteryDrawCfg()); }
void FarmCppRequest::FarmLotteryDraw(int32_t count) { HostLink::SendCppRequest(BuildFarmLotteryDraw(count)); }
void FarmCppRequest::ApplyFertilizer(int32_t userID) { HostLink::SendCppRequest(BuildApplyFertilizer(userID)); }
void FarmCppRequest::BuyFertilizer() { HostLink::SendCppRequest(BuildBuyFertilizer()); }
void FarmCppRequest::SprinklePesticide(int32_t userID) { HostLink::SendCppRequest(BuildSprinklePesticide(userID)); }
void FarmCppRequest::GetFarmTaskList() { HostLink::SendCppRequest(BuildGetFarmTaskList()); }
void FarmCppRequest::GetFarmTaskReward(int32_t taskID) { HostLink::SendCppRequest(BuildGetFarmTaskReward(taskID)); }
void FarmCppRequest::GetGiftBackpackList() { HostLink::SendCppRequest(BuildGetGiftBackpackList()); }
void FarmCppRequest::BuyBackpackProduct(int32_t productID, int32_t price) {
    HostLink::SendCppRequest(BuildBuyBackpackProduct(productID, price));
}
// Type, payment type and duration follow the ornament id in the builder's order; all are int32_t,
// so a mix-up would compile.
void FarmCppRequest::BuyOrnament(int32_t ornamentID, int32_t type, int32_t payType, int32_t duration) {
    HostLink::SendCppRequest(BuildBuyOrnament(ornamentID, type, payType, duration));
}
void FarmCppRequest::BuyMessageBubble(int32_t bubbleID, int32_t duration) {
    HostLink::SendCppRequest(BuildBuyMessageBubble(bubbleID, duration));
}

} // namespace QuenFramework::API::CppRequest
