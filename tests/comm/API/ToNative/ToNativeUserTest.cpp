// The operations for user data, media and logs: their data texts, flags as numbers.
#include "comm/API/ToNative/UserOpToNative.h"
#include "tests/comm/support/HostCallTestSupport.h"

#include <gtest/gtest.h>

using QuenFramework::API::ToNative::UserOpToNative;
using namespace HostCallTest;

TEST(ToNativeUser, EachOperationCarriesItsKeysInOrder) {
    ExpectCalls({
        {"syncUserCard", UserOpToNative::BuildSyncUserCard(42), R"({"user_id":42})"},
        {"syncUserHonor", UserOpToNative::BuildSyncUserHonor(42), R"({"user_id":42})"},
        {"syncPetUnreadMsgState", UserOpToNative::BuildSyncPetUnreadMsgState(), "{}"},
        {"syncFarmEventRedBadgeState", UserOpToNative::BuildSyncFarmEventRedBadgeState(), "{}"},
        {"setFarmEventHasRead", UserOpToNative::BuildSetFarmEventHasRead(), "{}"},
        {"mergePNGsToVideoAnimate", UserOpToNative::BuildMergePNGsToVideoAnimate("/data/frames", 48, 24),
         R"({"frame_rate":24,"file_path":"/data/frames","file_count":48})"},
        {"uploadCharacterVideo", UserOpToNative::BuildUploadCharacterVideo("/data/v.mp4"), R"({"file_path":"/data/v.mp4"})"},
        {"syncProfileCharacterBg", UserOpToNative::BuildSyncProfileCharacterBg(), "{}"},
        {"showIOSTesselWindow", UserOpToNative::BuildShowIOSTesselWindow(), "{}"},
        {"pauseMic", UserOpToNative::BuildPauseMic(true), R"({"pause":1})"},
        {"pauseMic", UserOpToNative::BuildPauseMic(false), R"({"pause":0})"},
        {"pausePlay", UserOpToNative::BuildPausePlay(true), R"({"pause":1})"},
        {"pausePlay", UserOpToNative::BuildPausePlay(false), R"({"pause":0})"},
        {"initMaskedBall", UserOpToNative::BuildInitMaskedBall(), "{}"},
        {"unloadMaskedBall", UserOpToNative::BuildUnloadMaskedBall(), "{}"},
        {"logMaskedBallWalk", UserOpToNative::BuildLogMaskedBallWalk(5000000000LL), R"({"distance":5000000000})"},
        {"logPubToCharacterSave", UserOpToNative::BuildLogPubToCharacterSave(), "{}"},
        {"openWhisperWhenUnload", UserOpToNative::BuildOpenWhisperWhenUnload(), "{}"},
    });
}
