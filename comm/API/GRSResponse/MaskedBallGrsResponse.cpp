/*
 * Routes room-server messages, by the bindings in HandlerClasses, to the masked ball's room and
 * action managers. Registration results and walks go to the room manager; seat results and the
 * seat and role broadcasts go to the action manager. The sync pair also switches flags on the GRS
 * client, which is how the start and end of a sync become visible outside these handlers. A
 * manager that is not there is skipped, and its message is not kept for later.
 */
#include "comm/API/GRSResponse/MaskedBallGrsResponse.h"

#include "comm/API/Handlers/MaskedBallGrsReceivers.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::API::GRSResponse {

using GrsClient::GrsMsgType;
using GrsClient::GrsResponse;
using Log::QuenLogger;
using API::Handlers::MaskedBallGrsReceivers;

void MaskedBallGrsResponse::OnRegister(const PacketDef::RegisterPacket& packet) {
    QuenLogger::Info("GrsClient OnRegister result={0}", packet.Result);
    // The result is passed on whatever its value; telling success from failure is left to the room
    // manager.
    if (auto* room = MaskedBallGrsReceivers::RoomManager()) room->OnGRSRegister(packet.Result);
}

void MaskedBallGrsResponse::OnSyncStart(const PacketDef::NullPacket&) {
    QuenLogger::Info("GrsClient OnSyncStart");
    if (auto* client = App::Current().GrsClient()) client->SetIsSync(true);
}

void MaskedBallGrsResponse::OnSyncEnd(const PacketDef::NullPacket&) {
    QuenLogger::Info("GrsClient OnSyncEnd");
    // Both flags change before the notification, so code run by OnGRSSyncFinished already finds
    // the sync ended. Without a client the flags are skipped, but the action manager is still
    // told.
    if (auto* client = App::Current().GrsClient()) {
        client->SetIsSync(false);
        client->SetIsSyncFinished(true);
    }
    if (auto* actions = MaskedBallGrsReceivers::ActionManager()) actions->OnGRSSyncFinished();
}

// Passes the whole list on and, unlike the other handlers, writes no log line.
void MaskedBallGrsResponse::OnBroadcastMemberWalk(const PacketDef::WalkPacketList& packet) {
    if (auto* room = MaskedBallGrsReceivers::RoomManager()) room->OnBroadcastMemberWalk(packet);
}

void MaskedBallGrsResponse::OnSendSeatAction(const PacketDef::SeatActionPacket& packet) {
    QuenLogger::Info("GrsClient MaskedBall OnSendSeatAction result={0}", packet.Result);
    if (auto* actions = MaskedBallGrsReceivers::ActionManager()) actions->OnSendSeatAction(packet.Result, packet);
}

void MaskedBallGrsResponse::OnBroadcastMemberSeatAction(const PacketDef::MemberSeatActionPacket& packet) {
    QuenLogger::Info("GrsClient MaskedBall OnBroadcastSeatAction packet={0}", packet.ToString());
    if (auto* actions = MaskedBallGrsReceivers::ActionManager()) actions->OnBroadcastMemberSeatAction(packet);
}

// Logs the result and stops there, whereas its seat counterpart also informs the action manager.
void MaskedBallGrsResponse::OnSendRoleAction(const PacketDef::ActionPacket& packet) {
    QuenLogger::Info("GrsClient MaskedBall OnSendRoleAction result={0}", packet.Result);
}

void MaskedBallGrsResponse::OnBroadcastMemberRoleAction(const PacketDef::MemberActionPacket& packet) {
    QuenLogger::Info("GrsClient MaskedBall OnBroadcastRoleAction packet={0}", packet.ToString());
    if (auto* actions = MaskedBallGrsReceivers::ActionManager()) actions->OnBroadcastMemberRoleAction(packet);
}

// Each binding ties a message type to the handler whose parameter is the packet class for that
// message, so the type and the function have to be changed together. The string beside them
// repeats the function's name.
std::vector<GrsClient::GrsDataClass> MaskedBallGrsResponse::HandlerClasses() {
    return {{"API.GRSResponse",
             "MaskedBallGrsResponse",
             {
                 GrsResponse::Of(GrsMsgType::DEF_CLIENT_GRS_REG_RS, "OnRegister", &OnRegister),
                 GrsResponse::Of(GrsMsgType::DEF_GRS_CLIENT_GAME_SYNC_START, "OnSyncStart", &OnSyncStart),
                 GrsResponse::Of(GrsMsgType::DEF_GRS_CLIENT_GAME_SYNC_END, "OnSyncEnd", &OnSyncEnd),
                 GrsResponse::Of(GrsMsgType::DEF_GRS_CLIENT_WALK_BROADCAST, "OnBroadcastMemberWalk", &OnBroadcastMemberWalk),
                 GrsResponse::Of(GrsMsgType::DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RS, "OnSendSeatAction", &OnSendSeatAction),
                 GrsResponse::Of(GrsMsgType::DEF_GRS_CLIENT_INTERACT_ACTION_SEAT_BROADCAST, "OnBroadcastMemberSeatAction",
                                 &OnBroadcastMemberSeatAction),
                 GrsResponse::Of(GrsMsgType::DEF_CLIENT_GRS_ROLE_ACTION_RS, "OnSendRoleAction", &OnSendRoleAction),
                 GrsResponse::Of(GrsMsgType::DEF_GRS_CLIENT_ROLE_ACTION_BROADCAST, "OnBroadcastMemberRoleAction",
                                 &OnBroadcastMemberRoleAction),
             }}};
}

} // namespace QuenFramework::API::GRSResponse
