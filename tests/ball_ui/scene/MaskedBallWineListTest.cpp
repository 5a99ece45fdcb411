// The wine list over the peers: the web peer's offers that the room's wine table can pour, the
// first one chosen, a tap on a row choosing it, and the buy button buying the chosen wine at the
// ball host for oneself or for another member, or refusing without a request.
#include "tests/ball_ui/support/ActionsFixture.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/wine/WineListViewController.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tools/web_peer/BallServer.h"
#include "uikit/list/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::WineList::WineListViewController;
using WineParam = WineListViewController::WineParam;

// Charm and points follow from the id, so Offer(3, 5000) carries charm 6 and points 9, and a test
// has to choose just the id and the price.
nlohmann::json Offer(int id, int price) {
    return {{"wine_id", id}, {"wine_name", "w"}, {"wine_price", price}, {"reward_charm", id * 2}, {"reward_point", id * 3}, {"play_action_cnt", 1}};
}

// Tests join the room, open the list with Open and read it back through helpers that look the
// panel up again on every call. Once a purchase has closed the panel, Widget therefore yields null
// instead of a stale object.
class BallWineListTest : public BallSeatsTest {
protected:
    // The first route of a path answers: a test's own offers go in before the fixture's.
    void SetUp() override {
        if (offers) Web::ServeBallWineList(web, *offers);
        BallSeatsTest::SetUp();
    }

    static QuenFramework::Scenes::UI::SceneViewControllerStack& Stack() { return *SceneControllerManager::Get<MaskedBallSceneController>()->ViewControllerStack(); }
    // Null means that the stack is empty or that another controller is on top. A dialog over the
    // list also gives null while the list is still in the stack, so use Contains to tell covered
    // from closed.
    static WineListViewController* Panel() {
        return Stack().IsEmpty() ? nullptr : dynamic_cast<WineListViewController*>(&Stack().Peek());
    }
    WineListViewController* Open(WineParam param) {
        // The mark is taken before the push, so a toast raised while the panel opens already
        // counts for ShownNow.
        toastMark = TesselEngine::Kits::Toast::Current().Shown().size();
        Stack().Push<WineListViewController>(true, param);
        engine->RunFrames(2);
        return Panel();
    }
    static TesselEngine::GameObject* Widget(const std::string& name) {
        auto* panel = Panel();
        if (panel == nullptr || panel->GameObject() == nullptr) return nullptr;
        return panel->GameObject()->FindDescendant(name);
    }
    // A missing object or label gives a readable placeholder, so a comparison fails with a message
    // instead of a null dereference.
    static std::string TextOf(TesselEngine::GameObject* object) {
        auto* text = object != nullptr ? object->GetComponentInChildren<TesselEngine::Text>(true) : nullptr;
        return text != nullptr ? text->text() : std::string("<no text>");
    }
    // Needs the panel on top, because the scroll view is used without a null check. The result
    // holds the active cells in offer order, so cells[1] is the second listed wine.
    static std::vector<TesselEngine::GameObject*> Cells() {
        auto* list = Widget("ScrollView")->GetComponent<QuenFramework::UI::RecyclerView::ScrollView>();
        std::vector<std::pair<int, TesselEngine::GameObject*>> shown;
        for (const auto& item : list->cellsInUse()) {
            if (item.transform && item.transform->gameObject()->activeSelf()) shown.emplace_back(item.actualIndex, item.transform->gameObject());
        }
        // The order in which the list holds its cells is not relied on: sorting by actualIndex
        // makes positions in the result match positions in the data.
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<TesselEngine::GameObject*> cells;
        for (const auto& [index, cell] : shown) cells.push_back(cell);
        return cells;
    }
    static TesselEngine::GameObject* Part(TesselEngine::GameObject* cell, const char* path) {
        auto* child = cell->transform()->Find(path);
        return child != nullptr ? child->gameObject() : nullptr;
    }
    static bool Marked(TesselEngine::GameObject* cell) { return Part(cell, "ContentBGImage/PitchOnImage")->activeSelf(); }
    // Toasts are kept for the engine's whole run: only those since the panel opened count.
    [[nodiscard]] bool ShownNow(const std::string& text) const {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        // The search starts at the mark: with 4 toasts before opening and 6 now, just the last two
        // are compared. The toast list must not shrink after Open, or the start would lie past its
        // end.
        return std::find(shown.begin() + static_cast<std::ptrdiff_t>(toastMark), shown.end(), text) != shown.end();
    }
    size_t toastMark = 0;
    // The tap lands on the centre of the object's rectangle, so the object needs a RectTransform.
    // The two frames let the handler's effects show before the caller checks them.
    void TapOn(TesselEngine::GameObject* object) {
        Tap(CenterOf(*object->GetComponent<TesselEngine::RectTransform>()));
        engine->RunFrames(2);
    }
    void TapBuy() { TapOn(Widget("DineAndWineBtn")); }
    // The bridge type is checked along with the name, so a frame of another type with the same
    // name does not end the wait.
    bool WaitForNative(const std::string& op) {
        return StepUntil([&] {
            const auto frames = host.Frames();
            return std::any_of(frames.begin(), frames.end(), [&](const auto& f) { return f.IsBridgeData(Host::BridgeType::ToNativeOp) && f.Name() == op; });
        });
    }

