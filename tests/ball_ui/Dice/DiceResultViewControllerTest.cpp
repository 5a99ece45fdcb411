// The dice result popup in the room over the peers, opened with a result as the dice game
// manager hands it over: the rows with their sorted dice and sums, a member who has left, the
// next-round bar and button, the close and minimise button, and the flower and wine shortcuts.
#include "tests/ball_ui/support/DiceScreensFixture.h"

#include "ball/ui/action/ActionViewController.h"
#include "ball/ui/wine/WineListViewController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "framework/Utils/Format.h"

#include <gtest/gtest.h>

#include <memory>

namespace QuenBallTest {
namespace {

using ResultInfo = DiceGameManager::DiceGameResultInfo;
using MemberResult = ResultInfo::MemberResult;
constexpr int32_t Gone = 30001;  // never in the room

// The popup gets the same object the test holds, not a copy, so a test that keeps the pointer can
// change Duration while the popup is open and watch it react. Duration is the time left and total
// the whole wait: 4 of 5 means one second has passed.
std::shared_ptr<ResultInfo> MakeResult(std::vector<MemberResult> rows, float duration, float total, int32_t opener) {
    auto result = std::make_shared<ResultInfo>();
    result->List = std::move(rows);
    result->Duration = duration;
    result->TotalDuration = total;
    result->OpenUserID = opener;
    return result;
}

// The dice stay in the order given, so any sorting seen in a row is the popup's work. The order
// argument is the number expected beside the avatar.
MemberResult Player(int32_t userID, std::vector<int32_t> dice, uint64_t order) {
    MemberResult row;
    row.UserID = userID;
    row.List = std::move(dice);
    row.OrderID = order;
    return row;
}

// The popup is pushed straight onto the screens with a result made by hand, so no round has to be
// played first. Whether the own user sits at the dice table is still taken from the room, which is
// why some tests sit down before opening.
class DiceResultTest : public DiceScreensTest {
protected:
    DiceResultViewController* Open(std::shared_ptr<ResultInfo> result) {
        // Marked before the push, so ToastedSinceMark also covers toasts raised while the popup
        // opens.
        MarkToasts();
        Screens()->Push<DiceResultViewController>(true, std::move(result));
        engine->RunFrames(2);
        return Result();
    }
    // Looked up anew at each call and null when the popup or the widget is missing, so a test can
    // assert on it before reading the value.
    static TesselEngine::Slider* NextSlider() {
        auto* slider = ResultWidget("Background/NextSlider");
        return slider != nullptr ? slider->GetComponent<TesselEngine::Slider>() : nullptr;
    }
    // The highlight is the enabled flag of the Image on the row's own object; the row itself stays
    // active either way.
    static bool Highlighted(TesselEngine::GameObject* cell) { return cell->GetComponent<TesselEngine::Image>()->enabled(); }
};

TEST_F(DiceResultTest, RowsShowSortedDiceTheirSumsAndTheOpener) {
    ASSERT_TRUE(OpenReadyRoom());
    // Six dice: the sixth counts in the sum and the face counts but has no picture.
    ASSERT_NE(Open(MakeResult({Player(Master, {5, 3, 6, 1, 2, 4}, 1), Player(Rose, {2, 2, 6, 6, 6}, 2)}, 0, 0, Rose)), nullptr);
    // The rows may come some frames after the popup, so they are awaited before any is indexed.
    ASSERT_TRUE(StepUntil([] { return ResultCells().size() == 2; }));
    auto cells = ResultCells();
    // Sorted, Master's dice read 1 to 6, so slot i shows face i. Unsorted, slot 1 would show a 5.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(UriOf(Part(cells[0], "DiceList/" + std::to_string(i))), DiceTexture(i)) << i;
    EXPECT_EQ(TextOf(Part(cells[0], "TotalImage")), "21");
    EXPECT_EQ(TextOf(Part(cells[0], "AvatarImage/Image/Text")), "1");
    EXPECT_EQ(TextOf(Part(cells[1], "AvatarImage/Image/Text")), "2");
    EXPECT_EQ(UriOf(Part(cells[1], "DiceList/3")), DiceTexture(6));
    EXPECT_EQ(TextOf(Part(cells[1], "TotalImage")), "22");
    // Taken over all eleven dice: face 2 comes once from Master and twice from Rose, which makes
    // 3, and face 6 once and three times, which makes 4.
    const std::vector<std::string> counts = {"1", "3", "1", "1", "1", "4"};
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(TextOf(ResultWidget("Background/Image/" + std::to_string(face) + "/Text")), counts[static_cast<size_t>(face - 1)]) << face;
    }
    // Rose opened the round.
    EXPECT_FALSE(Highlighted(cells[0]));
    EXPECT_TRUE(Highlighted(cells[1]));
    EXPECT_TRUE(Part(cells[1], "OpenDieIcon")->activeSelf());
    // The picture with "mine" in its name goes to the opener's row, Rose's here, and not to the
    // own user's.
    EXPECT_EQ(UriOf(Part(cells[1], "TotalImage")), "Assets/Bundles/MaskedBall/UI/Texture/masked_ball_dice_total_mine.png");
    EXPECT_EQ(UriOf(Part(cells[0], "TotalImage")), "Assets/Bundles/MaskedBall/UI/Texture/masked_ball_dice_total_point_bg.png");
    // The own row buys a wine for oneself and gives no flower; another's treats him.
    EXPECT_FALSE(Part(cells[0], "GiftButton")->activeSelf());
    EXPECT_EQ(TextOf(Part(cells[0], "WineButton")), QuenFramework::LocalizedString::Get("masked_ball_buy_wine"));
    EXPECT_TRUE(Part(cells[1], "GiftButton")->activeSelf());
    EXPECT_EQ(TextOf(Part(cells[1], "WineButton")), QuenFramework::LocalizedString::Get("masked_ball_drink_other"));
    EXPECT_EQ(TextOf(Part(cells[1], "AvatarImage/UserName")), MaskedBallManager::Get().GetUserName(Rose));
}

TEST_F(DiceResultTest, AMemberWhoLeftHasNoNameNorButtonsAndAClickAfterLeavingToasts) {
    ASSERT_TRUE(OpenReadyRoom());
    ASSERT_NE(Open(MakeResult({Player(Gone, {1, 1, 1, 1, 1}, 1), Player(Rose, {2, 2, 2, 2, 2}, 2)}, 0, 5, Rose)), nullptr);
    ASSERT_TRUE(StepUntil([] { return ResultCells().size() == 2; }));
    auto cells = ResultCells();
    EXPECT_EQ(TextOf(Part(cells[0], "AvatarImage/UserName")), "");
    EXPECT_FALSE(Part(cells[0], "GiftButton")->activeSelf());
    EXPECT_FALSE(Part(cells[0], "WineButton")->activeSelf());
    // Rose's button must be there while she is in the room, otherwise the tap below would prove
    // nothing about her leaving.
    ASSERT_TRUE(Part(cells[1], "GiftButton")->activeSelf());

    Send(host.Ball()->MemberLeaves(Rose, 0));
    // The tap has to wait until the room has dropped Rose; earlier she would still be found as a
    // member and no toast would be due.
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 2; }));
    // Her row keeps its button after she left, so membership is looked up at the click and not
    // just when the row is filled.
    TapObject(Part(ResultCells()[1], "GiftButton"));
    EXPECT_TRUE(ToastedSinceMark(QuenFramework::LocalizedString::Get("masked_ball_member_leave_tip")));
    EXPECT_NE(Result(), nullptr);  // stays open
}

