// The selected-role panel over the peers, by taps: it fades in, every way on runs once after its
// fade-out however often it is tapped, a touch outside drops the selection at once, the flower
// needs the own member in the room, the elope button follows the like countdown, and the shown
// callback hears the panel come and go.
#include "tests/ball_ui/support/CardsFixture.h"

#include "ball/ui/Cards/ApplyFriendViewController.h"
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "ball/ui/Cards/SelectedRoleViewController.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/ui/wine/WineListViewController.h"
#include "ball/world/room/ElopeManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UriImage.h"
#include "framework/Utils/Format.h"

#include <gtest/gtest.h>

#include <vector>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::SelectedRole::SelectedRoleViewController;
using Param = SelectedRoleViewController::SelectedRoleParam;

// Taps through the panel shown for a selected member, whose buttons act only when its fade-out is
// over. The tests therefore let game time run: RunFade finishes one fade, and AdvanceUntil waits
// for the panel to go. Two shared states are watched on the way, the room's selected member and
// the calls of the shown callback, which the fixture collects. The callback captures the fixture,
// so it must not run after the fixture is gone.
class SelectedRoleTest : public CardsTest {
protected:
    SelectedRoleViewController* OpenPanel(int32_t maskedID) {
        return Open<SelectedRoleViewController>(Param{InfoOf(maskedID), [this](bool shown) { shownCalls.push_back(shown); }});
    }
    static SelectedRoleViewController* Panel() { return Top<SelectedRoleViewController>(); }
    static float Alpha() { return Widget("CanceCance")->GetComponent<TesselEngine::CanvasGroup>()->alpha(); }
    // Game time runs past one fade.
    static void RunFade() { engine->RunFor(SelectedRoleViewController::FadeDuration + 0.05); }

    std::vector<bool> shownCalls;
};

TEST_F(SelectedRoleTest, ThePanelFadesInSelectsTheMemberAndTellsItsCallback) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(OpenPanel(Rose), nullptr);
    EXPECT_EQ(shownCalls, std::vector<bool>{true});
    // The fade-in has begun but not ended, while the selection and the callback are already in
    // place.
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_EQ(MaskedBallManager::Get().CurSelectedMember(), Rose);
    EXPECT_EQ(TextOf(Widget("PlayerName")), "Rose");
    EXPECT_FALSE(Shown("ShieldImage"));
    RunFade();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(SelectedRoleTest, TwoQuickTapsRunTheStepOnceAfterTheFade) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(OpenPanel(Rose), nullptr);
    RunFade();
    // This count includes the panel itself, which matters for the comparison below.
    const int screens = Stack().Count();
    TapOn("UserInfo");
    TapOn("UserInfo");
    ASSERT_NE(Panel(), nullptr);  // still fading out
    // The first tap marks the panel as closing, and the second finds it still there but must not
    // start the step again.
    EXPECT_TRUE(Panel()->IsClosing());
    ASSERT_TRUE(AdvanceUntil([] { return Panel() == nullptr; }));
    engine->Step(0);
    auto* card = Top<QuenFramework::Scenes::MaskedBall::UserData::MaskedBallUserDataViewController>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->UserData(), InfoOf(Rose));
    // One panel less and one card more leaves the count as it was. A step run twice would leave it
    // one higher.
    EXPECT_EQ(Stack().Count(), screens);  // the panel gave its place to one card
    EXPECT_EQ(MaskedBallManager::Get().CurSelectedMember(), 0);
    EXPECT_EQ(shownCalls, (std::vector<bool>{true, false}));
}

TEST_F(SelectedRoleTest, ATouchOutsideDropsTheSelectionAtOnceAndClosesAfterTheFade) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(OpenPanel(Rose), nullptr);
    RunFade();
    TapOutside();
    // The selection goes with the touch, while the panel is still there until its fade-out ends.
    EXPECT_EQ(MaskedBallManager::Get().CurSelectedMember(), 0);
    EXPECT_NE(Panel(), nullptr);
    ASSERT_TRUE(AdvanceUntil([] { return Panel() == nullptr; }));
}

