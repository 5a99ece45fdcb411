// The masked ball's answers and notices: forwarded to the room's managers while
// "MaskedBallScene" is loaded. The speaking notice and the start of the room's media (the
// microphone permission flow) act in every scene.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/ActionInviteModels.h"
#include "comm/API/CppResponse/Model/MaskedBall/CppNullData.h"
#include "comm/API/CppResponse/Model/MaskedBallCardModels.h"
#include "comm/API/CppResponse/Model/MaskedBallGiftModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/API/CppResponse/Model/MaskedBallSmsModels.h"
#include "comm/Bridge/BridgeDataHandler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::CppResponse {

class MaskedBallCppResponse final {
public:
    MaskedBallCppResponse() = delete;

    template <class T>
    using Opt = std::optional<T>;
    using CppNullData = Model::MaskedBall::CppNullData;

    static void onJoinMaskedBall(int32_t result, const Opt<Model::MaskedBallInitJoinInfo>& info);
    static void onMemberMaskedBallJoin(int32_t result, const Opt<Model::MaskedBallMemberInfo>& info);
    static void onMemberMaskedBallLeave(int32_t result, const Opt<Model::MaskedBallMemberLeaveInfo>& info);
    static void onMaskedBallShutDown(int32_t result, const Opt<Model::MaskedBallExitInfo>& info);
    static void onMemberMaskedBallInfo(int32_t result, const Opt<Model::MaskedBallInitInfo>& info);
    static void onExitMaskedBall(int32_t result, const Opt<Model::MaskedBallExitInfo>& info);
    static void onMaskedBallDislike(int32_t result, const Opt<Model::MaskedBallPeerInfo>& info);
    static void onMaskedBallLike(int32_t result, const Opt<Model::MaskedBallPeerInfo>& info);
    static void onMemberMaskedBallDislike(int32_t result, const Opt<Model::MaskedBallDislikeInfo>& info);
    static void onMemberMaskedBallRefuseLike(int32_t result, const Opt<Model::MaskedBallRefuseLikeInfo>& info);
    static void onMemberMaskedBallSelected(int32_t result, const Opt<Model::MaskedBallSelectedInfo>& info);
    static void onMemberMaskedBallCancelLike(int32_t result, const Opt<Model::MaskedBallCancelLikeInfo>& info);
    static void onMemberMaskedBallSuccess(int32_t result, const Opt<Model::MaskedBallCallInfo>& info);
    static void onMemberMaskedBallReceiveGift(int32_t result, const Opt<Model::MaskedBallGiftInfo>& info);
    static void onSendMaskedBallSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info);
    static void onMemberMaskedBallSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info);
    static void onMaskedBallSmsForbidNotify(int32_t result, const Opt<Model::MaskedBallSmsForbidInfo>& info);
    static void onMaskedBallReportSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info);
    static void onMemberMaskedBallSpeaking(int32_t result, const Opt<Model::MaskedBallSpeakingInfo>& info);
    static void onMaskedBallAction(int32_t result, std::string text);
    static void onMaskedBallStartMedia(int32_t result, std::string text);
    static void onQueryMaskedBallUserCard(int32_t result, const Opt<Model::MaskedBallUserCardInfo>& card);
    static void onGetMaskedBallUserCard(int32_t result, const Opt<Model::MaskedBallUserCardInfo>& card);
    static void onUpdMaskedBallUserCard(int32_t result, const Opt<Model::MaskedBallUserCardInfo>& card);
    static void onMemberMaskedBallUserCardChg(int32_t result, const Opt<Model::MaskedBallUserCardChgInfo>& info);
    static void onShieldMaskedBallSpeaker(int32_t result, const Opt<Model::MaskedBallShieldInfo>& info);
    static void onSendMaskedBallSingleSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info);
    static void onMemberMaskedBallSingleSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info);
    static void onMemberMaskedBallListenList(int32_t result, const Opt<Model::MaskedBallListenInfo>& info);
    static void onBuyMaskedBallWine(int32_t result, const Opt<Model::MaskedBallBuyWineInfo>& info);
    static void onMemberMaskedBallBuyWine(int32_t result, const Opt<Model::MaskedBallBuyWineInfo>& info);
    static void onDrinkMaskedBallWine(int32_t result, const Opt<Model::MaskedBallWineActionInfo>& info);
    static void onMemberMaskedBallDrinkWine(int32_t result, const Opt<Model::MaskedBallWineActionInfo>& info);
    static void onNotifyMaskedBallWineActionCnt(int32_t result, const Opt<Model::MaskedBallWineActionCntInfo>& info);
    static void onMaskedBallActionInvite(int32_t result, const Opt<CppNullData>& data);
    static void onMemberMaskedBallActionInvite(int32_t result, const Opt<Model::MaskedBall::ActionInviteInfo>& info);
    static void onMaskedBallDealActionInvite(int32_t result, const Opt<CppNullData>& data);
    static void onMemberMaskedBallDealActionInvite(int32_t result, const Opt<Model::MaskedBall::ActionInviteDealInfo>& info);

    // The microphone permission flow: a granted permission is announced; otherwise it is asked
    // for, the room's tip is shown until the user first answers, and the answer sets the room's
    // microphone and speakers.
    static void AuthorizedPermission();
    // Silences (or opens) the room's microphone and speakers at the host, remembers that the user
    // answered the permission request, and hides the tip. Main thread.
    static void SetSilence(bool silence);

    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::CppResponse
