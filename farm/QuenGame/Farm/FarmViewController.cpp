/*
 * Runs the farm's home page: it builds the bars, the friend strip and the overlays above the
 * lands, and turns taps into popups or requests to the host. Answers come back as event messages,
 * and HandleEventMessage refreshes the views from the managers' state or from the message's
 * payload. Subviews belong to the page once added, and the raw pointers kept beside them are for
 * access. Lands are numbered from 1, while the overlay lists and positions count from 0, so
 * conversions by one run through the whole page. Removal mode is a flag in FarmLandManager that
 * this page sets and clears.
 */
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
#include "farm/Modules/Farm/Timer/FarmTimerManager.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "farm/QuenGame/Farm/Backpack/BackpackViewController.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/FarmGuideManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "farm/QuenGame/Farm/Friend/ApplyFriendViewController.h"
#include "farm/QuenGame/Farm/Guide/GuideViewController.h"
#include "farm/QuenGame/Farm/Home/FarmInfoView.h"
#include "farm/QuenGame/Farm/Home/FarmUpgradeView.h"
#include "farm/QuenGame/Farm/Home/UpgradeSuccessUIView.h"
#include "farm/QuenGame/Farm/Land/HarvestSpecialGiftViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestThiefViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestVegetablesViewController.h"
#include "farm/QuenGame/Farm/Land/StealVegetablesInfoViewController.h"
#include "farm/QuenGame/Farm/Notice/NoticeViewController.h"
#include "farm/QuenGame/Farm/Notice/StarsDetailViewController.h"
#include "farm/QuenGame/Farm/Pesticides/PesticidesViewController.h"
#include "farm/QuenGame/Farm/Shop/ShopBuySuccessViewController.h"
#include "farm/QuenGame/Farm/Shop/ShopViewController.h"
#include "farm/QuenGame/Farm/SetPanel/SetPanelViewController.h"
#include "farm/QuenGame/Farm/Task/TaskViewController.h"
#include "farm/QuenGame/Farm/Turntable/TurntableViewContoller.h"
#include "framework/DeviceInfo.h"
#include "farm/QuenGame/FarmBehaviour.h"
#include "farm/QuenGame/Farm/Vegetables/VegetablesViewController.h"
#include "farm/QuenGame/FarmCropActionView.h"
#include "farm/QuenGame/FarmCropGrowProgress.h"
#include "farm/QuenGame/FarmOverlays.h"
#include "farm/QuenGame/FarmRemoveCropView.h"
#include "framework/App.h"
#include "engine/UI/Text.h"
#include "engine/UI/Slider.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "uikit/UI/UriRoundedImage.h"
#include "framework/Utils/DateUtils.h"
#include "comm/API/Http/UserHttpAPI.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "farm/QuenGame/Farm/Pet/PetViewController.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Utils/AndroidStatusBar.h"
#include "framework/Utils/EnvUtils.h"
#include "framework/Utils/Format.h"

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
    // These values must equal those of HomeTopView::FuncBtnEnum, because CreateViews casts that
    // enum to an integer. A mismatch still compiles and sends a tap to another button's case.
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
    // The numbers start again from 0, so 0 is the return button in the top bar and the task button
    // here. A number means something only together with its own bar's click handler.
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

using UserAvatarSize = QuenFramework::API::Http::UserHttpAPI::UserAvatarSize;

// The signed-in user's id, called master in this code. FarmManager::UserID() is the user whose
// farm is shown, and the two differ on someone else's farm.
int32_t MasterID() { return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

} // namespace

FarmViewController::FarmViewController() = default;
FarmViewController::~FarmViewController() = default;

// The world's delegates would otherwise call a home page that is gone for the frames between the
// screens' teardown and the managers'.
void FarmViewController::OnDestroy() {
    // The tokens are those AddListeners stored when it subscribed; each must go back to the
    // delegate it came from.
    auto& world = FarmCreatureManager::Get();
    world.ShowVegetables.Unsubscribe(_showVegetablesToken);
    world.ShowLandUnlock.Unsubscribe(_showLandUnlockToken);
}

// Lets the views put their templates into the controller's object cache before CreateViews builds
// them from the page's cache. The friend strip's template is added here directly.
void FarmViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    Home::HomeTopView::OnSceneLoading(controller);
    Home::HomeBottomView::OnSceneLoading(controller);
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(Friend::FriendView::Template));
    SwitchAnimation::SwitchAnimationView::OnSceneLoading(controller);
}

// The order matters: AddListeners looks at the bottom bar that CreateViews makes, and the event
// messages are registered before the first requests go out, so that no answer finds the page deaf.
// The last call hands FarmManager its own user and role back, with initMaster set so that the
// signed-in user's data is loaded too.
void FarmViewController::OnCreate(const std::any&) {
    AddChildViewController<Pet::PetViewController>();
    CreateViews();
    AddListeners();
    QuenFramework::API::CppRequest::CurrencyCppRequest::GetCurrencyInfo();
    const auto& farm = FarmManager::Get();
    ResetFarmer(farm.UserID(), farm.ISVisitor(), true);
}

// The farm's per-frame work (taps on the world, the overlays' placement) runs on the home page's
// object from its creation on; its component is the only one that taps.
FarmBehaviour& FarmViewController::Behaviour() {
    auto* root = GameObject();
    auto* behaviour = root->GetComponent<FarmBehaviour>();
    // The first call adds the component and later calls find it, so the whole page shares one set
    // of overlays.
    if (behaviour == nullptr) behaviour = root->AddComponent<FarmBehaviour>();
    behaviour->SetDetectsTaps(true);
    return *behaviour;
}

FarmOverlays& FarmViewController::Overlays() { return *Behaviour().Overlays; }

