// The farm's answers and notices: forwarded to the farm scene's managers while "FarmScene" is
// loaded; the shop purchases are announced in every scene.
#pragma once

#include "comm/API/CppResponse/Model/Couple/CoupleInfo.h"
#include "comm/API/CppResponse/Model/Farm/FarmFriendItem.h"
#include "comm/API/CppResponse/Model/Farm/FarmHarvestModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmLandModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmListInfo.h"
#include "comm/API/CppResponse/Model/Farm/FarmLotteryModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmTaskModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmVegetableModels.h"
#include "comm/API/CppResponse/Model/Farm/GiftBackpackItem.h"
#include "comm/Bridge/BridgeDataHandler.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace QuenFramework::API::CppResponse {

// A stateless set of static callbacks. The signatures share one shape, an int32_t result and an
// optional record by const reference, which lets Methods register them in the same way.
class FarmCppResponse final {
public:
    // No instance is ever needed, as the members are static and there are no fields.
    FarmCppResponse() = delete;

    using FarmInfo = Model::Farm::FarmInfo;
    using FarmLandInfo = Model::Farm::FarmLandInfo;
    using FarmApplyFertilizerInfo = Model::Farm::FarmApplyFertilizerInfo;
    using FarmTaskReward = Model::Farm::FarmTaskReward;
    using FarmBuyProductInfo = Model::Farm::FarmBuyProductInfo;
    // An alias template, so the declarations can name a list by its element type alone. Code
    // outside the class has to qualify these aliases, as the purchase helper in the source file
    // does with FarmBuyProductInfo.
    template <class T>
    using FarmListInfo = Model::Farm::FarmListInfo<T>;

    // The result is part of the signature even where the implementation ignores it, as here,
    // because the bridge registration expects the common shape.
    static void onGetFarmInfo(int32_t result, const std::optional<FarmInfo>& info);
    static void onNotifyFarmInfoChg(int32_t result, const std::optional<FarmInfo>& info);
    static void onGetFarmlandList(int32_t result, const std::optional<FarmLandInfo>& info);
    static void onGetFriendFarmList(int32_t result, const std::optional<FarmListInfo<Model::Farm::FarmFriendItem>>& info);
    static void onUnlockFarmLevel(int32_t result, const std::optional<Model::Farm::FarmLevelInfo>& info);
    // Carries a single plot, whereas the land list and the planting answer carry FarmLandInfo.
    static void onUnlockLand(int32_t result, const std::optional<Model::Farm::FarmLandItem>& item);
    static void onNotifyFarmEvent(int32_t result, const std::optional<Model::Farm::FarmEventInfo>& info);
    static void onGetVegetables(int32_t result, const std::optional<Model::Farm::FarmVegetablesInfo>& info);
    // The manager is told the result alone; the item doesn't reach it.
    static void onUnlockVegetables(int32_t result, const std::optional<Model::Farm::FarmVegetableItem>& item);
    static void onPlantVegetables(int32_t result, const std::optional<FarmLandInfo>& info);
    static void onHarvestVegetables(int32_t result, const std::optional<Model::Farm::FarmHarvestVegetableInfo>& info);
    static void onStealVegetables(int32_t result, const std::optional<Model::Farm::FarmStealVegetableInfo>& info);
    // Uses the same record type as onApplyFertilizer, but the implementation passes on the result
    // and not the record.
    static void onBuyFertilizer(int32_t result, const std::optional<FarmApplyFertilizerInfo>& info);
    static void onApplyFertilizer(int32_t result, const std::optional<FarmApplyFertilizerInfo>& info);
    static void onNotifyCoupleFertilizerChanged(int32_t result, const std::optional<Model::Farm::FarmCpFertilizerInfo>& info);
    static void onSprinklePesticide(int32_t result, const std::optional<FarmTaskReward>& reward);
    static void onGetFarmTaskList(int32_t result, const std::optional<FarmListInfo<Model::Farm::FarmTaskItem>>& info);
    static void onNotifyFarmTaskState(int32_t result, const std::optional<Model::Farm::FarmTaskItem>& item);
    static void onGetFarmTaskReward(int32_t result, const std::optional<FarmTaskReward>& reward);
    static void onGetGiftBackpackList(int32_t result, const std::optional<FarmListInfo<Model::Farm::GiftBackpackItem>>& info);
    static void onCancelPlant(int32_t result, const std::optional<Model::Farm::FarmCancelPlantInfo>& info);
    static void onGetFarmLotteryDrawCfg(int32_t result, const std::optional<Model::Farm::FarmLotteryConfigInfo>& info);
    static void onFarmLotteryDraw(int32_t result, const std::optional<FarmListInfo<Model::Farm::FarmLotteryRewardModel>>& info);
    // This and the next two callbacks skip the scene managers. They share one record type, and the
    // implementation sets its BuyType from the callback that was called, not from the incoming
    // value.
    static void onBuyOrnament(int32_t result, const std::optional<FarmBuyProductInfo>& info);
    static void onBuyMsgBubble(int32_t result, const std::optional<FarmBuyProductInfo>& info);
    static void onBuyBackpackProduct(int32_t result, const std::optional<FarmBuyProductInfo>& info);

    // Returns the name and function pairs by value, a new vector for each call. A callback
    // declared above reaches the bridge through this list, so keep the two in step when adding or
    // removing one.
    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::CppResponse
