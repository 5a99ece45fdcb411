/*
 * Forms and sends the host operations for user data, sound, avatar video, the masked ball and
 * usage events. As with the screen operations, a Build method creates the HostCall and the method
 * of the same name without that prefix sends it, so a payload can be examined without a host link.
 * The class keeps no state: a repeated call sends the operation again, and no order between
 * operations is enforced here.
 */
#include "comm/API/ToNative/UserOpToNative.h"

#include "comm/API/HostLink.h"

namespace QuenFramework::API::ToNative {

using Bridge::Json;

namespace {

// Takes the call by value and moves it on, so a freshly built HostCall is not copied at this step.
void Send(HostCall call) { HostLink::SendToNativeOp(std::move(call)); }

} // namespace

HostCall UserOpToNative::BuildSyncUserCard(int32_t userID) { return {"syncUserCard", Json{{"user_id", userID}}}; }
HostCall UserOpToNative::BuildSyncUserHonor(int32_t userID) { return {"syncUserHonor", Json{{"user_id", userID}}}; }
HostCall UserOpToNative::BuildSyncPetUnreadMsgState() { return {"syncPetUnreadMsgState", nullptr}; }
HostCall UserOpToNative::BuildSyncFarmEventRedBadgeState() { return {"syncFarmEventRedBadgeState", nullptr}; }
HostCall UserOpToNative::BuildSetFarmEventHasRead() { return {"setFarmEventHasRead", nullptr}; }
// The arguments are matched to the host by key, not by position: count becomes file_count and
// frameRate becomes frame_rate. Both numbers are int32_t, so swapping them at a call site would
// still compile.
HostCall UserOpToNative::BuildMergePNGsToVideoAnimate(const std::string& filePath, int32_t count, int32_t frameRate) {
    return {"mergePNGsToVideoAnimate", Json{{"frame_rate", frameRate}, {"file_path", filePath}, {"file_count", count}}};
}
HostCall UserOpToNative::BuildUploadCharacterVideo(const std::string& filePath) {
    return {"uploadCharacterVideo", Json{{"file_path", filePath}}};
}
HostCall UserOpToNative::BuildSyncProfileCharacterBg() { return {"syncProfileCharacterBg", nullptr}; }
HostCall UserOpToNative::BuildShowIOSTesselWindow() { return {"showIOSTesselWindow", nullptr}; }
// One operation serves both directions: passing false sends pauseMic again with the opposite flag,
// and there is no separate resume operation. The bool goes through Flag, as in pausePlay, so both
// switches use the same wire form.
HostCall UserOpToNative::BuildPauseMic(bool pause) { return {"pauseMic", Json{{"pause", Flag(pause)}}}; }
HostCall UserOpToNative::BuildPausePlay(bool pause) { return {"pausePlay", Json{{"pause", Flag(pause)}}}; }
// Nothing here pairs this with unloadMaskedBall; the caller decides when each is sent.
HostCall UserOpToNative::BuildInitMaskedBall() { return {"initMaskedBall", nullptr}; }
HostCall UserOpToNative::BuildUnloadMaskedBall() { return {"unloadMaskedBall", nullptr}; }
HostCall UserOpToNative::BuildLogMaskedBallWalk(int64_t distance) { return {"logMaskedBallWalk", Json{{"distance", distance}}}; }
HostCall UserOpToNative::BuildLogPubToCharacterSave() { return {"logPubToCharacterSave", nullptr}; }
HostCall UserOpToNative::BuildOpenWhisperWhenUnload() { return {"openWhisperWhenUnload", nullptr}; }

void UserOpToNative::SyncUserCard(int32_t userID) { Send(BuildSyncUserCard(userID)); }
void UserOpToNative::SyncUserHonor(int32_t userID) { Send(BuildSyncUserHonor(userID)); }
void UserOpToNative::SyncPetUnreadMsgState() { Send(BuildSyncPetUnreadMsgState()); }
void UserOpToNative::SyncFarmEventRedBadgeState() { Send(BuildSyncFarmEventRedBadgeState()); }
void UserOpToNative::SetFarmEventHasRead() { Send(BuildSetFarmEventHasRead()); }
void UserOpToNative::MergePNGsToVideoAnimate(const std::string& filePath, int32_t count, int32_t frameRate) {
    Send(BuildMergePNGsToVideoAnimate(filePath, count, frameRate));
}
void UserOpToNative::UploadCharacterVideo(const std::string& filePath) { Send(BuildUploadCharacterVideo(filePath)); }
void UserOpToNative::SyncProfileCharacterBg() { Send(BuildSyncProfileCharacterBg()); }
void UserOpToNative::ShowIOSTesselWindow() { Send(BuildShowIOSTesselWindow()); }
void UserOpToNative::PauseMic(bool pause) { Send(BuildPauseMic(pause)); }
void UserOpToNative::PausePlay(bool pause) { Send(BuildPausePlay(pause)); }
void UserOpToNative::InitMaskedBall() { Send(BuildInitMaskedBall()); }
void UserOpToNative::UnloadMaskedBall() { Send(BuildUnloadMaskedBall()); }
void UserOpToNative::LogMaskedBallWalk(int64_t distance) { Send(BuildLogMaskedBallWalk(distance)); }
void UserOpToNative::LogPubToCharacterSave() { Send(BuildLogPubToCharacterSave()); }
void UserOpToNative::OpenWhisperWhenUnload() { Send(BuildOpenWhisperWhenUnload()); }

} // namespace QuenFramework::API::ToNative
