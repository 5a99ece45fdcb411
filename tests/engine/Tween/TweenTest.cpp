// Value tweens on a real engine: stepped in the tween phase, eased, looped, delayed, completed
// and killed, and tied to the life of their target.
#include "engine/Tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/UITweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace TesselEngine;
using namespace TesselEngine::Tweening;

namespace {

constexpr double Frame = 0.125;  // exact in binary

// Compares each component with a small tolerance, for values that have been through float
// interpolation or rotation.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The object is created in the current engine, so an Engine must exist first.
Transform* Thing(const std::string& name = "thing") { return GameObject::Create(name)->transform(); }

// Starts a tween from its Update in the first frame, as module code does.
class Starter final : public Behaviour {
public:
    std::function<void()> start;

protected:
    // The function is moved out and the member cleared before the call, so it runs in one frame
    // only and may itself set a new start. The explicit null is needed because a moved-from
    // std::function is not guaranteed to be empty.
    void Update() override {
        if (!start) return;
        auto once = std::move(start);
        start = nullptr;
        once();
    }
};

} // namespace

TEST(Ease, CurvesRunFromZeroToOneWithTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Expected values follow each curve's formula. OutQuad at 0.5 is 1 - 0.5 squared, or 0.75.
    // InOutQuint is 16 t^5 in the first half and its mirror image in the second, so 0.25 and 0.75
    // give 0.015625 and 0.984375. InOutCirc at 0.25 is half of InCirc at 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuint, 0.25f, 16 * std::pow(0.25f, 5.0f)},
        {Ease::InOutQuint, 0.75f, 1 - 16 * std::pow(0.25f, 5.0f)},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
        // The ends are compared exactly, because a tween has to finish on its target value. The
        // exponential curves need care here: the plain formula for InExpo gives 2^-10 at 0, not 0.
        EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
    }
}

TEST(Tween, MovesOverItsDurationWithTheDefaultEaseAndCompletesOnce) {
    Engine engine;
    Transform* t = Thing();
    int completions = 0;
    auto tween = DOLocalMoveX(*t, -1000, 1.0f);
    tween->OnComplete([&] { ++completions; });
    EXPECT_EQ(tween->EaseType(), Ease::OutQuad);

    // Four frames are 0.5 s of 1 s, and OutQuad at 0.5 is 0.75, so x is -750.
    engine.RunFrames(4, Frame);  // half way
    EXPECT_NEAR(t->localPosition().x, -1000 * 0.75f, 1e-3f);
    EXPECT_TRUE(tween->IsPlaying());
    engine.RunFrames(4, Frame);
    EXPECT_EQ(t->localPosition().x, -1000);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    // Frames after the end must not call OnComplete a second time.
    engine.RunFrames(4, Frame);
    EXPECT_EQ(completions, 1);
    tween->Kill(true);  // a finished tween is left alone
    EXPECT_EQ(completions, 1);
}

TEST(Tween, StartsInTheFrameAfterItIsMadeAndReadsItsStartThen) {
    Engine engine;
    Transform* t = Thing();
    t->SetLocalScale({1, 1, 1});
    double completedAt = -1;
    std::shared_ptr<Tweener<Vector3>> tween;
    auto* starter = t->gameObject()->AddComponent<Starter>();
    // Called from Update during the first Step. The locals captured by reference are declared
    // before it and outlive the frames that use them.
    starter->start = [&] {
        tween = DOScale(*t, 0.0f, 0.5f);
        tween->SetEase(Ease::Linear).OnComplete([&] { completedAt = engine.TimeSeconds(); });
        t->SetLocalScale({2, 2, 2});  // later in the same frame: the tween starts from here
    };
    engine.Step(Frame);
    ASSERT_TRUE(tween);
    // Still the time of the frame that made the tween, from which its 0.5 s are counted.
    const double madeAt = engine.TimeSeconds();
    ExpectNear(t->localScale(), {2, 2, 2});
    engine.Step(Frame);
    // One frame is a quarter of 0.5 s, so 2 has shrunk to 1.5. Had the start been read when the
    // tween was made, with scale 1, this would be 0.75.
    ExpectNear(t->localScale(), {1.5f, 1.5f, 1.5f});
    engine.RunFrames(3, Frame);
    ExpectNear(t->localScale(), {});
    EXPECT_DOUBLE_EQ(completedAt - madeAt, 0.5);
}

