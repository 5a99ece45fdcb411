#include "comm/GrsClient/GrsClientManager.h"

#include "comm/Bridge/InvokableDuringInitializing.h"
#include "comm/Network/Codec/DefaultPacketDeserializer.h"
#include "engine/Engine.h"
#include "framework/App.h"
#include "framework/GlobalWheelTimer.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"

namespace QuenFramework::GrsClient {

using Log::QuenLogger;

GrsClientManager::GrsClientManager(const std::vector<GrsDataClass>& handlerClasses)
    : _invokableDuringInitializingType(typeid(Bridge::InvokableDuringInitializing)) {
    QuenLogger::Info("GrsClientManager()");
    _codecScheduler = std::make_unique<Core::EventLoopTaskScheduler>(CodecThreadName);
    _transport = std::make_unique<GrsTcpTransport>(GlobalWheelTimer::Current());
    _handler = std::make_unique<GrsDataHandlerHolder>(HandlerNamespace, 1, handlerClasses);
    _transport->HostConnectFailure.Subscribe([this](const Network::IPEndPoint&) { OnHostConnectFailure(); });
    _transport->HostConnectTimeout.Subscribe([this](const Network::IPEndPoint&) { OnHostConnectTimeout(); });
    _transport->HostConnected.Subscribe([this] { OnHostConnected(); });
    _transport->HostDisconnected.Subscribe([this] { OnHostDisconnected(); });
    _transport->OnDataReceived = [this](GrsMsgType msgType, Network::Codec::IPacketDeserializer& reader) { OnDataReceived(msgType, reader); };
    // The heartbeat and its answers are written on the IO loop whether or not anything else is
    // sent, so the id they carry is brought up to date every frame the link is up.
    if (TesselEngine::Engine::Exists()) {
        auto& engine = TesselEngine::Engine::Current();
        _frameEngine = &engine;
        _frameEngineAlive = engine.Service<EngineLifetime>().alive;
        _frameToken = engine.Builtin(TesselEngine::BuiltinSystem::Update).Subscribe([this] {
            if (_status.load() == Status::Connected) RefreshSessionID();
        });
    }
}

// The codec loop goes first, finishing the sends already queued while the link still exists;
// then the transport closes the link and ends its IO loop.
GrsClientManager::~GrsClientManager() {
    // An engine that went first took its frame hooks with it.
    if (!_frameEngineAlive.expired()) _frameEngine->Builtin(TesselEngine::BuiltinSystem::Update).Unsubscribe(_frameToken);
    _lifetime.reset();
    std::unique_ptr<Core::EventLoopTaskScheduler> codec;
    {
        std::lock_guard lock(_codecMutex);
        codec = std::move(_codecScheduler);
    }
    codec.reset();
    _transport.reset();
}

void GrsClientManager::Connect(const std::string& ip, int port) {
    QuenLogger::Info("GrsClientManager.Connect");
    if (_status.load() != Status::Disconnected) return;
    RefreshSessionID();
    // The TCP client takes only literal IPv4 addresses; anything else ends as a connect failure.
    _transport->Connect(ip, port);
}

void GrsClientManager::Disconnect() {
    QuenLogger::Info("GrsClientManager.Disconnect");
    if (_status.load() != Status::Connected) return;
    _transport->Disconnect();
}

void GrsClientManager::Stop() {
    Disconnect();
    if (_status.load() == Status::Disconnected) _transport->Disconnect();
}

void GrsClientManager::SendData(std::shared_ptr<API::GRSResponse::PacketDef::GrsPacketBase> packet) {
    if (packet == nullptr || _status.load() != Status::Connected) return;
    RefreshSessionID();
    _codecScheduler->Run([this, packet = std::move(packet)] { _transport->Send(*packet); });
}

void GrsClientManager::RefreshSessionID() { _transport->SetSessionIDText(SignedInUser().SessionID); }

void GrsClientManager::RunOnMainThread(std::function<void()> action) {
    MainThreadDispatcher::Run([alive = _alive, action = std::move(action)] {
        if (alive.expired()) return;
        action();
    });
}

void GrsClientManager::OnHostConnectFailure() {
    QuenLogger::Info("GrsClientManager OnHostConnectFailure");
    _status.store(Status::Disconnected);
    RunOnMainThread([this] { OnDisConnect.Raise(); });
}

void GrsClientManager::OnHostConnectTimeout() {
    QuenLogger::Info("GrsClientManager OnHostConnectTimeout");
    _status.store(Status::Disconnected);
    RunOnMainThread([this] { OnDisConnect.Raise(); });
}

// Logged before the main thread hears of it, so the line always precedes what the news causes.
void GrsClientManager::OnHostConnected() {
    QuenLogger::Info("GrsClientManager OnHostConnected");
    _status.store(Status::Connected);
    RunOnMainThread([this] { OnConnect.Raise(); });
}

void GrsClientManager::OnHostDisconnected() {
    QuenLogger::Info("GrsClientManager OnHostDisconnected");
    _status.store(Status::Disconnected);
    RunOnMainThread([this] { OnDisConnect.Raise(); });
}

void GrsClientManager::OnDataReceived(GrsMsgType msgType, Network::Codec::IPacketDeserializer& reader) {
    std::lock_guard lock(_codecMutex);
    if (_codecScheduler == nullptr) return;
    auto frame = std::make_shared<Core::ByteBuffer>(std::move(reader.Buffer()));
    _codecScheduler->Run([this, msgType, frame] { Dispatch(msgType, *frame); });
}

// On the codec loop. A payload cut short throws out of here; the loop logs it and only this
// message is lost.
void GrsClientManager::Dispatch(GrsMsgType msgType, Core::ByteBuffer& frame) {
    const std::string name = GrsMsgTypeName(msgType);
    const auto* handler = _handler->GetHandler(name);
    if (handler == nullptr) {
        QuenLogger::Info("GrsClientManager Unregistered Sync handler: Common Channel={0}", name);
        return;
    }
    auto payload = _handler->CreatePayload(handler->ParamInfos().back());
    if (payload == nullptr) {
        QuenLogger::Error("GrsClientManager Handler=" + handler->MethodInfo().Name() + " ParameterType MUST Be IPacketPayload");
        return;
    }
    Network::Codec::DefaultPacketDeserializer reader(frame);
    payload->Deserialize(reader);

    RunOnMainThread([this, handler, payload = std::move(payload)]() mutable {
        const auto state = App::Current().State();
        if (state == App::AppState::Unloading || state == App::AppState::Unloaded) return;
        if (state != App::AppState::AllInitialized && !handler->MethodInfo().IsDefined(_invokableDuringInitializingType)) {
            QuenLogger::Info("GrsClientManager Uninitialized, packet interception");
            return;
        }
        std::any record = std::shared_ptr<Network::PacketDef::IPacketPayload>(std::move(payload));
        handler->MethodInfo().Invoke(0, record);
    });
}

} // namespace QuenFramework::GrsClient
