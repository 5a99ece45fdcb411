// The room's root screen: the loading background until the own avatar is ready, the microphone
// tip, and the dialogs of going offline, a failed join and the back key with their unloads.
#include "tests/ball_ui/support/BallScreensFixture.h"

#include "ball/ui/AlertView/AlertView.h"
#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "engine/UI/Screen.h"
#include "framework/Modules/EventMsgTypes.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController;
using ::Modules::MaskedBall::MaskedBallViewController;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

std::string Shown(const AlertViewController& dialog) { return dialog.View()->Text()->text(); }
bool CancelShown(const AlertViewController& dialog) { return dialog.View()->CancelButton()->gameObject()->activeSelf(); }

TEST_F(BallScreensTest, TheLoadingBackgroundCoversTheRoomUntilTheOwnAvatarIsReady) {
    // The flag starts as false so that the true read further down can only come from opening the
    // room. Landscape right gets no such start value here.
    TesselEngine::Screen::SetAutorotateToLandscapeLeft(false);
    // OpenRoom is used instead of OpenReadyRoom because the loading look has to be examined while
    // it still covers the room.
    ASSERT_TRUE(OpenRoom());
    auto* root = Top<MaskedBallViewController>();
    ASSERT_NE(root, nullptr) << "the root is the room's first screen";
    ASSERT_NE(root->NavView()->SplashBackground(), nullptr);
    EXPECT_NE(root->NavView()->SplashBackground()->sprite(), nullptr) << "the loading look's background";
    EXPECT_FALSE(root->AudioPermissionView()->Visibility());
    // The hiding of the navigation view marks the end of loading. The rotation, music and scene
    // checks below rely on this wait.
    ASSERT_TRUE(StepUntil([&] { return !root->NavView()->Visibility(); }));
    EXPECT_TRUE(TesselEngine::Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(TesselEngine::Screen::autorotateToLandscapeRight());
    auto* stage = ::Modules::MaskedBall::AudioSourcesManager::Get().StageSound();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->isPlaying()) << "the room's music starts with the room";
    // The dice table's props stand in the room.
    const auto* scene = TesselEngine::GameObject::Find("MaskedBallScene");
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->transform()->Find("DiceInScene"), nullptr);
}

TEST_F(BallScreensTest, TheMicrophoneTipFollowsTheLastBooleanNotice) {
    ASSERT_TRUE(OpenReadyRoom());
    auto* root = ReadyRoot();
    Raise(Events::OnAndriodMediaAuthorizedTipsStateChange, true);
    EXPECT_TRUE(root->AudioPermissionView()->Visibility());
    // An int 0 would turn into false if the payload were converted, and the tip would vanish. The
    // tip is shown at this point, so such a conversion could not go unnoticed.
    Raise(Events::OnAndriodMediaAuthorizedTipsStateChange, 0);
    EXPECT_TRUE(root->AudioPermissionView()->Visibility()) << "a payload that is not a bool changes nothing";
    Raise(Events::OnAndriodMediaAuthorizedTipsStateChange, false);
    EXPECT_FALSE(root->AudioPermissionView()->Visibility());
}

// The host lets the user out (reason 2, offline) and the loss is reported again: one dialog, with
// the reason and only its confirm; the back key takes it away without unloading.
TEST_F(BallScreensTest, GoingOfflineShowsOneDialogPerRoom) {
    ASSERT_TRUE(OpenReadyRoom());
    auto* root = ReadyRoot();
    // The host answers a forced exit with a list of notices, and each goes out as its own
    // envelope. The dialog therefore appears only after some steps, hence the wait.
    for (const auto& notice : host.Ball()->ForceExit(2)) host.SendEnvelope(notice);
    ASSERT_TRUE(StepUntil([] { return Top<AlertViewController>() != nullptr; }));
    auto* dialog = Top<AlertViewController>();
    EXPECT_EQ(Shown(*dialog), "Network disconnected(2)");
    EXPECT_FALSE(CancelShown(*dialog));
    // The second report is raised straight on the event bus while the dialog is open. The same
    // pointer on top means that no new dialog covered the first.
    Raise(Events::OnOffline, 2);
    EXPECT_EQ(Top<AlertViewController>(), dialog);
    // A second dialog stacked under the first would come to light here, and the root would not be
    // on top.
    PressBack();
    EXPECT_EQ(Top<MaskedBallViewController>(), root) << "one dialog only, and the back key ran no action";
    // This report comes after the dialog has been closed, so the limit of one dialog holds for the
    // room and not just while a dialog is open.
    Raise(Events::OnOffline);
    EXPECT_EQ(Top<MaskedBallViewController>(), root) << "a later loss shows nothing either";
    EXPECT_NE(App::Current().State(), App::AppState::Unloading);
}

