// The room's chat: the own room and private messages sent through the host with sequence ids,
// the host's answers and the other members' messages turned into chat lines, the chat ban, and
// the system lines the room's other parts announce. Every line goes to the chat views as one
// SmsMessage on the event bus (1600005, 1600110). A business manager of the masked-ball scene;
// the host handlers reach it while it runs.
//
//   auto& chat = MaskedBallSmsManager::Get();
//   chat.SendMaskedBallSms("hello");            // "_seqID" 1 for the first message
//   chat.InsertMemberJoinMessage(maskedID);     // "<welcome>//[name]//<coloured name>//~"
#pragma once

#include "ball/world/room/SmsMessage.h"
#include "comm/API/CppResponse/Model/MaskedBallGiftModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/API/CppResponse/Model/MaskedBallSmsModels.h"
#include "comm/API/GRSResponse/PacketDef/ActionPackets.h"
#include "comm/API/Handlers/MaskedBallHandlers.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <map>
#include <string>

namespace Modules::MaskedBall {

class MaskedBallSmsManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                   public QuenFramework::API::Handlers::MaskedBallSmsManagerHandlers {
public:
    using MaskedBallSmsInfo = QuenFramework::API::CppResponse::Model::MaskedBallSmsInfo;
    using MaskedBallSmsForbidInfo = QuenFramework::API::CppResponse::Model::MaskedBallSmsForbidInfo;
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;
    using MaskedBallSelectedInfo = QuenFramework::API::CppResponse::Model::MaskedBallSelectedInfo;
    using MaskedBallCallInfo = QuenFramework::API::CppResponse::Model::MaskedBallCallInfo;
    using MaskedBallRefuseLikeInfo = QuenFramework::API::CppResponse::Model::MaskedBallRefuseLikeInfo;
    using MaskedBallCancelLikeInfo = QuenFramework::API::CppResponse::Model::MaskedBallCancelLikeInfo;
    using MaskedBallGiftInfo = QuenFramework::API::CppResponse::Model::MaskedBallGiftInfo;
    using MaskedBallBuyWineInfo = QuenFramework::API::CppResponse::Model::MaskedBallBuyWineInfo;
    using MemberActionPacket = QuenFramework::API::GRSResponse::PacketDef::MemberActionPacket;

    // The host refuses a message that failed its content check with this result.
    static constexpr int32_t ContentViolation = 1020047;

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static MaskedBallSmsManager& Get();

    void OnStart() override;
    void OnStop() override;

    int64_t ForbidTime = 0;     // Unix seconds (UTC) when the last chat ban arrived
    int32_t ForbidDuration = 0;  // seconds of that ban left at that moment

    void SendMaskedBallSms(const std::string& content);
    // The caller fills sender, peer, content and send time; the sequence id is written here.
    void SendMaskedBallSingleSms(MaskedBallSmsInfo info);

    void OnSendMaskedBallSms(int32_t result, const MaskedBallSmsInfo& info) override;
    void OnSendMaskedBallSingleSms(int32_t result, const MaskedBallSmsInfo& info) override;
    void OnMemberMaskedBallSms(int32_t result, const MaskedBallSmsInfo& info) override;
    void OnMemberMaskedBallSingleSms(int32_t result, const MaskedBallSmsInfo& info) override;
    void OnMaskedBallSmsForbidNotify(int32_t result, const MaskedBallSmsForbidInfo& info) override;
    void OnMaskedBallReportSms(int32_t result) override;

    // A member's line; the chat views build the own lines with it too.
    [[nodiscard]] static SmsMessage BuildUserMessage(int32_t senderID, const std::string& content, int64_t sendDT,
                                                     const MaskedBallMemberInfo& sender);
    // Forgets the messages awaiting answers; both sequences start again at 1.
    void ClearSend();

    // System lines; each posts nothing (and logs) when one of its members is not in the room.
    void InsertMemberJoinMessage(int32_t maskedID);
    void InsertLikeSelectedMessage(const MaskedBallSelectedInfo& info);
    void InsertCallMessage(const MaskedBallCallInfo& info);
    void InsertRefuseLikeMessage(const MaskedBallRefuseLikeInfo& info);
    void InsertCancelLikeMessage(const MaskedBallCancelLikeInfo& info);
    void InsertStartDiceGame(int32_t maskedID);
    void InsertActionMessage(const MemberActionPacket& packet);
    void InsertGiftMessage(const MaskedBallMemberInfo& sender, const MaskedBallMemberInfo& receiver, const MaskedBallGiftInfo& info);
    void InsertWineMessage(const MaskedBallBuyWineInfo& info);

    [[nodiscard]] size_t PendingRoomMessages() const { return _sendMaskedBallSmsDic.size(); }
    [[nodiscard]] size_t PendingPrivateMessages() const { return _sendMaskedBallSingleSmsDic.size(); }

private:
    std::map<int32_t, std::string> _sendMaskedBallSmsDic;              // sequence id -> text awaiting its answer
    std::map<int32_t, MaskedBallSmsInfo> _sendMaskedBallSingleSmsDic;  // sequence id -> private message awaiting its answer
    int32_t seqIDSendMaskedBallSms = 0;
    int32_t seqSendMaskedBallSingleSms = 0;
};

} // namespace Modules::MaskedBall
