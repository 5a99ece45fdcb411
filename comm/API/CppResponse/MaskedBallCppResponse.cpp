/*
 * Takes the masked ball's callbacks from the bridge and splits them by subject among the managers
 * for the room, elopement, chat, user cards and action invites. Most forward an optional record
 * through ForwardInScene under the ball's scene name; the speaking notice and the microphone flow
 * post on the event bus instead. Starting media leads to AuthorizedPermission, which either
 * reports the microphone as granted or asks the user, and the user's answer comes back through
 * OnAnswer to SetSilence. These two share one stored preference, which decides whether the
 * permission tip is shown. Methods supplies the bridge with names and functions.
 */
#include "comm/API/CppResponse/MaskedBallCppResponse.h"

#include "comm/API/Handlers/MaskedBallHandlers.h"
#include "comm/API/Handlers/SceneCheck.h"
#include "comm/Bridge/BridgeDataClasses.h"
#include "engine/Android/HostActivity.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Utils/EnvUtils.h"

#include <any>

namespace QuenFramework::API::CppResponse {

using Log::QuenLogger;
using namespace API::Handlers;
using namespace Modules::MaskedBall;
using Events = Modules::EventMsgTypes::MaskedBall;
using Self = MaskedBallCppResponse;

namespace {

// Names the scene for the forwarding functions below; the event-bus paths in this source don't
// consult it.
constexpr const char* Ball = API::Handlers::SceneNames::MaskedBallScene;

// The payload is a std::any, so a listener must cast to the exact type stored:
// MaskedBallSpeakingInfo for the speaking notice, bool for the tip. With the default argument the
// any is empty, and casting it would fail.
void Post(int32_t eventType, std::any data = {}) { App::Current().EventBus()->Post(Core::EventMessage(eventType, std::move(data))); }

// The text form of the key is built on the first call and then kept for the life of the program,
// so the returned reference stays valid. AuthorizedPermission reads and SetSilence writes through
// this one function, which keeps them on the same key.
const std::string& AudioPermissionStateKey() {
    static const std::string key = Storage::ToString(Storage::GlobalSpacePrefKey::AudioPermissionState);
    return key;
}

// Only Android asks the user for the microphone at run time; elsewhere it is there.
bool MicrophoneGranted() {
    // Returning early also keeps HostActivity from being asked on other platforms.
    if (Utils::EnvUtils::GetPlatform() != Utils::Platform::Android) return true;
    return TesselEngine::Android::HostActivity::Instance().HasUserAuthorizedPermission(TesselEngine::Android::Permission::Microphone);
}

// The platform may answer on its own thread; the answer sets a preference and posts, which
// belong on the main thread.
std::function<void(const std::string&)> OnAnswer(bool silence, const char* logLine) {
    // The lambda copies the pointer, not the text, and runs after this function has returned. The
    // log line must therefore outlive the request; the callers below pass string literals, which
    // do. The string the platform hands in is ignored, because the callback that was chosen
    // already says what the answer was.
    return [silence, logLine](const std::string&) {
        MainThreadDispatcher::Run([silence, logLine] {
            // The preference, the microphone requests and the tip event are handled together in
            // SetSilence, so the three possible answers differ in this one flag and their log
            // line.
            Self::SetSilence(silence);
            QuenLogger::Info(logLine);
        });
    };
}

} // namespace

// Forwards both the result and the record, so the room manager decides what a failed join means;
// nothing is filtered by result here.
void Self::onJoinMaskedBall(int32_t result, const Opt<Model::MaskedBallInitJoinInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnJoinMaskedBall(result, model); });
}

void Self::onMemberMaskedBallJoin(int32_t result, const Opt<Model::MaskedBallMemberInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnMemberMaskedBallJoin(result, model); });
}

void Self::onMemberMaskedBallLeave(int32_t result, const Opt<Model::MaskedBallMemberLeaveInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnMemberMaskedBallLeave(result, model); });
}

// The manager method takes the reason as a plain int32_t, so the record is reduced to that field
// and the rest of it doesn't reach the room.
void Self::onMaskedBallShutDown(int32_t result, const Opt<Model::MaskedBallExitInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) {
        // Reason is read straight from model, which shows that the lambda receives the record
        // itself and not the optional around it.
        room.OnMaskedBallShutDown(result, static_cast<int32_t>(model.Reason));
    });
}

