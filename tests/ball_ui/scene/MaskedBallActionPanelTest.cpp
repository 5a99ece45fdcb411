// The interaction panel over the peers, by taps: the actions alone or towards a partner with at
// most one sent per clock second, the flower tab with the user's gold and the gift module of the
// room or of the dice result, and the hold-hands and embrace invitations refused for a missing,
// distant or busy partner, or walked to and sent.
#include "tests/ball_ui/support/ActionsFixture.h"

#include "ball/ui/action/ActionViewController.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "uikit/list/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::Action::ActionOpenParam;
using QuenFramework::Scenes::MaskedBall::Action::ActionViewController;
using QuenFramework::LocalizedString;

constexpr auto Flower = ActionOpenParam::Module::Flower;

// Builds the panel's opening parameter. With(Rose) opens the action tab towards her, and
// With(Rose, Flower, true) the flower tab as if coming from the dice result. The field name
// DefaultMoudle is spelled as the struct declares it.
ActionOpenParam With(int32_t target, ActionOpenParam::Module tab = ActionOpenParam::Module::Action, bool dice = false) {
    ActionOpenParam param;
    param.TargetUserID = target;
    param.DefaultMoudle = tab;
    param.IsDice = dice;
    return param;
}

// The lookup helpers are static and start again from the top of the controller stack on each call.
// That lets capture-less lambdas poll them in StepUntil, and no test depends on a widget pointer
// that an earlier frame returned.
class BallActionPanelTest : public BallSeatsTest {
protected:
    static QuenFramework::Scenes::UI::SceneViewControllerStack& Stack() { return *SceneControllerManager::Get<MaskedBallSceneController>()->ViewControllerStack(); }
    // Gives null for an empty stack and also when another controller is on top, so a closing
    // EXPECT_NE(Panel(), nullptr) checks that the panel is still the topmost one.
    static ActionViewController* Panel() { return Stack().IsEmpty() ? nullptr : dynamic_cast<ActionViewController*>(&Stack().Peek()); }
    ActionViewController* Open(ActionOpenParam param) {
        // Taken before the push, so a toast raised by the opening itself still counts for
        // ShownNow.
        toastMark = TesselEngine::Kits::Toast::Current().Shown().size();
        Stack().Push<ActionViewController>(true, std::move(param));
        engine->RunFrames(2);
        return Panel();
    }
    // The path is relative to the InteractingUI object, not to the panel's root. A missing step
    // gives null, while an inactive widget that is found is still returned, which lets tests check
    // activeSelf on hidden tabs.
    static TesselEngine::GameObject* Widget(const std::string& path) {
        auto* panel = Panel();
        if (panel == nullptr || panel->GameObject() == nullptr) return nullptr;
        auto* view = panel->GameObject()->FindDescendant("InteractingUI");
        auto* child = view != nullptr ? view->transform()->Find(path) : nullptr;
        return child != nullptr ? child->gameObject() : nullptr;
    }
    // Returns the active cells of a page in data order, or an empty vector while the page or its
    // list is absent. Callers can therefore poll for the list to fill and then index by item.
    static std::vector<TesselEngine::GameObject*> Cells(const std::string& page) {
        auto* object = Widget("ContentView/" + page + "/ScrollView");
        auto* list = object != nullptr ? object->GetComponent<QuenFramework::UI::RecyclerView::ScrollView>() : nullptr;
        std::vector<std::pair<int, TesselEngine::GameObject*>> shown;
        if (list == nullptr) return {};
        for (const auto& item : list->cellsInUse()) {
            if (item.transform && item.transform->gameObject()->activeSelf()) shown.emplace_back(item.actualIndex, item.transform->gameObject());
        }
        // cellsInUse is not taken to be in data order: cells with actualIndex 2, 0, 1 come back as
        // 0, 1, 2, so that cells[1] is the second item.
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<TesselEngine::GameObject*> cells;
        for (const auto& [index, cell] : shown) cells.push_back(cell);
        return cells;
    }
    // For action cells only: the cell must have a NameText child that carries a Text.
    static std::string NameOf(TesselEngine::GameObject* cell) {
        return cell->transform()->Find("NameText")->gameObject()->GetComponent<TesselEngine::Text>()->text();
    }
    static std::vector<std::string> Names(const std::string& page) {
        std::vector<std::string> names;
        for (auto* cell : Cells(page)) names.push_back(NameOf(cell));
        return names;
    }
    // Toasts are kept for the engine's whole run: only those since the panel opened count.
    [[nodiscard]] bool ShownNow(const std::string& text) const {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        return std::find(shown.begin() + static_cast<std::ptrdiff_t>(toastMark), shown.end(), text) != shown.end();
    }
    // Index of the first toast that counts. If three were shown before Open, ShownNow searches
    // from index 3; a further Open moves the mark on.
    size_t toastMark = 0;
    // Taps the centre of the object's rect, then runs two frames so the tap can take effect before
    // the caller checks. The object must not be null and needs a RectTransform.
    void TapOn(TesselEngine::GameObject* object) {
        Tap(CenterOf(*object->GetComponent<TesselEngine::RectTransform>()));
        engine->RunFrames(2);
    }
    // Moves the avatar at once by its transform, without any walk, so a test can fix the exact
    // distance between two members.
    static void Place(int32_t maskedID, TesselEngine::Vector3 at) { Member(maskedID)->GameObject()->transform()->SetPosition(at); }
    // The two invitation buttons sit in the scroll content beside the recycled cells, so they are
    // reached through Widget and never appear in Cells.
    static constexpr const char* Hands = "ContentView/ActionUI/ScrollView/Viewport/Content/Image/HandsButton";
    static constexpr const char* Embrace = "ContentView/ActionUI/ScrollView/Viewport/Content/Image/EmbraceButton";
};

