// The elope panel for a matched pair: it fades in, shows both masked avatars for three seconds
// and closes; the own pair's panel leaves the room for the call a second after it hid, and the
// panel of two other members leaves nothing.
#include "tests/ball_ui/support/RoleControlFixture.h"

#include "ball/ui/Elope/ElopeView.h"
#include "ball/ui/Elope/ElopeViewController.h"
#include "ball/world/room/ElopeManager.h"
#include "engine/UI/CanvasGroup.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::RoleControl::ElopeViewController;
using LikeAnswer = QuenTools::Host::BallHost::LikeAnswer;

class ElopePanelTest : public RoleControlTest {
protected:
    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    [[nodiscard]] bool CallOpened() const {
        for (const auto& frame : host.Frames()) {
            if (frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "OpenMaskedBallCall") return true;
        }
        return false;
    }
    static float Alpha() {
        auto* panel = Top<ElopeViewController>();
        return panel != nullptr && panel->View()->Group() != nullptr ? panel->View()->Group()->alpha() : -1;
    }
};

TEST_F(ElopePanelTest, TwoOtherMembersMatchedShowForThreeSecondsAndLeaveNothing) {
    ASSERT_TRUE(Ready());
    Send(host.Ball()->MemberLikes(Rose, Fox));
    Send(host.Ball()->MemberLikes(Fox, Rose));
    ASSERT_TRUE(StepUntil([] { return Top<ElopeViewController>() != nullptr; }));
    auto* panel = Top<ElopeViewController>();
    EXPECT_FALSE(panel->View()->UserImage()->Uri().empty());
    EXPECT_FALSE(panel->View()->ChooseImage()->Uri().empty());
    EXPECT_NE(panel->View()->UserImage()->Uri(), panel->View()->ChooseImage()->Uri());

    EXPECT_NEAR(SecondsUntil([] { return Alpha() == 1; }, 0.02), 0.2, 0.021);
    EXPECT_NEAR(SecondsUntil([] { return Top<ElopeViewController>() == nullptr; }, 0.02), 3.0, 0.021);
    engine->RunFor(1.5);
    EXPECT_TRUE(Requests("exitMaskedBall").empty());
    EXPECT_NE(App::Current().State(), App::AppState::Unloaded);
}

TEST_F(ElopePanelTest, TheOwnPairLeavesForTheCallASecondAfterThePanelHid) {
    host.Ball()->SetLikeAnswer(Rose, LikeAnswer::Accept);
    ASSERT_TRUE(Ready());
    ElopeManager::Get().DoUserElopeRequest(Rose, {});
    ASSERT_TRUE(StepUntil([] { return Top<ElopeViewController>() != nullptr; }));
    auto* view = Top<ElopeViewController>()->View();
    EXPECT_NEAR(SecondsUntil([&] { return !view->Visibility(); }, 0.02), 3.2, 0.021);
    EXPECT_TRUE(Requests("exitMaskedBall").empty());
    EXPECT_NE(Top<ElopeViewController>(), nullptr);
    // The panel closes as the room asks to leave; the exit answer hands the match to the host's call.
    EXPECT_NEAR(SecondsUntil([] { return Top<ElopeViewController>() == nullptr; }, 0.02), 1.0, 0.021);
    EXPECT_TRUE(WaitForRequests("exitMaskedBall", 1));
    EXPECT_TRUE(StepUntil([&] { return CallOpened(); }));
}

} // namespace
} // namespace QuenBallTest
