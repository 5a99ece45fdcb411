// What the host handlers call on the masked ball's room managers (room, elope, chat, masked
// cards, actions). The room implements each interface in its manager and registers the instance
// in FeatureRegistry while "MaskedBallScene" runs.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/ActionInviteModels.h"
#include "comm/API/CppResponse/Model/MaskedBallCardModels.h"
#include "comm/API/CppResponse/Model/MaskedBallGiftModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/API/CppResponse/Model/MaskedBallSmsModels.h"
#include "comm/API/CppResponse/Model/PhotoPickerInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuenFramework::API::Handlers {

namespace RoomModel = API::CppResponse::Model;

// Room events arrive here with the host's result code first and the data after it, and the
// interface does not interpret the code, so an implementation has to check it before relying on
// the rest. Everything but the destructor is pure virtual: a method added here must be overridden
// in the room's manager before that class can be instantiated again. Records come by const
// reference with no promise that they outlive the call, so copy whatever is needed later.
class MaskedBallManagerHandlers {
public:
    virtual ~MaskedBallManagerHandlers() = default;
    virtual void OnJoinMaskedBall(int32_t result, const RoomModel::MaskedBallInitJoinInfo& info) = 0;
    virtual void OnMemberMaskedBallJoin(int32_t result, const RoomModel::MaskedBallMemberInfo& info) = 0;
    virtual void OnMemberMaskedBallLeave(int32_t result, const RoomModel::MaskedBallMemberLeaveInfo& info) = 0;
    // Carries the same two integers as OnExitMaskedBall, so an implementation can tell a shutdown
    // from an exit only by which method was called.
    virtual void OnMaskedBallShutDown(int32_t result, int32_t reason) = 0;
    virtual void OnMemberMaskedBallInfo(int32_t result, const RoomModel::MaskedBallInitInfo& info) = 0;
    virtual void OnExitMaskedBall(int32_t result, int32_t reason) = 0;
    // Gets just the peer's ID, whereas OnMemberMaskedBallDislike gets a whole record; the two
    // cannot share one body without a conversion.
    virtual void OnMaskedBallDislike(int32_t result, int32_t peerID) = 0;
    virtual void OnMemberMaskedBallDislike(int32_t result, const RoomModel::MaskedBallDislikeInfo& info) = 0;
    virtual void OnMemberMaskedBallReceiveGift(int32_t result, const RoomModel::MaskedBallGiftInfo& info) = 0;
    // The list is absent when the host sent none.
    virtual void OnMemberMaskedBallListenList(int32_t result, const std::optional<std::vector<RoomModel::MaskedBallListenMemberInfo>>& list) = 0;
    virtual void OnShieldMaskedBallSpeaker(int32_t result, const RoomModel::MaskedBallShieldInfo& info) = 0;
    // Shares its record type with OnMemberMaskedBallBuyWine, so the payload's type does not show
    // which event came. The drinking pair below shares a type in the same way.
    virtual void OnBuyMaskedBallWine(int32_t result, const RoomModel::MaskedBallBuyWineInfo& info) = 0;
    virtual void OnMemberMaskedBallBuyWine(int32_t result, const RoomModel::MaskedBallBuyWineInfo& info) = 0;
    virtual void OnDrinkMaskedBallWine(int32_t result, const RoomModel::MaskedBallWineActionInfo& info) = 0;
    virtual void OnMemberMaskedBallDrinkWine(int32_t result, const RoomModel::MaskedBallWineActionInfo& info) = 0;
    virtual void OnNotifyMaskedBallWineActionCnt(int32_t result, const RoomModel::MaskedBallWineActionCntInfo& info) = 0;
    virtual void OnMaskedBallStartMedia(int32_t result, const std::string& text) = 0;
};

