// The masked ball's host requests: joining and leaving the room, likes and dislikes, chat,
// the user card, wine, action invitations, actions and the microphone flags. Peer ids are the
// members' masked ids.
//
//   MaskedBallCppRequest::MaskedBallAction(ActionType::InterAction, 1, 0);   // sit down
#pragma once

#include "comm/API/CppRequest/ActionEnums.h"
#include "comm/API/CppRequest/SmsMessage.h"
#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/API/CppResponse/Model/MaskedBall/MaskedBallEnums.h"
#include "comm/API/CppResponse/Model/MaskedBallSmsModels.h"
#include "comm/API/HostCall.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::CppRequest {

// Pairs a Build function, which returns a request as a HostCall, with a void function of the same
// name without "Build" and with the same parameters. The class is never instantiated and declares
// no data, so whatever a request needs comes in as arguments, except joining, which also draws on
// the signed-in user's cached data. That is why joining alone has a builder that returns an
// optional. A new request should get both forms, so that its content can be looked at apart from
// its sending.
class MaskedBallCppRequest final {
public:
    using OutfitInfo = CppResponse::Model::Character::OutfitInfo;
    using MaskedBallSmsInfo = CppResponse::Model::MaskedBallSmsInfo;
    using ActionType = Modules::MaskedBall::ActionType;
    using LikeOpType = Modules::MaskedBall::LikeOpType;
    using ActionInviteID = Modules::MaskedBall::ActionInviteID;
    using SendActionInviteOpType = Modules::MaskedBall::SendActionInviteOpType;
    using ActionInviteDealOpType = Modules::MaskedBall::ActionInviteDealOpType;
    using SmsMessage = Modules::MaskedBall::SmsMessage;

    MaskedBallCppRequest() = delete;

    // Built from the signed-in user's cached card and honour; nothing when either is not cached.
    [[nodiscard]] static std::optional<HostCall> BuildJoinMaskedBall(const std::vector<OutfitInfo>& outfitInfos);
    [[nodiscard]] static HostCall BuildExitMaskedBall(int32_t reason);
    [[nodiscard]] static HostCall BuildMaskedBallDislike(int32_t peerID);
    // Unlike a dislike, a like carries an operation type, so the peer id alone does not say what
    // is asked for.
    [[nodiscard]] static HostCall BuildMaskedBallLike(int32_t peerID, LikeOpType opType);
    [[nodiscard]] static HostCall BuildSendMaskedBallSms(const std::string& content, int32_t seqId);
    // Takes the line as the chat list holds it. Its Content is optional, so a line without text is
    // a possible input here, and SendDt is in seconds, not milliseconds.
    [[nodiscard]] static HostCall BuildMaskedBallReportSms(const SmsMessage& sms);
    [[nodiscard]] static HostCall BuildQueryMaskedBallUserCard();
    [[nodiscard]] static HostCall BuildUpdMaskedBallUserCard(const std::string& name, const std::string& avatarFileName);
    [[nodiscard]] static HostCall BuildShieldMaskedBallSpeaker(int32_t maskedID, bool isShield);
    [[nodiscard]] static HostCall BuildSendMaskedBallSingleSms(const MaskedBallSmsInfo& data);
    // The three parameters are all int32_t, so swapped arguments still compile: the wine comes
    // first, then the peer, then moudle.
    [[nodiscard]] static HostCall BuildBuyMaskedBallWine(int32_t wineID, int32_t peerID, int32_t moudle);
    [[nodiscard]] static HostCall BuildDrinkMaskedBallWine(int32_t wineID, int32_t actionType);
    [[nodiscard]] static HostCall BuildMaskedBallActionInvite(ActionInviteID actionID, int32_t peerID, SendActionInviteOpType opType);
    // Takes the same action and peer as BuildMaskedBallActionInvite and differs in the type of
    // opType: SendActionInviteOpType goes with sending an invitation, ActionInviteDealOpType with
    // dealing with one.
    [[nodiscard]] static HostCall BuildMaskedBallDealActionInvite(ActionInviteID actionID, int32_t peerID, ActionInviteDealOpType opType);
    // Here actionID is a plain number beside its ActionType, not the ActionInviteID that the
    // invitation requests take. Sitting down, for instance, is InterAction with actionID 1 and
    // peerID 0.
    [[nodiscard]] static HostCall BuildMaskedBallAction(ActionType actionType, int32_t actionID, int32_t peerID);
    [[nodiscard]] static HostCall BuildPauseMic(bool pause);
    [[nodiscard]] static HostCall BuildSpeaker(bool optype);
    [[nodiscard]] static HostCall BuildMaskedBallSpeaker(bool speaker);

    // Returns nothing, so a caller cannot tell from it whether the cached card and honour were
    // there. One that needs to know can call BuildJoinMaskedBall and test the optional.
    static void JoinMaskedBall(const std::vector<OutfitInfo>& outfitInfos);
    static void ExitMaskedBall(int32_t reason);
    static void MaskedBallDislike(int32_t peerID);
    static void MaskedBallLike(int32_t peerID, LikeOpType opType);
    static void SendMaskedBallSms(const std::string& content, int32_t seqId);
    static void MaskedBallReportSms(const SmsMessage& sms);
    static void QueryMaskedBallUserCard();
    static void UpdMaskedBallUserCard(const std::string& name, const std::string& avatarFileName);
    static void ShieldMaskedBallSpeaker(int32_t maskedID, bool isShield);
    static void SendMaskedBallSingleSms(const MaskedBallSmsInfo& data);
    static void BuyMaskedBallWine(int32_t wineID, int32_t peerID, int32_t moudle);
    static void DrinkMaskedBallWine(int32_t wineID, int32_t actionType);
    static void MaskedBallActionInvite(ActionInviteID actionID, int32_t peerID, SendActionInviteOpType opType);
    static void MaskedBallDealActionInvite(ActionInviteID actionID, int32_t peerID, ActionInviteDealOpType opType);
    static void MaskedBallAction(ActionType actionType, int32_t actionID, int32_t peerID);
    static void PauseMic(bool pause);
    static void Speaker(bool optype);
    static void MaskedBallSpeaker(bool speaker);
};

} // namespace QuenFramework::API::CppRequest