void Self::onMemberMaskedBallInfo(int32_t result, const Opt<Model::MaskedBallInitInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnMemberMaskedBallInfo(result, model); });
}

// Reduces the record in the same way as the shutdown above but calls another method, so the room
// can tell leaving from being closed.
void Self::onExitMaskedBall(int32_t result, const Opt<Model::MaskedBallExitInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) {
        room.OnExitMaskedBall(result, static_cast<int32_t>(model.Reason));
    });
}

// The room manager needs just the peer's ID. The like answer below has the same record type but
// passes the whole record.
void Self::onMaskedBallDislike(int32_t result, const Opt<Model::MaskedBallPeerInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnMaskedBallDislike(result, model.PeerID); });
}

// Likes go to the elope manager, as do the refusal, selection, cancellation and success notices
// below, while both dislike callbacks go to the room manager. Keep that split when adding a
// related notice.
void Self::onMaskedBallLike(int32_t result, const Opt<Model::MaskedBallPeerInfo>& info) {
    ForwardInScene<ElopeManagerHandlers>(Ball, info, [result](auto& elope, const auto& model) { elope.OnMaskedBallLike(result, model); });
}

void Self::onMemberMaskedBallDislike(int32_t result, const Opt<Model::MaskedBallDislikeInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnMemberMaskedBallDislike(result, model); });
}

void Self::onMemberMaskedBallRefuseLike(int32_t result, const Opt<Model::MaskedBallRefuseLikeInfo>& info) {
    ForwardInScene<ElopeManagerHandlers>(Ball, info, [result](auto& elope, const auto& model) { elope.OnMemberMaskedBallRefuseLike(result, model); });
}

void Self::onMemberMaskedBallSelected(int32_t result, const Opt<Model::MaskedBallSelectedInfo>& info) {
    ForwardInScene<ElopeManagerHandlers>(Ball, info, [result](auto& elope, const auto& model) { elope.OnMemberMaskedBallSelected(result, model); });
}

void Self::onMemberMaskedBallCancelLike(int32_t result, const Opt<Model::MaskedBallCancelLikeInfo>& info) {
    ForwardInScene<ElopeManagerHandlers>(Ball, info, [result](auto& elope, const auto& model) { elope.OnMemberMaskedBallCancelLike(result, model); });
}

void Self::onMemberMaskedBallSuccess(int32_t result, const Opt<Model::MaskedBallCallInfo>& info) {
    ForwardInScene<ElopeManagerHandlers>(Ball, info, [result](auto& elope, const auto& model) { elope.OnMemberMaskedBallSuccess(result, model); });
}

// This notice, not the answer to giving a gift, is what tells the room about a gift.
void Self::onMemberMaskedBallReceiveGift(int32_t result, const Opt<Model::MaskedBallGiftInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnMemberMaskedBallReceiveGift(result, model); });
}

// The answer to one's own message and the notice below share a record type, so the method called
// is what tells the chat manager which of the two it got.
void Self::onSendMaskedBallSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info) {
    ForwardInScene<MaskedBallSmsManagerHandlers>(Ball, info, [result](auto& chat, const auto& model) { chat.OnSendMaskedBallSms(result, model); });
}

void Self::onMemberMaskedBallSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info) {
    ForwardInScene<MaskedBallSmsManagerHandlers>(Ball, info, [result](auto& chat, const auto& model) { chat.OnMemberMaskedBallSms(result, model); });
}

void Self::onMaskedBallSmsForbidNotify(int32_t result, const Opt<Model::MaskedBallSmsForbidInfo>& info) {
    ForwardInScene<MaskedBallSmsManagerHandlers>(Ball, info, [result](auto& chat, const auto& model) { chat.OnMaskedBallSmsForbidNotify(result, model); });
}

// The chat manager is told the result alone; the record is accepted by the lambda and left unused.
void Self::onMaskedBallReportSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info) {
    ForwardInScene<MaskedBallSmsManagerHandlers>(Ball, info, [result](auto& chat, const auto&) { chat.OnMaskedBallReportSms(result); });
}