void FarmViewController::CreateViews() {
    (void)Behaviour();
    CreateOverlayViews();
    // Without an object cache there are no bars, no strip and no animations, which is why the rest
    // of the page checks these pointers before use.
    if (auto* cache = GameObjectCache()) {
        auto top = std::make_unique<Home::HomeTopView>(*cache);
        top->InitUI();
        // The view's enum is turned into a plain number here, to be matched against TopButton and
        // BottomButton in the handlers.
        top->FunctionButtonClicked = [this](Home::HomeTopView::FuncBtnEnum button) { OnTopUIButtonClicked(static_cast<int32_t>(button)); };
        auto bottom = std::make_unique<Home::HomeBottomView>(*cache);
        bottom->FunctionButtonClicked = [this](Home::HomeBottomView::FuncBtnEnum button) { OnBottomUIButtonClicked(static_cast<int32_t>(button)); };
        if (auto* entry = bottom->EntryFarmButton()) entry->onClick().AddListener([this] { OnEntryMasterFarm(); });
        _animaitonView = std::make_unique<SwitchAnimation::SwitchAnimationView>(*cache);
        _animaitonView->SetVisibility(false);
        auto strip = std::make_unique<Friend::FriendView>(*cache);
        strip->SetCallback([this](int32_t userID) { OnFarmSwitched(userID); });
        // Taken before the unique_ptrs are moved into AddSubview, after which top, bottom and
        // strip are null. The subview list keeps the objects alive from then on.
        _homeTopView = top.get();
        _homeBottomView = bottom.get();
        _friendView = strip.get();
        AddSubview(std::move(top), nullptr);
        AddSubview(std::move(bottom), nullptr);
        AddSubview(std::move(strip), nullptr);
        // Made last because BuildAnimaitonParams reads the positions from the two bar pointers set
        // above.
        _animationManager = std::make_unique<::Modules::Farm::FarmAnimationManager>(GameObject()->transform(), BuildAnimaitonParams());
    }
    QuenFramework::Utils::AndroidStatusBar::SetStatusBarColor(0);
    const auto* device = App::Current().DeviceInfo();
    auto* topRect = _homeTopView != nullptr ? _homeTopView->GameObject()->GetComponent<TesselEngine::RectTransform>() : nullptr;
    // Lowers the top edge of the bar by the height of the status bar: a height of 48 gives an
    // offset of (0, -48).
    if (topRect != nullptr && device != nullptr) topRect->SetOffsetMax({0, -static_cast<float>(device->StatusBarHeight)});
}

::Modules::Farm::AnimaitonParams FarmViewController::BuildAnimaitonParams() const {
    ::Modules::Farm::AnimaitonParams anchors;
    // An anchor whose bar is missing keeps the default of AnimaitonParams. The positions are read
    // at the time of the call, so the turntable popup gets those of the moment it is opened.
    if (_homeTopView != nullptr) {
        anchors.SetStar(_homeTopView->Star_pos());
        anchors.SetGold(_homeTopView->Gold_pos());
        anchors.SetExp(_homeTopView->Exp_pos());
        anchors.SetVoucher(_homeTopView->Voucher_pos());
    }
    if (_homeBottomView != nullptr) {
        anchors.SetBag(_homeBottomView->BagPos());
        anchors.SetFertil(_homeBottomView->FertilPos());
    }
    return anchors;
}

// Under the bars: the overlays are added first.
void FarmViewController::CreateOverlayViews() {
    const auto bundle = GetUIAssetBundle();
    // One progress view per land, at index LandID - 1. They are made once, hidden, and later shown
    // and hidden as land lists arrive rather than created again.
    for (int i = 0; i < FarmOverlays::MAX_LAND_NUM; ++i) {
        auto view = std::make_unique<FarmCropGrowProgress>(bundle);
        _progressList.push_back(view.get());
        AddSubview(std::move(view), nullptr);
        // Reached through the list because view has been moved from by now.
        _progressList.back()->SetVisibility(false);
    }
    for (int i = 0; i < FarmOverlays::MAX_LAND_NUM; ++i) {
        auto view = std::make_unique<FarmRemoveCropView>(bundle);
        view->Postion = i;
        // The position is captured by value, so each button keeps its own: the one at position 3
        // asks to clear land 4.
        if (auto* button = view->RemoveButton()) button->onClick().AddListener([this, i] { ConfirmRemoveCrop(i); });
        _cropCancelList.push_back(view.get());
        AddSubview(std::move(view), nullptr);
        _cropCancelList.back()->SetVisibility(false);
    }
    using ActionType = FarmCropActionView::ActionType;
    // RefreshActionView uses the numeric value of ActionType as the index into this list, so the
    // order here must follow the enum's values.
    for (ActionType type : {ActionType::Harvest, ActionType::Help, ActionType::Plant}) {
        auto view = std::make_unique<FarmCropActionView>(bundle, type);
        _cropActionViews.push_back(view.get());
        AddSubview(std::move(view), nullptr);
        _cropActionViews.back()->SetVisibility(false);
    }
}

// Connects the page to the timers, to taps on the world and to the event messages. It has to run
// after CreateViews, since the fertilizer listener is added only if there is a bottom bar.
void FarmViewController::AddListeners() {
    if (_homeBottomView != nullptr) {
        ::Modules::Farm::Timer::FarmTimerManager::Get().GetEvent<::Modules::Farm::Timer::FertilTimerEvent>().AddFertilListener([this] {
            if (_homeBottomView != nullptr) _homeBottomView->RefreshFertilView();
        });
    }
    auto& growth = ::Modules::Farm::Timer::FarmTimerManager::Get().GetEvent<::Modules::Farm::Timer::VegetableGrowTimerEvent>();
    growth.AddGrowListener([this](FarmLandItem& item) { OnVegatableGrowing(item); });
    growth.AddMetureListener([this](FarmLandItem& item) { OnVegatableMetured(item); });
    auto& world = FarmCreatureManager::Get();
    // The tokens are kept because OnDestroy needs them to unsubscribe from the world, which
    // outlives this page.
    _showVegetablesToken = world.ShowVegetables.Subscribe([this](int32_t landID) { ShowVegetables(landID); });
    _showLandUnlockToken = world.ShowLandUnlock.Subscribe([this](int32_t landID, int64_t unlockStar) { ShowLandUnlock(landID, unlockStar); });
    for (int32_t id : HomeEvents) RegisterEventMessage(id);
}

