/*
 * Routes the farm callbacks to the manager that owns the subject: the farm itself, land, friends,
 * vegetables, tasks, backpack or turntable. Most functions hand ForwardInScene the farm scene's
 * name, the optional record and a lambda that calls one manager method, and the lambda decides
 * whether the result code, the record or both are passed on. The three shop purchases take another
 * path: AnnouncePurchase stamps the kind of product on a copy of the record and posts it on the
 * event bus, with no scene check. Methods gives the bridge the names under which these functions
 * are called.
 */
#include "comm/API/CppResponse/FarmCppResponse.h"

#include "comm/API/Handlers/FarmHandlers.h"
#include "comm/API/Handlers/SceneCheck.h"
#include "comm/Bridge/BridgeDataClasses.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"

namespace QuenFramework::API::CppResponse {

using namespace API::Handlers;

namespace {

// Shared by the forwarding functions below; the purchase functions don't use it, since they aren't
// tied to the farm scene.
constexpr const char* Farm = SceneNames::FarmScene;

// A purchase that succeeded is announced wherever the user is; a failed one says nothing.
void AnnouncePurchase(int32_t result, const std::optional<FarmCppResponse::FarmBuyProductInfo>& info,
                      FarmCppResponse::FarmBuyProductInfo::Type buyType) {
    // Zero is the success code. Testing info as well is needed because the next line dereferences
    // it, which is undefined for an empty optional; a result of 0 without a record therefore posts
    // nothing.
    if (result != 0 || !info) return;
    // The record arrives by const reference, so the product kind has to be written to a copy.
    FarmCppResponse::FarmBuyProductInfo bought = *info;
    // Overwrites whatever BuyType the record came with. The three purchase callbacks share one
    // record type and one event, so this field is how a listener tells them apart.
    bought.BuyType = buyType;
    // The message is given the stamped copy, so listeners see the kind set here rather than the
    // one received.
    App::Current().EventBus()->Post(Core::EventMessage(Modules::EventMsgTypes::Farm::OnShopBuySuccess, bought));
}

} // namespace

// The result code isn't passed on: OnGetFarmInfo takes the record alone. The same holds for the
// change notice below, so neither manager method can tell a failure from its arguments.
void FarmCppResponse::onGetFarmInfo(int32_t, const std::optional<FarmInfo>& info) {
    ForwardInScene<FarmManagerHandlers>(Farm, info, [](auto& farm, const auto& model) { farm.OnGetFarmInfo(model); });
}

void FarmCppResponse::onNotifyFarmInfoChg(int32_t, const std::optional<FarmInfo>& info) {
    ForwardInScene<FarmManagerHandlers>(Farm, info, [](auto& farm, const auto& model) { farm.OnNotifyFarmInfoChg(model); });
}

// Land answers go to the land manager and not to the farm manager, and here the result travels
// along with the list.
void FarmCppResponse::onGetFarmlandList(int32_t result, const std::optional<FarmLandInfo>& info) {
    ForwardInScene<FarmLandManagerHandlers>(Farm, info, [result](auto& land, const auto& model) { land.OnGetFarmLandList(result, model); });
}

// The list element type is part of the signature, so the friend list, the task list, the gift
// backpack and the lottery rewards share FarmListInfo yet stay distinct types to the compiler.
void FarmCppResponse::onGetFriendFarmList(int32_t result, const std::optional<FarmListInfo<Model::Farm::FarmFriendItem>>& info) {
    ForwardInScene<FarmFriendManagerHandlers>(Farm, info, [result](auto& friends, const auto& model) { friends.OnGetFriendFarmList(result, model); });
}

void FarmCppResponse::onUnlockFarmLevel(int32_t result, const std::optional<Model::Farm::FarmLevelInfo>& info) {
    ForwardInScene<FarmManagerHandlers>(Farm, info, [result](auto& farm, const auto& model) { farm.OnUnlockFarmLevel(result, model); });
}

// Unlocking a plot is the land manager's business, while unlocking a farm level above goes to the
// farm manager.
void FarmCppResponse::onUnlockLand(int32_t result, const std::optional<Model::Farm::FarmLandItem>& item) {
    ForwardInScene<FarmLandManagerHandlers>(Farm, item, [result](auto& land, const auto& model) { land.OnUnlockLand(result, model); });
}

void FarmCppResponse::onNotifyFarmEvent(int32_t result, const std::optional<Model::Farm::FarmEventInfo>& info) {
    ForwardInScene<FarmManagerHandlers>(Farm, info, [result](auto& farm, const auto& model) { farm.OnNotifyFarmEvent(result, model); });
}

// As with the farm info, the vegetable manager receives just the record and the result is dropped.
void FarmCppResponse::onGetVegetables(int32_t, const std::optional<Model::Farm::FarmVegetablesInfo>& info) {
    ForwardInScene<FarmVegetableManagerHandlers>(Farm, info, [](auto& vegetables, const auto& model) { vegetables.OnGetVegetables(model); });
}

// The reverse case: the manager gets the result and not the item. The item still goes to
// ForwardInScene, whose lambda has to accept it as an unnamed parameter. This manager method
// begins with a small letter, unlike its neighbours.
void FarmCppResponse::onUnlockVegetables(int32_t result, const std::optional<Model::Farm::FarmVegetableItem>& item) {
    ForwardInScene<FarmVegetableManagerHandlers>(Farm, item, [result](auto& vegetables, const auto&) { vegetables.onUnlockVegetables(result); });
}

// Planting answers with the same FarmLandInfo type as the land list but calls a different manager
// method, so the manager can treat the two apart.
void FarmCppResponse::onPlantVegetables(int32_t result, const std::optional<FarmLandInfo>& info) {
    ForwardInScene<FarmLandManagerHandlers>(Farm, info, [result](auto& land, const auto& model) { land.OnPlantVegetables(result, model); });
}

void FarmCppResponse::onHarvestVegetables(int32_t result, const std::optional<Model::Farm::FarmHarvestVegetableInfo>& info) {
    ForwardInScene<FarmLandManagerHandlers>(Farm, info, [result](auto& land, const auto& model) { land.OnHarvestVegetables(result, model); });
}

void FarmCppResponse::onStealVegetables(int32_t result, const std::optional<Model::Farm::FarmStealVegetableInfo>& info) {
    ForwardInScene<FarmLandManagerHandlers>(Farm, info, [result](auto& land, const auto& model) { land.OnStealVegetables(result, model); });
}

// Buying and applying fertilizer share a record type but part ways here: the purchase tells the
// farm manager the result alone, while applying it below gives the land manager the result and the
// record.
void FarmCppResponse::onBuyFertilizer(int32_t result, const std::optional<FarmApplyFertilizerInfo>& info) {
    ForwardInScene<FarmManagerHandlers>(Farm, info, [result](auto& farm, const auto&) { farm.OnBuyFertilizer(result); });
}

void FarmCppResponse::onApplyFertilizer(int32_t result, const std::optional<FarmApplyFertilizerInfo>& info) {
    ForwardInScene<FarmLandManagerHandlers>(Farm, info, [result](auto& land, const auto& model) { land.OnApplyFertilizer(result, model); });
}

void FarmCppResponse::onNotifyCoupleFertilizerChanged(int32_t result, const std::optional<Model::Farm::FarmCpFertilizerInfo>& info) {
    ForwardInScene<FarmManagerHandlers>(Farm, info, [result](auto& farm, const auto& model) { farm.OnNotifyCoupleFertilizerChanged(result, model); });
}

// The record is a task reward, yet the answer belongs to the land manager, because the action is
// done on the land.
void FarmCppResponse::onSprinklePesticide(int32_t result, const std::optional<FarmTaskReward>& reward) {
    ForwardInScene<FarmLandManagerHandlers>(Farm, reward, [result](auto& land, const auto& model) { land.OnSprinklePesticide(result, model); });
}

// Both this list and the state notice below leave out the result; the reward answer that follows
// them passes it on.
void FarmCppResponse::onGetFarmTaskList(int32_t, const std::optional<FarmListInfo<Model::Farm::FarmTaskItem>>& info) {
    ForwardInScene<FarmTaskManagerHandlers>(Farm, info, [](auto& tasks, const auto& model) { tasks.OnGetTaskList(model); });
}

void FarmCppResponse::onNotifyFarmTaskState(int32_t, const std::optional<Model::Farm::FarmTaskItem>& item) {
    ForwardInScene<FarmTaskManagerHandlers>(Farm, item, [](auto& tasks, const auto& model) { tasks.OnNotifyFarmTaskState(model); });
}

void FarmCppResponse::onGetFarmTaskReward(int32_t result, const std::optional<FarmTaskReward>& reward) {
    ForwardInScene<FarmTaskManagerHandlers>(Farm, reward, [result](auto& tasks, const auto& model) { tasks.OnGetFarmTaskReward(result, model); });
}

void FarmCppResponse::onGetGiftBackpackList(int32_t result, const std::optional<FarmListInfo<Model::Farm::GiftBackpackItem>>& info) {
    ForwardInScene<FarmBackpackManagerHandlers>(Farm, info, [result](auto& backpack, const auto& model) { backpack.OnGetGiftBackpackList(result, model); });
}

void FarmCppResponse::onCancelPlant(int32_t result, const std::optional<Model::Farm::FarmCancelPlantInfo>& info) {
    ForwardInScene<FarmLandManagerHandlers>(Farm, info, [result](auto& land, const auto& model) { land.OnCancelPlant(result, model); });
}

// Of the two turntable callbacks, the configuration is passed without its result, while the draw
// below passes both.
void FarmCppResponse::onGetFarmLotteryDrawCfg(int32_t, const std::optional<Model::Farm::FarmLotteryConfigInfo>& info) {
    ForwardInScene<FarmTurntableManagerHandlers>(Farm, info, [](auto& wheel, const auto& model) { wheel.OnFarmLotteryModel(model); });
}

void FarmCppResponse::onFarmLotteryDraw(int32_t result, const std::optional<FarmListInfo<Model::Farm::FarmLotteryRewardModel>>& info) {
    ForwardInScene<FarmTurntableManagerHandlers>(Farm, info, [result](auto& wheel, const auto& model) { wheel.OnFarmlotteryResultList(result, model); });
}

// The three purchase callbacks differ just in the kind they name. With result 0 and a record, this
// one posts a copy marked Ornament; with result 1 it posts nothing.
void FarmCppResponse::onBuyOrnament(int32_t result, const std::optional<FarmBuyProductInfo>& info) {
    AnnouncePurchase(result, info, FarmBuyProductInfo::Type::Ornament);
}

void FarmCppResponse::onBuyMsgBubble(int32_t result, const std::optional<FarmBuyProductInfo>& info) {
    AnnouncePurchase(result, info, FarmBuyProductInfo::Type::Bubble);
}

void FarmCppResponse::onBuyBackpackProduct(int32_t result, const std::optional<FarmBuyProductInfo>& info) {
    AnnouncePurchase(result, info, FarmBuyProductInfo::Type::Gift);
}

// The function names aren't overloaded, so taking an address such as &onGetFarmInfo picks exactly
// one function. Adding an overload would make these expressions ambiguous.
std::vector<Bridge::MethodInfo> FarmCppResponse::Methods() {
    using Bridge::RecordMethod;
    // The entries all use RecordMethod, since the farm callbacks share the shape of a result plus
    // an optional record. Their strings must be kept in step with the names the other side calls,
    // down to spellings such as the small l in onGetFarmlandList.
    return {
        RecordMethod("onGetFarmInfo", &onGetFarmInfo),
        RecordMethod("onNotifyFarmInfoChg", &onNotifyFarmInfoChg),
        RecordMethod("onGetFarmlandList", &onGetFarmlandList),
        RecordMethod("onGetFriendFarmList", &onGetFriendFarmList),
        RecordMethod("onUnlockFarmLevel", &onUnlockFarmLevel),
        RecordMethod("onUnlockLand", &onUnlockLand),
        RecordMethod("onNotifyFarmEvent", &onNotifyFarmEvent),
        RecordMethod("onGetVegetables", &onGetVegetables),
        RecordMethod("onUnlockVegetables", &onUnlockVegetables),
        RecordMethod("onPlantVegetables", &onPlantVegetables),
        RecordMethod("onHarvestVegetables", &onHarvestVegetables),
        RecordMethod("onStealVegetables", &onStealVegetables),
        RecordMethod("onBuyFertilizer", &onBuyFertilizer),
        RecordMethod("onApplyFertilizer", &onApplyFertilizer),
        RecordMethod("onNotifyCoupleFertilizerChanged", &onNotifyCoupleFertilizerChanged),
        RecordMethod("onSprinklePesticide", &onSprinklePesticide),
        RecordMethod("onGetFarmTaskList", &onGetFarmTaskList),
        RecordMethod("onNotifyFarmTaskState", &onNotifyFarmTaskState),
        RecordMethod("onGetFarmTaskReward", &onGetFarmTaskReward),
        RecordMethod("onGetGiftBackpackList", &onGetGiftBackpackList),
        RecordMethod("onCancelPlant", &onCancelPlant),
        RecordMethod("onGetFarmLotteryDrawCfg", &onGetFarmLotteryDrawCfg),
        RecordMethod("onFarmLotteryDraw", &onFarmLotteryDraw),
        RecordMethod("onBuyOrnament", &onBuyOrnament),
        RecordMethod("onBuyMsgBubble", &onBuyMsgBubble),
        RecordMethod("onBuyBackpackProduct", &onBuyBackpackProduct),
    };
}

} // namespace QuenFramework::API::CppResponse
