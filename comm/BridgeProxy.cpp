#include "comm/BridgeProxy.h"

#include "comm/Bridge/BridgeType.h"
#include "comm/Bridge/Model/EnvelopeJson.h"
#include "comm/Bridge/SessionMask.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/TypeName.h"
#include "framework/EventBus.h"
#include "framework/FrameworkMessageTypes.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"

#include <future>

namespace QuenFramework {

using Bridge::BridgeStatus;
using Bridge::BridgeType;
using Log::QuenLogger;

namespace {

std::string ParamsText(const BridgeProxy::ParamDict& params) { return params.is_null() ? "{}" : Bridge::WriteJson(params); }

bool IsLeaving(App::AppState state) { return state == App::AppState::Unloading || state == App::AppState::Unloaded; }

} // namespace

BridgeProxy::BridgeProxy(EventBus& eventBus, std::unique_ptr<Bridge::BasePlatformBridge> bridge,
                         const std::vector<Bridge::BridgeDataClass>& handlerClasses)
    : _eventBus(eventBus) {
    if (!bridge) throw ArgumentNullException("bridge");
    QuenLogger::Info("BridgeProxy()");
    _codecScheduler = std::make_unique<Core::EventLoopTaskScheduler>("BridgeProxyCodecThread");
    const Bridge::BasePlatformBridge& chosen = *bridge;
    QuenLogger::Info("BridgeProxy.CreateBridge, bridge=" + Core::TypeName(typeid(chosen)));
    _bridge = std::move(bridge);
    _bridgeTokens = {
        _bridge->BridgeFailure.Subscribe([this](const Network::IPEndPoint& endPoint) { OnBridgeFailure(endPoint); }),
        _bridge->BridgeConnected.Subscribe([this] { OnBridgeConnected(); }),
        _bridge->BridgeDisconnected.Subscribe([this] { OnBridgeDisconnected(); }),
        _bridge->BridgeDataReceived.Subscribe([this](int type, std::string& data) { OnBridgeDataReceived(type, data); }),
    };
    _dispatcher = std::make_unique<Bridge::BridgeDispatcher>(handlerClasses);
}

BridgeProxy::~BridgeProxy() {
    _bridge->BridgeFailure.Unsubscribe(_bridgeTokens[0]);
    _bridge->BridgeConnected.Unsubscribe(_bridgeTokens[1]);
    _bridge->BridgeDisconnected.Unsubscribe(_bridgeTokens[2]);
    _bridge->BridgeDataReceived.Unsubscribe(_bridgeTokens[3]);
    // Queued sends still reach the bridge, which outlives the codec loop; received texts still
    // queued are not decoded any more.
    ++_receiveEpoch;
    _codecScheduler.reset();
}

void BridgeProxy::Connect() {
    QuenLogger::Info("BridgeProxy.Connect");
    const uint64_t load = App::Current().LoadGeneration();
    const BridgeStatus status = _bridge->Status();
    // The host may open the module again before the link of the last load has closed (its close
    // comes on the IO thread): this load's link is opened as soon as that close reaches the main
    // thread, rather than never.
    if (status == BridgeStatus::Connected && _linkLoadGeneration.load() != load) {
        QuenLogger::Info("BridgeProxy.Connect waits for the close of an earlier load's link");
        _connectAfterCloseLoad = load;
        return;
    }
    if (status != BridgeStatus::Disconnected) return;
    _connectAfterCloseLoad = 0;
    _bridge->SetStatus(BridgeStatus::Connecting);
    _connectingLoadGeneration.store(load);
    _eventBus.Post(Core::EventMessage(FrameworkMessageTypes::HostConnectionChanged, BridgeStatus::Connecting));
    _bridge->Connect();
}

void BridgeProxy::Disconnect() {
    QuenLogger::Info("BridgeProxy.Disconnect");
    _connectAfterCloseLoad = 0;  // a teardown also ends the wait of a connect for the last link's close
    const BridgeStatus status = _bridge->Status();
    if (status == BridgeStatus::Disconnected) return;
    // A send made in the same frame may still wait for the codec thread: it reaches the link
    // before the close does, and the link writes it before it closes.
    ++_receiveEpoch;
    AwaitCodecQueue();
    // An attempt still under way is aborted too, so that no link opens after teardown.
    _bridge->Disconnect();
    if (status == BridgeStatus::Connecting) _bridge->SetStatus(BridgeStatus::Disconnected);
}

void BridgeProxy::AwaitLinkThreads() {
    // Whether the teardown or the host closed the link, its threads finish with it here, while
    // everything they use is still in place: first the IO thread (the last sends written, then
    // nothing more is read), then the codec thread (what the link left queued is dropped unread).
    _bridge->Drain();
    ++_receiveEpoch;
    AwaitCodecQueue();
}

void BridgeProxy::AwaitCodecQueue() {
    // On the codec thread itself the task runs at once.
    std::promise<void> drained;
    auto done = drained.get_future();
    _codecScheduler->Run([&drained] { drained.set_value(); });
    done.wait();
}

void BridgeProxy::SendCppRequest(std::string funcName, ParamDict reqParams) {
    if (_bridge->Status() != BridgeStatus::Connected) return;
    _codecScheduler->Run([this, funcName = std::move(funcName), reqParams = std::move(reqParams)] {
        const Bridge::Model::CppRequest request{funcName, ParamsText(reqParams)};
        SendBridgeData(static_cast<int>(BridgeType::CppRequest), Bridge::Model::ToJson(request));
    });
}

void BridgeProxy::SendToNativeOp(std::string opName, ParamDict opData) {
    if (_bridge->Status() != BridgeStatus::Connected) return;
    _codecScheduler->Run([this, opName = std::move(opName), opData = std::move(opData)] {
        const Bridge::Model::ToNativeOp op{opName, ParamsText(opData)};
        SendBridgeData(static_cast<int>(BridgeType::ToNativeOp), Bridge::Model::ToJson(op));
    });
}

void BridgeProxy::SendBridgeData(int type, const std::string& data) {
    QuenLogger::Info("SendBridgeData, type={0}, data={1}", type, Bridge::MaskSessionValues(data));
    _bridge->SendBridgeData(type, data);
}

void BridgeProxy::OnBridgeFailure(const Network::IPEndPoint&) {
    MainThreadDispatcher::Run([this, alive = std::weak_ptr<bool>(_lifetime)] {
        if (alive.expired() || !_connectFailedAction) return;
        _connectFailedAction();
    });
}

void BridgeProxy::OnBridgeConnected() {
    QuenLogger::Info("BridgeProxy.OnBridgeConnected");
    _linkLoadGeneration.store(_connectingLoadGeneration.load());
    _eventBus.Post(Core::EventMessage(FrameworkMessageTypes::HostConnectionChanged, BridgeStatus::Connected));
}

void BridgeProxy::OnBridgeDisconnected() {
    QuenLogger::Info("BridgeProxy.OnBridgeDisconnected");
    const uint64_t linkLoad = _linkLoadGeneration.load();
    // The application state belongs to the main thread, so it is read there. A link of an
    // earlier load may report its close only after the next load began: that load is not ended.
    MainThreadDispatcher::Run([this, alive = std::weak_ptr<bool>(_lifetime), linkLoad] {
        if (alive.expired()) return;
        auto& app = App::Current();
        if (linkLoad != app.LoadGeneration()) {
            QuenLogger::Info("BridgeProxy.OnBridgeDisconnected of an earlier load, ignored");
            if (_connectAfterCloseLoad == app.LoadGeneration()) Connect();
            return;
        }
        _eventBus.Post(Core::EventMessage(FrameworkMessageTypes::HostConnectionChanged, BridgeStatus::Disconnected));
        if (IsLeaving(app.State())) return;
        app.Unload();
    });
}

void BridgeProxy::OnBridgeDataReceived(int type, std::string& data) {
    const auto bytes = static_cast<int64_t>(data.size());
    _queuedBytes += bytes;
    // The texts of one link are decoded only while that link is the proxy's current one.
    _codecScheduler->Run([this, type, data = std::move(data), bytes, epoch = _receiveEpoch.load()]() mutable {
        struct Release {
            BridgeProxy& proxy;
            int64_t bytes;
            ~Release() { proxy.ReleaseQueued(static_cast<size_t>(bytes)); }
        } release{*this, bytes};  // also when the envelope fails to decode
        if (epoch != _receiveEpoch.load()) return;
        _dispatcher->OnBridgeDataReceived(type, std::move(data));
    });
    if (_queuedBytes.load() >= MaxQueuedBytes) HoldBackHost();
}

void BridgeProxy::HoldBackHost() {
    _bridge->PauseReceiving();
    _receivePaused.store(true);
    // The codec thread may have caught up between the test and the flag: then no release will
    // see the flag, and reading goes on from here.
    if (_queuedBytes.load() < MaxQueuedBytes && _receivePaused.exchange(false)) _bridge->ResumeReceiving();
}

void BridgeProxy::ReleaseQueued(size_t bytes) {
    const int64_t left = _queuedBytes -= static_cast<int64_t>(bytes);
    if (left < MaxQueuedBytes && _receivePaused.exchange(false)) _bridge->ResumeReceiving();
}

} // namespace QuenFramework
