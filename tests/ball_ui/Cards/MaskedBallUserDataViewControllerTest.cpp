// The member card over the peers, by taps: the member's name in its colour and safe from markup,
// muting that asks first and unmuting that does not, like, dislike, report, gift, add-friend and
// private chat reaching the host or the chat, the dice kick-out vote only in a started round,
// the like countdown, and the card closing when its member leaves.
#include "tests/ball_ui/support/CardsFixture.h"

#include "ball/ui/Cards/ApplyFriendViewController.h"
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/room/ElopeManager.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "framework/Utils/Format.h"
#include "framework/Utils/TextUtils.h"
#include "uikit/list/ScrollView.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using QuenFramework::LocalizedString;
using QuenFramework::Scenes::MaskedBall::UserData::MaskedBallUserDataViewController;
using DiceState = DiceGameManager::DiceGameState;

// Taps through another member's card and checks where each button leads: to the host peer, to a
// chat event or to a further screen. OpenCard takes the member's info from the room, so the member
// must have joined before. Most actions close the card, which is why the tests open it again for
// each step, while changes in the room reach an open card through the host's answers. Request
// counts add up over a whole test, so a later step expects a higher number. The buttons behind the
// tier button need OpenMore first.
class MemberCardTest : public CardsTest {
protected:
    MaskedBallUserDataViewController* OpenCard(int32_t maskedID) { return Open<MaskedBallUserDataViewController>(InfoOf(maskedID)); }
    static MaskedBallUserDataViewController* Card() { return Top<MaskedBallUserDataViewController>(); }
    void OpenMore() { TapOn("TierButton"); }
};

TEST_F(MemberCardTest, TheNameIsDrawnInTheGendersColourAndNeverAsMarkup) {
    ASSERT_TRUE(Joined());
    struct Case {
        int32_t maskedID;
        float r, g, b;
    };
    // Rose is expected at 255, 91, 168 and Fox at 51, 159, 168. The blue is the same for both, so
    // only red and green tell the two colours apart.
    for (const auto& c : {Case{Rose, 1.0f, 91 / 255.0f, 168 / 255.0f}, Case{Fox, 51 / 255.0f, 159 / 255.0f, 168 / 255.0f}}) {
        ASSERT_NE(OpenCard(c.maskedID), nullptr);
        auto* name = Widget("UserNameText")->GetComponent<TesselEngine::Text>();
        EXPECT_EQ(name->text(), InfoOf(c.maskedID)->GetName());
        EXPECT_NEAR(name->color().r, c.r, 1e-3) << c.maskedID;
        EXPECT_NEAR(name->color().g, c.g, 1e-3) << c.maskedID;
        EXPECT_NEAR(name->color().b, c.b, 1e-3) << c.maskedID;
        EXPECT_FALSE(Shown("ShieldImage"));
        EXPECT_FALSE(Shown("MoreImage"));  // the more panel waits for the tier button
        TapOn("CloseButton");
        // The card must be gone before the next case, whose widgets are looked up by the same
        // names.
        EXPECT_EQ(Card(), nullptr);
    }

    // A member who names himself with colour tags gets his name shown as typed, not coloured.
    Host::BallHost::Member owl;
    owl.MaskedID = 20007;
    owl.Gender = 1;
    owl.Name = "<color=#FF0000>Owl</color>";
    Send(host.Ball()->MemberJoins(owl));
    // The card is built from the room's own data, so the join has to arrive there before the card
    // can open.
    ASSERT_TRUE(StepUntil([] { return Member(20007) != nullptr; }));
    ASSERT_NE(OpenCard(20007), nullptr);
    const auto shown = Widget("UserNameText")->GetComponent<TesselEngine::Text>()->text();
    // Both checks are needed: if the escaping returned the tags unchanged, the comparison with its
    // result would still pass, and only this one would fail.
    EXPECT_NE(shown, owl.Name);
    EXPECT_EQ(shown, QuenFramework::Utils::TextUtils::EscapeRichText(owl.Name));
}