// Kept apart from the room interface because FeatureRegistry is looked up by interface type: a
// call for ElopeManagerHandlers reaches the instance registered under that type, not whatever is
// registered for the room.
class ElopeManagerHandlers {
public:
    virtual ~ElopeManagerHandlers() = default;
    virtual void OnMaskedBallLike(int32_t result, const RoomModel::MaskedBallPeerInfo& info) = 0;
    virtual void OnMemberMaskedBallRefuseLike(int32_t result, const RoomModel::MaskedBallRefuseLikeInfo& info) = 0;
    virtual void OnMemberMaskedBallSelected(int32_t result, const RoomModel::MaskedBallSelectedInfo& info) = 0;
    virtual void OnMemberMaskedBallCancelLike(int32_t result, const RoomModel::MaskedBallCancelLikeInfo& info) = 0;
    virtual void OnMemberMaskedBallSuccess(int32_t result, const RoomModel::MaskedBallCallInfo& info) = 0;
};

// Chat to the room and single chat use the same MaskedBallSmsInfo type. An implementation that
// passes both on to shared code must carry along which method was called.
class MaskedBallSmsManagerHandlers {
public:
    virtual ~MaskedBallSmsManagerHandlers() = default;
    virtual void OnSendMaskedBallSms(int32_t result, const RoomModel::MaskedBallSmsInfo& info) = 0;
    virtual void OnMemberMaskedBallSms(int32_t result, const RoomModel::MaskedBallSmsInfo& info) = 0;
    virtual void OnMaskedBallSmsForbidNotify(int32_t result, const RoomModel::MaskedBallSmsForbidInfo& info) = 0;
    // Brings a result and no record, so the answer itself does not say which message was reported.
    virtual void OnMaskedBallReportSms(int32_t result) = 0;
    virtual void OnSendMaskedBallSingleSms(int32_t result, const RoomModel::MaskedBallSmsInfo& info) = 0;
    virtual void OnMemberMaskedBallSingleSms(int32_t result, const RoomModel::MaskedBallSmsInfo& info) = 0;
};

// The query, the update and the photo choice come in as separate calls, and nothing in the
// interface fixes their order. An implementation should not assume that a card was queried before
// one of the others arrives.
class MaskedBallUserCardManagerHandlers {
public:
    virtual ~MaskedBallUserCardManagerHandlers() = default;
    virtual void OnSelectedImageFromPhotoPicker(int32_t result, const RoomModel::PhotoPickerInfo& info) = 0;
    virtual void OnQueryMaskedBallUserCard(int32_t result, const RoomModel::MaskedBallUserCardInfo& card) = 0;
    virtual void OnUpdMaskedBallUserCard(int32_t result, const RoomModel::MaskedBallUserCardInfo& card) = 0;
    virtual void OnMemberMaskedBallUserCardChg(int32_t result, const RoomModel::MaskedBallUserCardChgInfo& info) = 0;
};

// Both answers to the user's own calls hold a bare result, while the two Member events bring a
// record by value, which an implementation may move into its own state.
class ActionManagerHandlers {
public:
    virtual ~ActionManagerHandlers() = default;
    virtual void OnMaskedBallActionInvite(int32_t result) = 0;
    // The record is the manager's own copy.
    virtual void OnMemberMaskedBallActionInvite(int32_t result, RoomModel::MaskedBall::ActionInviteInfo info) = 0;
    virtual void OnMaskedBallDealActionInvite(int32_t result) = 0;
    virtual void OnMemberMaskedBallDealActionInvite(int32_t result, RoomModel::MaskedBall::ActionInviteDealInfo info) = 0;
};

// The three host requests that silence or open the room's microphone and speakers, sent by the
// room's host-request senders ("pauseMic", "speaker", "maskedBallSpeaker"), which register here
// when they come into the module.
class MaskedBallMicRequests {
public:
    // Runs in the opposite direction to the interfaces above: the room calls it and the senders
    // implement it. The methods return nothing, so a caller cannot learn from them whether the
    // request reached the host.
    virtual ~MaskedBallMicRequests() = default;
    // True asks for silence here, so the flag must not be passed on unchanged to a request where
    // true means sound.
    virtual void PauseMic(bool pause) = 0;
    virtual void Speaker(bool optype) = 0;
    virtual void MaskedBallSpeaker(bool speaker) = 0;
};

} // namespace QuenFramework::API::Handlers
