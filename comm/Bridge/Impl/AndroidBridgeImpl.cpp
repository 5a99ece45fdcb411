#include "comm/Bridge/Impl/AndroidBridgeImpl.h"

#include "comm/Network/PacketDef/BridgeDataPayload.h"
#include "comm/Network/PacketDef/Packet.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::Bridge::Impl {

using Log::QuenLogger;
using Network::PacketDef::BridgeDataPayload;
using Network::PacketDef::PacketType;
using Network::PacketDef::PayloadPacket;

AndroidBridgeImpl::AndroidBridgeImpl(Timer::ITimer& timer) : _tcpTransport(std::make_unique<Transport::TcpBridgeTransport>(timer)) {
    SetStatus(BridgeStatus::Disconnected);
    _tcpTransport->HostConnectFailure.Subscribe([this](const Network::IPEndPoint& remote) { OnHostConnectFailure(remote); });
    _tcpTransport->HostConnectTimeout.Subscribe([this](const Network::IPEndPoint& remote) { OnHostConnectTimeout(remote); });
    _tcpTransport->HostConnected.Subscribe([this] { OnHostConnected(); });
    _tcpTransport->HostDisconnected.Subscribe([this] { OnHostDisconnected(); });
    _tcpTransport->BridgeDataReceived.Subscribe([this](int type, std::string& data) { OnHostBridgeDataReceived(type, data); });
}

// The link closes before the events it raises on the way out lose their bridge.
AndroidBridgeImpl::~AndroidBridgeImpl() { _tcpTransport.reset(); }

void AndroidBridgeImpl::Connect() {
    _bridgeActivityClass = TesselEngine::Android::HostActivity::ClassName;
    _bridgeActivityInstance = &TesselEngine::Android::HostActivity::Instance();
    const int port = _bridgeActivityInstance->GetIntent().GetIntExtra(ServerPortExtra, 0);
    QuenLogger::Info("AndroidBridgeImpl.Connect, port={0}", port);
    _tcpTransport->Connect(HostAddress, port);
}

void AndroidBridgeImpl::Disconnect() {
    QuenLogger::Info("AndroidBridgeImpl.Disconnect");
    // What the module sent before it leaves still reaches the host.
    _tcpTransport->DisconnectAfterSends(Transport::TcpBridgeTransport::CloseFlushBound);
}

void AndroidBridgeImpl::SendBridgeData(int type, const std::string& data) {
    PayloadPacket<BridgeDataPayload> packet(PacketType::BridgeData, BridgeDataPayload(type, data));
    _tcpTransport->Send(packet);
}

void AndroidBridgeImpl::OnHostConnectFailure(const Network::IPEndPoint& remoteEndPoint) {
    SetStatus(BridgeStatus::Disconnected);
    BridgeFailure.Raise(remoteEndPoint);
}

// To the proxy a time-out is a failure like a refusal.
void AndroidBridgeImpl::OnHostConnectTimeout(const Network::IPEndPoint& remoteEndPoint) {
    SetStatus(BridgeStatus::Disconnected);
    BridgeFailure.Raise(remoteEndPoint);
}

void AndroidBridgeImpl::OnHostConnected() {
    SetStatus(BridgeStatus::Connected);
    BridgeConnected.Raise();
}

void AndroidBridgeImpl::OnHostDisconnected() {
    SetStatus(BridgeStatus::Disconnected);
    BridgeDisconnected.Raise();
}

void AndroidBridgeImpl::OnHostBridgeDataReceived(int type, std::string& data) { BridgeDataReceived.Raise(type, data); }

} // namespace QuenFramework::Bridge::Impl