// A tween takes its defaults when it is made: later changes to the settings, or Init, leave it as
// it is. That is why "changed" keeps its Linear ease and stays active after completing, while
// "restored" gets OutQuad and is killed at its end.
TEST(Tween, DefaultsComeFromTheSettingsAndInitRestoresThem) {
    Engine engine;
    Transform* t = Thing();
    Tweens::Settings().defaultEaseType = Ease::Linear;
    Tweens::Settings().defaultAutoKill = false;
    auto changed = DOMoveY(*t, 1, 1);
    EXPECT_EQ(changed->EaseType(), Ease::Linear);
    Tweens::Init();
    auto restored = DOMoveY(*t, 1, 1);
    EXPECT_EQ(restored->EaseType(), Ease::OutQuad);
    EXPECT_EQ(Tweens::Sequence()->EaseType(), Ease::Linear) << "sequences run their timeline evenly";

    // Eight frames are 1 s, the full length of both moves.
    engine.RunFrames(8, Frame);
    EXPECT_TRUE(changed->IsActive() && changed->IsComplete()) << "made without auto-kill";
    EXPECT_FALSE(restored->IsActive());
}

TEST(Tween, KillStopsWhereItIsAndKillCompletingJumpsToTheEnd) {
    Engine engine;
    struct Case {
        const char* name;
        bool complete;
        float expectedX;
        int expectedCompletions;
    };
    // Two frames are 0.25 s of 1 s, so a plain kill leaves x at 250. A completing kill puts it at
    // 1000 and calls OnComplete once.
    const Case cases[] = {
        {"kill", false, 250, 0},
        {"kill completing", true, 1000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = Thing();
        int completions = 0;
        auto tween = DOLocalMoveX(*t, 1000, 1);
        tween->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        engine.RunFrames(2, Frame);
        tween->Kill(c.complete);
        // Runs past the tween's original end, so a killed tween that was still stepped would show
        // in x or in the count.
        engine.RunFrames(8, Frame);
        EXPECT_FLOAT_EQ(t->localPosition().x, c.expectedX);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_FALSE(tween->IsActive());
        // Asking for completion on a tween that has already ended does nothing, even if it was
        // first killed without completing.
        tween->Kill(true);
        EXPECT_EQ(completions, c.expectedCompletions);
    }
}

TEST(Tween, KillByTargetAndDeathOfTheTarget) {
    Engine engine;
    Transform* a = Thing("a");
    Transform* b = Thing("b");
    int completions = 0;
    auto move = DOMoveX(*a, 5, 1);
    auto scale = DOScale(*a, 3.0f, 1);
    auto other = DOMoveX(*b, 5, 1);
    other->OnComplete([&] { ++completions; });
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 3);

    // Returns how many tweens it ended: the move and the scale on a, but not the move on b.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(scale->IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(other->IsActive());

    engine.Step(Frame);
    // Destroy takes effect at the end of a frame, so the object outlives this call and the tween
    // may still run in the next step.
    Object::Destroy(b->gameObject());
    engine.Step(Frame);  // gone at the end of this frame
    // Ten frames are 1.25 s, longer than the whole tween, so OnComplete would have been called if
    // the tween had outlived its target.
    engine.RunFrames(10, Frame);
    EXPECT_FALSE(other->IsActive());
    EXPECT_EQ(completions, 0) << "a tween whose target died ends quietly";
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST(Tween, LoopsDelayAndTimeScale) {
    Engine engine;
    Transform* yoyo = Thing("yoyo");
    Transform* restart = Thing("restart");
    Transform* delayed = Thing("delayed");
    Transform* unscaled = Thing("unscaled");
    DOMoveX(*yoyo, 1, 0.5f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    DOMoveX(*restart, 1, 0.5f)->SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    DOMoveX(*delayed, 1, 0.5f)->SetEase(Ease::Linear).SetDelay(0.5f);
    // SetUpdate(true) makes the tween follow real time, so the time scale set below does not slow
    // it.
    DOMoveX(*unscaled, 1, 1)->SetEase(Ease::Linear).SetUpdate(true);
    engine.SetTimeScale(0.5);

    // Yoyo has played 0.125 of 0.5 s and the unscaled tween 0.25 of 1 s: both are at a quarter, by
    // different clocks.
    engine.RunFrames(2, Frame);  // 0.125 s game time, 0.25 s real time
    EXPECT_FLOAT_EQ(yoyo->position().x, 0.25f);
    EXPECT_FLOAT_EQ(unscaled->position().x, 0.25f);
    delayed->SetPosition({-1, 0, 0});  // still waiting: the start is read when the delay ends
    engine.SetTimeScale(1);
    // At 0.625 s the looping tweens are 0.125 s into their second loop. Yoyo runs back from 1 to
    // 0.75, and restart begins again from 0 and reaches 0.25. The delayed tween is 0.125 s past
    // its delay, a quarter of the way from -1 to 1.
    engine.RunFrames(4, Frame);  // 0.625 s game time
    EXPECT_FLOAT_EQ(yoyo->position().x, 0.75f) << "on its way back";
    EXPECT_FLOAT_EQ(restart->position().x, 0.25f) << "second loop";
    EXPECT_FLOAT_EQ(delayed->position().x, -1 + 2 * 0.25f);
    // Yoyo ended at 1.0 s, back where it began, because its second loop runs in reverse. Restart
    // has one more loop to go, until 1.5 s.
    engine.RunFrames(4, Frame);  // 1.125 s
    EXPECT_FLOAT_EQ(yoyo->position().x, 0);
    EXPECT_FLOAT_EQ(restart->position().x, 0.25f) << "third loop";
    EXPECT_FLOAT_EQ(delayed->position().x, 1);
    engine.RunFrames(4, Frame);
    EXPECT_FLOAT_EQ(restart->position().x, 1);
}

TEST(Tween, ColourLoopsForEverUntilKilled) {
    Engine engine;
    auto* image = GameObject::Create("blink")->AddComponent<Image>();
    image->SetColor({1, 1, 1, 1});
    auto blink = DOColor(*image, {1, 0, 0, 0}, 0.5f);
    blink->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Endless loops give an infinite duration, so code that adds up or compares durations has to
    // allow for it.
    EXPECT_TRUE(std::isinf(blink->Duration()));
    engine.RunFrames(2, Frame);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    engine.RunFrames(20, Frame);  // 2.75 s: 5 whole loops and half of the sixth, which runs back
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    EXPECT_EQ(blink->CompletedLoops(), 5);
    EXPECT_TRUE(blink->IsPlaying());
    // There is no last loop to jump to. A plain kill leaves the colour as it stands, halfway.
    blink->Kill();
    engine.RunFrames(2, Frame);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
}

TEST(Tween, ShortcutsDriveTheirProperties) {
    Engine engine;
    Transform* t = Thing();
    auto* rect = GameObject::Create("rect")->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({10, 20});
    auto* group = GameObject::Create("group")->AddComponent<CanvasGroup>();
    auto* image = GameObject::Create("image")->AddComponent<Image>();
    Transform* wheel = Thing("wheel");
    Transform* walker = Thing("walker");
    // The getter and setter below hold this by reference, so it is declared before the tween and
    // must outlive its frames.
    float value = 0;

    DOLocalMove(*t, {2, 4, 6}, 1)->SetEase(Ease::Linear);
    DOAnchorPosX(*rect, 110, 1)->SetEase(Ease::Linear);
    DOFade(*group, 0, 1)->SetEase(Ease::Linear);
    DOFade(*image, 0.5f, 1)->SetEase(Ease::Linear);
    // FastBeyond360 keeps the full -3600 degrees. Taken the shortest way, ten whole turns would be
    // no rotation at all.
    DOLocalRotate(*wheel, {0, 0, -3600}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    // The path starts at the walker's position, the origin, so its legs are 1 and 3 long, 4 in
    // all. An eighth of the way is 0.5 along x. Halfway is 2 units: the whole first leg and 1 up
    // the second.
    DOPath(*walker, {{1, 0, 0}, {1, 3, 0}}, 1)->SetEase(Ease::Linear);
    Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 8, 1)->SetEase(Ease::Linear);
    std::vector<float> seen;
    Tweens::Float(1, 0, 1, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);

    engine.Step(Frame);  // 1/8 of the way
    // An eighth of -3600 is -450, which is one full turn and -90 more, and -90 reads as 270.
    EXPECT_NEAR(wheel->localEulerAngles().z, 270, 1e-2f) << "-450 degrees is a quarter turn back";
    ExpectNear(walker->position(), {0.5f, 0, 0});
    engine.RunFrames(3, Frame);  // half way
    ExpectNear(t->localPosition(), {1, 2, 3});
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 60);
    // DOAnchorPosX drives x alone, so y keeps the value set before the tween.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 20);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.75f);
    ExpectNear(walker->position(), {1, 1, 0});  // even speed over the whole path
    EXPECT_FLOAT_EQ(value, 4);
    engine.RunFrames(4, Frame);
    // Checks a rotated vector instead of the angle, since a tiny rounding error below zero would
    // read as nearly 360.
    ExpectNear(wheel->localRotation() * Vector3{1, 0, 0}, {1, 0, 0});  // ten whole turns
    ExpectNear(walker->position(), {1, 3, 0});
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // One call per frame and none when the tween is made: the first value is already an eighth of
    // the way from 1 to 0.
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_FLOAT_EQ(seen.front(), 0.875f);
    EXPECT_FLOAT_EQ(seen.back(), 0);

    // The shortest way: from 0 to 270 degrees about y is a quarter turn back.
    DORotate(*t, {0, 270, 0}, 1)->SetEase(Ease::Linear);
    // Half of the quarter turn back is -45 degrees, read as 315. Going the long way round would
    // give 135.
    engine.RunFrames(4, Frame);
    EXPECT_NEAR(t->eulerAngles().y, 315, 1e-2f);
}