// Goes out on the event bus rather than to a manager, so this function does no scene check of its
// own, and the result is not looked at.
void Self::onMemberMaskedBallSpeaking(int32_t, const Opt<Model::MaskedBallSpeakingInfo>& info) {
    // Dereferencing an empty optional is undefined, so this test has to come before the post.
    if (!info) return;
    Post(Events::OnMemberMaskedBallSpeaking, *info);
}

// Does nothing with the answer. It takes a string rather than a record, so Methods registers it
// through MethodInfo::Of.
void Self::onMaskedBallAction(int32_t, std::string) {}

// Serves purely as a trigger: neither the result nor the text is read, and the permission check
// starts whenever this callback arrives.
void Self::onMaskedBallStartMedia(int32_t, std::string) { AuthorizedPermission(); }

void Self::onQueryMaskedBallUserCard(int32_t result, const Opt<Model::MaskedBallUserCardInfo>& card) {
    ForwardInScene<MaskedBallUserCardManagerHandlers>(Ball, card, [result](auto& cards, const auto& model) { cards.OnQueryMaskedBallUserCard(result, model); });
}

// Handled exactly like the query answer, so the card manager sees one method for both and can't
// tell which request the card came from.
void Self::onGetMaskedBallUserCard(int32_t result, const Opt<Model::MaskedBallUserCardInfo>& card) { onQueryMaskedBallUserCard(result, card); }

void Self::onUpdMaskedBallUserCard(int32_t result, const Opt<Model::MaskedBallUserCardInfo>& card) {
    ForwardInScene<MaskedBallUserCardManagerHandlers>(Ball, card, [result](auto& cards, const auto& model) { cards.OnUpdMaskedBallUserCard(result, model); });
}

void Self::onMemberMaskedBallUserCardChg(int32_t result, const Opt<Model::MaskedBallUserCardChgInfo>& info) {
    ForwardInScene<MaskedBallUserCardManagerHandlers>(Ball, info, [result](auto& cards, const auto& model) { cards.OnMemberMaskedBallUserCardChg(result, model); });
}

void Self::onShieldMaskedBallSpeaker(int32_t result, const Opt<Model::MaskedBallShieldInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnShieldMaskedBallSpeaker(result, model); });
}

// The single-message callbacks have their own manager methods, although they share the record type
// of the room messages.
void Self::onSendMaskedBallSingleSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info) {
    ForwardInScene<MaskedBallSmsManagerHandlers>(Ball, info, [result](auto& chat, const auto& model) { chat.OnSendMaskedBallSingleSms(result, model); });
}

void Self::onMemberMaskedBallSingleSms(int32_t result, const Opt<Model::MaskedBallSmsInfo>& info) {
    ForwardInScene<MaskedBallSmsManagerHandlers>(Ball, info, [result](auto& chat, const auto& model) { chat.OnMemberMaskedBallSingleSms(result, model); });
}

// Passes the list inside the record, not the record itself.
void Self::onMemberMaskedBallListenList(int32_t result, const Opt<Model::MaskedBallListenInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnMemberMaskedBallListenList(result, model.List); });
}

// Buying and drinking come in pairs, one callback for the answer and one for the member notice.
// Both halves of a pair share a record type, so the method name carries the difference.
void Self::onBuyMaskedBallWine(int32_t result, const Opt<Model::MaskedBallBuyWineInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnBuyMaskedBallWine(result, model); });
}

void Self::onMemberMaskedBallBuyWine(int32_t result, const Opt<Model::MaskedBallBuyWineInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnMemberMaskedBallBuyWine(result, model); });
}

void Self::onDrinkMaskedBallWine(int32_t result, const Opt<Model::MaskedBallWineActionInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnDrinkMaskedBallWine(result, model); });
}

void Self::onMemberMaskedBallDrinkWine(int32_t result, const Opt<Model::MaskedBallWineActionInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnMemberMaskedBallDrinkWine(result, model); });
}

void Self::onNotifyMaskedBallWineActionCnt(int32_t result, const Opt<Model::MaskedBallWineActionCntInfo>& info) {
    ForwardInScene<MaskedBallManagerHandlers>(Ball, info, [result](auto& room, const auto& model) { room.OnNotifyMaskedBallWineActionCnt(result, model); });
}

