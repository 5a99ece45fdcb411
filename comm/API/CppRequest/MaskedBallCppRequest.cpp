/*
 * Builds and sends the masked ball's requests: joining and leaving, likes, chat, wine, action
 * invitations, and the microphone and speaker switches. Each builder maps its arguments to a
 * method name and JSON body, and the sender of the same name passes that to
 * HostLink::SendCppRequest. Joining is the exception, because it depends on the signed-in user's
 * cached card and honour and yields nothing while either is absent. No state is kept here, so the
 * order of calls, such as joining before chatting, is left to the caller.
 */
#include "comm/API/CppRequest/MaskedBallCppRequest.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/IUserLookup.h"
#include "comm/API/HostLink.h"
#include "comm/Network/Json/HostJson.h"
#include "framework/DeviceInfo.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework::API::CppRequest {

using Bridge::Json;
using Log::QuenLogger;
using API::Handlers::IUserLookup;

namespace {

// Scoped enums do not convert to integers by themselves; this gives the wire number, for example 2
// for LikeOpType::Cancel.
template <class E>
int32_t Value(E value) {
    return static_cast<int32_t>(value);
}

} // namespace

// Reads only cached data and starts no lookup, so a caller that gets nullopt has to have the card
// and honour loaded before trying again.
std::optional<HostCall> MaskedBallCppRequest::BuildJoinMaskedBall(const std::vector<OutfitInfo>& outfitInfos) {
    const auto master = HostLink::Master();
    const auto* users = API::Handlers::FeatureRegistry<IUserLookup>::Get();
    // An unregistered lookup is treated like an empty cache, so both cases end in the same check
    // below.
    const auto card = users != nullptr ? users->TryGetUserCard(master.UserID) : std::nullopt;
    const auto honor = users != nullptr ? users->TryGetUserHonor(master.UserID) : std::nullopt;
    // A join without the user's name and honour would put a nameless member in the room.
    if (!card || !honor) {
        QuenLogger::Warn("joinMaskedBall not sent, card cached={0}, honor cached={1}", card.has_value(), honor.has_value());
        return std::nullopt;
    }
    // An array from the start, so joining without outfits sends [] for "_curOutfitList".
    auto outfits = Json::array();
    for (const auto& outfit : outfitInfos) outfits.push_back(Network::Json::ToJson(outfit));
    // The type is spelled out because the function returns an optional. Name and id come from the
    // card, wealth, online time and charm from the honour, version and gender from the host link.
    // "_phoneOS" is the flag for running on Android, so every other platform shares the opposite
    // value.
    return HostCall{"joinMaskedBall",
                    Json{{"_gameType", 1},
                         {"_userName", Text(card->UserName)},
                         {"_planetID", 0},
                         {"_userID", card->UserID},
                         {"_wealth", honor->Wealth},
                         {"_onlineDur", honor->OnlineMinutes},
                         {"_charm", honor->Charm},
                         {"_clientVersion", master.Version},
                         {"_sceneType", 0},
                         {"_gender", master.Gender},
                         {"_phoneOS", Flag(Utils::EnvUtils::GetPlatform() == Utils::Platform::Android)},
                         {"_phoneType", DeviceInfo::PhoneType()},
                         {"_curOutfitList", std::move(outfits)}}};
}

// The reason code is the caller's and is forwarded without being interpreted.
HostCall MaskedBallCppRequest::BuildExitMaskedBall(int32_t reason) { return {"exitMaskedBall", Json{{"_reason", reason}}}; }

HostCall MaskedBallCppRequest::BuildMaskedBallDislike(int32_t peerID) { return {"maskedBallDislike", Json{{"_peerID", peerID}}}; }

// The operation travels as its enum number: refusing peer 42 gives {"_peerID":42,"_opType":1}.
HostCall MaskedBallCppRequest::BuildMaskedBallLike(int32_t peerID, LikeOpType opType) {
    return {"maskedBallLike", Json{{"_peerID", peerID}, {"_opType", Value(opType)}}};
}

// Addresses no peer, unlike BuildSendMaskedBallSingleSms. The media type is fixed at 0, and the
// sequence number is supplied by the caller.
HostCall MaskedBallCppRequest::BuildSendMaskedBallSms(const std::string& content, int32_t seqId) {
    return {"sendMaskedBallSms", Json{{"_content", content}, {"_mediaType", 0}, {"_seqID", seqId}, {"_exInfo", ""}}};
}

