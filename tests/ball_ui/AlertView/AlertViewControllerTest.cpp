// The room's confirmation dialog, opened from the room's root screen and pressed by taps.
#include "tests/ball_ui/support/BallScreensFixture.h"

#include "ball/ui/AlertView/AlertView.h"
#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Instructions/MaskedBallInstructionsViewController.h"

#include <gtest/gtest.h>

#include <vector>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::AlertView::AlertParams;
using QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController;
using QuenFramework::Scenes::MaskedBall::Instructions::MaskedBallInstructionsViewController;
using ::Modules::MaskedBall::MaskedBallViewController;

// Drives the confirmation dialog by taps and judges the result by what is left on top of the
// screen stack. Open pops the dialog up over the current top screen and steps the engine once, so
// that Top can find it. Its actions are lambdas that count calls into locals of the test. Every
// test needs OpenReadyRoom first, because the dialog needs a screen to sit on.
class BallAlertTest : public BallScreensTest {
protected:
    AlertViewController* Open(const AlertParams& params) {
        Screens()->Peek().Popup<AlertViewController>(params);
        engine->Step(0);
        return Top<AlertViewController>();
    }
};

TEST_F(BallAlertTest, ShowsItsTextAndOnlyTheButtonsAsked) {
    struct Case {
        const char* name;
        bool showCancel;
        bool showPrompt;
    };
    // The prompt is asked for in the last case only, so the first two also prove that it stays
    // hidden by default choice of the flag, not by chance.
    const Case cases[] = {{"both buttons", true, false}, {"confirm only", false, false}, {"with the prompt", true, true}};
    ASSERT_TRUE(OpenReadyRoom());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AlertParams params(c.name);
        params.IsShowCancel = c.showCancel;
        params.IsShowPrompt = c.showPrompt;
        auto* dialog = Open(params);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->View()->Text()->text(), c.name);
        EXPECT_EQ(dialog->View()->CancelButton()->gameObject()->activeInHierarchy(), c.showCancel);
        EXPECT_TRUE(dialog->View()->ConfirmButton()->gameObject()->activeInHierarchy());
        EXPECT_EQ(dialog->View()->PromptArea()->activeInHierarchy(), c.showPrompt);
        // These params carry no action, so confirm just closes the dialog. The room must be on top
        // again, or the next case would open its dialog over this one.
        TapOn(dialog->View()->ConfirmButton());
        ASSERT_NE(Top<MaskedBallViewController>(), nullptr);
    }
}

// Each change of the toggle reaches its action at once, whatever the buttons do later.
TEST_F(BallAlertTest, ThePromptToggleReportsEveryChange) {
    ASSERT_TRUE(OpenReadyRoom());
    std::vector<bool> changes;
    int confirmed = 0;
    AlertParams params("ask again?", nullptr, [&] { ++confirmed; });
    params.IsShowPrompt = true;
    params.PromptAction = [&](bool isOn) { changes.push_back(isOn); };
    auto* dialog = Open(params);
    ASSERT_NE(dialog, nullptr);
    TapOn(dialog->View()->PromptButton());
    EXPECT_EQ(changes, std::vector<bool>{true});
    TapOn(dialog->View()->PromptButton());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(confirmed, 0);
    // Toggling is no answer to the question: after two taps the same dialog is still on top and
    // confirm has not run.
    EXPECT_EQ(Top<AlertViewController>(), dialog);
    TapOn(dialog->View()->ConfirmButton());
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(changes.size(), 2u);
}

// A cancel action replaces the closing: the dialog stays until the action closes it.
TEST_F(BallAlertTest, CancelRunsItsActionInsteadOfClosing) {
    ASSERT_TRUE(OpenReadyRoom());
    int cancelled = 0;
    int confirmed = 0;
    auto* dialog = Open(AlertParams("stay?", [&] { ++cancelled; }, [&] { ++confirmed; }));
    ASSERT_NE(dialog, nullptr);
    TapOn(dialog->View()->CancelButton());
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(Top<AlertViewController>(), dialog) << "the action did not close it";

    // The first dialog is still open, so this one lies over it. Once cancel closes the second, the
    // first is the top screen again.
    auto* plain = Open(AlertParams("no actions"));
    ASSERT_NE(plain, nullptr);
    TapOn(plain->View()->CancelButton());
    EXPECT_EQ(Top<AlertViewController>(), dialog) << "without an action cancel closes the dialog";
    EXPECT_EQ(confirmed, 0);
}

// Confirm pops the dialog before its action runs, so the popup the action opens sits on the
// caller, and closing that popup shows the caller, not the dialog.
TEST_F(BallAlertTest, ConfirmRunsItsActionAfterTheDialogIsGone) {
    ASSERT_TRUE(OpenReadyRoom());
    auto* root = ReadyRoot();
    bool dialogGone = false;
    auto* dialog = Open(AlertParams("help?", nullptr, [&] {
        // Recorded inside the action, because afterwards the order could not be told: the
        // instructions opened on the next line cover whatever is below.
        dialogGone = Top<AlertViewController>() == nullptr;
        root->Popup<MaskedBallInstructionsViewController>();
    }));
    ASSERT_NE(dialog, nullptr);
    TapOn(dialog->View()->ConfirmButton());
    EXPECT_TRUE(dialogGone);
    auto* help = Top<MaskedBallInstructionsViewController>();
    ASSERT_NE(help, nullptr);
    help->Close();
    engine->Step(0);
    // If the dialog had stayed under the instructions, closing them would bring it back here
    // instead of the room's root.
    EXPECT_EQ(Top<MaskedBallViewController>(), root);
}

} // namespace
} // namespace QuenBallTest