// The record is a placeholder, so just the result goes on to the action manager. The member notice
// that follows carries a real record and passes both; the two deal callbacks below are split the
// same way.
void Self::onMaskedBallActionInvite(int32_t result, const Opt<CppNullData>& data) {
    ForwardInScene<ActionManagerHandlers>(Ball, data, [result](auto& actions, const auto&) { actions.OnMaskedBallActionInvite(result); });
}

void Self::onMemberMaskedBallActionInvite(int32_t result, const Opt<Model::MaskedBall::ActionInviteInfo>& info) {
    ForwardInScene<ActionManagerHandlers>(Ball, info, [result](auto& actions, const auto& model) { actions.OnMemberMaskedBallActionInvite(result, model); });
}

void Self::onMaskedBallDealActionInvite(int32_t result, const Opt<CppNullData>& data) {
    ForwardInScene<ActionManagerHandlers>(Ball, data, [result](auto& actions, const auto&) { actions.OnMaskedBallDealActionInvite(result); });
}

void Self::onMemberMaskedBallDealActionInvite(int32_t result, const Opt<Model::MaskedBall::ActionInviteDealInfo>& info) {
    ForwardInScene<ActionManagerHandlers>(Ball, info, [result](auto& actions, const auto& model) { actions.OnMemberMaskedBallDealActionInvite(result, model); });
}

// Has two outcomes. If the microphone is available, as it is off Android, it posts the permission
// event and stops, leaving the stored preference alone. Otherwise it asks the user and may show a
// tip while the answer is awaited.
void Self::AuthorizedPermission() {
    if (MicrophoneGranted()) {
        QuenLogger::Info("onMaskedBallStartMedia UserAuthorizedPermission");
        Post(Events::OnAndriodMediaAuthorizedPermission);
        // Without this return, a user who has already granted the microphone would be asked again
        // and might be shown the tip.
        return;
    }
    // The request hands back one of three answers. Both kinds of denial silence the room and
    // differ in the log line alone, while a grant lifts the silence.
    TesselEngine::Android::PermissionCallbacks callbacks;
    callbacks.PermissionDenied = OnAnswer(true, "onMaskedBallStartMedia PermissionDenied");
    callbacks.PermissionGranted = OnAnswer(false, "onMaskedBallStartMedia PermissionGranted");
    callbacks.PermissionDeniedAndDontAskAgain = OnAnswer(true, "onMaskedBallStartMedia PermissionDeniedAndDontAskAgain");
    // The callbacks are moved into the request, so the local object must not be used after this
    // line.
    TesselEngine::Android::HostActivity::Instance().RequestUserPermission(TesselEngine::Android::Permission::Microphone, std::move(callbacks));
    // The preference defaults to false, so the tip appears until a first answer has been handled.
    // First request: it reads false and true is posted; after the user answers, SetSilence stores
    // true and posts false. A later request without permission asks again but reads true and shows
    // no tip. Should an answer have been handled before this line runs, the tip is skipped as
    // well.
    if (!Storage::GlobalSpacePrefs::Default().GetBool(AudioPermissionStateKey(), false)) Post(Events::OnAndriodMediaAuthorizedTipsStateChange, true);
}

// Applies the user's answer. OnAnswer brings it to the main thread first; another caller has to be
// there already, because this writes a preference and posts an event.
void Self::SetSilence(bool silence) {
    // The registry may have no such requests registered, and then the audio calls are skipped. The
    // preference and the tip below are handled regardless, so the answer still counts.
    if (auto* requests = API::Handlers::FeatureRegistry<MaskedBallMicRequests>::Get()) {
        // PauseMic takes the flag as it is, while the two speaker calls take its opposite. A
        // denial gives PauseMic(true), Speaker(false) and MaskedBallSpeaker(false); a grant gives
        // the reverse.
        requests->PauseMic(silence);
        requests->Speaker(!silence);
        requests->MaskedBallSpeaker(!silence);
    }
    // Stores true for a denial and a grant alike: the value records that the user has answered,
    // not what the answer was. Don't read it as the permission itself; MicrophoneGranted checks
    // that.
    Storage::GlobalSpacePrefs::Default().SetBool(AudioPermissionStateKey(), true);
    // Takes down the tip that AuthorizedPermission may have raised. It is posted even if no tip
    // was shown, so listeners should accept a repeated false.
    Post(Events::OnAndriodMediaAuthorizedTipsStateChange, false);
}

