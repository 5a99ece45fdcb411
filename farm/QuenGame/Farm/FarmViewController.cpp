#include "farm/QuenGame/Farm/FarmViewController.h"

#include "comm/API/CppRequest/CoupleCppRequest.h"
#include "comm/API/CppRequest/CurrencyCppRequest.h"
#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/API/Http/FarmHttpAPI.h"
#include "comm/API/Http/LogHttpAPI.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "comm/Scenes/Splash/DataSceneAssetPreLoader.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "farm/pets/QuenGame/Farm/Pet/PetViewController.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/AndroidStatusBar.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenGame::Farm {

using QuenFramework::App;
using QuenFramework::API::CppRequest::FarmCppRequest;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Modules::EventMsgTypes;
using ::Modules::Farm::FarmCreatureManager;
using ::Modules::Farm::FarmLandManager;
namespace FarmModel = QuenFramework::API::CppResponse::Model::Farm;

namespace {

// The top bar's buttons (HomeTopView::FuncBtnEnum).
enum TopButton : int32_t {
    eFB_BtnReturn = 0,
    eFB_BtnNotify = 1,
    eFB_BtnStrategy = 2,
    eFB_BtnStar = 3,
    eFB_BtnGold = 4,
    eFB_BtnVoucher = 5,
    eFB_BtnFarmInfo = 6,
    eFB_BtnSetPanel = 7,
};
// The bottom bar's buttons (HomeBottomView::FuncBtnEnum).
enum BottomButton : int32_t {
    eFB_BtnTask = 0,
    eFB_BtnTurntable = 1,
    eFB_BtnShop = 2,
    eFB_BtnTrade = 3,
    eFB_BtnCrop = 4,
    eFB_BtnBag = 5,
    eFB_BtnFertil = 6,
    eFB_BtnPestic = 7,
    eFB_BtnShovel = 8,
};

// The home page's events, in the order it registers them.
constexpr int32_t HomeEvents[] = {
    EventMsgTypes::Currency::CurrencyChg,
    EventMsgTypes::Farm::OnGetFarmInfo,
    EventMsgTypes::Farm::OnGetFriendFarmList,
    EventMsgTypes::Farm::OnUnlockLevel,
    EventMsgTypes::Farm::OnNotifyFarmTaskState,
    EventMsgTypes::Farm::OnGetFarmTaskReward,
    EventMsgTypes::Farm::OnNotifyFarmEvent,
    EventMsgTypes::Farm::OnGetVegetables,
    EventMsgTypes::Farm::OnHarvestVegetables,
    EventMsgTypes::Farm::OnGetFarmLandList,
    EventMsgTypes::Farm::OnNotifyFertilRefresh,
    EventMsgTypes::Farm::OnPlantVegetables,
    EventMsgTypes::Farm::OnStealVegetables,
    EventMsgTypes::Farm::OnCancelPlant,
    EventMsgTypes::Farm::OnShopBuySuccess,
    EventMsgTypes::Couple::OnQueryCouple,
    EventMsgTypes::Farm::OnFarmLotterModel,
    EventMsgTypes::Farm::OnNotifyCoupleFertilizerChanged,
    EventMsgTypes::Farm::OnPesticidesViewOpen,
    EventMsgTypes::App::OnNotifySceneParamsChanged,
    EventMsgTypes::App::OnLogin,
    EventMsgTypes::Farm::OnRefreshMasterExpShow,
};

int32_t MasterID() { return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

} // namespace

FarmViewController::FarmViewController() = default;
FarmViewController::~FarmViewController() = default;

void FarmViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    SwitchAnimation::SwitchAnimationView::OnSceneLoading(controller);
}

void FarmViewController::OnCreate(const std::any&) {
    AddChildViewController<Pet::PetViewController>();
    CreateViews();
    AddListeners();
    QuenFramework::API::CppRequest::CurrencyCppRequest::GetCurrencyInfo();
    const auto& farm = FarmManager::Get();
    ResetFarmer(farm.UserID(), farm.ISVisitor(), true);
}

void FarmViewController::CreateViews() {
    if (auto* cache = GameObjectCache()) {
        _animaitonView = std::make_unique<SwitchAnimation::SwitchAnimationView>(*cache);
        _animaitonView->SetVisibility(false);
    }
    QuenFramework::Utils::AndroidStatusBar::SetStatusBarColor(0);
}

void FarmViewController::AddListeners() {
    for (int32_t id : HomeEvents) RegisterEventMessage(id);
}

void FarmViewController::OnResume() { _isTopMost = true; }
void FarmViewController::OnPause() { _isTopMost = false; }

