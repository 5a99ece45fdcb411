/*
 * Receives the host's start-up data and scene requests and spreads them over the process-wide
 * objects. initMasterData is the pivot: it creates the global managers, and initConfigTableInfo,
 * openScene and changeScene are logged and dropped while there is no MasterManager. A scene
 * request is stored through FarmOpenScene and then announced on the event bus, with one event for
 * opening and another for changing. Handlers that take a record return at once when it is absent,
 * and none of the handlers looks at the result argument.
 */
#include "comm/API/FromNative/InitOpFromNative.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/FoundationHandlers.h"
#include "comm/Bridge/BridgeDataClasses.h"
#include "comm/Bridge/InvokableDuringInitializing.h"
#include "comm/Modules/Farm/FarmOpenScene.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/CrashReport/CrashReporter.h"
#include "engine/Kits/VideoCapture/VideoCapture.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/DeviceInfo.h"
#include "framework/EventBus.h"
#include "framework/FrameworkMessageTypes.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"

#include <string>

namespace QuenFramework::API::FromNative {

using Log::QuenLogger;
using Model::Init::OpenSceneParams;
using Modules::Foundation::MasterManager;

namespace {

// The operations after initMasterData need this load's global managers; arriving before them
// they are dropped, not thrown on the main thread.
MasterManager* MasterOrDrop(const char* operation) {
    MasterManager* master = MasterManager::TryGet();
    if (master == nullptr) QuenLogger::Error("{0} before initMasterData, dropped", operation);
    return master;
}

// Shared path of openScene and changeScene, which differ only in the event posted and the name
// logged. The master check comes first because OpenFarm reads the signed-in user's id.
void OpenScene(const char* operation, const OpenSceneParams& received, int32_t eventType) {
    if (MasterOrDrop(operation) == nullptr) return;
    // OpenFarm rewrites its argument, so it works on a local copy and the event carries the
    // normalised values: a received UserID of 0 is posted as the signed-in user's id with IsFriend
    // true.
    OpenSceneParams params = received;
    Modules::Farm::FarmOpenScene::OpenFarm(params);
    App::Current().EventBus()->Post(Core::EventMessage(eventType, params));
}

} // namespace

void InitOpFromNative::initServerEnv(int32_t, int32_t serverEnv) { App::Current().SetServer(serverEnv); }

void InitOpFromNative::initDeviceInfo(int32_t, const std::optional<Model::Init::InitDeviceInfo>& info) {
    if (!info) return;
    auto& device = *App::Current().DeviceInfo();
    device.StatusBarHeight = info->StatusBarHeight;
    device.AndriodSDKVersion = info->AndriodSdkVersion;
    // An absent machine name is stored as an empty string.
    device.Machine = info->Machine.value_or(std::string());
    TesselEngine::Kits::VideoCapture::Current().SetAndroidSdkVersion(info->AndriodSdkVersion);
}

void InitOpFromNative::initMasterData(int32_t, const std::optional<Model::Init::InitMasterData>& data) {
    if (!data) return;
    // Set before the managers are created, so a crash during their creation is already reported
    // under this user.
    TesselEngine::CrashReporter::SetUserId(std::to_string(data->MasterID));
    // The host may send its master data again within one load; the managers of this load then
    // take the new values instead of being made twice.
    if (MasterManager::TryGet() == nullptr) GlobalManagerCenter::CreateManagers();
    else QuenLogger::Info("initMasterData again in this load, master data refreshed");

    auto& master = GlobalManagerCenter::Get<MasterManager>();
    master.SetUserID(data->MasterID);
    master.SetSessionID(data->SessionID);
    master.SetGoldCoinCount(data->GoldCoins);
    master.SetBindCoinCount(data->BindCoins);
    master.SetFarmStamp(data->FarmStamp);
    master.SetGender(static_cast<MasterManager::GenderType>(data->Gender));
    master.SetVersion(data->Version);
    master.SetGiftSharedCount(data->GiftShared);

    // A repeat after the splash finished must not send the module back behind the gate.
    auto& app = App::Current();
    // None and Initializing advance to BridgeInitialized; in any other state the call refreshes
    // the data alone.
    if (app.State() == App::AppState::None || app.State() == App::AppState::Initializing) app.SetState(App::AppState::BridgeInitialized);
}

void InitOpFromNative::initConfigTableInfo(int32_t, const std::optional<Model::Init::InitConfigTableInfo>& info) {
    if (!info) return;
    if (MasterOrDrop("initConfigTableInfo") == nullptr) return;
    auto* tables = API::Handlers::FeatureRegistry<API::Handlers::ConfigTableManagerHandlers>::Get();
    // With no handler registered the digest and token are discarded; nothing here keeps them for
    // later.
    if (tables == nullptr) return;
    tables->SetServerMd5(info->ConfigTableMd5);
    tables->SetServerToken(info->ConfigTableToken);
}

void InitOpFromNative::openScene(int32_t, const std::optional<OpenSceneParams>& params) {
    if (!params) return;
    OpenScene("openScene", *params, FrameworkMessageTypes::InitDone);
}

void InitOpFromNative::changeScene(int32_t, const std::optional<OpenSceneParams>& params) {
    if (!params) return;
    OpenScene("changeScene", *params, Modules::EventMsgTypes::App::OnNotifySceneParamsChanged);
}

std::vector<Bridge::MethodInfo> InitOpFromNative::Methods() {
    using Bridge::MethodInfo;
    using Bridge::RecordMethod;
    // changeScene is registered without this list, which is what makes it wait. A new operation
    // that has to run before initialization ends must be given the list too.
    const std::vector<std::type_index> duringInitializing{typeid(Bridge::InvokableDuringInitializing)};
    return {
        MethodInfo::Of("initServerEnv", &initServerEnv, duringInitializing),
        RecordMethod("initDeviceInfo", &initDeviceInfo, duringInitializing),
        RecordMethod("initMasterData", &initMasterData, duringInitializing),
        RecordMethod("initConfigTableInfo", &initConfigTableInfo, duringInitializing),
        RecordMethod("openScene", &openScene, duringInitializing),
        RecordMethod("changeScene", &changeScene),
    };
}

} // namespace QuenFramework::API::FromNative