// AuthorizedPermission and SetSilence are left out because they are steps within this class and
// not callbacks from the bridge.
std::vector<Bridge::MethodInfo> Self::Methods() {
    using Bridge::MethodInfo;
    using Bridge::RecordMethod;
    // The two callbacks that take a string, onMaskedBallAction and onMaskedBallStartMedia, use
    // MethodInfo::Of; the others take an optional record and use RecordMethod. The list is copied
    // into the returned vector, and nothing checks a string against its function, so a mistyped
    // name would show up at run time at the earliest.
    return {
        RecordMethod("onJoinMaskedBall", &onJoinMaskedBall),
        RecordMethod("onMemberMaskedBallJoin", &onMemberMaskedBallJoin),
        RecordMethod("onMemberMaskedBallLeave", &onMemberMaskedBallLeave),
        RecordMethod("onMaskedBallShutDown", &onMaskedBallShutDown),
        RecordMethod("onMemberMaskedBallInfo", &onMemberMaskedBallInfo),
        RecordMethod("onExitMaskedBall", &onExitMaskedBall),
        RecordMethod("onMaskedBallDislike", &onMaskedBallDislike),
        RecordMethod("onMaskedBallLike", &onMaskedBallLike),
        RecordMethod("onMemberMaskedBallDislike", &onMemberMaskedBallDislike),
        RecordMethod("onMemberMaskedBallRefuseLike", &onMemberMaskedBallRefuseLike),
        RecordMethod("onMemberMaskedBallSelected", &onMemberMaskedBallSelected),
        RecordMethod("onMemberMaskedBallCancelLike", &onMemberMaskedBallCancelLike),
        RecordMethod("onMemberMaskedBallSuccess", &onMemberMaskedBallSuccess),
        RecordMethod("onMemberMaskedBallReceiveGift", &onMemberMaskedBallReceiveGift),
        RecordMethod("onSendMaskedBallSms", &onSendMaskedBallSms),
        RecordMethod("onMemberMaskedBallSms", &onMemberMaskedBallSms),
        RecordMethod("onMaskedBallSmsForbidNotify", &onMaskedBallSmsForbidNotify),
        RecordMethod("onMaskedBallReportSms", &onMaskedBallReportSms),
        RecordMethod("onMemberMaskedBallSpeaking", &onMemberMaskedBallSpeaking),
        MethodInfo::Of("onMaskedBallAction", &onMaskedBallAction),
        MethodInfo::Of("onMaskedBallStartMedia", &onMaskedBallStartMedia),
        RecordMethod("onQueryMaskedBallUserCard", &onQueryMaskedBallUserCard),
        RecordMethod("onGetMaskedBallUserCard", &onGetMaskedBallUserCard),
        RecordMethod("onUpdMaskedBallUserCard", &onUpdMaskedBallUserCard),
        RecordMethod("onMemberMaskedBallUserCardChg", &onMemberMaskedBallUserCardChg),
        RecordMethod("onShieldMaskedBallSpeaker", &onShieldMaskedBallSpeaker),
        RecordMethod("onSendMaskedBallSingleSms", &onSendMaskedBallSingleSms),
        RecordMethod("onMemberMaskedBallSingleSms", &onMemberMaskedBallSingleSms),
        RecordMethod("onMemberMaskedBallListenList", &onMemberMaskedBallListenList),
        RecordMethod("onBuyMaskedBallWine", &onBuyMaskedBallWine),
        RecordMethod("onMemberMaskedBallBuyWine", &onMemberMaskedBallBuyWine),
        RecordMethod("onDrinkMaskedBallWine", &onDrinkMaskedBallWine),
        RecordMethod("onMemberMaskedBallDrinkWine", &onMemberMaskedBallDrinkWine),
        RecordMethod("onNotifyMaskedBallWineActionCnt", &onNotifyMaskedBallWineActionCnt),
        RecordMethod("onMaskedBallActionInvite", &onMaskedBallActionInvite),
        RecordMethod("onMemberMaskedBallActionInvite", &onMemberMaskedBallActionInvite),
        RecordMethod("onMaskedBallDealActionInvite", &onMaskedBallDealActionInvite),
        RecordMethod("onMemberMaskedBallDealActionInvite", &onMemberMaskedBallDealActionInvite),
    };
}

} // namespace QuenFramework::API::CppResponse
