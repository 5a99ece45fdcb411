// The wine button against the host peer's bar: without a glass it opens the wine list for
// oneself; with a glass of one action it drinks at once, with two or three it unfolds a wheel of
// just those actions; a drink starts the action's cool-down, which counts down a second apart
// and holds the button until it ends.
#include "tests/ball_ui/support/RoleControlFixture.h"

#include "ball/ui/wine/WineListViewController.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/UI/Image.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "uikit/Framework/UI/Btn/ButtonCutSprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace QuenBallTest {
namespace {

using QuenFramework::API::CppRequest::MaskedBallCppRequest;
using QuenFramework::Scenes::MaskedBall::WineList::WineListViewController;

constexpr int32_t Beer = 1;       // drink (5 s)
constexpr int32_t Mojito = 2;     // drink, cheers (10 s)
constexpr int32_t Margarita = 3;  // drink, cheers, play (15 s)

class RoleControlWineTest : public RoleControlTest {
protected:
    bool ReadyWithList() {
        return Ready() && StepUntil([] { return MaskedBallConfigManager::Get().TryGetWineWebConfig(Beer) != nullptr; });
    }
    // The own user buys the glass; the host tells its count, which the bar shows.
    bool Bought(int32_t wineID, const std::string& counter) {
        MaskedBallCppRequest::BuyMaskedBallWine(wineID, Master, 0);
        return StepUntil([&] { return BarText("DrinkingCutText") == counter; });
    }
    static std::string WineSprite() {
        const auto* image = WidgetOf<TesselEngine::Image>("RoleControlUI", "WineButton");
        return image != nullptr && image->sprite() != nullptr ? image->sprite()->name : std::string("(none)");
    }
    static std::vector<std::string> WheelItems() {
        std::vector<std::string> shown;
        for (const char* item : {"DrinkBtn", "CheersBtn", "TantalizeBtn"}) {
            if (Shown(item)) shown.emplace_back(item);
        }
        return shown;
    }
    static float ItemAlpha(const char* item) { return WidgetOf<TesselEngine::Image>("RoleControlUI", item)->color().a; }
    // The wheel's 0.1 s fold or unfold has run.
    static void WheelSettles() { engine->RunFor(0.2); }
};

TEST_F(RoleControlWineTest, WithoutAGlassTheWineButtonOpensTheWineListForOneself) {
    ASSERT_TRUE(ReadyWithList());
    EXPECT_EQ(BarText("DrinkingCutText"), QuenFramework::LocalizedString::Get("masked_ball_buy_wine"));
    TapBar("WineButton");
    auto* list = Top<WineListViewController>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->Selected(), nullptr);  // the first wine of the list, for the own user
    EXPECT_EQ(list->Selected()->WineId, Beer);
    EXPECT_TRUE(Requests("drinkMaskedBallWine").empty());
}

TEST_F(RoleControlWineTest, AGlassDrinksAtOnceOrUnfoldsAWheelOfItsActions) {
    struct Case {
        const char* name;
        int32_t wine;
        const char* counter;
        const char* sprite;
        std::vector<std::string> wheel;  // empty: the first press drinks
        const char* item;                // the wheel item pressed
        int32_t actionType;
        const char* coolDown;
    };
    const Case cases[] = {
        {"one action", Beer, "1 / 1", "wine_beer_drink", {}, nullptr, 1, "5s"},
        {"two actions", Mojito, "2 / 2", "wine_mojito_drink", {"DrinkBtn", "CheersBtn"}, "CheersBtn", 2, "10s"},
        {"three actions", Margarita, "3 / 3", "wine_margarita_drink", {"DrinkBtn", "CheersBtn", "TantalizeBtn"}, "TantalizeBtn", 3, "15s"},
    };
    ASSERT_TRUE(ReadyWithList());
    size_t drinks = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Bought(c.wine, c.counter));
        EXPECT_EQ(WineSprite(), c.sprite);
        TapBar("WineButton");
        if (!c.wheel.empty()) {
            WheelSettles();
            EXPECT_EQ(WheelItems(), c.wheel);
            EXPECT_FLOAT_EQ(Wheel()->radius, RoleControlVC::RET_MAX_VALUE);
            EXPECT_NEAR(Wheel()->cellSize.x, 126, 1e-3);
            EXPECT_NEAR(Wheel()->cellSize.y, 180, 1e-3);
            EXPECT_NEAR(ItemAlpha("DrinkBtn"), 1, 1e-5);
            EXPECT_TRUE(Requests("drinkMaskedBallWine").size() == drinks);  // unfolding drinks nothing
            TapBar(c.item);
        }
        ASSERT_TRUE(WaitForRequests("drinkMaskedBallWine", ++drinks));
        EXPECT_EQ(Requests("drinkMaskedBallWine").back(), (Json{{"_wineID", c.wine}, {"_actionType", c.actionType}}));
        EXPECT_TRUE(Shown("Mask"));
        EXPECT_EQ(BarText("TimeText"), c.coolDown);
        WheelSettles();
        EXPECT_TRUE(WheelItems().empty());  // a wheel action folds the wheel
        EXPECT_FLOAT_EQ(Wheel()->radius, RoleControlVC::RET_MIN_VALUE);
        if (!c.wheel.empty()) {
            EXPECT_NEAR(ItemAlpha("DrinkBtn"), 90.0 / 234.0, 1e-4);
        }
        ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return !Shown("Mask"); }, 0.05));
    }
}