TEST_F(MemberCardTest, MutingAsksFirstAndUnmutingSendsAtOnce) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(OpenCard(Rose), nullptr);
    OpenMore();
    ASSERT_TRUE(Shown("MoreImage"));
    EXPECT_EQ(TextOf(Widget("ShieldButton")), LocalizedString::Get("masked_ball_shield"));

    // Dismissed: nothing goes out.
    TapOn("ShieldButton");
    // The card closes before the question shows, so after either answer it has to be opened again.
    EXPECT_EQ(Card(), nullptr);
    ASSERT_TRUE(AlertAsks("masked_ball_shield_alert_tip"));
    TapOn("CancelButton");
    EXPECT_FALSE(AlertAsks("masked_ball_shield_alert_tip"));
    // Flush comes before the check, so that a mute wrongly sent after the cancel would be seen.
    ASSERT_TRUE(Flush());
    EXPECT_TRUE(Requests("shieldMaskedBallSpeaker").empty());

    // Confirmed: the mute goes out, and the card shows the member muted.
    ASSERT_NE(OpenCard(Rose), nullptr);
    OpenMore();
    TapOn("ShieldButton");
    ASSERT_TRUE(AlertAsks("masked_ball_shield_alert_tip"));
    TapOn("ConfirmButton");
    // One request in total proves again that the dismissed question sent nothing.
    ASSERT_TRUE(WaitForRequests("shieldMaskedBallSpeaker", 1));
    EXPECT_EQ(Requests("shieldMaskedBallSpeaker")[0]["_userID"], Rose);
    EXPECT_EQ(Requests("shieldMaskedBallSpeaker")[0]["_opType"], 1);
    // A sent request does not change the member yet. The next card reads this flag for its mark
    // and its button text, so the test waits for the host's answer.
    ASSERT_TRUE(StepUntil([] { return InfoOf(Rose)->IsShield; }));

    ASSERT_NE(OpenCard(Rose), nullptr);
    EXPECT_TRUE(Shown("ShieldImage"));
    OpenMore();
    EXPECT_EQ(TextOf(Widget("ShieldButton")), LocalizedString::Get("masked_ball_shield_op_cancel"));
    TapOn("ShieldButton");
    // No question may cover the screen here; the request goes out with the tap itself.
    EXPECT_EQ(Top<QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController>(), nullptr);
    ASSERT_TRUE(WaitForRequests("shieldMaskedBallSpeaker", 2));
    // The first request carried 1 to mute, this second one carries 0 to unmute.
    EXPECT_EQ(Requests("shieldMaskedBallSpeaker")[1]["_opType"], 0);
    ASSERT_TRUE(StepUntil([] { return !InfoOf(Rose)->IsShield; }));
}

TEST_F(MemberCardTest, AMuteAnsweredWhileTheCardIsOpenRefreshesItsMark) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(OpenCard(Rose), nullptr);
    // Sent directly rather than by the button, because the button would close the card and the
    // refresh of an open one could not be seen.
    MaskedBallCppRequest::ShieldMaskedBallSpeaker(Rose, true);
    ASSERT_TRUE(StepUntil([] { return Shown("ShieldImage"); }));
    OpenMore();
    EXPECT_EQ(TextOf(Widget("ShieldButton")), LocalizedString::Get("masked_ball_shield_op_cancel"));
}

TEST_F(MemberCardTest, ALikeReachesTheHostAndTheCountdownShowsOnTheNextCard) {
    ASSERT_TRUE(Joined());
    // Set before the like, since the host's answer to the like starts the countdown.
    host.Ball()->SetLikeDuration(12);
    ASSERT_NE(OpenCard(Rose), nullptr);
    TapOn("LikeButton");
    ASSERT_TRUE(WaitForRequests("maskedBallLike", 1));
    EXPECT_EQ(Requests("maskedBallLike")[0]["_peerID"], Rose);
    EXPECT_EQ(Card(), nullptr);  // closed once the like passed its checks
    // The next card is opened only when the countdown runs, so it has to show the timer from the
    // start.
    ASSERT_TRUE(StepUntil([] { return ElopeManager::Get().LikeLeftDuration > 0; }));

    ASSERT_NE(OpenCard(Fox), nullptr);
    EXPECT_TRUE(Shown("TimerImage"));
    // The expected text is built from the current value, so it holds whether or not a second has
    // passed since the start: 12 gives 12S, 11 gives 11S.
    EXPECT_EQ(TextOf(Widget("TimerText")), QuenFramework::Utils::Format("{0}S", ElopeManager::Get().LikeLeftDuration));
    // The image is switched off rather than the whole button hidden, so the widget can still be
    // found while the countdown runs.
    EXPECT_FALSE(Widget("LikeButton")->GetComponent<TesselEngine::Image>()->enabled());
    ASSERT_TRUE(AdvanceUntil([] { return ElopeManager::Get().LikeLeftDuration == 0; }));
    // One more step lets the card react to the zero before its widgets are read.
    engine->Step(0);
    EXPECT_FALSE(Shown("TimerImage"));
    EXPECT_TRUE(Widget("LikeButton")->GetComponent<TesselEngine::Image>()->enabled());
}

