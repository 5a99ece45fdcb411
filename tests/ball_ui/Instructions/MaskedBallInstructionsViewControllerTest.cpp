// The room's help popup closes by its button and by a tap beside its content.
#include "tests/ball_ui/support/BallScreensFixture.h"

#include "ball/ui/Instructions/MaskedBallInstructionsView.h"
#include "ball/ui/Instructions/MaskedBallInstructionsViewController.h"
#include "engine/Objects/RectTransform.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::Instructions::MaskedBallInstructionsViewController;
using ::Modules::MaskedBall::MaskedBallViewController;

// Both cases run on one room and one root, so the popup of the first case has to be gone before
// the second opens its own.
TEST_F(BallScreensTest, TheHelpPopupClosesByItsButtonOrATapBesideIt) {
    struct Case {
        const char* name;
        bool byButton;
    };
    const Case cases[] = {{"close button", true}, {"tap beside the content", false}};
    ASSERT_TRUE(OpenReadyRoom());
    auto* root = ReadyRoot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root->Popup<MaskedBallInstructionsViewController>();
        engine->Step(0);
        auto* help = Top<MaskedBallInstructionsViewController>();
        ASSERT_NE(help, nullptr);
        if (c.byButton) {
            TapOn(help->View()->CloseButton());
        } else {
            engine->Step(0);
            const auto* content = help->View()->GetChild("ContentImage")->GetComponent<TesselEngine::RectTransform>();
            const auto corners = content->GetWorldCorners();
            // The tap lies at the content's horizontal middle and halfway between y 0 and corner
            // 0. With corner 0 at (100, 200) and corner 2 at x 500 it lands on (300, 100). This
            // needs corner 0 to lie above y 0, or the point would not fall below the content.
            TapAt({(corners[0].x + corners[2].x) / 2, corners[0].y / 2});  // below the content
        }
        EXPECT_EQ(Top<MaskedBallViewController>(), root);
    }
}

TEST_F(BallScreensTest, ATapOnTheHelpTextKeepsThePopup) {
    ASSERT_TRUE(OpenReadyRoom());
    ReadyRoot()->Popup<MaskedBallInstructionsViewController>();
    engine->Step(0);
    auto* help = Top<MaskedBallInstructionsViewController>();
    ASSERT_NE(help, nullptr);
    TapOn(help->View()->GetChild("ContentImage")->GetComponent<TesselEngine::RectTransform>());
    // The pointer is compared, not just the type, so the popup must be the same instance that was
    // tapped.
    EXPECT_EQ(Top<MaskedBallInstructionsViewController>(), help);
}

} // namespace
} // namespace QuenBallTest