    // Left unset, the fixture's own wine list answers. A derived fixture has to fill it before
    // calling BallWineListTest::SetUp, which reads it once.
    std::optional<nlohmann::json> offers;
};

TEST_F(BallWineListTest, ForOneselfTheChosenRowIsBoughtWithTheRoomModule) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open({Master, 0}), nullptr);
    // Opening the panel does not guarantee filled rows, so the test waits for all three before
    // indexing into the cells.
    ASSERT_TRUE(StepUntil([] { return Cells().size() == 3; }));
    EXPECT_TRUE(Widget("MineTitleText")->activeSelf());
    EXPECT_FALSE(Widget("OtherInfo")->activeSelf());
    EXPECT_EQ(TextOf(Widget("DineAndWineBtn")), QuenFramework::LocalizedString::Get("masked_ball_drink_master"));

    auto cells = Cells();
    EXPECT_TRUE(Marked(cells[0]));
    EXPECT_FALSE(Marked(cells[1]));
    EXPECT_EQ(TextOf(Part(cells[1], "ContentBGImage/CoinText")), "30");
    EXPECT_EQ(TextOf(Part(cells[1], "ContentBGImage/RightBGImage/CharmText")), QuenFramework::LocalizedString::Get("charm") + "+3");
    EXPECT_EQ(TextOf(Part(cells[1], "ContentBGImage/RightBGImage/PointText")), QuenFramework::LocalizedString::Get("point") + "+3");
    // Mojito pours two actions: the third label is hidden.
    EXPECT_TRUE(Part(cells[1], "ContentBGImage/RightBGImage/ActionGroupImage/Action2")->activeSelf());
    EXPECT_FALSE(Part(cells[1], "ContentBGImage/RightBGImage/ActionGroupImage/Action3")->activeSelf());
    EXPECT_EQ(TextOf(Part(cells[1], "ContentBGImage/RightBGImage/ActionGroupImage/Action2")), "Cheers");

    TapOn(Part(cells[1], "ContentBGImage/PitchOnBtn"));
    // The cells are fetched again after the tap instead of reusing the earlier pointers, since a
    // recycling list may bind its cells to other rows.
    ASSERT_TRUE(StepUntil([] { return Cells().size() == 3 && Marked(Cells()[1]); }));
    EXPECT_FALSE(Marked(Cells()[0]));

    TapBuy();
    ASSERT_TRUE(WaitForRequests("buyMaskedBallWine", 1));
    const auto bought = Requests("buyMaskedBallWine").front();
    EXPECT_EQ(bought["_wineID"], 2);
    EXPECT_EQ(bought["_peerID"], Master);
    EXPECT_EQ(bought["_module"], 0);
    // The panel closes once the purchase is sent; a null Panel here means the list is no longer on
    // top.
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(BallWineListTest, TreatingAMemberShowsTheMemberAndPassesTheModuleOn) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open({Rose, 1}), nullptr);
    ASSERT_TRUE(StepUntil([] { return Cells().size() == 3; }));
    EXPECT_FALSE(Widget("MineTitleText")->activeSelf());
    ASSERT_TRUE(Widget("OtherInfo")->activeSelf());
    auto* name = Widget("PlayerName")->GetComponent<TesselEngine::Text>();
    EXPECT_EQ(name->text(), "Rose");
    // The expected name colour is RGB 255, 91, 168. Channels are floats, 91 / 255 being about
    // 0.357, hence the small tolerance.
    EXPECT_NEAR(name->color().r, 1.0f, 1e-3);
    EXPECT_NEAR(name->color().g, 91 / 255.0f, 1e-3);
    EXPECT_NEAR(name->color().b, 168 / 255.0f, 1e-3);
    EXPECT_EQ(TextOf(Widget("DineAndWineBtn")), QuenFramework::LocalizedString::Get("masked_ball_drink_other"));

    TapBuy();
    ASSERT_TRUE(WaitForRequests("buyMaskedBallWine", 1));
    const auto bought = Requests("buyMaskedBallWine").front();
    // No row was tapped, so this is the wine chosen by default: the first offer.
    EXPECT_EQ(bought["_wineID"], 1);
    EXPECT_EQ(bought["_peerID"], Rose);
    EXPECT_EQ(bought["_module"], 1);
}

