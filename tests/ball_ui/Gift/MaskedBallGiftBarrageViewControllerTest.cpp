// The gift barrage against the host peer's gifts: three gifts in a row start their flower
// effects at once and show their banners one after another, and a scene refresh empties the
// queue so the next gift shows its banner at once.
#include "tests/ball_ui/support/BallHudFixture.h"

#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using ::Modules::MaskedBall::PlayerBehavior;
using ::Modules::MaskedBall::PlayerController;

constexpr int32_t Rose = 20001;
constexpr int32_t Fox = 20002;

class BarrageTest : public BallHudTest {
protected:
    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    static PlayerBehavior* Avatar(int32_t maskedID) {
        PlayerController* member = nullptr;
        return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member->PlayerBehavior() : nullptr;
    }
    static std::string GiftPicture() {
        const auto* image = WidgetOf<QuenFramework::UI::UriImage>("GiftBarrageUI", "FlowerImage");
        return image != nullptr ? image->Uri() : std::string("(none)");
    }
    static std::string PictureOf(int32_t productID) {
        return QuenGame::PathUtils::MaskedBallImages(MaskedBallConfigManager::Get().GetFlower(productID)->Image);
    }
    static float BannerY() { return WidgetOf<TesselEngine::RectTransform>("GiftBarrageUI", "")->anchoredPosition().y; }
};

TEST_F(BarrageTest, ThreeGiftsStartTheirFlowersAtOnceAndTheirBannersInTurn) {
    ASSERT_TRUE(OpenRoomWithBarrage());
    ASSERT_EQ(BannerY(), 85.0f);
    Send(host.Ball()->MemberGivesGift(Fox, Rose, 1001));
    Send(host.Ball()->MemberGivesGift(Rose, Fox, 1002));
    Send(host.Ball()->MemberGivesGift(Fox, Master, 1003));
    ASSERT_TRUE(StepUntil([] { return GiftPicture() == PictureOf(1001); }));
    EXPECT_TRUE(Avatar(Fox)->state.IsFlowers);
    EXPECT_TRUE(Avatar(Rose)->state.IsFlowers);
    // The screen is portrait: 0.3 s down, 3 s shown, 0.3 s up; the next banner starts as one
    // ends (in frames of 0.01 s, within two frames).
    constexpr double Frame = 0.01;
    const double down = SecondsUntil([] { return BannerY() == -300.0f; }, Frame);
    EXPECT_NEAR(down, 0.3, 2 * Frame);
    EXPECT_NEAR(down + SecondsUntil([] { return GiftPicture() == PictureOf(1002); }, Frame), 3.6, 2 * Frame);
    EXPECT_NEAR(SecondsUntil([] { return GiftPicture() == PictureOf(1003); }, Frame), 3.6, 2 * Frame);
    EXPECT_NEAR(SecondsUntil([] { return BannerY() == -300.0f; }, Frame), 0.3, 2 * Frame);
    EXPECT_NEAR(SecondsUntil([] { return BannerY() == 85.0f; }, Frame), 3.3, 2 * Frame);
}

TEST_F(BarrageTest, ARefreshEmptiesTheQueueAndTheNextGiftShowsAtOnce) {
    ASSERT_TRUE(OpenRoomWithBarrage());
    Send(host.Ball()->MemberGivesGift(Fox, Rose, 1001));
    Send(host.Ball()->MemberGivesGift(Rose, Fox, 1002));
    ASSERT_TRUE(StepUntil([] { return GiftPicture() == PictureOf(1001); }));
    ASSERT_GT(SecondsUntil([] { return BannerY() < 0; }), 0);
    Raise(Events::OnRefreshSceneNotify);
    EXPECT_EQ(BannerY(), 85.0f);
    for (int frame = 0; frame < 100; ++frame) engine->Step(0.05);
    EXPECT_EQ(GiftPicture(), PictureOf(1001)) << "the queued gift's banner is dropped";
    EXPECT_EQ(BannerY(), 85.0f);
    Send(host.Ball()->MemberGivesGift(Fox, Master, 1003));
    ASSERT_TRUE(StepUntil([] { return GiftPicture() == PictureOf(1003); }));
    EXPECT_GT(SecondsUntil([] { return BannerY() == -300.0f; }), 0);
}

} // namespace
} // namespace QuenBallTest