// Repeats the reported message's own sender, sequence number and send time, so the caller should
// pass the message as it was received.
HostCall MaskedBallCppRequest::BuildMaskedBallReportSms(const SmsMessage& sms) {
    return {"maskedBallReportSms",
            Json{{"_senderID", sms.SenderID}, {"_content", Text(sms.Content)}, {"_seqID", sms.SeqID}, {"_sendDT", sms.SendDt}}};
}

HostCall MaskedBallCppRequest::BuildQueryMaskedBallUserCard() { return {"queryMaskedBallUserCard", nullptr}; }

// "_property" is JSON text inside a string, not a nested object: name "Ann" with avatar "a.png" is
// first written out as {"avatar":"a.png","name":"Ann"}. Passing the object directly would change
// the field's type.
HostCall MaskedBallCppRequest::BuildUpdMaskedBallUserCard(const std::string& name, const std::string& avatarFileName) {
    return {"updMaskedBallUserCard", Json{{"_property", Bridge::WriteJson(Json{{"avatar", avatarFileName}, {"name", name}})}}};
}

// One request covers both directions: the flag says whether to shield the speaker or to lift the
// shield.
HostCall MaskedBallCppRequest::BuildShieldMaskedBallSpeaker(int32_t maskedID, bool isShield) {
    return {"shieldMaskedBallSpeaker", Json{{"_opType", Flag(isShield)}, {"_userID", maskedID}}};
}

// The message for a single peer; the peer and the sequence number both come from the data record.
HostCall MaskedBallCppRequest::BuildSendMaskedBallSingleSms(const MaskedBallSmsInfo& data) {
    return {"sendMaskedBallSingleSms", Json{{"_seqID", data.SeqID},
                                            {"_peerID", data.PeerID},
                                            {"_mediaType", 0},
                                            {"_content", Text(data.Content)},
                                            {"_exInfo", ""}}};
}

// The parameter moudle goes out under the key "_module".
HostCall MaskedBallCppRequest::BuildBuyMaskedBallWine(int32_t wineID, int32_t peerID, int32_t moudle) {
    return {"buyMaskedBallWine", Json{{"_wineID", wineID}, {"_peerID", peerID}, {"_module", moudle}}};
}

// Names no peer, unlike buying; only the wine and the kind of action are sent.
HostCall MaskedBallCppRequest::BuildDrinkMaskedBallWine(int32_t wineID, int32_t actionType) {
    return {"drinkMaskedBallWine", Json{{"_wineID", wineID}, {"_actionType", actionType}}};
}

// Sends or otherwise changes an invitation, according to opType; inviting to Embrace puts 2 in
// "_actionID".
HostCall MaskedBallCppRequest::BuildMaskedBallActionInvite(ActionInviteID actionID, int32_t peerID, SendActionInviteOpType opType) {
    return {"maskedBallActionInvite", Json{{"_actionID", Value(actionID)}, {"_peerID", peerID}, {"_opType", Value(opType)}}};
}

// The answering side of BuildMaskedBallActionInvite. It takes a different operation enum, so the
// compiler rejects an answer passed to the inviting call and the reverse.
HostCall MaskedBallCppRequest::BuildMaskedBallDealActionInvite(ActionInviteID actionID, int32_t peerID, ActionInviteDealOpType opType) {
    return {"maskedBallDealActionInvite", Json{{"_actionID", Value(actionID)}, {"_opType", Value(opType)}, {"_peerID", peerID}}};
}

// actionID is a plain integer here, not an ActionInviteID, and "_actionType" goes with it: 0 for
// Normal, 1 for InterAction.
HostCall MaskedBallCppRequest::BuildMaskedBallAction(ActionType actionType, int32_t actionID, int32_t peerID) {
    return {"maskedBallAction", Json{{"_actionID", actionID}, {"_actionType", Value(actionType)}, {"_peerID", peerID}}};
}

// The key has no leading underscore, unlike most keys here; the spelling is part of the request.
HostCall MaskedBallCppRequest::BuildPauseMic(bool pause) { return {"pauseMic", Json{{"isPause", Flag(pause)}}}; }

// A separate request from maskedBallSpeaker below, and its key is "_opType" with the underscore.
HostCall MaskedBallCppRequest::BuildSpeaker(bool optype) { return {"speaker", Json{{"_opType", Flag(optype)}}}; }