TEST_F(SelectedRoleTest, EachWayOnOpensItsScreenForTheMember) {
    ASSERT_TRUE(Joined());
    using namespace QuenFramework::Scenes::MaskedBall;
    struct Case {
        const char* button;
        std::function<bool()> opened;
        // True for the two buttons that lead to the action screen, which still needs the member as
        // its target.
        bool keepsSelection;
    };
    const std::vector<Case> cases = {
        {"ApplyFriendBtn", [] { return Top<ApplyFriend::ApplyFriendViewController>() != nullptr; }, false},
        {"FlowerBtn", [] { return Top<Action::ActionViewController>() != nullptr && Shown("FlowerUI"); }, true},
        {"InteractionBtn", [] { return Top<Action::ActionViewController>() != nullptr && !Shown("FlowerUI"); }, true},
        {"DineAndWineBtn", [] { return Top<WineList::WineListViewController>() != nullptr; }, false},
    };
    // The flower and the interaction button open the same type of screen; only the visible
    // FlowerUI tells them apart.
    for (const auto& c : cases) {
        ASSERT_NE(OpenPanel(Rose), nullptr) << c.button;
        RunFade();
        TapOn(c.button);
        ASSERT_TRUE(AdvanceUntil([] { return Panel() == nullptr; })) << c.button;
        engine->Step(0);
        EXPECT_TRUE(c.opened()) << c.button;
        EXPECT_EQ(MaskedBallManager::Get().CurSelectedMember(), c.keepsSelection ? Rose : 0) << c.button;
        // Closes whichever screen the button opened, so each case starts from the room again.
        Stack().Peek().Close();
        engine->Step(0);
        // Two of the cases keep the member selected, so the selection is dropped by hand before
        // the next panel opens.
        MaskedBallManager::Get().CancelSelectedMember();
    }
}

TEST_F(SelectedRoleTest, ThePrivateChatIsAskedForTheMember) {
    ASSERT_TRUE(Joined());
    Heard heard{Events::OnClickPrivateChat};
    ASSERT_NE(OpenPanel(Fox), nullptr);
    RunFade();
    TapOn("ChatButton");
    // Nothing is heard right after the tap; the event must wait for the fade-out.
    EXPECT_TRUE(heard.Of(Events::OnClickPrivateChat).empty());  // after the fade
    ASSERT_TRUE(AdvanceUntil([&] { return !heard.Of(Events::OnClickPrivateChat).empty(); }));
    EXPECT_EQ(std::any_cast<int32_t>(heard.Of(Events::OnClickPrivateChat)[0]), Fox);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(SelectedRoleTest, TheElopeButtonFollowsTheLikeCountdown) {
    ASSERT_TRUE(Joined());
    host.Ball()->SetLikeDuration(12);
    ASSERT_NE(OpenPanel(Rose), nullptr);
    RunFade();
    EXPECT_FALSE(Shown("TimerText"));
    auto* elope = Widget("ElopeBtn");
    EXPECT_TRUE(elope->GetComponent<TesselEngine::Button>()->enabled());
    EXPECT_EQ(elope->GetComponent<QuenFramework::UI::UriImage>()->Uri(), QuenGame::PathUtils::MaskedBallTexture("mask_ball_cancecanceui_elope"));

    TapOn("ElopeBtn");
    ASSERT_TRUE(WaitForRequests("maskedBallLike", 1));
    EXPECT_EQ(Requests("maskedBallLike")[0]["_peerID"], Rose);
    ASSERT_TRUE(AdvanceUntil([] { return Panel() == nullptr; }));  // the like passed: the panel fades away

    // Waits for the countdown itself, because the panel can be gone before the host has answered
    // the like.
    ASSERT_TRUE(StepUntil([] { return ElopeManager::Get().LikeLeftDuration > 0; }));
    ASSERT_NE(OpenPanel(Fox), nullptr);
    // Looked up again, since the earlier pointer belongs to the first panel, which has closed.
    elope = Widget("ElopeBtn");
    EXPECT_TRUE(Shown("TimerText"));
    EXPECT_EQ(TextOf(Widget("TimerText")), QuenFramework::Utils::Format("{0}S", ElopeManager::Get().LikeLeftDuration));
    EXPECT_FALSE(elope->GetComponent<TesselEngine::Button>()->enabled());
    // The countdown changes three things together: the timer text, the button's enabled state and
    // its picture.
    EXPECT_EQ(elope->GetComponent<QuenFramework::UI::UriImage>()->Uri(), QuenGame::PathUtils::MaskedBallTexture("mask_ball_elope_disable"));
    ASSERT_TRUE(AdvanceUntil([] { return ElopeManager::Get().LikeLeftDuration == 0; }));
    // The same panel stays open past zero, so this step must bring the button back without opening
    // it anew.
    engine->Step(0);
    EXPECT_FALSE(Shown("TimerText"));
    EXPECT_TRUE(elope->GetComponent<TesselEngine::Button>()->enabled());
}

} // namespace
} // namespace QuenBallTest