TEST_F(BallScreensTest, ALostRoomServerLinkShowsTheTextAloneAndUnloads) {
    ASSERT_TRUE(OpenReadyRoom());
    // The requests are counted before the link drops, so the check at the end measures what the
    // confirm added, whatever was sent earlier.
    const auto before = Requests("exitMaskedBall").size();
    // Stopping the room server stands for a loss without a reason number, unlike the forced exit,
    // whose 2 is put in parentheses.
    room.Stop();
    ASSERT_TRUE(StepUntil([] { return Top<AlertViewController>() != nullptr; }));
    auto* dialog = Top<AlertViewController>();
    EXPECT_EQ(Shown(*dialog), "Network disconnected") << "no reason, no parentheses";
    TapOn(dialog->View()->ConfirmButton());
    ASSERT_TRUE(UnloadedInTime());
    EXPECT_EQ(Requests("exitMaskedBall").size(), before + 1) << "the offline unload still says goodbye";
}

TEST_F(BallScreensTest, AFailedJoinShowsItsCodeAndUnloadsAtOnce) {
    ASSERT_TRUE(OpenReadyRoom());
    Raise(Events::OnJoinMaskedBallFailure, 1110001);
    auto* dialog = Top<AlertViewController>();
    ASSERT_NE(dialog, nullptr);
    // The literal is split before the digits because a hex escape takes in every hex digit that
    // follows it. Written in one piece, the 1 of the code would become part of the \x88 escape.
    EXPECT_EQ(Shown(*dialog), "Could not join the masked ball\xEF\xBC\x88" "1110001\xEF\xBC\x89");
    EXPECT_FALSE(CancelShown(*dialog));
    const auto before = Requests("exitMaskedBall").size();
    TapOn(dialog->View()->ConfirmButton());
    // The state is read right after the tap, with no wait in between. The comparison is "at least"
    // because the app may already have gone past Unloading, which relies on the later states
    // having higher values.
    EXPECT_GE(App::Current().State(), App::AppState::Unloading) << "no wait for an exit request";
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    // The count is unchanged even after the unload has finished. A failed join thus sends no exit
    // request, while the offline dialog's confirm sends one.
    EXPECT_EQ(Requests("exitMaskedBall").size(), before);
}

TEST_F(BallScreensTest, AnAdministratorsRemovalUnloadsWithoutADialog) {
    ASSERT_TRUE(OpenReadyRoom());
    Raise(Events::OnAdminForbid);
    // The event is handled at once when raised, so a dialog would already be on top here.
    EXPECT_EQ(Top<AlertViewController>(), nullptr);
    ASSERT_TRUE(UnloadedInTime());
}

// The back key's question names a bought wine that is still to be drunk, and only such a wine.
TEST_F(BallScreensTest, TheBackKeyAsksAboutAnUndrunkWineAndItsCancelKeepsTheRoom) {
    struct Case {
        const char* name;
        int32_t wineID;
        int32_t wineCnt;
        std::string text;
    };
    // Each of the first three rows lacks one condition: an ID, an entry in the web list, or a
    // count above 0. Only ID 2 with count 1 meets them all, and the name from the web list goes
    // into the question.
    const Case cases[] = {
        {"no wine", 0, 0, "Leave the masked ball?"},
        {"a wine the web list does not know", 99, 2, "Leave the masked ball?"},
        {"a wine drunk up", 2, 0, "Leave the masked ball?"},
        {"an undrunk mojito", 2, 1, "You still have an untouched Mojito. Leave anyway?"},
    };
    ASSERT_TRUE(OpenReadyRoom());
    // The wine names arrive from the web after the room is ready. Without this wait the last row
    // could get the plain question, because wine 2 would still be unknown.
    ASSERT_TRUE(StepUntil([] { return MaskedBallConfigManager::Get().TryGetWineWebConfig(2) != nullptr; }));
    auto* root = ReadyRoot();
    ::Modules::MaskedBall::PlayerController* own = nullptr;
    // The lookup fills in the own player's controller. The loop writes the wine fields straight
    // into its info, so no purchase passes through the host.
    ASSERT_TRUE(MaskedBallManager::Get().TryGetGameObjectWithMaskID(Master, own));
    const auto exits = Requests("exitMaskedBall").size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What the room knows of the own member's wine, as a purchase and drinks leave it.
        own->Info()->WineID = c.wineID;
        own->Info()->WineCnt = c.wineCnt;
        PressBack();
        auto* dialog = Top<AlertViewController>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Shown(*dialog), c.text);
        EXPECT_TRUE(CancelShown(*dialog));
        TapOn(dialog->View()->CancelButton());
        // The next row presses the back key again, so the root has to be the top screen by then.
        EXPECT_EQ(Top<MaskedBallViewController>(), root) << "cancel closes the dialog and nothing else";
    }
    // Four questions were asked and cancelled, and neither a request nor a change of state may be
    // left behind.
    EXPECT_EQ(Requests("exitMaskedBall").size(), exits);
    EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized);
}

TEST_F(BallScreensTest, ConfirmingTheBackKeysQuestionLeavesTheRoom) {
    ASSERT_TRUE(OpenReadyRoom());
    PressBack();
    auto* dialog = Top<AlertViewController>();
    ASSERT_NE(dialog, nullptr);
    TapOn(dialog->View()->ConfirmButton());
    // Confirming sends the exit request to the host before the unload is awaited, unlike the
    // failed join, which skips that request.
    ASSERT_TRUE(WaitForRequests("exitMaskedBall", 1));
    ASSERT_TRUE(UnloadedInTime());
}

} // namespace
} // namespace QuenBallTest
