// The head plate and gift gains as both of the room's shipped skeletons carry them: a member's
// avatar built from the packed bundles finds every part the plate drives, and the bubble can draw
// every emoji of the shipped emoji file as a picture.
#include "ball/world/config/EmojiManager.h"
#include "ball/world/player/PlayerHead.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Screen.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Utils/TextUtils.h"
#include "tests/ball_world/support/RoomAvatarFixture.h"
#include "uikit/AttributedText/TextProQuad.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace QuenTest;
using Modules::MaskedBall::PlayerHead;
using TesselEngine::GameObject;

std::string ShippedEmojiFile() {
    std::ifstream file(std::string(QUEN_ASSETS_DIR) + "/Bundles/Emojis/configs.xml", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ShippedHeadPlateTest : public RoomAvatarFixture {};

TEST_F(ShippedHeadPlateTest, BothSkeletonsCarryEveryPartOfThePlateAndTheGains) {
    EnterRoom();
    Modules::MaskedBall::EmojiManager emojis;
    emojis.LoadEmojis(ShippedEmojiFile());
    ASSERT_FALSE(emojis.GetEmojis().empty());
    for (int32_t gender : {Male, Female}) {
        SCOPED_TRACE(gender);
        PlayerController controller(Member(50 + gender, gender, 4));
        ASSERT_NE(controller.PlayerHead(), nullptr);
        auto& head = *controller.PlayerHead();
        auto* plate = controller.GameObject()->transform()->Find(PlayerHead::HeadIconPath);
        ASSERT_NE(plate, nullptr);
        const auto part = [&](const char* path) -> GameObject* {
            auto* found = plate->Find(path);
            return found != nullptr ? found->gameObject() : nullptr;
        };
        for (const char* path : {"Canvas/Name", "Canvas/Name/Icon", "Canvas/Name/ShieldImage", "Canvas/ChatShow", "Canvas/ChatShow/Text"}) {
            ASSERT_NE(part(path), nullptr) << path;
        }

        // The name, the hidden bubble and icon, the bubble's scale for the portrait screen.
        EXPECT_EQ(part("Canvas/Name")->GetComponent<TesselEngine::Text>()->text(),
                  QuenFramework::Utils::TextUtils::SetNameColor(gender, "mask" + std::to_string(50 + gender)));
        EXPECT_NE(part("Canvas/Name")->GetComponent<TesselEngine::Button>(), nullptr);
        EXPECT_FALSE(part("Canvas/ChatShow")->activeSelf());
        EXPECT_FALSE(part("Canvas/Name/Icon")->activeSelf());
        EXPECT_FALSE(part("Canvas/Name/ShieldImage")->activeSelf());
        EXPECT_FLOAT_EQ(part("Canvas/ChatShow")->transform()->localScale().x, PlayerHead::PortraitScale);
        head.SetShieldIcon(true);
        EXPECT_TRUE(part("Canvas/Name/ShieldImage")->activeSelf());
        head.PlaySpeakAnimaiton();
        EXPECT_TRUE(part("Canvas/Name/Icon")->activeSelf());

        // Over the head-top bone, facing the screen.
        engine->Step();
        const auto nub = controller.GameObject()->transform()->Find(PlayerHead::HeadNubPath)->position();
        EXPECT_NEAR(plate->position().y, nub.y + PlayerHead::HeadGap, 1e-4);

        // The bubble's text draws every shipped emoji as a picture and sizes the bubble.
        auto* bubble = part("Canvas/ChatShow/Text");
        ASSERT_NE(bubble->GetComponent<TesselEngine::LayoutElement>(), nullptr);
        auto* quad = bubble->GetComponent<QuenFramework::AttributedText::TextProQuad>();
        ASSERT_NE(quad, nullptr);
        for (const auto& emoji : emojis.GetEmojis()) EXPECT_TRUE(quad->spriteDict.contains(emoji.Image)) << emoji.Image;

        // The gains' texts.
        controller.PlayerBehavior()->GiftCharm.PlayGiftCharam(3, 4);
        auto* gains = controller.PlayerBehavior()->giftCharam.Get();
        ASSERT_NE(gains, nullptr);
        EXPECT_EQ(gains->transform()->Find("Point")->GetComponent<TesselEngine::TextMesh>()->text(),
                  QuenFramework::LocalizedString::Get("point") + "+4");
        EXPECT_EQ(gains->transform()->Find("Charm")->GetComponent<TesselEngine::TextMesh>()->text(),
                  QuenFramework::LocalizedString::Get("charm") + "+3");
        controller.Unload();
        engine->Step();
    }
}

} // namespace
