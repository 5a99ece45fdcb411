// The marquee and the frame animation on a real engine, frame by frame.
#include "engine/Engine.h"
#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "uikit/UIKitComponents.h"
#include "uikit/text/ImageFrameAnimation.h"
#include "uikit/text/ScrollText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace TesselEngine;
using QuenFramework::UI::ImageFrameAnimation::ImageFrameAnimation;
using QuenFramework::UI::TextExpand::ScrollText;

namespace {

std::vector<std::shared_ptr<Sprite>> Frames(int count) {
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "frame" + std::to_string(i);
        frames.push_back(sprite);
    }
    return frames;
}

} // namespace

// A 300-wide text rests 0.8 s, then both copies move one unit a frame, 50 apart; a copy that has
// left by its width and the gap comes back behind the other. The same text again changes nothing.
TEST(ScrollText, LongTextRestsThenScrollsInALoop) {
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    GameObject* bubble = TemplateReader::Instantiate(R"({"name": "Tip", "components": [{"type": "RectTransform"}, {"type": "ScrollText"}],
      "children": [
        {"name": "MessageText1", "components": [{"type": "RectTransform", "anchoredPosition": [0, -10]}, {"type": "Text"}, {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]},
        {"name": "MessageText2", "components": [{"type": "RectTransform", "anchoredPosition": [0, -10]}, {"type": "Text"}, {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]}]})");
    auto* marquee = bubble->GetComponent<ScrollText>();
    auto* first = dynamic_cast<RectTransform*>(bubble->transform()->Find("MessageText1"));
    auto* second = dynamic_cast<RectTransform*>(bubble->transform()->Find("MessageText2"));
    marquee->SetText(std::string(43, 'x'));  // 43 x 7 = 301 wide at font size 14
    engine.Step(0.1);                       // the layout gives the first copy its width
    engine.Step(0.1);
    const float w = first->sizeDelta().x;
    ASSERT_GT(w, 300);
    EXPECT_EQ(first->anchoredPosition().x, 0);
    EXPECT_EQ(second->anchoredPosition().x, w + 50);
    // Resting: about 0.8 s of frames of 0.1 s (the rest counts from the new text) with the copies still.
    int resting = 0;
    while (first->anchoredPosition().x == 0 && resting < 100) {
        engine.Step(0.1);
        ++resting;
    }
    EXPECT_GE(resting, 6);
    EXPECT_LE(resting, 8);
    const float at = first->anchoredPosition().x;
    EXPECT_EQ(at, -1);
    EXPECT_EQ(second->anchoredPosition().x, w + 49);
    engine.Step(0.1);
    EXPECT_EQ(first->anchoredPosition().x, -2);

    marquee->SetText(std::string(43, 'x'));
    engine.Step(0.1);
    EXPECT_EQ(first->anchoredPosition().x, -3);

    for (int i = 0; i < 400; ++i) engine.Step(0.1);
    // After w + 50 + 1 moves the first copy jumps behind the second.
    const float x1 = first->anchoredPosition().x;
    const float x2 = second->anchoredPosition().x;
    EXPECT_NEAR(std::abs(x2 - x1), w + 50, 1.001f);
}

// A text no wider than 140 never moves.
TEST(ScrollText, ShortTextStaysPut) {
    Engine engine;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    GameObject* bubble = TemplateReader::Instantiate(R"({"name": "Tip", "components": [{"type": "RectTransform"}, {"type": "ScrollText"}],
      "children": [
        {"name": "MessageText1", "components": [{"type": "RectTransform", "anchoredPosition": [0, -10]}, {"type": "Text"}, {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]},
        {"name": "MessageText2", "components": [{"type": "RectTransform", "anchoredPosition": [0, -10]}, {"type": "Text"}, {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]}]})");
    bubble->GetComponent<ScrollText>()->SetText("short");
    engine.RunFor(3, 0.1);
    EXPECT_EQ(bubble->transform()->Find("MessageText1")->localPosition().x, 0);
}

// The frame advances on frame counts whose remainder by 30 / rate is 0: every third frame at 20,
// every frame at 30, every second at 15, every third at 10; a six-sprite animation wraps to 0.
TEST(ImageFrameAnimation, AdvancesOnItsFrameStepAndLoops) {
    struct Case {
        float rate;
        int every;
    };
    for (const Case c : {Case{20, 3}, Case{30, 1}, Case{15, 2}, Case{10, 3}}) {
        SCOPED_TRACE(c.rate);
        Engine engine;
        GameObject* go = GameObject::Create("anim");
        auto* image = go->AddComponent<Image>();
        auto* player = go->AddComponent<ImageFrameAnimation>();
        player->SetFrameRate(c.rate);
        auto frames = Frames(6);
        player->Play(frames);
        EXPECT_EQ(image->sprite(), frames[0]);
        std::vector<int64_t> advancedAt;
        int last = 0;
        for (int i = 0; i < 30; ++i) {
            engine.Step();
            if (player->currentFrameIndex() != last) advancedAt.push_back(Time::frameCount());
            last = player->currentFrameIndex();
        }
        ASSERT_GE(advancedAt.size(), 2u);
        for (int64_t frame : advancedAt) EXPECT_EQ(frame % c.every, 0) << frame;
        EXPECT_EQ(image->sprite(), frames[static_cast<size_t>(player->currentFrameIndex())]);
    }
    Engine engine;
    GameObject* go = GameObject::Create("anim");
    go->AddComponent<Image>();
    auto* player = go->AddComponent<ImageFrameAnimation>();
    player->SetFrameRate(30);
    player->Play(Frames(6));
    engine.RunFrames(5);
    EXPECT_EQ(player->currentFrameIndex(), 5);
    engine.Step();
    EXPECT_EQ(player->currentFrameIndex(), 0);
}

// Pause holds the frame, Resume goes on, Stop returns to frame 0; an empty Play is ignored; a
// rate of 0 is refused with an error line and the animation keeps running.
TEST(ImageFrameAnimation, StatesAndRefusedValues) {
    Engine engine;
    GameObject* go = GameObject::Create("anim");
    go->AddComponent<Image>();
    auto* player = go->AddComponent<ImageFrameAnimation>();
    player->SetFrameRate(30);
    player->Play(Frames(6));
    engine.RunFrames(2);
    player->Pause();
    engine.RunFrames(3);
    EXPECT_EQ(player->currentFrameIndex(), 2);
    player->Play({});
    EXPECT_FALSE(player->IsPlaying());
    player->Resume();
    Console::Clear();
    player->SetFrameRate(0);
    EXPECT_EQ(player->frameRate(), 30);
    EXPECT_FALSE(Console::Lines().empty());
    engine.Step();
    EXPECT_EQ(player->currentFrameIndex(), 3);
    player->Stop();
    EXPECT_EQ(player->currentFrameIndex(), 0);
    engine.RunFrames(3);
    EXPECT_EQ(player->currentFrameIndex(), 0);
}
