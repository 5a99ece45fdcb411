// The plate over a room avatar's head in a loaded room: the chat bubble's line, pictures, width,
// timing and scale, the speaking icon, the name button and the plate's placement over the head.
#include "ball_world/support/HeadPlateRoom.h"

#include "engine/UI/LayoutElement.h"
#include "engine/UI/Screen.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/TextUtils.h"
#include "uikit/AttributedText/TextPro.h"

#include <cmath>
#include <string>

using namespace QuenBallTest;
using QuenFramework::AttributedText::TextPro;
using QuenFramework::Utils::TextUtils;
using TesselEngine::GameObject;
using TesselEngine::Vector3;

namespace {

const std::string Zwsp = "\xE2\x80\x8B";

class PlayerHeadTest : public HeadPlateRoom {
protected:
    void SetUp() override {
        HeadPlateRoom::SetUp();
        avatar = &AddAvatar();
    }

    [[nodiscard]] TesselEngine::Transform& Plate() const { return *avatar->transform()->Find("HeadIcon"); }
    [[nodiscard]] GameObject& Part(const char* path) const { return *Plate().Find(path)->gameObject(); }
    [[nodiscard]] GameObject& Bubble() const { return Part("Canvas/ChatShow"); }
    [[nodiscard]] TextPro& BubbleText() const { return *Part("Canvas/ChatShow/Text").GetComponent<TextPro>(); }
    [[nodiscard]] GameObject& SpeakingIcon() const { return Part("Canvas/Name/Icon"); }
    [[nodiscard]] float BubbleScale() const { return Bubble().transform()->localScale().x; }