// A result without a length leaves nothing to wait for: the bar is full rather than undefined.
TEST_F(DiceResultTest, TheNextBarIsFullWhenTheResultHasNoLength) {
    ASSERT_TRUE(OpenReadyRoom());
    // Without a seat the bar is hidden, as the watcher's test shows.
    ASSERT_TRUE(SitAtDiceTable());
    ASSERT_NE(Open(MakeResult({Player(Master, {1, 2, 3, 4, 5}, 1)}, 0, 0, Master)), nullptr);
    ASSERT_NE(NextSlider(), nullptr);
    EXPECT_TRUE(NextSlider()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(NextSlider()->value(), 1.0f);
}

TEST_F(DiceResultTest, TheNextBarFollowsTheTimeLeft) {
    ASSERT_TRUE(OpenReadyRoom());
    ASSERT_TRUE(SitAtDiceTable());
    auto result = MakeResult({Player(Master, {1, 2, 3, 4, 5}, 1)}, 4, 5, Master);
    ASSERT_NE(Open(result), nullptr);
    // The bar shows the share of the wait that has passed: (5 - 4) / 5 = 0.2, and with one second
    // left (5 - 1) / 5 = 0.8.
    EXPECT_NEAR(NextSlider()->value(), 0.2f, 1e-5);
    result->Duration = 1;  // as the world counts it down
    // The popup reads Duration but does not count it down itself: if it did, this quarter of a
    // second would move the bar to 0.85, far outside the tolerance.
    engine->RunFor(0.25, 0.05);
    EXPECT_NEAR(NextSlider()->value(), 0.8f, 1e-5);
}

TEST_F(DiceResultTest, TheNextGameWaitsForTheCoolDownThenStartsARound) {
    ASSERT_TRUE(OpenReadyRoom());
    ASSERT_TRUE(SitAtDiceTable());
    // The 2.6 seconds left are announced as 3, not cut down to 2.
    auto result = MakeResult({Player(Master, {1, 2, 3, 4, 5}, 1)}, 2.6f, 5, Master);
    ASSERT_NE(Open(result), nullptr);
    EXPECT_TRUE(ResultWidget("Background/NextButton")->activeSelf());
    TapObject(ResultWidget("Background/NextButton"));
    EXPECT_TRUE(ToastedSinceMark(QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("masked_ball_next_game_cool"), "3")));
    EXPECT_NE(Result(), nullptr);
    EXPECT_TRUE(Requests("startDiceGame").empty());

    // With nothing left to wait for, the same button closes the popup within the tap and asks for
    // a new round.
    result->Duration = 0;
    TapObject(ResultWidget("Background/NextButton"));
    EXPECT_EQ(Result(), nullptr);
    ASSERT_TRUE(WaitForRequests("startDiceGame", 1));
    EXPECT_EQ(Requests("startDiceGame")[0], Json({{"_userName", MaskedBallManager::Get().GetUserName(Master)}}));
}