TEST_F(BallActionPanelTest, WithoutAPartnerOnlyTheOwnActionsAreOffered) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open({}), nullptr);
    ASSERT_TRUE(StepUntil([] { return !Cells("ActionUI").empty(); }));
    EXPECT_FALSE(Widget("ContentView/FlowerUI")->activeSelf());
    EXPECT_FALSE(Widget("ContentView/TabImage/GiftButton")->activeSelf());
    // The signed-in user is a man: no women's action, and none without a picture.
    const auto names = Names("ActionUI");
    // The positive check shows that the expected list was read; the two absences below would also
    // hold for a wrong list.
    EXPECT_NE(std::find(names.begin(), names.end(), "Hi"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Whirl"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Help"), names.end());

    TapOn(Widget(Hands));
    EXPECT_TRUE(ShownNow(LocalizedString::Get("masked_ball_please_sel_hand_member")));
    TapOn(Widget(Embrace));
    EXPECT_TRUE(ShownNow(LocalizedString::Get("masked_ball_please_sel_embrace_member")));

    // Both taps were answered by a toast alone, with no invitation sent to the host.
    EXPECT_TRUE(Requests("maskedBallActionInvite").empty());
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(BallActionPanelTest, ActionTapsInOneClockSecondSendOnce) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open(With(Rose)), nullptr);
    ASSERT_TRUE(StepUntil([] { return !Cells("ActionUI").empty(); }));
    auto* hi = Cells("ActionUI").front();
    ASSERT_EQ(NameOf(hi), "Hi");
    // Three taps within a second cross at most one second boundary: at most two go out.
    TapOn(hi);
    TapOn(hi);
    TapOn(hi);
    ASSERT_TRUE(StepUntil([this] { return RoomFrames(Room::Code::ActionRequest) >= 1; }));
    // StepUntil stops at the first request, so a few more frames let any later one arrive before
    // the upper bound is checked.
    engine->RunFrames(4);
    EXPECT_LE(RoomFrames(Room::Code::ActionRequest), 2u);
    // Holds on either side of a second boundary. With taps at 10.8, 10.9 and 11.0 the first and
    // third are sent and the second is refused, so at least one tap meets the cool-down.
    EXPECT_TRUE(ShownNow(LocalizedString::Get("masked_ball_request_cooldown")));
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(BallActionPanelTest, TheFlowerTabShowsTheGoldAndGivesWithTheRoomModule) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open(With(Rose, Flower)), nullptr);
    ASSERT_TRUE(StepUntil([] { return Cells("FlowerUI").size() == 3; }));
    EXPECT_FALSE(Widget("ContentView/ActionUI")->activeSelf());
    EXPECT_TRUE(Widget("ContentView/FlowerUI")->activeSelf());
    EXPECT_EQ(Widget("ContentView/FlowerUI/InfoImage/CoinImage/PriceText")->GetComponent<TesselEngine::Text>()->text(), "520");
    auto cells = Cells("FlowerUI");
    // The first flower is selected without a tap; the dice test below relies on this when it sends
    // straight away.
    EXPECT_TRUE(cells[0]->transform()->Find("AvatarImage/SelImage")->gameObject()->activeSelf());
    EXPECT_FALSE(cells[1]->transform()->Find("AvatarImage/SelImage")->gameObject()->activeSelf());
    EXPECT_EQ(cells[1]->transform()->Find("CoinImage/PriceText")->gameObject()->GetComponent<TesselEngine::Text>()->text(), "52");

    TapOn(cells[1]);
    // Reads the cells again instead of using the earlier pointers, so the check still holds if the
    // list rebinds its cells on selection.
    ASSERT_TRUE(StepUntil([] { return Cells("FlowerUI")[1]->transform()->Find("AvatarImage/SelImage")->gameObject()->activeSelf(); }));
    TapOn(Widget("ContentView/FlowerUI/InfoImage/SendButton"));
    ASSERT_TRUE(WaitForRequests("giveGift", 1));
    const auto gift = Requests("giveGift").front();
    // The product follows the selection: 1002 belongs to the tapped second cell, while an
    // untouched list sends 1001.
    EXPECT_EQ(gift["_productID"], 1002);
    EXPECT_EQ(gift["_recverID"], Rose);
    EXPECT_EQ(gift["_giveModule"], 24);
    EXPECT_NE(Panel(), nullptr);

    // The host's balance change reaches the gold text while the panel is open.
    const Json balance = {{"coin", 400}, {"bind_coin", 10}};
    // The balance travels as JSON text inside the JSON body, hence the two dump calls.
    Send({{Host::BridgeType::CppResponse, "onCurrencyChg", 0, Json{{"_currencyInfo", balance.dump()}}.dump()}});
    // The text shows the sum of both kinds of coin: 400 + 10 = 410.
    EXPECT_TRUE(StepUntil([] { return Widget("ContentView/FlowerUI/InfoImage/CoinImage/PriceText")->GetComponent<TesselEngine::Text>()->text() == "410"; }));
}

