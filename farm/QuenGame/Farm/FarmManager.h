// Whose farm is shown and in which role the signed-in user sees it (owner, friend or visitor),
// the shown farm's info record, the couple records and the couple-fertilizer record; answers the
// host's farm-info, level, farm-event, fertilizer and couple messages, and gathers the callbacks
// waiting for the farm-event badge. Main thread only.
//
//   auto& farm = FarmManager::Get();
//   if (!farm.IsOwner() && !farm.ISVisitor()) ...   // a friend's farm
#pragma once

#include "comm/API/CppResponse/Model/Couple/CoupleInfo.h"
#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/API/Handlers/FarmHandlers.h"
#include "comm/API/Handlers/IFarmManager.h"
#include "engine/Objects/Object.h"
#include "farm/Scenes/Farm/Home/FarmCommonConfig.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>


namespace QuenGame::Farm {

class FarmManager final : public QuenFramework::Scenes::SceneBusinessManager,
                          public QuenFramework::API::Handlers::FarmManagerHandlers,
                          public QuenFramework::API::Handlers::IFarmManager {
public:
    using FarmInfo = QuenFramework::API::CppResponse::Model::Farm::FarmInfo;
    using FarmCpFertilizerInfo = QuenFramework::API::CppResponse::Model::Farm::FarmCpFertilizerInfo;
    using CoupleInfo = QuenFramework::API::CppResponse::Model::Couple::CoupleInfo;
    using OpenSceneParams = QuenFramework::API::FromNative::Model::Init::OpenSceneParams;

    [[nodiscard]] static FarmManager& Get();
    // Keeps the host's open-scene parameters for the next farm scene; see FarmOpenScene.
    static void OpenFarm(OpenSceneParams& params);
    [[nodiscard]] static int32_t FriendID();
    static void SetFriendID(int32_t userID);

    void OnCreate() override;
    void OnStart() override;
    void OnStop() override;

    [[nodiscard]] int32_t ToProfileUserID() const override { return _toProfileUserID; }
    void SetToProfileUserID(int32_t userID) override { _toProfileUserID = userID; }

    [[nodiscard]] int32_t UserID() const { return _currentUserID; }
    // Evaluated at each call against the signed-in user.
    [[nodiscard]] bool IsOwner() const;
    [[nodiscard]] bool ISVisitor() const { return _isVisitor; }
    [[nodiscard]] const FarmInfo& Info() const { return _info; }
    [[nodiscard]] const std::optional<CoupleInfo>& CurCoupleInfo() const { return _coupleInfo; }
    [[nodiscard]] const std::optional<CoupleInfo>& MasterCouleInfo() const { return _masterCoupeInfo; }
    [[nodiscard]] const FarmCpFertilizerInfo& CPFertilizerInfo() const { return _cpFertilizerInfo; }

    // Shows another user's farm without reloading the scene.
    void ResetFarmer(int32_t userID, bool visitor);
    // Asks the host for that user's farm info, lands, couple and pet state, in this order.
    void GetFarmData(int32_t userID);
    [[nodiscard]] bool IsLowLevelLimit() const override;
    void GetFarmEventRedBadgeState(std::function<void(bool)> callback);

    void OnGetFarmInfo(const FarmInfo& info) override;
    void OnNotifyFarmInfoChg(const FarmInfo& info) override;
    void OnUnlockFarmLevel(int32_t result, const QuenFramework::API::CppResponse::Model::Farm::FarmLevelInfo& info) override;
    void OnNotifyFarmEvent(int32_t result, const QuenFramework::API::CppResponse::Model::Farm::FarmEventInfo& info) override;
    void OnBuyFertilizer(int32_t result) override;
    void OnNotifyCoupleFertilizerChanged(int32_t result, const FarmCpFertilizerInfo& info) override;
    void OnQueryCouple(int32_t result, const CoupleInfo& info) override;
    void OnSyncFarmEventRedBadgeState(int32_t result, const QuenFramework::API::FromNative::Model::Farm::EventBadgeState& state) override;

private:
    void UpdateMasterInfoData(const FarmInfo& info);
    void UpdateFarmInfoData(const FarmInfo& info);

    int32_t _toProfileUserID = 0;
    FarmInfo _info;
    std::optional<CoupleInfo> _coupleInfo;
    FarmCpFertilizerInfo _cpFertilizerInfo;
    int32_t _currentUserID = 0;
    bool _isVisitor = false;
    std::optional<CoupleInfo> _masterCoupeInfo;
    std::vector<std::function<void(bool)>> _eventRedbadgeAction;  // in the order they were added
    mutable TesselEngine::Ref<Scenes::Farm::Home::FarmCommonConfig> _commonConfig;  // found on first use
};

} // namespace QuenGame::Farm