TEST_F(BallWineListTest, TreatingAMemberWhoLeftToastsAndCloses) {
    ASSERT_TRUE(Joined());
    // No member has this id, yet the panel opens and lists its wines. Membership is decided at the
    // buy button, which is why the refusal is checked after the tap.
    ASSERT_NE(Open({29999, 0}), nullptr);
    ASSERT_TRUE(StepUntil([] { return Cells().size() == 3; }));
    TapBuy();
    EXPECT_TRUE(ShownNow(QuenFramework::LocalizedString::Get("masked_ball_buy_wine_member_leave")));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Requests("buyMaskedBallWine").empty());
}

class BallWineOffersTest : public BallWineListTest {
protected:
    void SetUp() override {
        // Wine 9 has no row in the room's wine table.
        offers = nlohmann::json::array({Offer(9, 10), Offer(3, 5000), Offer(1, 10)});
        BallWineListTest::SetUp();
    }
};

TEST_F(BallWineOffersTest, OnlyPourableWinesAreListedAndLackOfGoldBuysNothing) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open({Master, 0}), nullptr);
    // Three offers went in and two remain, wine 9 being dropped. Wine 3 then leads although its id
    // is higher than wine 1's: the list keeps the order of the offers.
    ASSERT_TRUE(StepUntil([] { return Cells().size() == 2; }));
    ASSERT_NE(Panel()->Selected(), nullptr);
    EXPECT_EQ(Panel()->Selected()->WineId, 3);
    EXPECT_TRUE(Marked(Cells()[0]));

    // 5000 gold is beyond the user's 520: the room's dialog offers the host's gold page over the list.
    TapBuy();
    // The dialog now covers the list, so Panel would return null and the top of the stack is read
    // directly.
    auto* dialog = dynamic_cast<QuenFramework::Scenes::MaskedBall::AlertView::AlertViewController*>(&Stack().Peek());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Stack().Contains<WineListViewController>());
    EXPECT_TRUE(Requests("buyMaskedBallWine").empty());
    auto* confirm = dialog->GameObject()->FindDescendant("ConfirmButton");
    ASSERT_NE(confirm, nullptr);
    TapOn(confirm);
    EXPECT_TRUE(WaitForNative("OpenBuyGolds"));
    EXPECT_TRUE(Requests("buyMaskedBallWine").empty());
}

// The single offer is one the room cannot pour, which leaves the list empty and nothing chosen.
class BallNoWineTest : public BallWineListTest {
protected:
    void SetUp() override {
        offers = nlohmann::json::array({Offer(9, 10)});
        BallWineListTest::SetUp();
    }
};

TEST_F(BallNoWineTest, WithNothingPourableTheBuyButtonOnlyLogs) {
    ASSERT_TRUE(Joined());
    ASSERT_NE(Open({Master, 0}), nullptr);
    // An empty list gives no condition to wait for, so a few frames pass to let rows appear if
    // they were going to.
    engine->RunFrames(4);
    EXPECT_TRUE(Cells().empty());
    TapBuy();
    EXPECT_GE(IndexOf("WineListViewController:Initialization is not complete."), 0);
    // Unlike the refusal for a member who left, this one keeps the panel open.
    EXPECT_NE(Panel(), nullptr);
    EXPECT_TRUE(Requests("buyMaskedBallWine").empty());
}

} // namespace
} // namespace QuenBallTest