void FarmViewController::OnApplicationPauseChanged(bool pauseStatus) {
    SceneViewController::OnApplicationPauseChanged(pauseStatus);
    if (pauseStatus) return;
    auto& farm = FarmManager::Get();
    FarmCppRequest::GetFarmlandList(farm.UserID());
    if (farm.ToProfileUserID() > 0) {
        TesselEngine::Ref<TesselEngine::GameObject> root = GameObject();
        auto& users = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::UserManager>();
        users.GetUserCard(
            farm.ToProfileUserID(),
            [this, root](int32_t, const QuenFramework::API::FromNative::Model::User::UserCard&) {
                if (!root) return;
                RefreshAllView();
            },
            true);
    }
    farm.SetToProfileUserID(0);
}

void FarmViewController::OnAndroidBackButtonPressed() {
    QuenLogger::Info("App.Unload OnAndroidBackButtonPressed");
    App::Current().Unload();
}

void FarmViewController::ResetFarmer(int32_t userID, bool visitor, bool initMaster) {
    FarmManager::Get().ResetFarmer(userID, visitor);
    ResetFarmerView();
    LoadData(userID, initMaster);
}

void FarmViewController::ResetFarmerView() {}

void FarmViewController::LoadData(int32_t userID, bool initMaster) {
    auto& farm = FarmManager::Get();
    const int32_t master = MasterID();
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

void FarmViewController::OnEntryMasterFarm() {
    ResetFarmer(MasterID(), false, true);
    QuenFramework::API::Http::LogHttpAPI::TempWithTagID(QuenFramework::API::Http::LogType::EnterMasterFarm, nullptr);
}

void FarmViewController::OnFarmSwitched(int32_t userID) {
    auto& farm = FarmManager::Get();
    if (userID == farm.UserID()) return;
    if (_animaitonView && GameObject() != nullptr) _animaitonView->StartAnimation(GameObject()->transform());
    farm.GetFarmData(userID);
    ExitRemoveVegetables();
    QuenLogger::Debug("farm==OnFarmSwitched:{0}", userID);
}

void FarmViewController::OnBottomUIButtonClicked(int32_t button) {
    switch (button) {
    case eFB_BtnTrade: QuenFramework::API::ToNative::RouteOpToNative::OpenTradeLine(); break;
    case eFB_BtnFertil: ApplyFertilizer(); break;
    case eFB_BtnPestic: Pesticides(); break;
    case eFB_BtnShovel: EnterRemoveVegetables(); break;
    default: break;  // the popups of the other buttons open from their own screens' controllers
    }
}

void FarmViewController::OnTopUIButtonClicked(int32_t button) {
    using QuenFramework::API::ToNative::RouteOpToNative;
    switch (button) {
    case eFB_BtnReturn: {
        const auto platform = QuenFramework::Utils::EnvUtils::GetPlatform();
        if (platform != QuenFramework::Utils::Platform::Android && platform != QuenFramework::Utils::Platform::IOS) return;
        QuenLogger::Info("App.Unload Home BtnReturn");
        App::Current().Unload();
        break;
    }
    case eFB_BtnStrategy: RouteOpToNative::OpenBrowser(QuenFramework::API::Http::FarmHttpAPI::BuildFarmIntroUrl()); break;
    case eFB_BtnGold: RouteOpToNative::OpenGoldDetail(); break;
    case eFB_BtnFarmInfo: OnFarmInfoClick(); break;
    default: break;
    }
}

void FarmViewController::OnFarmInfoClick() {}

void FarmViewController::ApplyFertilizer() {
    auto& lands = FarmLandManager::Get();
    if (lands.SpeedState().SpeedLeftDT > 0) {
        ShowToast("farm_props_fertilizer_count_down_tip");
        return;
    }
    const auto& farm = FarmManager::Get();
    const auto& couple = farm.MasterCouleInfo();
    const int32_t shown = farm.UserID();
    const bool coupleFertilizer = couple && couple->PeerID == shown && farm.CPFertilizerInfo().CpFertilizer >= 1 && couple->PrivilegeID >= 1;
    if (coupleFertilizer || farm.Info().FertilizerCount != 0) {
        FarmCppRequest::ApplyFertilizer(shown);
        return;
    }
    ShowToast("farm_props_fertilizer_not_enough_tip");
}

void FarmViewController::Pesticides() {
    if (FarmLandManager::Get().HasPest()) {
        FarmCppRequest::SprinklePesticide(FarmManager::Get().UserID());
        return;
    }
    ShowToast("farm_props_Pesticides_tip");
}

void FarmViewController::EnterRemoveVegetables() {
    auto& lands = FarmLandManager::Get();
    if (lands.CancelPlanting) {
        ExitRemoveVegetables();
        return;
    }
    const auto list = lands.GetEnableCancelVegetables();
    if (list.empty()) {
        ShowToast("farm_not_has_remove_veg");
        return;
    }
    QuenFramework::API::Http::LogHttpAPI::TempWithTagID(QuenFramework::API::Http::LogType::CancelPlant, nullptr);
    lands.CancelPlanting = true;
}

void FarmViewController::ExitRemoveVegetables() {
    auto& lands = FarmLandManager::Get();
    if (!lands.CancelPlanting) return;
    lands.CancelPlanting = false;
    ShowToast("farm_exit_remove_veg");
}

void FarmViewController::RefreshAllView() {}

void FarmViewController::RefreshMasterExpShow() {}

void FarmViewController::NoviceGuide() {}

void FarmViewController::OnVegatableGrowing(FarmLandItem&) {}

void FarmViewController::OnVegatableMetured(FarmLandItem& item) { QuenLogger::Debug("farm==OnVegatableMetured:{0}", item.LandID); }

void FarmViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& eventMsg) {
    const std::any& payload = eventMsg.Data;
    switch (eventMsg.Type) {
    case EventMsgTypes::Farm::OnGetFarmInfo:
        if (FarmManager::Get().Info().UserID == 0) return;
        RefreshAllView();
        NoviceGuide();
        return;
    case EventMsgTypes::Farm::OnHarvestVegetables:
        if (const auto* data = std::any_cast<FarmModel::FarmHarvestVegetableInfo>(&payload)) DisplayHarvestVegetablesAnimaiton(*data);
        return;
    case EventMsgTypes::Farm::OnRefreshMasterExpShow: RefreshMasterExpShow(); return;
    case EventMsgTypes::App::OnLogin: FarmManager::Get().GetFarmData(FarmManager::Get().UserID()); return;
    case EventMsgTypes::App::OnNotifySceneParamsChanged: {
        using QuenFramework::API::FromNative::Model::Init::OpenSceneParams;
        using QuenFramework::API::FromNative::Model::Init::SceneType;
        const auto* params = std::any_cast<OpenSceneParams>(&payload);
        if (params == nullptr) return;
        if (params->Type != SceneType::Character) {
            ResetFarmer(params->UserID, !params->IsFriend, false);
            return;
        }
        using namespace QuenFramework::Scenes::Splash;
        const SceneFeature* feature = SceneFeatureRegistry::Find(SceneType::Character);
        if (feature == nullptr || !feature->loadScene) {
            QuenLogger::Error("FarmViewController: the character scene is not part of this module");
            return;
        }
        feature->loadScene(std::shared_ptr<SceneAssetPreLoader>(std::make_shared<CharacterAssetPreLoader>(*params)));
        return;
    }
    default: return;
    }
}