TEST_F(DiceResultTest, AWatcherClosesThePopupAndHasNoNextGame) {
    ASSERT_TRUE(OpenReadyRoom());
    // Master has neither a seat nor a row here. The bar and the next button stay hidden although 3
    // of 5 seconds are left.
    ASSERT_NE(Open(MakeResult({Player(Rose, {1, 2, 3, 4, 5}, 1)}, 3, 5, Rose)), nullptr);
    EXPECT_EQ(Result()->GetCloseType(), DiceResultViewController::CloseType::Close);
    EXPECT_EQ(UriOf(ResultWidget("Background/MiniButton")), "Assets/Bundles/MaskedBall/UI/Texture/masked_ball_img_close.png");
    EXPECT_FALSE(ResultWidget("Background/NextButton")->activeSelf());
    EXPECT_FALSE(ResultWidget("Background/NextSlider")->activeSelf());
    TapObject(ResultWidget("Background/MiniButton"));
    EXPECT_EQ(Result(), nullptr);
    // Closing is not minimising: the flag stays false, unlike after the Mini button.
    EXPECT_FALSE(Dice().IsMinimize);
}

TEST_F(DiceResultTest, MinimisingBeforeTheDiceButtonIsKnownClosesAtOnce) {
    ASSERT_TRUE(OpenReadyRoom());
    ASSERT_TRUE(SitAtDiceTable());
    ASSERT_NE(Open(MakeResult({Player(Master, {1, 2, 3, 4, 5}, 1)}, 3, 5, Master)), nullptr);
    EXPECT_EQ(Result()->GetCloseType(), DiceResultViewController::CloseType::Mini);
    EXPECT_EQ(UriOf(ResultWidget("Background/MiniButton")), "Assets/Bundles/MaskedBall/UI/Texture/masked_ball_dice_mini.png");
    // With no dice button there is no target to fly to, so the popup must be gone right after the
    // tap, with no frames run. The minimised flag is set all the same.
    ASSERT_EQ(Dice().DiceButtonGameObject.Get(), nullptr);
    TapObject(ResultWidget("Background/MiniButton"));
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(Dice().IsMinimize);
}