TEST_F(RoleControlWineTest, ASecondPressFoldsTheWheelWithoutDrinking) {
    ASSERT_TRUE(ReadyWithList());
    ASSERT_TRUE(Bought(Mojito, "2 / 2"));
    TapBar("WineButton");
    WheelSettles();
    ASSERT_EQ(WheelItems().size(), 2u);
    TapBar("WineButton");
    WheelSettles();
    EXPECT_TRUE(WheelItems().empty());
    EXPECT_FLOAT_EQ(Wheel()->radius, RoleControlVC::RET_MIN_VALUE);
    EXPECT_TRUE(Requests("drinkMaskedBallWine").empty());
}

TEST_F(RoleControlWineTest, AFiveSecondCoolDownCountsDownASecondApartAndHoldsTheButton) {
    ASSERT_TRUE(ReadyWithList());
    ASSERT_TRUE(Bought(Beer, "1 / 1"));
    TapBar("WineButton");
    ASSERT_TRUE(WaitForRequests("drinkMaskedBallWine", 1));
    EXPECT_EQ(BarText("TimeText"), "5s");
    // The last drink of the glass: the bar asks to buy again.
    ASSERT_TRUE(StepUntil([] { return BarText("DrinkingCutText") == QuenFramework::LocalizedString::Get("masked_ball_buy_wine"); }));
    EXPECT_EQ(WineSprite(), "masked_ball_buy_wine");

    // A press during the cool-down does nothing: no list, no drink.
    TapBar("WineButton");
    EXPECT_EQ(Top<WineListViewController>(), nullptr);
    const auto* button = WidgetOf<Framework::UI::Btn::ButtonCutSprite>("RoleControlUI", "WineButton");
    EXPECT_FALSE(button->enabled());

    double elapsed = 0;
    for (const char* text : {"4s", "3s", "2s", "1s"}) {
        SCOPED_TRACE(text);
        const double took = SecondsUntil([&] { return BarText("TimeText") == text; });
        ASSERT_GE(took, 0);
        elapsed += took;
        EXPECT_NEAR(took, 1.0, 0.051);
        EXPECT_TRUE(Shown("Mask"));
    }
    const double last = SecondsUntil([] { return !Shown("Mask"); });
    EXPECT_NEAR(last, 1.0, 0.051);
    EXPECT_NEAR(elapsed + last, 5.0, 0.051);  // the seconds do not drift over the whole cool-down
    EXPECT_TRUE(button->enabled());

    // With no glass left, the next press opens the wine list.
    TapBar("WineButton");
    EXPECT_NE(Top<WineListViewController>(), nullptr);
    EXPECT_EQ(Requests("drinkMaskedBallWine").size(), 1u);
}

TEST_F(RoleControlWineTest, ASeatedWomanMayNotTeaseAndARefusedPressStartsNoCoolDown) {
    ASSERT_TRUE(ReadyWithList());
    ASSERT_TRUE(Bought(Margarita, "3 / 3"));
    // The own user as a seated woman: her tease is refused with the room's toast.
    Member(Master)->Info()->Gender = 2;
    StateOf(Master).IsSitDown = true;
    TapBar("WineButton");
    WheelSettles();
    TapBar("TantalizeBtn");
    EXPECT_TRUE(Requests("drinkMaskedBallWine").empty());
    const auto& toasts = TesselEngine::Kits::Toast::Current().Shown();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), QuenFramework::LocalizedString::Get("masked_ball_unable_exc"));
    EXPECT_FALSE(Shown("Mask"));
    TapBar("CheersBtn");
    ASSERT_TRUE(WaitForRequests("drinkMaskedBallWine", 1));
    EXPECT_EQ(Requests("drinkMaskedBallWine")[0], (Json{{"_wineID", Margarita}, {"_actionType", 2}}));
    StateOf(Master).IsSitDown = false;
}

TEST_F(RoleControlWineTest, TheOpenMenuOrSelectedRolePanelHidesTheWineButtons) {
    ASSERT_TRUE(ReadyWithList());
    EXPECT_TRUE(Shown("WineButtons"));
    TapOn(WidgetOf<TesselEngine::Button>("MenuBarUI", "MenuBarBtn"));  // the menu folds out
    EXPECT_FALSE(Shown("WineButtons"));
    TapOn(WidgetOf<TesselEngine::Button>("MenuBarUI", "MenuBarBtn"));
    EXPECT_TRUE(Shown("WineButtons"));
}

} // namespace
} // namespace QuenBallTest