void FarmViewController::DisplayHarvestVegetablesAnimaiton(const FarmModelHarvest& data) {
    using HarvestType = FarmModel::FarmHarvestVegetableInfo::FarmHarvestType;
    auto showResult = [this, data] {
        DisplayHarvestResult(std::make_shared<HarvestVegetableParams>(FarmLandManager::Get().HandleHarvestVegetablesData(data)));
    };
    switch (data.HarvestType) {
    case HarvestType::Farmer:
        if (!data.LandItems || data.LandItems->empty()) return;
        showResult();
        RefreshMasterExpShow();
        return;
    case HarvestType::Helper: ShowToast("farm_help_to_collect_success"); return;
    default:
        showResult();
        RefreshMasterExpShow();
        return;
    }
}

void FarmViewController::DisplayHarvestResult(const std::shared_ptr<HarvestVegetableParams>& data) {
    // Steps with nothing to show are passed in this loop rather than by recursion, so that a long
    // list never deepens the stack.
    while (data && !data->List.empty()) {
        const HarvestShowType step = data->List.front();
        data->List.erase(data->List.begin());
        if (step == HarvestShowType::Vegetables) {
            if (!_isTopMost) return;
            auto& world = FarmCreatureManager::Get();
            world.CancelHighlighted(-1);
            world.SetLandHighlighted(FarmLandManager::Get().GetMinEmptyLand(), true);
            return;
        }
        // Each popup calls OnNext once it has closed; a second call finds the step gone.
        auto next = std::make_shared<bool>(false);
        std::weak_ptr<HarvestVegetableParams> weak = data;
        data->OnNext = [this, weak, next] {
            if (*next) return;
            *next = true;
            if (auto alive = weak.lock()) DisplayHarvestResult(alive);
        };
        if (OpenHarvestResultPopup(step, data)) return;
    }
}

bool FarmViewController::OpenHarvestResultPopup(HarvestShowType, const std::shared_ptr<HarvestVegetableParams>&) { return false; }

} // namespace QuenGame::Farm