TEST_F(MemberCardTest, ALikeWhileInTheDiceGameAsksFirst) {
    ASSERT_TRUE(Joined());
    ActionManager::Get().SitDown(201, nullptr);
    // The seat must be confirmed before the game is started from it. Each step waits for the
    // host's answer to the one before.
    ASSERT_TRUE(StepUntil([] { return ActionManager::Get().GetSitObjID(Master) == 201u; }));
    QuenFramework::API::CppResponse::DiceGameCppRequest::StartDiceGame("Leo");
    // The own player is asked for with 0 here, other players with their masked id.
    ASSERT_TRUE(StepUntil([] { return DiceGameManager::Get().IsJoined(0); }));

    ASSERT_NE(OpenCard(Rose), nullptr);
    TapOn("LikeButton");
    ASSERT_TRUE(AlertAsks("masked_ball_dice_game_exit_tip"));
    ASSERT_TRUE(Flush());
    // The question alone does not prove that the like was held back, so the requests are checked
    // too.
    EXPECT_TRUE(Requests("maskedBallLike").empty());
}

TEST_F(MemberCardTest, TheCardsButtonsReachTheHostAndTheChat) {
    ASSERT_TRUE(Joined());
    // Listens from before the taps, as an event sent earlier would not be recorded.
    Heard heard{Events::OnClickPrivateChat};

    ASSERT_NE(OpenCard(Rose), nullptr);
    OpenMore();
    TapOn("DislikeButton");
    EXPECT_EQ(Card(), nullptr);
    ASSERT_TRUE(WaitForRequests("maskedBallDislike", 1));
    EXPECT_EQ(Requests("maskedBallDislike")[0]["_peerID"], Rose);

    ASSERT_NE(OpenCard(Fox), nullptr);
    OpenMore();
    TapOn("ReportButton");
    EXPECT_EQ(Card(), nullptr);
    // A report is looked up in the host's state rather than in the request list, which also shows
    // the room it was filed for.
    ASSERT_TRUE(StepUntil([&] { return host.Ball()->Snapshot().Reports.size() == 1; }));
    EXPECT_EQ(host.Ball()->Snapshot().Reports[0].ReportID, Fox);
    EXPECT_EQ(host.Ball()->Snapshot().Reports[0].RoomID, MaskedBallManager::Get().RoomID());

    ASSERT_NE(OpenCard(Fox), nullptr);
    TapOn("ChatButton");
    EXPECT_EQ(Card(), nullptr);
    ASSERT_EQ(heard.Of(Events::OnClickPrivateChat).size(), 1u);
    // The cast throws if the event carries another type, so the payload's type is checked along
    // with the id.
    EXPECT_EQ(std::any_cast<int32_t>(heard.Of(Events::OnClickPrivateChat)[0]), Fox);
}

TEST_F(MemberCardTest, TheGiftButtonOpensTheFlowersForTheMemberAndAFlowerReachesTheHost) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(OpenCard(Rose), nullptr);
    TapOn("GiftButton");
    ASSERT_NE(Top<QuenFramework::Scenes::MaskedBall::Action::ActionViewController>(), nullptr);
    // The flowers go to the selected member, so the gift button has to select the card's member
    // first.
    EXPECT_EQ(MaskedBallManager::Get().CurSelectedMember(), Rose);
    EXPECT_TRUE(Shown("FlowerUI"));
    ASSERT_TRUE(StepUntil([] {
        auto* list = Widget("FlowerUI")->FindDescendant("ScrollView");
        // The list is filled over several steps. The null check comes first because the list may
        // not exist yet, and the flower is sent only once there are cells.
        return list != nullptr && !list->GetComponent<QuenFramework::UI::RecyclerView::ScrollView>()->cellsInUse().empty();
    }));
    TapOn("SendButton");
    ASSERT_TRUE(WaitForRequests("giveGift", 1));
    EXPECT_EQ(Requests("giveGift")[0]["_recverID"], Rose);
}