// The key is "opType" without the underscore, so this body cannot be shared with BuildSpeaker.
HostCall MaskedBallCppRequest::BuildMaskedBallSpeaker(bool speaker) { return {"maskedBallSpeaker", Json{{"opType", Flag(speaker)}}}; }

// The one sender in this class that may send nothing. It returns void, so the caller cannot tell;
// the builder's warning in the log is the only sign.
void MaskedBallCppRequest::JoinMaskedBall(const std::vector<OutfitInfo>& outfitInfos) {
    auto request = BuildJoinMaskedBall(outfitInfos);
    if (!request) return;
    HostLink::SendCppRequest(std::move(*request));
}
// From here on the senders pass on whatever their builder returns, without a condition.
void MaskedBallCppRequest::ExitMaskedBall(int32_t reason) { HostLink::SendCppRequest(BuildExitMaskedBall(reason)); }
void MaskedBallCppRequest::MaskedBallDislike(int32_t peerID) { HostLink::SendCppRequest(BuildMaskedBallDislike(peerID)); }
void MaskedBallCppRequest::MaskedBallLike(int32_t peerID, LikeOpType opType) { HostLink::SendCppRequest(BuildMaskedBallLike(peerID, opType)); }
// Calling this twice with the same seqId sends two requests, as nothing here filters repeats.
void MaskedBallCppRequest::SendMaskedBallSms(const std::string& content, int32_t seqId) {
    HostLink::SendCppRequest(BuildSendMaskedBallSms(content, seqId));
}
void MaskedBallCppRequest::MaskedBallReportSms(const SmsMessage& sms) { HostLink::SendCppRequest(BuildMaskedBallReportSms(sms)); }
void MaskedBallCppRequest::QueryMaskedBallUserCard() { HostLink::SendCppRequest(BuildQueryMaskedBallUserCard()); }
void MaskedBallCppRequest::UpdMaskedBallUserCard(const std::string& name, const std::string& avatarFileName) {
    HostLink::SendCppRequest(BuildUpdMaskedBallUserCard(name, avatarFileName));
}
void MaskedBallCppRequest::ShieldMaskedBallSpeaker(int32_t maskedID, bool isShield) {
    HostLink::SendCppRequest(BuildShieldMaskedBallSpeaker(maskedID, isShield));
}
void MaskedBallCppRequest::SendMaskedBallSingleSms(const MaskedBallSmsInfo& data) {
    HostLink::SendCppRequest(BuildSendMaskedBallSingleSms(data));
}
void MaskedBallCppRequest::BuyMaskedBallWine(int32_t wineID, int32_t peerID, int32_t moudle) {
    HostLink::SendCppRequest(BuildBuyMaskedBallWine(wineID, peerID, moudle));
}
void MaskedBallCppRequest::DrinkMaskedBallWine(int32_t wineID, int32_t actionType) {
    HostLink::SendCppRequest(BuildDrinkMaskedBallWine(wineID, actionType));
}
// Argument order differs from MaskedBallAction, which puts the action type first and the peer
// last.
void MaskedBallCppRequest::MaskedBallActionInvite(ActionInviteID actionID, int32_t peerID, SendActionInviteOpType opType) {
    HostLink::SendCppRequest(BuildMaskedBallActionInvite(actionID, peerID, opType));
}
void MaskedBallCppRequest::MaskedBallDealActionInvite(ActionInviteID actionID, int32_t peerID, ActionInviteDealOpType opType) {
    HostLink::SendCppRequest(BuildMaskedBallDealActionInvite(actionID, peerID, opType));
}
void MaskedBallCppRequest::MaskedBallAction(ActionType actionType, int32_t actionID, int32_t peerID) {
    HostLink::SendCppRequest(BuildMaskedBallAction(actionType, actionID, peerID));
}
// true asks for the pause and false ends it; the current state is not tracked here, so repeating a
// value sends it again.
void MaskedBallCppRequest::PauseMic(bool pause) { HostLink::SendCppRequest(BuildPauseMic(pause)); }
void MaskedBallCppRequest::Speaker(bool optype) { HostLink::SendCppRequest(BuildSpeaker(optype)); }
void MaskedBallCppRequest::MaskedBallSpeaker(bool speaker) { HostLink::SendCppRequest(BuildMaskedBallSpeaker(speaker)); }

} // namespace QuenFramework::API::CppRequest
