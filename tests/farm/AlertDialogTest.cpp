// The farm's confirmation dialog, opened over the farm's home page and answered with taps on its
// buttons: confirm closes it before its action runs, a given cancel action runs instead of closing.
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmScreens.h"

#include "farm/QuenGame/Farm/Common/AlertView.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"

using namespace QuenFarmTest;
using QuenGame::Farm::Common::AlertParams;
using QuenGame::Farm::Common::AlertView;
using QuenGame::Farm::Common::AlertViewController;

namespace {

AlertView* ShownDialog() {
    auto* dialog = TopScreen<AlertViewController>();
    return dialog != nullptr ? dialog->GetContentView<AlertView>() : nullptr;
}

} // namespace

class FarmAlertTest : public FarmSceneTest {};

TEST_F(FarmAlertTest, ConfirmClosesTheDialogThenRunsItsAction) {
    ASSERT_TRUE(OpenFarm());
    const int below = Screens().Count();
    int runs = 0;
    bool openDuringAction = true;
    PopupOnTop<AlertViewController>(AlertParams("Unlock land 3?", nullptr, [&] {
        ++runs;
        openDuringAction = Screens().Contains<AlertViewController>();
        // A confirm that asks a follow-up question: that one must stay on screen.
        PopupOnTop<AlertViewController>(AlertParams("Top up gold?"));
    }));
    engine->Step(0);
    ASSERT_NE(ShownDialog(), nullptr);
    EXPECT_EQ(ShownDialog()->Text()->agoText, "Unlock land 3?");

    TapOn(*engine, ShownDialog()->ConfirmButton());

    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(openDuringAction);
    ASSERT_NE(ShownDialog(), nullptr);
    EXPECT_EQ(ShownDialog()->Text()->agoText, "Top up gold?");
    EXPECT_EQ(Screens().Count(), below + 1);

    TapOn(*engine, ShownDialog()->ConfirmButton());  // no action: it only closes
    EXPECT_EQ(Screens().Count(), below);
    EXPECT_EQ(runs, 1);
}

TEST_F(FarmAlertTest, CancelRunsItsActionAndLeavesTheDialogOpen) {
    ASSERT_TRUE(OpenFarm());
    const int below = Screens().Count();
    int cancels = 0;
    int confirms = 0;
    PopupOnTop<AlertViewController>(AlertParams("Remove the crop?", [&] { ++cancels; }, [&] { ++confirms; }));
    engine->Step(0);

    TapOn(*engine, ShownDialog()->CancelButton());
    TapOn(*engine, ShownDialog()->CancelButton());

    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(confirms, 0);
    EXPECT_EQ(Screens().Count(), below + 1);
    EXPECT_NE(ShownDialog(), nullptr);
}

// Without a cancel action the cancel button and the back key close the dialog and run nothing.
TEST_F(FarmAlertTest, CancelOrBackWithoutActionCloses) {
    ASSERT_TRUE(OpenFarm());
    const int below = Screens().Count();
    struct Case {
        const char* name;
        std::function<void()> answer;
    };
    const Case cases[] = {
        {"cancel button", [&] { TapOn(*engine, ShownDialog()->CancelButton()); }},
        {"back key", [&] {
             TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
             for (int frame = 0; frame < 3; ++frame) engine->Step(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int confirms = 0;
        PopupOnTop<AlertViewController>(AlertParams("Buy fertilizer?", nullptr, [&] { ++confirms; }));
        engine->Step(0);
        ASSERT_NE(ShownDialog(), nullptr);
        c.answer();
        EXPECT_EQ(Screens().Count(), below);
        EXPECT_EQ(confirms, 0);
    }
}