TEST_F(MemberCardTest, AddingAFriendSendsTheRemarkOrTheDefaultOneFromTheRoom) {
    ASSERT_TRUE(Joined());
    using QuenFramework::Scenes::MaskedBall::ApplyFriend::ApplyFriendViewController;
    ASSERT_NE(OpenCard(Rose), nullptr);
    TapOn("AddFriendButton");
    ASSERT_NE(Top<ApplyFriendViewController>(), nullptr);
    // The input field was not touched, so the default remark must be sent.
    TapOn("ConfirmButton");
    EXPECT_EQ(Top<ApplyFriendViewController>(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return host.Ball()->Snapshot().FriendApplications.size() == 1; }));
    const auto sent = host.Ball()->Snapshot().FriendApplications[0];
    EXPECT_EQ(sent.FriendID, Rose);
    EXPECT_EQ(sent.Module, 18);
    EXPECT_EQ(sent.Remark, LocalizedString::Get("add_friend_remark"));

    // Opened directly with the id this time, without passing through the member card.
    ASSERT_NE(Open<ApplyFriendViewController>(Fox), nullptr);
    Widget("InputField")->GetComponent<TesselEngine::InputField>()->SetText("Hi from the bar");
    TapOn("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return host.Ball()->Snapshot().FriendApplications.size() == 2; }));
    EXPECT_EQ(host.Ball()->Snapshot().FriendApplications[1].FriendID, Fox);
    EXPECT_EQ(host.Ball()->Snapshot().FriendApplications[1].Remark, "Hi from the bar");

    // Cancel and a touch outside send nothing.
    ASSERT_NE(Open<ApplyFriendViewController>(Fox), nullptr);
    TapOn("CancelButton");
    EXPECT_EQ(Top<ApplyFriendViewController>(), nullptr);
    ASSERT_NE(Open<ApplyFriendViewController>(Fox), nullptr);
    TapOutside();
    EXPECT_EQ(Top<ApplyFriendViewController>(), nullptr);
    ASSERT_TRUE(Flush());
    // The two confirmed applications are still the only requests; the cancelled and the dismissed
    // one added none.
    EXPECT_EQ(Requests("addFriend").size(), 2u);
}

TEST_F(MemberCardTest, TheDiceVoteShowsOnlyForAPlayerOfAStartedRound) {
    ASSERT_TRUE(Joined());
    auto& dice = DiceGameManager::Get();
    ASSERT_NE(OpenCard(Rose), nullptr);
    OpenMore();
    EXPECT_FALSE(Shown("DiceDislikeBtn"));  // no round
    TapOn("CloseButton");

    ActionManager::Get().SitDown(201, nullptr);
    ASSERT_TRUE(StepUntil([] { return ActionManager::Get().GetSitObjID(Master) == 201u; }));
    // Rose takes her place at the table first and joins the game only after it has been started,
    // since there is no game to join before that.
    Send(host.Ball()->DiceRequest(Rose, "enterDiceGame", {{"_seatID", 2}}));
    QuenFramework::API::CppResponse::DiceGameCppRequest::StartDiceGame("Leo");
    // Both conditions are waited for: the round accepts players and the own player is among them.
    ASSERT_TRUE(StepUntil([&] { return dice.State() == DiceState::Join && dice.IsJoined(0); }));
    Send(host.Ball()->DiceRequest(Rose, "joinDiceGame", {{"_type", 1}, {"_userName", "Rose"}}));
    ASSERT_TRUE(StepUntil([&] { return dice.IsJoined(Rose); }));

    ASSERT_NE(OpenCard(Rose), nullptr);
    OpenMore();
    EXPECT_FALSE(Shown("DiceDislikeBtn"));  // both play, but the round has not started
    TapOn("CloseButton");

    Send(host.Ball()->DiceRoundStarts());
    ASSERT_TRUE(StepUntil([&] { return dice.State() == DiceState::Start; }));
    // The round has started now, so a hidden button can only be due to Fox not playing.
    ASSERT_NE(OpenCard(Fox), nullptr);
    OpenMore();
    EXPECT_FALSE(Shown("DiceDislikeBtn"));  // Fox is not at the table
    TapOn("CloseButton");

    ASSERT_NE(OpenCard(Rose), nullptr);
    OpenMore();
    // All conditions are met for the first time: a started round, with both the own player and
    // Rose in it.
    ASSERT_TRUE(Shown("DiceDislikeBtn"));
    TapOn("DiceDislikeBtn");
    EXPECT_EQ(Card(), nullptr);
    ASSERT_TRUE(WaitForRequests("kickoutDiceGame", 1));
    EXPECT_EQ(Requests("kickoutDiceGame")[0]["_peerID"], Rose);
}

TEST_F(MemberCardTest, TheCardClosesWhenItsMemberLeavesButNotForAnother) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(OpenCard(Rose), nullptr);
    Send(host.Ball()->MemberLeaves(Fox, 3));
    // Waits until the room has dropped Fox. Checked earlier, the open card would prove nothing, as
    // the message might not have arrived yet.
    ASSERT_TRUE(StepUntil([] { return Member(Fox) == nullptr; }));
    EXPECT_NE(Card(), nullptr);
    Send(host.Ball()->MemberLeaves(Rose, 3));
    ASSERT_TRUE(StepUntil([] { return Card() == nullptr; }));
}

TEST_F(MemberCardTest, ATouchOutsideTheContentClosesTheCard) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(OpenCard(Rose), nullptr);
    TapOn("AvatarImage");  // inside: stays
    EXPECT_NE(Card(), nullptr);
    TapOutside();
    EXPECT_EQ(Card(), nullptr);
}

} // namespace
} // namespace QuenBallTest