// DisplayHarvestResult reads this flag, so that the seed list does not open while another screen
// covers the home page.
void FarmViewController::OnResume() { _isTopMost = true; }
void FarmViewController::OnPause() { _isTopMost = false; }

// Does its work on the return from the background, when pauseStatus is false. Crops may have
// ripened or been taken meanwhile, so the land list is asked for again.
void FarmViewController::OnApplicationPauseChanged(bool pauseStatus) {
    SceneViewController::OnApplicationPauseChanged(pauseStatus);
    if (pauseStatus) return;
    auto& farm = FarmManager::Get();
    FarmCppRequest::GetFarmlandList(farm.UserID());
    // A positive id says that a user's profile is due for a refresh; 0 means there is none.
    if (farm.ToProfileUserID() > 0) {
        // The callback may run after the page is gone. It holds this reference to the page's
        // object and tests it before touching any member.
        TesselEngine::Ref<TesselEngine::GameObject> root = GameObject();
        auto& users = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::UserManager>();
        users.GetUserCard(
            farm.ToProfileUserID(),
            [this, root](int32_t, const QuenFramework::API::FromNative::Model::User::UserCard&) {
                if (!root) return;
                // The strip's rows too: the profile page may have changed the remark they show.
                if (_homeTopView != nullptr) _homeTopView->RefreshView();
                if (_friendView != nullptr) _friendView->RefreshView();
            },
            true);
    }
    // Cleared so that the next return from the background does not fetch the same card again.
    farm.SetToProfileUserID(0);
}

void FarmViewController::OnAndroidBackButtonPressed() {
    QuenLogger::Info("App.Unload OnAndroidBackButtonPressed");
    App::Current().Unload();
}

// FarmManager has to change first: the views and LoadData both read the role and the user from it.
// With initMaster the signed-in user's own data is requested as well, which a switch inside the
// running page can do without.
void FarmViewController::ResetFarmer(int32_t userID, bool visitor, bool initMaster) {
    FarmManager::Get().ResetFarmer(userID, visitor);
    ResetFarmerView();
    LoadData(userID, initMaster);
}

void FarmViewController::ResetFarmerView() {
    // A visitor does not get the friend strip; the owner and friends do.
    if (_friendView != nullptr) _friendView->SetVisibility(!FarmManager::Get().ISVisitor());
    if (_homeBottomView != nullptr) _homeBottomView->RefreshView();
    if (_homeTopView != nullptr) _homeTopView->RefreshVisitorView();
}

// Sends the requests that fit the role. Say the signed-in user is 5 and initMaster is set. Opening
// friend 7's farm asks for the couple of 5, the friend list, the farm info of 5 and then the farm
// data of 7. Opening the own farm asks for the farm data of 5, then the friend list, tasks,
// vegetables and lottery settings. A visitor's call sends neither the couple nor the friend-list
// request.
void FarmViewController::LoadData(int32_t userID, bool initMaster) {
    auto& farm = FarmManager::Get();
    const int32_t master = MasterID();
    if (!farm.ISVisitor() && !farm.IsOwner()) {
        QuenFramework::API::CppRequest::CoupleCppRequest::QueryCouple(master);
        FarmCppRequest::GetFriendFarmList();
    }
    // On someone else's farm, GetFarmData covers the shown user alone, so the signed-in user's
    // info needs a request of its own.
    if (userID != master && initMaster) FarmCppRequest::GetFarmInfo(master);
    farm.GetFarmData(userID);
    if (farm.IsOwner() && initMaster) {
        FarmCppRequest::GetFriendFarmList();
        FarmCppRequest::GetFarmTaskList();
        FarmCppRequest::GetVegetables(userID, static_cast<int32_t>(::Modules::Farm::FarmVegetableManager::Get().OrderType()));
        FarmCppRequest::GetFarmLotteryDrawCfg();
    }
}

// Passes initMaster, so going home also loads the tasks, vegetables and lottery settings, which
// LoadData skips on other farms.
void FarmViewController::OnEntryMasterFarm() {
    ResetFarmer(MasterID(), false, true);
    QuenFramework::API::Http::LogHttpAPI::TempWithTagID(QuenFramework::API::Http::LogType::EnterMasterFarm, nullptr);
}

// Starts the transition and the requests but refreshes no view itself; that happens when the
// farm-info and land-list messages arrive. A tap on the farm already shown does nothing.
void FarmViewController::OnFarmSwitched(int32_t userID) {
    auto& farm = FarmManager::Get();
    if (userID == farm.UserID()) return;
    if (_animaitonView && GameObject() != nullptr) _animaitonView->StartAnimation(GameObject()->transform());
    farm.GetFarmData(userID);
    // The remove buttons stand over the lands of the farm being left, so removal mode must not
    // carry over to the next one.
    ExitRemoveVegetables();
    QuenLogger::Debug("farm==OnFarmSwitched:{0}", userID);
}

void FarmViewController::OnBottomUIButtonClicked(int32_t button) {
    switch (button) {
    case eFB_BtnTask: Popup<Task::TaskViewController>(); break;
    case eFB_BtnTrade: QuenFramework::API::ToNative::RouteOpToNative::OpenTradeLine(); break;
    case eFB_BtnFertil: ApplyFertilizer(); break;
    case eFB_BtnPestic: Pesticides(); break;
    // Works as a toggle: a second tap on the shovel leaves removal mode.
    case eFB_BtnShovel: EnterRemoveVegetables(); break;
    case eFB_BtnCrop: Popup<Vegetables::VegetablesViewController>(); break;
    case eFB_BtnShop: Popup<Shop::ShopViewController>(); break;
    case eFB_BtnBag: Popup<BackpackViewController>(); break;
    case eFB_BtnTurntable: Popup<Turntable::TurntableViewContoller>(BuildAnimaitonParams()); break;
    default: break;  // the popups of the other buttons open from their own screens' controllers
    }
}