    PlayerBehavior* avatar = nullptr;
};

TEST_F(PlayerHeadTest, StartsWithTheBubbleAndTheSpeakingIconHiddenAndTheBubbleScaledForTheScreen) {
    EXPECT_FALSE(Bubble().activeSelf());
    EXPECT_FALSE(SpeakingIcon().activeSelf());
    EXPECT_FLOAT_EQ(BubbleScale(), PlayerHead::PortraitScale);  // 1080 x 1920
    EXPECT_EQ(Bubble().transform()->localScale().z, 1);
}

// The newest line always shows for its full 3 s; an older line's end does not hide it.
TEST_F(PlayerHeadTest, TheBubbleShowsTheNewestLineForThreeSeconds) {
    avatar->Head.ChatShow("first");
    EXPECT_TRUE(Bubble().activeSelf());
    EXPECT_EQ(BubbleText().agoText, "first");
    engine->RunFor(2.0);
    avatar->Head.ChatShow("second");
    EXPECT_EQ(BubbleText().agoText, "second");
    engine->RunFor(2.9);  // 4.9 s after the first line
    EXPECT_TRUE(Bubble().activeSelf());
    EXPECT_EQ(BubbleText().agoText, "second");
    engine->RunFor(0.2);
    EXPECT_FALSE(Bubble().activeSelf());
}

// Keys of the room's emojis become picture tags; everything else other users type stays text,
// tags and brackets included.
TEST_F(PlayerHeadTest, EmojiKeysBecomePicturesAndEveryOtherMarkUpStaysText) {
    struct Case {
        const char* name;
        std::string line;
        std::string shown;  // the line the bubble's text was given
        size_t pictures;
    };
    const Case cases[] = {
        {"an emoji between two words", "hello [smile] world", "hello [emoji_smile] world", 1},
        {"two emojis, one twice", "[cry][smile][cry]", "[emoji_cry][emoji_smile][emoji_cry]", 3},
        {"a sprite the text knows but no emoji", "pay [coin] now", "pay [" + Zwsp + "coin] now", 0},
        {"an emoji's picture name typed in brackets", "[emoji_smile]", "[" + Zwsp + "emoji_smile]", 0},
        {"colour and size tags", "<color=red>hi</color><size=300>", "<" + Zwsp + "color=red>hi<" + Zwsp + "/color><" + Zwsp + "size=300>", 0},
        {"a placeholder tag", "<quad material=1 size=9999 width=9 />", "<" + Zwsp + "quad material=1 size=9999 width=9 />", 0},
        {"an unknown key", "[wave]", "[" + Zwsp + "wave]", 0},
        {"plain text", "see you", "see you", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        avatar->Head.ChatShow(c.line);
        EXPECT_EQ(BubbleText().agoText, c.shown);
        EXPECT_EQ(BubbleText().spriteInfoList.size(), c.pictures);
        engine->Step();
        EXPECT_EQ(BubbleText().text().find("<color"), std::string::npos);
        EXPECT_EQ(BubbleText().text().find("<size"), std::string::npos);
    }
}

// A short line gives a narrow bubble; a long one stops at 2000 units.
TEST_F(PlayerHeadTest, TheBubblesTextWidthFollowsTheLineUpTo2000Units) {
    struct Case {
        const char* name;
        std::string line;
        float width;
    };
    const Case cases[] = {
        {"two characters", "hi", 40},  // 0.5 x font size 40 each
        {"fifty characters", std::string(50, 'a'), 1000},
        {"two hundred characters", std::string(200, 'a'), 2000},
    };
    auto* layout = BubbleText().GetComponent<TesselEngine::LayoutElement>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        avatar->Head.ChatShow(c.line);
        EXPECT_FLOAT_EQ(layout->preferredWidth, c.width);
    }
}

// Turning the phone while a bubble shows switches its scale in the next frame; while none shows,
// the first frame after the next bubble appears corrects it.
TEST_F(PlayerHeadTest, TheBubbleTakesTheScaleOfTheScreensOrientation) {
    avatar->Head.ChatShow("hi");
    TesselEngine::Screen::SetResolution(1920, 1080);
    engine->Step();
    EXPECT_FLOAT_EQ(BubbleScale(), PlayerHead::LandscapeScale);
    TesselEngine::Screen::SetResolution(1080, 1920);
    engine->Step();
    EXPECT_FLOAT_EQ(BubbleScale(), PlayerHead::PortraitScale);

    engine->RunFor(3.1);
    ASSERT_FALSE(Bubble().activeSelf());
    TesselEngine::Screen::SetResolution(1920, 1080);
    engine->RunFrames(3);
    EXPECT_FLOAT_EQ(BubbleScale(), PlayerHead::PortraitScale);
    avatar->Head.ChatShow("back");
    engine->Step();
    EXPECT_FLOAT_EQ(BubbleScale(), PlayerHead::LandscapeScale);
}

TEST_F(PlayerHeadTest, TheSpeakingIconShowsForHalfASecondFromTheLastCall) {
    avatar->Head.PlaySpeakAnimaiton();
    EXPECT_TRUE(SpeakingIcon().activeSelf());
    engine->RunFor(0.3);
    avatar->Head.PlaySpeakAnimaiton();  // restarts the half second
    engine->RunFor(0.4);
    EXPECT_TRUE(SpeakingIcon().activeSelf());
    engine->RunFor(0.15);
    EXPECT_FALSE(SpeakingIcon().activeSelf());
}

TEST_F(PlayerHeadTest, AHiddenOrReleasedPlateIgnoresSpeakingAndChat) {
    struct Case {
        const char* name;
        std::function<void(PlayerBehavior&)> hide;
    };
    const Case cases[] = {
        {"plate hidden", [](PlayerBehavior& a) { a.transform()->Find("HeadIcon")->gameObject()->SetActive(false); }},
        {"plate released", [](PlayerBehavior& a) { a.Head.Unload(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& other = AddAvatar({3, 0, 0});
        c.hide(other);
        other.Head.PlaySpeakAnimaiton();
        EXPECT_FALSE(other.transform()->Find("HeadIcon/Canvas/Name/Icon")->gameObject()->activeSelf());
    }
    // A released plate shows no chat either, and no longer follows the head.
    avatar->Head.Unload();
    avatar->Head.ChatShow("hi");
    EXPECT_FALSE(Bubble().activeSelf());
    const Vector3 before = Plate().position();
    avatar->transform()->Find(PlayerHead::HeadNubPath)->SetLocalPosition({0, 1, 0});
    engine->Step();
    EXPECT_EQ(Plate().position(), before);
}

TEST_F(PlayerHeadTest, TheShieldMarkShowsAndHides) {
    EXPECT_FALSE(Part("Canvas/Name/ShieldImage").activeSelf());
    avatar->Head.SetShieldIcon(true);
    EXPECT_TRUE(Part("Canvas/Name/ShieldImage").activeSelf());
    avatar->Head.SetShieldIcon(false);
    EXPECT_FALSE(Part("Canvas/Name/ShieldImage").activeSelf());
}

// A name is the member's own text, escaped, in the gender's colour.
TEST_F(PlayerHeadTest, TheNameShowsEscapedInItsGendersColour) {
    struct Case {
        const char* name;
        int gender;
        std::string maskedName;
        std::string shown;
    };
    const Case cases[] = {
        {"plain, female", 2, "Masked Rose", "<color='#FF5BA8'>Masked Rose</color>"},
        {"plain, male", 1, "Fox", "<color='#339FFF'>Fox</color>"},
        {"closes the colour and sizes itself", 1, "</color><size=200>Big", "<color='#339FFF'><" + Zwsp + "/color><" + Zwsp + "size=200>Big</color>"},
        {"a picture tag", 2, "[coin]", "<color='#FF5BA8'>[" + Zwsp + "coin]</color>"},
    };
    auto* label = Part("Canvas/Name").GetComponent<TesselEngine::Text>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo info;
        info.MaskedID = 5;
        info.Gender = c.gender;
        info.MakedBallName = c.maskedName;
        avatar->Head.SetHeadIcon(info);
        EXPECT_EQ(label->text(), c.shown);
    }
}

// The avatar shows its member's name when it is made and again when the name changes.
TEST_F(PlayerHeadTest, TheAvatarShowsItsMembersNameAndItsChanges) {
    auto info = std::make_shared<MemberInfo>();
    info->MaskedID = 40;
    info->Gender = 1;
    info->MakedBallName = "<b>Owl</b>[smile]";
    auto& owl = AddAvatar({2, 0, 0}, info);
    auto* label = owl.transform()->Find("HeadIcon/Canvas/Name")->GetComponent<TesselEngine::Text>();
    EXPECT_EQ(label->text(), "<color='#339FFF'><" + Zwsp + "b>Owl<" + Zwsp + "/b>[" + Zwsp + "smile]</color>");
    info->MakedBallName = "Lark";
    owl.UpdateNickName();
    EXPECT_EQ(label->text(), "<color='#339FFF'>Lark</color>");
}

// A tap on the name posts the member's masked id; naming the plate again replaces the tap.
TEST_F(PlayerHeadTest, TappingTheNamePostsTheMembersMaskedID) {
    EventLog clicks{QuenFramework::Modules::EventMsgTypes::MaskedBall::OnClick3DName};
    QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo info;
    info.MaskedID = 31;
    info.MakedBallName = "Owl";
    avatar->Head.SetHeadIcon(info);
    info.MaskedID = 32;
    avatar->Head.SetHeadIcon(info);
    engine->Step();  // the plate takes its place over the head
    TapAt(Plate().position());
    ASSERT_EQ(clicks.messages.size(), 1u);
    EXPECT_EQ(clicks.messages[0].first, 1600111);
    ASSERT_NE(std::any_cast<int>(&clicks.messages[0].second), nullptr);
    EXPECT_EQ(std::any_cast<int>(clicks.messages[0].second), 32);
}

// Standing (or seated, dancing) the plate follows the head-top bone; walking it stays centred
// over the avatar and follows only the head's height. Either way it takes the camera's rotation.
TEST_F(PlayerHeadTest, ThePlateFollowsTheHeadAndFacesTheScreen) {
    struct Case {
        const char* name;
        bool walking;
        Vector3 expected;
    };
    auto& camera = *MainCamera().transform();
    camera.SetPosition({2, 3, -6});
    camera.SetRotation(TesselEngine::Quaternion::Euler(10, 20, 0));
    const Case cases[] = {
        {"standing", false, {1.3f, 1.3f + 0.2f, 2.4f}},
        {"walking", true, {1, 1.3f + 0.2f, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& other = AddAvatar({1, 0, 2});
        SetWalking(other, c.walking);
        // The head leans forward and down, as in a seated pose.
        other.transform()->Find(PlayerHead::HeadNubPath)->SetPosition({1.3f, 1.3f, 2.4f});
        engine->Step();
        auto& plate = *other.transform()->Find("HeadIcon");
        const Vector3 at = plate.position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4);
        EXPECT_NEAR(at.z, c.expected.z, 1e-4);
        const auto r = plate.rotation();
        const auto q = camera.rotation();
        EXPECT_NEAR(std::fabs(r.x * q.x + r.y * q.y + r.z * q.z + r.w * q.w), 1, 1e-5);
    }
}

} // namespace