TEST_F(DiceResultTest, TheFlowerAndWineShortcutsOpenTheirPanelsForTheRowsMember) {
    ASSERT_TRUE(OpenReadyRoom());
    auto result = MakeResult({Player(Rose, {1, 2, 3, 4, 5}, 1)}, 3, 5, Rose);
    ASSERT_NE(Open(result), nullptr);
    ASSERT_TRUE(StepUntil([] { return ResultCells().size() == 1; }));
    TapObject(Part(ResultCells()[0], "GiftButton"));
    ASSERT_NE(Top<QuenFramework::Scenes::MaskedBall::Action::ActionViewController>(), nullptr);
    // Contains searches the whole stack, so the popup must be closed and not merely covered by the
    // panel.
    EXPECT_FALSE(Screens()->Contains<DiceResultViewController>());
    Top<QuenFramework::Scenes::MaskedBall::Action::ActionViewController>()->Close();
    engine->Step(0);

    // The first shortcut closed the popup, so it is opened again with the same result for the
    // second one.
    ASSERT_NE(Open(result), nullptr);
    ASSERT_TRUE(StepUntil([] { return ResultCells().size() == 1; }));
    TapObject(Part(ResultCells()[0], "WineButton"));
    ASSERT_NE(Top<QuenFramework::Scenes::MaskedBall::WineList::WineListViewController>(), nullptr);
    EXPECT_FALSE(Screens()->Contains<DiceResultViewController>());
}

TEST_F(DiceResultTest, ANewRoundOrTheRoomsRefreshClosesThePopup) {
    ASSERT_TRUE(OpenReadyRoom());
    auto result = MakeResult({Player(Rose, {1, 2, 3, 4, 5}, 1)}, 3, 5, Rose);
    ASSERT_NE(Open(result), nullptr);
    DiceGameManager::DiceGameActionInfo shake;
    // A shake action and a join notice both leave the popup open; the ReadyGame action is what
    // closes it.
    shake.Type = DiceGameManager::DiceGameActionType::ShakeDice;
    Raise(DiceEvents::OnMemberMaskedBallDiceGameAction, shake);
    Raise(DiceEvents::OnNotifyDiceGameJoin, DiceGameManager::DiceGameReadyInfo{10, 10, Rose});
    EXPECT_NE(Result(), nullptr);
    DiceGameManager::DiceGameActionInfo ready;
    ready.Type = DiceGameManager::DiceGameActionType::ReadyGame;
    Raise(DiceEvents::OnMemberMaskedBallDiceGameAction, ready);
    EXPECT_EQ(Result(), nullptr);

    ASSERT_NE(Open(result), nullptr);
    Raise(DiceEvents::OnRefreshSceneNotify);
    EXPECT_EQ(Result(), nullptr);
}

} // namespace
} // namespace QuenBallTest