void FarmViewController::OnTopUIButtonClicked(int32_t button) {
    using QuenFramework::API::ToNative::RouteOpToNative;
    switch (button) {
    case eFB_BtnReturn: {
        const auto platform = QuenFramework::Utils::EnvUtils::GetPlatform();
        // On any platform but Android and iOS the return button does nothing, and the module is
        // not unloaded.
        if (platform != QuenFramework::Utils::Platform::Android && platform != QuenFramework::Utils::Platform::IOS) return;
        QuenLogger::Info("App.Unload Home BtnReturn");
        App::Current().Unload();
        break;
    }
    case eFB_BtnNotify:
        if (_homeTopView != nullptr) _homeTopView->SetNotifyHasRead();
        Popup<Notice::NoticeViewController>();
        break;
    case eFB_BtnStrategy: RouteOpToNative::OpenBrowser(QuenFramework::API::Http::FarmHttpAPI::BuildFarmIntroUrl()); break;
    case eFB_BtnGold: RouteOpToNative::OpenGoldDetail(); break;
    case eFB_BtnVoucher:
        if (_homeTopView != nullptr) _homeTopView->ShowVoucherBubble();
        break;
    case eFB_BtnFarmInfo: OnFarmInfoClick(); break;
    case eFB_BtnStar: Popup<Notice::StarsDetailViewController>(); break;
    case eFB_BtnSetPanel: Popup<SetPanel::SetPanelViewController>(); break;
    default: break;
    }
}

// Chooses among three popups. A visitor is offered the friend request. On the signed-in user's own
// farm with the experience full, the upgrade opens: 500 of 500 qualifies, 499 of 500 does not. In
// the remaining cases the plain farm info is shown.
void FarmViewController::OnFarmInfoClick() {
    const auto& farm = FarmManager::Get();
    const auto& info = farm.Info();
    if (farm.ISVisitor()) {
        Popup<Friend::ApplyFriendViewController>(info.UserID);
        return;
    }
    if (info.CurrentExp >= info.CurrentLevelMaxExp && info.UserID == MasterID()) {
        Popup<Home::FarmUpgradeViewController>();
        return;
    }
    Popup<Home::FarmInfoViewController>();
}

// Sends the request if either source can supply a fertilizer, the couple's or the shown farm's
// own. The request does not say which one is used.
void FarmViewController::ApplyFertilizer() {
    auto& lands = FarmLandManager::Get();
    // While a speed-up is still running, no further fertilizer is sent.
    if (lands.SpeedState().SpeedLeftDT > 0) {
        ShowToast("farm_props_fertilizer_count_down_tip");
        return;
    }
    const auto& farm = FarmManager::Get();
    const auto& couple = farm.MasterCouleInfo();
    const int32_t shown = farm.UserID();
    // The couple's fertilizer counts when the shown farm is the partner's, at least one is left
    // and PrivilegeID is 1 or more. With those met, the request goes out even if the farm's own
    // FertilizerCount is 0. The test of couple has to stand first, because the optional may be
    // empty and is dereferenced right after.
    const bool coupleFertilizer = couple && couple->PeerID == shown && farm.CPFertilizerInfo().CpFertilizer >= 1 && couple->PrivilegeID >= 1;
    if (coupleFertilizer || farm.Info().FertilizerCount != 0) {
        FarmCppRequest::ApplyFertilizer(shown);
        return;
    }
    ShowToast("farm_props_fertilizer_not_enough_tip");
}

void FarmViewController::Pesticides() {
    // Without a pest on the lands a toast is shown and no request is sent.
    if (FarmLandManager::Get().HasPest()) {
        FarmCppRequest::SprinklePesticide(FarmManager::Get().UserID());
        return;
    }
    ShowToast("farm_props_Pesticides_tip");
}

// Enters removal mode, or leaves it if it is on. With nothing that can be removed the mode is not
// entered, since there would be no button whose disappearance could end it.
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
    std::vector<FarmLandItem> records;
    // The records are copied out of the pointers because AddCropRemoveView takes the same plain
    // list that a planting message carries.
    for (const auto& land : list) records.push_back(*land);
    AddCropRemoveView(records);
    // From here on, crops planted while the mode lasts get a remove button too; see
    // OnPlantVegetables in HandleEventMessage.
    lands.CancelPlanting = true;
    if (_homeBottomView != nullptr) _homeBottomView->RefreshCancelPlant(true);
}

void FarmViewController::AddCropRemoveView(const std::vector<FarmLandItem>& list) {
    const int32_t master = MasterID();
    for (const auto& land : list) {
        const int32_t index = land.LandID - 1;
        // Passes over crops the signed-in user did not plant, so on a friend's farm the buttons
        // appear over the user's own crops alone. A LandID of 0 gives index -1 and is passed over
        // as well, as is an id beyond the list.
        if (index < 0 || index >= static_cast<int32_t>(_cropCancelList.size()) || land.FarmerID != master) continue;
        auto* remove = _cropCancelList[static_cast<size_t>(index)];
        remove->SetVisibility(true);
        Overlays().SaveCropRemoveView(index, remove);
    }
}

// Hides one button and, in the same pass, looks for others that are still visible; when none is
// left, removal mode ends. It is also called when the mode is off or the index is out of range,
// and then ExitRemoveVegetables returns at once or the remaining buttons keep the mode alive.
void FarmViewController::RemoveCropRemoveView(int32_t index) {
    bool anyActive = false;
    for (int32_t i = 0; i < static_cast<int32_t>(_cropCancelList.size()); ++i) {
        auto* remove = _cropCancelList[static_cast<size_t>(i)];
        if (i == index && remove->Visibility()) {
            remove->SetVisibility(false);
            // The overlay entry goes together with the visibility, so the per-frame placement has
            // no hidden button to move.
            Overlays().RemoveCropRemoveView(i);
        }
        anyActive = anyActive || remove->Visibility();
    }
    if (!anyActive) ExitRemoveVegetables();
}

