// Operations that ask the host for user data, drive the microphone, room sound and avatar
// video, and record usage events. Several are followed later by a host operation of the related
// name ("onSyncUserCard" after "syncUserCard"); nothing here waits for it.
#pragma once

#include "comm/API/HostCall.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::ToNative {

class UserOpToNative final {
public:
    UserOpToNative() = delete;

    [[nodiscard]] static HostCall BuildSyncUserCard(int32_t userID);
    [[nodiscard]] static HostCall BuildSyncUserHonor(int32_t userID);
    [[nodiscard]] static HostCall BuildSyncPetUnreadMsgState();
    [[nodiscard]] static HostCall BuildSyncFarmEventRedBadgeState();
    [[nodiscard]] static HostCall BuildSetFarmEventHasRead();
    // filePath is the folder of the recorded frames, count their number.
    [[nodiscard]] static HostCall BuildMergePNGsToVideoAnimate(const std::string& filePath, int32_t count, int32_t frameRate);
    [[nodiscard]] static HostCall BuildUploadCharacterVideo(const std::string& filePath);
    [[nodiscard]] static HostCall BuildSyncProfileCharacterBg();
    [[nodiscard]] static HostCall BuildShowIOSTesselWindow();
    // true mutes the microphone.
    [[nodiscard]] static HostCall BuildPauseMic(bool pause);
    // true mutes the room's sound.
    [[nodiscard]] static HostCall BuildPausePlay(bool pause);
    [[nodiscard]] static HostCall BuildInitMaskedBall();
    [[nodiscard]] static HostCall BuildUnloadMaskedBall();
    // The distance walked in the room, in whole metres.
    [[nodiscard]] static HostCall BuildLogMaskedBallWalk(int64_t distance);
    [[nodiscard]] static HostCall BuildLogPubToCharacterSave();
    [[nodiscard]] static HostCall BuildOpenWhisperWhenUnload();

    static void SyncUserCard(int32_t userID);
    static void SyncUserHonor(int32_t userID);
    static void SyncPetUnreadMsgState();
    static void SyncFarmEventRedBadgeState();
    static void SetFarmEventHasRead();
    static void MergePNGsToVideoAnimate(const std::string& filePath, int32_t count, int32_t frameRate);
    static void UploadCharacterVideo(const std::string& filePath);
    static void SyncProfileCharacterBg();
    static void ShowIOSTesselWindow();
    static void PauseMic(bool pause);
    static void PausePlay(bool pause);
    static void InitMaskedBall();
    static void UnloadMaskedBall();
    static void LogMaskedBallWalk(int64_t distance);
    static void LogPubToCharacterSave();
    static void OpenWhisperWhenUnload();
};

} // namespace QuenFramework::API::ToNative
