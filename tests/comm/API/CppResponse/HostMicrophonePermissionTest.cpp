// The room's media start and the microphone permission: a granted permission is announced, a
// missing one is asked for with the tip shown until the user first answers, and the answer
// silences or opens the room at the host.
#include "tests/comm/support/HostTestSupport.h"

#include "engine/Android/HostActivity.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Storage/GlobalSpacePrefs.h"

using namespace QuenTest;
using TesselEngine::Android::HostActivity;
using TesselEngine::Android::Permission;
using TesselEngine::Android::PermissionOutcome;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

// The base fixture supplies the host, the feature recorder and the log. This one adds a started
// game in the farm scene and two readers of what the flow leaves behind: the stored flag and the
// tip messages.
class HostMicrophoneTest : public HostHandlerTest {
protected:
    void SetUp() override {
        HostHandlerTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the start below would run on a half-built host.
        if (HasFatalFailure()) return;
        // The flag lives in the shared default preferences and an answer in one test sets it.
        // Deleting it lets each test begin as a user who has not answered yet; otherwise the tip
        // would stay away.
        QuenFramework::Storage::GlobalSpacePrefs::Default().DeleteKey("AudioPermissionState");
        StartFully();
        LoadScene("FarmScene");  // the flow runs in any scene
    }

    // An absent key reads as false, so a deleted flag and a user who never answered look the same.
    static bool Remembered() { return QuenFramework::Storage::GlobalSpacePrefs::Default().GetBool("AudioPermissionState", false); }
    // Keeps the payloads in order of arrival, so {true, false} means shown and then hidden. A
    // payload that is not a bool makes any_cast throw and fails the test.
    static std::vector<bool> Tips(const EventLog& events) {
        std::vector<bool> tips;
        for (const auto& message : events.messages) {
            if (message.Type == Events::OnAndriodMediaAuthorizedTipsStateChange) tips.push_back(std::any_cast<bool>(message.Data));
        }
        return tips;
    }
};

} // namespace

TEST_F(HostMicrophoneTest, GrantedPermissionIsOnlyAnnounced) {
    HostActivity::Instance().GrantPermission(Permission::Microphone);
    // Listening has to begin before the answer is sent, or the announcement would be missed.
    EventLog events{Events::OnAndriodMediaAuthorizedPermission, Events::OnAndriodMediaAuthorizedTipsStateChange};
    Answer("onMaskedBallStartMedia", R"("")");
    // Comparing the whole list also proves that no tip message came along.
    EXPECT_EQ(events.Ids(), std::vector<int>{Events::OnAndriodMediaAuthorizedPermission});
    EXPECT_TRUE(log.Contains("onMaskedBallStartMedia UserAuthorizedPermission"));
    EXPECT_TRUE(HostActivity::Instance().PermissionRequests().empty());
    // The flag records an answer to the request, and here nothing was asked.
    EXPECT_FALSE(Remembered());
}

TEST_F(HostMicrophoneTest, TheUsersAnswerSetsTheRoomsMicrophone) {
    struct Case {
        PermissionOutcome outcome;
        const char* logLine;
        std::vector<std::string> requests;
    };
    // Both refusals must produce the same three requests and differ only in the log line; a grant
    // reverses all three.
    const Case cases[] = {
        {PermissionOutcome::Denied, "onMaskedBallStartMedia PermissionDenied", {"PauseMic(on)", "Speaker(off)", "MaskedBallSpeaker(off)"}},
        {PermissionOutcome::DeniedAndDontAskAgain, "onMaskedBallStartMedia PermissionDeniedAndDontAskAgain",
         {"PauseMic(on)", "Speaker(off)", "MaskedBallSpeaker(off)"}},
        {PermissionOutcome::Granted, "onMaskedBallStartMedia PermissionGranted", {"PauseMic(off)", "Speaker(on)", "MaskedBallSpeaker(on)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logLine);
        // The previous case's answer left the flag set. Without the deletion the second case would
        // see no tip and fail its first expectation.
        QuenFramework::Storage::GlobalSpacePrefs::Default().DeleteKey("AudioPermissionState");
        features.calls.clear();
        EventLog events{Events::OnAndriodMediaAuthorizedTipsStateChange};

        Answer("onMaskedBallStartMedia", R"("")");
        EXPECT_EQ(Tips(events), std::vector<bool>{true}) << "the tip shows while the request waits";
        // The room's sound stays untouched until the user has answered.
        EXPECT_TRUE(features.calls.empty());

        ASSERT_TRUE(HostActivity::Instance().AnswerPermissionRequest(c.outcome));
        EXPECT_EQ(features.calls, c.requests);
        EXPECT_TRUE(Remembered());
        // The same log still holds the first message, so the added false is the one caused by the
        // answer.
        EXPECT_EQ(Tips(events), (std::vector<bool>{true, false}));
        EXPECT_TRUE(log.Contains(c.logLine));
    }
}

TEST_F(HostMicrophoneTest, AskingAgainAfterARefusalShowsNoTip) {
    Answer("onMaskedBallStartMedia", R"("")");
    ASSERT_TRUE(HostActivity::Instance().AnswerPermissionRequest(PermissionOutcome::Denied));

    // Created after the first round, so the tip shown there is not counted.
    EventLog events{Events::OnAndriodMediaAuthorizedTipsStateChange, Events::OnAndriodMediaAuthorizedPermission};
    Answer("onMaskedBallStartMedia", R"("")");
    // The request list is a history and keeps answered entries: two requests were made, the first
    // is answered, and one is pending.
    EXPECT_EQ(HostActivity::Instance().PermissionRequests(), (std::vector<std::string>{Permission::Microphone, Permission::Microphone}));
    EXPECT_EQ(HostActivity::Instance().PendingPermissionRequestCount(), 1U);
    EXPECT_TRUE(events.messages.empty());
}

// The host operation of the same name is the room's, not the permission flow.
TEST_F(HostMicrophoneTest, TheHostOperationOfTheSameNameIsTheRooms) {
    // Same name and scene as a started flow, but sent as an operation instead of an answer, and it
    // asks for no permission.
    Op("onMaskedBallStartMedia", "media");
    EXPECT_TRUE(HostActivity::Instance().PermissionRequests().empty());
    EXPECT_TRUE(features.calls.empty()) << "the room is not loaded";
    LoadScene("MaskedBallScene");
    Op("onMaskedBallStartMedia", "media");
    EXPECT_EQ(features.calls, std::vector<std::string>{"OnMaskedBallStartMedia(0)"});
}