void FarmViewController::ExitRemoveVegetables() {
    auto& lands = FarmLandManager::Get();
    // Callers do not check the mode first, so without this test each farm switch and each ripened
    // crop could show the exit toast.
    if (!lands.CancelPlanting) return;
    for (int32_t i = 0; i < static_cast<int32_t>(_cropCancelList.size()); ++i) {
        Overlays().RemoveCropRemoveView(i);
        _cropCancelList[static_cast<size_t>(i)]->SetVisibility(false);
    }
    lands.CancelPlanting = false;
    if (_homeBottomView != nullptr) _homeBottomView->RefreshCancelPlant(false);
    ShowToast("farm_exit_remove_veg");
}

void FarmViewController::RefreshAllView() {
    if (_friendView != nullptr) _friendView->RefreshMatserView();
    if (_homeBottomView != nullptr) _homeBottomView->RefreshView();
    if (_homeTopView != nullptr) _homeTopView->RefreshView();
}
void FarmViewController::ConfirmRemoveCrop(int32_t position) {
    // Positions count from 0 and land ids from 1, so position 0 is land 1.
    const int32_t landID = position + 1;
    // The farm's user is read when the action runs, not when the question is asked.
    const auto confirm = [landID] { FarmCppRequest::CancelPlant(landID, FarmManager::Get().UserID()); };
    const auto& prefs = QuenFramework::Storage::GlobalSpacePrefs::Default();
    const std::string key = QuenFramework::Storage::ToString(QuenFramework::Storage::GlobalSpacePrefKey::CancelPlant);
    // The question is asked once per preference store. The flag is set as the alert opens,
    // whatever the answer, so each later tap sends the request straight away.
    if (prefs.GetBool(key, false)) {
        confirm();
        return;
    }
    Popup<Common::AlertViewController>(Common::AlertParams(QuenFramework::LocalizedString::Get("farm_cancel_plant_alert_tip"), nullptr, confirm));
    prefs.SetBool(key, true);
}

void FarmViewController::ShowVegetables(int32_t landID) {
    FarmGuideManager::Get().NoviceGuide(2);
    Popup<Vegetables::VegetablesViewController>(landID);
}

// Asks before unlocking, with the price put into the localized text.
void FarmViewController::ShowLandUnlock(int32_t landID, int64_t unlockStar) {
    const std::string text = QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("farm_unlock_land_tip"), unlockStar);
    Popup<Common::AlertViewController>(Common::AlertParams(text, nullptr, [landID, unlockStar] {
        // The stars are compared when the user confirms, so a change while the alert is open is
        // taken into account. A balance equal to the price is enough: 100 stars pay for a price of
        // 100.
        if (FarmManager::Get().Info().Star < unlockStar) {
            ShowToast("farm_star_not_enough");
            return;
        }
        FarmCppRequest::UnlockLand(landID);
    }));
}


// Updates the two parts of the top bar that a harvest changes, without the refresh of the whole
// page that RefreshAllView does.
void FarmViewController::RefreshMasterExpShow() {
    if (_homeTopView == nullptr) return;
    _homeTopView->RefreshMasterInfo(FarmManager::Get().Info());
    _homeTopView->RefreshExpInfo(FarmManager::Get().Info());
}

void FarmViewController::NoviceGuide() {
    const auto& farm = FarmManager::Get();
    auto& guide = FarmGuideManager::Get();
    // The guide is for a fresh farm: the signed-in user's own, at level 1 with no experience and
    // no guide seen. A UserID of 0 means the farm's info is not in yet, and the check runs again
    // with the next farm-info message.
    if (farm.Info().UserID == 0 || !farm.IsOwner() || guide.GuideIsAlready() || farm.Info().CurrentExp != 0 || farm.Info().CurrentLevel != 1) return;
    // Set before the popup opens, since another farm-info message would otherwise open a second
    // guide.
    guide.SetGuideIsAlready(true);
    Popup<Guide::GuideViewController>();
}

// Finds the land over which a button of this type stands and what a tap on it does, then leaves
// the placing to the overload below. A land id of 0 stands for none; less one it becomes -1, which
// hides the button.
void FarmViewController::RefreshActionView(ActionType type) {
    const auto& farm = FarmManager::Get();
    if (farm.ISVisitor()) return;
    const auto& lands = FarmLandManager::Get();
    // The harvest and help buttons ask for every land they may take, whichever they stand over.
    const auto harvest = [](int32_t) { FarmCppRequest::HarvestVegetables(FarmManager::Get().UserID(), 0); };
    switch (type) {
    case ActionType::Plant:
        RefreshActionView(type, lands.GetMinPlantLand() - 1, [this](int32_t landID) { Popup<Vegetables::VegetablesViewController>(landID); });
        return;
    case ActionType::Help: RefreshActionView(type, lands.GetHelpHarvestLand() - 1, harvest); return;
    // Harvesting is for the owner. On a friend's farm the 0 is passed on purpose, so the button is
    // hidden there.
    case ActionType::Harvest: RefreshActionView(type, (farm.IsOwner() ? lands.GetMinMeturedLand() : 0) - 1, harvest); return;
    }
}

// Moves, shows or hides one of the three shared buttons. A negative position hides it.
void FarmViewController::RefreshActionView(ActionType type, int32_t position, const std::function<void(int32_t landID)>& action) {
    auto* view = _cropActionViews.at(static_cast<size_t>(type));
    auto& overlays = Overlays();
    // The old entry is taken out in either case, because the button may be about to stand over
    // another land or over none.
    overlays.RemoveCropActionView(type);
    if (position < 0) {
        view->SetVisibility(false);
    } else {
        view->SetVisibility(true);
        if (auto* button = view->Button()) {
            // The button is used again at each refresh. If the old listeners stayed, one tap would
            // run the action once for each refresh so far, and for former lands too.
            button->onClick().RemoveAllListeners();
            // Turns the position back into a land id: position 4 calls the action with 5.
            button->onClick().AddListener([action, position] { action(position + 1); });
        }
        view->Postion = position;
        overlays.SaveCropActionView(view);
    }
    view->Refresh();
}

