#include "farm/QuenGame/Farm/FarmViewController.h"

#include "comm/API/CppRequest/CoupleCppRequest.h"
#include "comm/API/CppRequest/CurrencyCppRequest.h"
#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "framework/GlobalManagerCenter.h"

namespace QuenGame::Farm {

using QuenFramework::API::CppRequest::FarmCppRequest;

void FarmViewController::OnCreate(const std::any&) {
    QuenFramework::API::CppRequest::CurrencyCppRequest::GetCurrencyInfo();
    const auto& farm = FarmManager::Get();
    ResetFarmer(farm.UserID(), farm.ISVisitor(), true);
}

void FarmViewController::ResetFarmer(int32_t userID, bool visitor, bool initMaster) {
    FarmManager::Get().ResetFarmer(userID, visitor);
    LoadData(userID, initMaster);
}

void FarmViewController::LoadData(int32_t userID, bool initMaster) {
    auto& farm = FarmManager::Get();
    const int32_t master = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID();
    if (!farm.ISVisitor() && !farm.IsOwner()) {
        QuenFramework::API::CppRequest::CoupleCppRequest::QueryCouple(master);
        FarmCppRequest::GetFriendFarmList();
    }
    if (userID != master && initMaster) FarmCppRequest::GetFarmInfo(master);
    farm.GetFarmData(userID);
    if (farm.IsOwner() && initMaster) {
        FarmCppRequest::GetFriendFarmList();
        FarmCppRequest::GetFarmTaskList();
        FarmCppRequest::GetVegetables(userID, static_cast<int32_t>(::Modules::Farm::FarmVegetableManager::Get().OrderType()));
        FarmCppRequest::GetFarmLotteryDrawCfg();
    }
}

} // namespace QuenGame::Farm
