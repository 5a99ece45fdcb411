/*
 * Builds one packet per room-server message and passes it to a shared template that wraps it with
 * its message type and hands it to the client. Seat and role actions take a second path first, a
 * call to the host through MaskedBallCppRequest, made whether or not a client exists. The senders
 * return nothing, so a caller learns neither that a message was dropped nor how the server
 * answered.
 */
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"

#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/GRSResponse/PacketDef/ActionPackets.h"
#include "comm/API/GRSResponse/PacketDef/RegisterPacket.h"
#include "comm/API/GRSResponse/PacketDef/WalkPackets.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "comm/GrsClient/PacketDef/GrsPacket.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"

#include <memory>

namespace QuenFramework::API::GrsRequest {

using GrsClient::GrsMsgType;
using Log::QuenLogger;
using namespace GRSResponse::PacketDef;

namespace {

template <typename T>
void Send(GrsMsgType msgType, const T& payload) {
    // The client is looked up anew for each message, so no pointer to it is kept between calls.
    auto* client = App::Current().GrsClient();
    if (client == nullptr) return;
    client->SendData(std::make_shared<GrsPacket<T>>(msgType, payload));
}

} // namespace

void MaskedBallGrsRequest::SendRegister(uint64_t channelID, int32_t seatID) {
    auto* client = App::Current().GrsClient();
    // Without a client the user is value-initialised, so the payload can still be built and
    // logged; Send then returns early.
    const auto user = client == nullptr ? GrsClient::GrsSignedInUser{} : client->SignedInUser();
    const RegisterPacket payload(user.UserID, channelID, seatID, user.Version);
    Send(GrsMsgType::DEF_CLIENT_GRS_REG_RQ_V2, payload);
    QuenLogger::Info("GrsClient MaskedBall SendRegister payloadPacket={0}", payload.ToString());
}

void MaskedBallGrsRequest::SendTransform(TesselEngine::Vector3 position, TesselEngine::Vector3 rotation, int32_t seatID, bool isWalking,
                                         bool isInSofaArea, uint8_t speed) {
    // The speed argument ends up in the packet's InHandsState. Unlike the other senders, this one
    // writes no log line.
    Send(GrsMsgType::DEF_CLIENT_GRS_WALK_V2, SyncWalkPacket(position, rotation, seatID, isWalking, isInSofaArea, speed));
}

void MaskedBallGrsRequest::SendSeatAction(SeatActionType actionType, uint32_t objID) {
    // The host gets 1 for Sit and 2 for any other action type, and objID goes to the server alone.
    CppRequest::MaskedBallCppRequest::MaskedBallAction(Modules::MaskedBall::ActionType::InterAction, actionType == SeatActionType::Sit ? 1 : 2, 0);
    const SeatActionPacket payload(actionType, objID);
    Send(GrsMsgType::DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RQ, payload);
    // Logged even when Send found no client, so this line does not prove that the request left.
    QuenLogger::Info("GrsClient MaskedBall SendSeatAcction payloadPacket={0}", payload.ToString());
}

// The host receives peerID and the server peerSeatID; both are int32_t, so swapped arguments would
// still compile.
void MaskedBallGrsRequest::SendAction(uint16_t actionID, int32_t peerSeatID, int32_t peerID) {
    CppRequest::MaskedBallCppRequest::MaskedBallAction(Modules::MaskedBall::ActionType::Normal, actionID, peerID);
    const ActionPacket payload(actionID, peerSeatID);
    Send(GrsMsgType::DEF_CLIENT_GRS_ROLE_ACTION_RQ, payload);
    QuenLogger::Info("GrsClient MaskedBall SendAction payloadPacket={0}", payload.ToString());
}

} // namespace QuenFramework::API::GrsRequest