void FarmViewController::RefreshAllActionView() {
    RefreshActionView(ActionType::Harvest);
    RefreshActionView(ActionType::Help);
    RefreshActionView(ActionType::Plant);
}

// Shows a view for each planted land, depending on growth and on whether the farm's own user
// planted it. An own crop that is growing has the bar without an avatar, and another user's has
// both. Once the crop no longer grows, an own one shows nothing and another user's keeps the
// avatar alone.
void FarmViewController::AddProgressView(const std::vector<FarmLandItem>& list) {
    using Status = FarmLandItem::Status;
    using PlantStatus = FarmLandItem::LandPlantStatus;
    const int32_t shown = FarmManager::Get().UserID();
    auto& users = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::UserManager>();
    for (const auto& land : list) {
        const int32_t index = land.LandID - 1;
        // Lands that are not planted are passed over, and so are ids without a view. Their old
        // views are not hidden here; a full list calls RemoveAllProgressView first for that.
        if (land.LandStatus != Status::Planting || index < 0 || index >= static_cast<int32_t>(_progressList.size())) continue;
        auto* progress = _progressList[static_cast<size_t>(index)];
        // Must come before OnVegatableGrowing below, which finds the view through the overlays and
        // does nothing for a land without an entry.
        Overlays().SaveCropGrowProgress(index, progress);
        progress->SetVisibility(true);
        const bool growing = land.PlantStatus == PlantStatus::Growing;
        // Own means planted by the user whose farm is shown, not by the signed-in user.
        const bool own = land.FarmerID == shown;
        if (!growing && own) {
            progress->SetVisibility(false);
        } else {
            if (auto* frame = progress->AvatarBGImage()) frame->gameObject()->SetActive(!own);
            if (auto* bar = progress->ProgressImage()) bar->gameObject()->SetActive(growing);
            if (!own) users.DisplayAvatar(progress->ViewBehaviour(), land.FarmerID, progress->AvatarImage(), UserAvatarSize::XXSmall);
        }
        // Fills in the time and the bar at once, rather than leaving old values until the next
        // tick of the timer.
        OnVegatableGrowing(land);
    }
}

// Runs at each tick of the growth timer and once from AddProgressView. It writes the time left and
// the grown share into the land's view.
void FarmViewController::OnVegatableGrowing(const FarmLandItem& item) {
    const int32_t index = item.LandID - 1;
    if (index < 0 || index >= FarmOverlays::MAX_LAND_NUM) return;
    // A land whose view has been taken out of the overlays has nothing to update, so a late tick
    // ends here.
    auto* progress = Overlays().CropGrowProgress(index);
    if (progress == nullptr) return;
    if (auto* text = progress->TimeText()) text->SetText(QuenFramework::Utils::DateUtils::ConvertToHMS(item.ShowMatureLeftDT));
    // The share already grown, from 0 to 1 as the time runs down: with GrowDur 3600 and 900 left
    // it is 2700 / 3600 = 0.75. A duration of 0 gives 0 instead of a division by zero.
    const float grown = item.GrowDur > 0 ? static_cast<float>(item.GrowDur - item.ShowMatureLeftDT) / static_cast<float>(item.GrowDur) : 0.0F;
    if (auto* slider = progress->Progress()) slider->SetValue(grown);
    // The bar's picture depends on whether a fertilizer speed-up is running, so it is chosen again
    // at each tick.
    progress->RefreshProgressImage(FarmLandManager::Get().SpeedState().SpeedLeftDT > 0);
}

// Takes a land's progress away when its crop is ripe, harvested or cancelled, or before a new land
// list is shown. An index outside the list is ignored.
void FarmViewController::RemoveProgressView(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(_progressList.size())) return;
    auto* progress = _progressList[static_cast<size_t>(index)];
    // Someone else's crop keeps its planter's avatar, without the bar.
    const auto* land = FarmLandManager::Get().GetLand(index + 1);
    // The decision rests on the land manager's present record, not on the view. The early return
    // leaves the overlay entry in place, so the avatar goes on being positioned over the land.
    if (land != nullptr && land->LandStatus == FarmLandItem::Status::Planting && land->FarmerID != FarmManager::Get().UserID()) {
        if (auto* bar = progress->ProgressImage()) bar->gameObject()->SetActive(false);
        return;
    }
    progress->SetVisibility(false);
    Overlays().RemoveCropGrowProgress(index);
}

void FarmViewController::RemoveProgressView(const std::vector<FarmLandItem>& list) {
    for (const auto& land : list) RemoveProgressView(land.LandID - 1);
}

void FarmViewController::RemoveAllProgressView() {
    // Goes through the single removal, so an avatar over another user's planted land stays
    // visible. AddProgressView then sets such a view up again if the new list has that land.
    for (int32_t index = 0; index < FarmOverlays::MAX_LAND_NUM; ++index) RemoveProgressView(index);
}

// A ripe crop loses its progress bar and its remove button, which may end removal mode if it was
// the last one. The harvest and help buttons are looked up again because this land may now be
// theirs; the plant button is left, as the land is still occupied.
void FarmViewController::OnVegatableMetured(const FarmLandItem& item) {
    RemoveProgressView(item.LandID - 1);
    RemoveCropRemoveView(item.LandID - 1);
    RefreshActionView(ActionType::Harvest);
    RefreshActionView(ActionType::Help);
    FarmGuideManager::Get().NoviceGuide(3);
    QuenLogger::Debug("farm==OnVegatableMetured:{0}", item.LandID);
}