TEST_F(BallActionPanelTest, AFlowerFromTheDiceResultGivesWithTheDiceModule) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open(With(Rose, Flower, true)), nullptr);
    ASSERT_TRUE(StepUntil([] { return Cells("FlowerUI").size() == 3; }));
    TapOn(Widget("ContentView/FlowerUI/InfoImage/SendButton"));
    ASSERT_TRUE(WaitForRequests("giveGift", 1));
    EXPECT_EQ(Requests("giveGift").front()["_productID"], 1001);
    // The tab and partner are the same as in the room test, so only IsDice accounts for 25 in
    // place of 24.
    EXPECT_EQ(Requests("giveGift").front()["_giveModule"], 25);
}

TEST_F(BallActionPanelTest, InvitationsAreRefusedForADistantOrBusyPartner) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open(With(Rose)), nullptr);
    Place(Master, {0, 0, 0});
    // 4.5 apart is refused, while the next test starts 3 apart and is accepted, so the limit lies
    // between these.
    Place(Rose, {4.5f, 0, 0});
    TapOn(Widget(Hands));
    EXPECT_TRUE(ShownNow(LocalizedString::Get("masked_ball_distance_too_large")));

    // Brings her well within reach, so that only the busy state can cause the next refusal.
    Place(Rose, {2, 0, 0});
    // Only the flag is set, with no real pair behind it. The embrace button is tapped next, which
    // shows that holding hands blocks the other pair action too.
    StateOf(Rose).IsInHoldHands = true;
    TapOn(Widget(Embrace));
    EXPECT_TRUE(ShownNow(LocalizedString::Get("masked_ball_action_user_busy")));
    StateOf(Rose).IsInHoldHands = false;
    EXPECT_TRUE(Requests("maskedBallActionInvite").empty());
}

TEST_F(BallActionPanelTest, AnInvitationWalksInFrontOfThePartnerThenGoesOut) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open(With(Rose)), nullptr);
    // The walk is expected from a standing avatar, so a seated start would make the rest of the
    // test meaningless.
    ASSERT_FALSE(StateOf(Master).IsSitDown);
    Place(Master, {0, 0, 0});
    Place(Rose, {3, 0, 0});
    TapOn(Widget(Hands));
    // The request goes out only after the walk, so this wait has to cover the whole way.
    ASSERT_TRUE(AdvanceUntil([this] { return !Requests("maskedBallActionInvite").empty(); }));
    const auto invite = Requests("maskedBallActionInvite").front();
    EXPECT_EQ(invite["_actionID"], 1);
    EXPECT_EQ(invite["_peerID"], Rose);
    EXPECT_EQ(invite["_opType"], 1);
    // Standing in front of her, closer than where it started.
    const auto at = Member(Master)->GameObject()->transform()->position();
    // The start was exactly 3 away, so the strict comparison fails if the invitation was sent
    // without walking.
    EXPECT_LT((at - TesselEngine::Vector3{3, 0, 0}).magnitude(), 3.0f);
    EXPECT_NE(Panel(), nullptr);
}

} // namespace
} // namespace QuenBallTest