// The one place where answers reach the page. Some cases use the message as a mere signal and read
// the managers' state; others need the payload. They take it with the pointer form of any_cast,
// which gives null for an empty or different payload instead of throwing, and then skip what
// depends on it.
void FarmViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& eventMsg) {
    const std::any& payload = eventMsg.Data;
    switch (eventMsg.Type) {
    case EventMsgTypes::Currency::CurrencyChg:
        if (_homeTopView != nullptr) _homeTopView->RefreshMasterInfo(FarmManager::Get().Info());
        return;
    case EventMsgTypes::Farm::OnGetVegetables:
        if (_homeBottomView != nullptr) _homeBottomView->RefreshVegetableBadge();
        return;
    // The payload is passed on as it came, so reading it is left to the popup.
    case EventMsgTypes::Farm::OnUnlockLevel: Popup<Home::UpgradeSuccessUIViewController>(payload); return;
    case EventMsgTypes::Farm::OnGetFarmTaskReward:
    case EventMsgTypes::Farm::OnNotifyFarmTaskState:
        if (_homeBottomView != nullptr) _homeBottomView->RefreshTaskBadge();
        return;
    case EventMsgTypes::Farm::OnNotifyFarmEvent:
        if (_homeTopView != nullptr) _homeTopView->RefreshNotifyBadge(true);
        return;
    case EventMsgTypes::Farm::OnGetFarmLandList: {
        const auto* info = std::any_cast<FarmModel::FarmLandInfo>(&payload);
        if (info == nullptr) return;
        // The message carries a full list, so the old progress views are cleared before the new
        // ones are set. The other order would remove the views just shown.
        RemoveAllProgressView();
        if (info->LandItems) AddProgressView(*info->LandItems);
        RefreshAllActionView();
        if (_homeBottomView != nullptr) _homeBottomView->RefreshFertilView();
        return;
    }
    case EventMsgTypes::Farm::OnNotifyFertilRefresh:
        if (_homeBottomView != nullptr) _homeBottomView->RefreshFertilView();
        return;
    case EventMsgTypes::Farm::OnPlantVegetables: {
        FarmGuideManager::Get().NoviceGuide(0);
        const auto* info = std::any_cast<FarmModel::FarmLandInfo>(&payload);
        if (info == nullptr) return;
        // This list is added to what is already shown, so unlike the full land list it clears
        // nothing first.
        if (info->LandItems) AddProgressView(*info->LandItems);
        RefreshActionView(ActionType::Plant);
        // During removal mode a new crop can be removed as well, so it gets its button without the
        // user leaving and entering the mode again.
        if (FarmLandManager::Get().CancelPlanting && info->LandItems) AddCropRemoveView(*info->LandItems);
        return;
    }
    case EventMsgTypes::Farm::OnCancelPlant:
        if (const auto* info = std::any_cast<FarmModel::FarmCancelPlantInfo>(&payload)) {
            RemoveCropRemoveView(info->LandID - 1);
            RemoveProgressView(info->LandID - 1);
        }
        return;
    case EventMsgTypes::Farm::OnStealVegetables: {
        const auto* steal = std::any_cast<FarmModel::FarmStealVegetableInfo>(&payload);
        if (steal == nullptr) return;  // no panel, no popup
        // Copied because the animation may end long after this message and its payload are gone.
        const FarmModel::FarmStealVegetableInfo stolen = *steal;
        auto done = [this, stolen] {
            // The popup is for a theft that brought coins; with ThiefCoin at 0 the animation is
            // all there is.
            if (stolen.ThiefCoin != 0) Popup<Land::StealVegetablesInfoViewController>(stolen);
        };
        // Without an animation manager the result must still appear, so the follow-up is called
        // directly.
        if (_animationManager == nullptr) {
            done();
            return;
        }
        _animationManager->DisplayStealVegetables(stolen, done);
        return;
    }
    case EventMsgTypes::Farm::OnNotifyCoupleFertilizerChanged:
    case EventMsgTypes::Couple::OnQueryCouple:
        if (_homeBottomView != nullptr) _homeBottomView->RefreshCPFertilView();
        return;
    case EventMsgTypes::Farm::OnFarmLotterModel:
        if (_homeBottomView != nullptr) _homeBottomView->RefreshTurntableBadge();
        return;
    case EventMsgTypes::Farm::OnGetFarmInfo:
        // A UserID of 0 means there is no farm to show yet, so the views are left as they are.
        if (FarmManager::Get().Info().UserID == 0) return;
        RefreshAllView();
        RefreshActionView(ActionType::Plant);
        NoviceGuide();
        return;
    case EventMsgTypes::Farm::OnHarvestVegetables:
        FarmGuideManager::Get().NoviceGuide(-1);
        if (const auto* data = std::any_cast<FarmModel::FarmHarvestVegetableInfo>(&payload)) {
            // The bars go before the animation starts, so that none stands over a land just
            // harvested.
            if (data->LandItems) RemoveProgressView(*data->LandItems);
            DisplayHarvestVegetablesAnimaiton(*data);
        }
        return;
    case EventMsgTypes::Farm::OnGetFriendFarmList:
        // A hidden strip is not filled, which is the case for a visitor.
        if (_friendView && _friendView->Visibility()) _friendView->ShowFriendList();
        return;
    case EventMsgTypes::Farm::OnPesticidesViewOpen: {
        const auto* reward = std::any_cast<FarmModel::FarmTaskReward>(&payload);
        // The popup opens even without a usable payload, with an empty reward in its place. The
        // animation manager is lent as a raw pointer and stays owned by this page.
        Popup<Pesticides::PesticidesViewController>(FarmModel::FarmReward{reward != nullptr ? *reward : FarmModel::FarmTaskReward{}, _animationManager.get()});
        return;
    }
    case EventMsgTypes::Farm::OnRefreshMasterExpShow: RefreshMasterExpShow(); return;
    case EventMsgTypes::Farm::OnShopBuySuccess:
        if (const auto* info = std::any_cast<FarmModel::FarmBuyProductInfo>(&payload)) Popup<Shop::ShopBuySuccessViewController>(*info);
        return;
    // Data is asked for again after a login, for the farm on screen, which need not be the user's
    // own.
    case EventMsgTypes::App::OnLogin: FarmManager::Get().GetFarmData(FarmManager::Get().UserID()); return;
    case EventMsgTypes::App::OnNotifySceneParamsChanged: {
        using QuenFramework::API::FromNative::Model::Init::OpenSceneParams;
        using QuenFramework::API::FromNative::Model::Init::SceneType;
        const auto* params = std::any_cast<OpenSceneParams>(&payload);
        if (params == nullptr) return;
        // Requests for anything but the character scene are handled without leaving the farm. A
        // user who is not marked as a friend is shown in the visitor's role, and initMaster is
        // false because the first load has already asked for the signed-in user's data.
        if (params->Type != SceneType::Character) {
            ResetFarmer(params->UserID, !params->IsFriend, false);
            return;
        }
        using namespace QuenFramework::Scenes::Splash;
        // The character scene is reached through the registry, so this page needs no knowledge of
        // its controller. Where nothing has registered it, an error is logged and the farm stays
        // open.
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

// Chooses what follows a harvest by who did it. A farmer's harvest and the default case end in the
// chain of result popups, after an animation if there is a manager for it; a helper gets a toast
// and no popups.
void FarmViewController::DisplayHarvestVegetablesAnimaiton(const FarmModelHarvest& data) {
    using HarvestType = FarmModel::FarmHarvestVegetableInfo::FarmHarvestType;
    // Holds its own copy of the data, since it may run when the animation ends. The land manager
    // turns that copy into the list of steps only then.
    auto showResult = [this, data] {
        DisplayHarvestResult(std::make_shared<HarvestVegetableParams>(FarmLandManager::Get().HandleHarvestVegetablesData(data)));
    };
    switch (data.HarvestType) {
    case HarvestType::Farmer:
        // With no lands there is no place to start the animation from, so nothing is shown and the
        // experience is not refreshed.
        if (!data.LandItems || data.LandItems->empty()) return;
        if (_animationManager == nullptr) {
            showResult();
        } else {
            // Borrows the animation for stolen crops: the first harvested land is its starting
            // point, and the coin and star rewards are its amounts.
            _animationManager->DisplayStealVegetables(FarmModel::FarmStealVegetableInfo(data.LandItems->front().LandID, data.RewardCoin, data.RewardStar),
                                                      showResult);
        }
        RefreshMasterExpShow();
        return;
    case HarvestType::Helper:
        ShowToast("farm_help_to_collect_success");
        // The lands just helped with may no longer be on offer, so the help button moves to
        // another land or disappears.
        RefreshActionView(ActionType::Help);
        return;
    default:
        if (_animationManager == nullptr) {
            showResult();
            RefreshMasterExpShow();
        } else {
            // The experience is refreshed in the callback, so the top bar changes once the
            // animation is over and not while it is playing.
            _animationManager->DisplayHarvestVegetables(data, [this, showResult] {
                showResult();
                RefreshMasterExpShow();
            });
        }
        // Not left to the callback: the harvest button should leave the land while the animation
        // is still running.
        RefreshActionView(ActionType::Harvest);
        return;
    }
}

// Shows the result steps one at a time. For the list Coin, Steal, Vegetables it opens the coin
// popup and returns; closing that calls OnNext, which comes back here for the thief popup; closing
// that one leads to the seed list, which ends the chain. A null or empty list shows nothing.
void FarmViewController::DisplayHarvestResult(const std::shared_ptr<HarvestVegetableParams>& data) {
    // Steps with nothing to show are passed in this loop rather than by recursion, so that a long
    // list never deepens the stack.
    while (data && !data->List.empty()) {
        const HarvestShowType step = data->List.front();
        // The step is removed before its popup opens, so the call made from OnNext starts with the
        // one after it.
        data->List.erase(data->List.begin());
        if (step == HarvestShowType::Vegetables) {
            // If another screen has come to the front meanwhile, the chain ends here without the
            // seed list.
            if (!_isTopMost) return;
            auto& world = FarmCreatureManager::Get();
            world.CancelHighlighted(-1);
            // The lowest empty land is marked as the place to plant next, after the previous
            // highlight has been cleared.
            world.SetLandHighlighted(FarmLandManager::Get().GetMinEmptyLand(), true);
            Popup<Vegetables::VegetablesViewController>();
            return;
        }
        // Each popup calls OnNext once it has closed; a second call finds the step gone.
        auto next = std::make_shared<bool>(false);
        // A weak pointer, because OnNext is stored inside the very object it refers to; a shared
        // one would keep that object alive for good. The popup is given the shared pointer, and if
        // none is left when OnNext runs, the chain simply stops.
        std::weak_ptr<HarvestVegetableParams> weak = data;
        data->OnNext = [this, weak, next] {
            // The flag is shared by the copies of this function, so a second call through any of
            // them cannot skip a step of the list.
            if (*next) return;
            *next = true;
            if (auto alive = weak.lock()) DisplayHarvestResult(alive);
        };
        // Stops when a popup has opened, as OnNext carries on from there. Otherwise the loop goes
        // to the next step.
        if (OpenHarvestResultPopup(step, data)) return;
    }
}

// Maps a step to its popup and hands over the shared data, through which the popup reaches OnNext.
// False tells the caller that nothing was opened and that no OnNext will come for this step.
bool FarmViewController::OpenHarvestResultPopup(HarvestShowType step, const std::shared_ptr<HarvestVegetableParams>& data) {
    switch (step) {
    case HarvestShowType::Coin: Popup<Land::HarvestVegetablesViewController>(data); return true;
    case HarvestShowType::Steal: Popup<Land::HarvestThiefViewController>(data); return true;
    case HarvestShowType::Gift: Popup<Land::HarvestSpecialGiftViewController>(data); return true;
    default: return false;
    }
}

} // namespace QuenGame::Farm
