// The animator on a real engine: states and their times, speed, cross-fades, and clip events
// calling their receivers at their times.
#include "engine/Animation/Animator.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Time/Time.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

namespace {

constexpr double Frame = 0.25;  // exact in binary, so event times compare exactly

// Stands in for a game script that clip events call. Returning false for other names tells the
// sender that this component did not take the message.
class Receiver final : public Behaviour {
public:
    std::vector<std::string> calls;
    bool ReceiveMessage(std::string_view method, const MessageArgument& argument) override {
        if (method != "__OnAnimatorStart" && method != "__OnAnimatorEnd") return false;
        // The time is cut to four characters, "0.500000" to "0.50", which gives two decimals for
        // times below 10 s. It is the time of the frame that delivered the event, not the event's
        // own time in the clip.
        calls.push_back(std::string(method) + "(" + argument.stringParameter + ")@" + std::to_string(Time::time()).substr(0, 4));
        return true;
    }
};

// Keeps the clips within reach, so a test can add events or change looping after the controller
// has been built: the states play these same clip objects. The animator and receiver are plain
// pointers to components of the object and are not owned here.
struct Rig {
    Engine engine;
    std::shared_ptr<AnimationClip> jump = std::make_shared<AnimationClip>("Jump", 2.0f, false);
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Pet");
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;

    Rig() {
        // Both states are added before the next AddLayer call, so the reference is not used once
        // another layer exists. "Idle" goes first and thereby becomes the default state.
        auto& base = controller->AddLayer("Base Layer");
        controller->AddState(base, "Idle", idle);
        controller->AddState(base, "Jump", jump);
        auto& face = controller->AddLayer("Face");
        // Speed 2 on a 0.5 s clip makes four loops a second, a rate clearly different from the
        // base layer's one.
        controller->AddState(face, "Blink", std::make_shared<AnimationClip>("Blink", 0.5f, true), 2);
        GameObject* go = GameObject::Create("pet");
        receiver = go->AddComponent<Receiver>();
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
};

} // namespace

TEST(Animator, LayersStartInTheirDefaultStatesAndTimeAdvancesPerFrame) {
    Rig rig;
    EXPECT_EQ(rig.animator->layerCount(), 2);
    EXPECT_EQ(rig.animator->GetLayerName(1), "Face");
    rig.engine.RunFrames(3, Frame);
    const auto base = rig.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(base.IsName("Idle"));
    // Both the short name and the name with its layer in front match.
    EXPECT_TRUE(base.IsName("Base Layer.Idle"));
    EXPECT_FALSE(base.IsName("Jump"));
    EXPECT_EQ(base.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(base.length, 1);
    EXPECT_TRUE(base.loop);
    EXPECT_FLOAT_EQ(base.normalizedTime, 0.75f);
    // 0.75 s at speed 2 is 1.5 s of a 0.5 s clip, so 3 loops. The whole loops are kept in the
    // number.
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 3.0f) << "state speed 2 on a 0.5 s clip";

    rig.animator->SetSpeed(2);
    rig.engine.Step(Frame);
    // The animator's speed doubles the step: 0.75 plus 0.5 gives 1.25.
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f) << "keeps growing across loops";
    rig.engine.SetTimeScale(0);
    rig.engine.Step(Frame);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f) << "scaled time";
    // Back to normal, so that it is the disabled animator that holds the time in the next check,
    // not the time scale.
    rig.engine.SetTimeScale(1);
    rig.animator->SetEnabled(false);
    rig.engine.Step(Frame);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f) << "a disabled animator stands still";
    // There is no layer 5; the answer is an empty info with hash 0 instead of a failure.
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(5).shortNameHash, 0);
}

TEST(Animator, PlayJumpsToAStateOrKeepsThePlayingOne) {
    Rig rig;
    rig.engine.RunFrames(2, Frame);
    rig.animator->Play("Idle");
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "already playing: goes on";
    // Giving a start time, even 0, restarts the state, while the call above without one let it go
    // on. The result can be read at once, without a step.
    rig.animator->Play("Idle", 0, 0);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    // Layer -1 leaves finding the layer to the animator. The start is a share of the clip, so 0.5
    // is 1 s into "Jump".
    rig.animator->Play("Jump", -1, 0.5f);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // An unknown name leaves the playing state as it was.
    rig.animator->Play("Nope");
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_TRUE(rig.animator->HasState(0, Animator::StringToHash("Idle")));
    EXPECT_FALSE(rig.animator->HasState(1, Animator::StringToHash("Idle")));
}

TEST(Animator, CrossFadeHoldsBothStatesUntilItEnds) {
    Rig rig;
    rig.animator->CrossFade("Jump", 0.5f);  // half of Idle's 1 s
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(rig.animator->GetNextAnimatorStateInfo(0).IsName("Jump"));
    rig.engine.Step(Frame);
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    // The next state already runs during the fade: 0.25 s of its 2 s is 0.125.
    EXPECT_FLOAT_EQ(rig.animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f);
    rig.engine.Step(Frame);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    // Becoming the current state does not restart it: 0.5 s since the fade began is 0.25 of 2 s.
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_EQ(rig.animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);

    // Here the length is in seconds. Taken as a share of "Jump" it would be 1.5 s; instead the
    // fade is still on after 0.5 s and over after 0.75 s.
    rig.animator->CrossFadeInFixedTime("Idle", 0.75f);
    rig.engine.RunFrames(2, Frame);
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    rig.engine.Step(Frame);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// A cross-fade that starts part of the way through: the offset places the next state, the
// transition time says how much of the fade is already behind.
TEST(Animator, CrossFadeCanStartPartWayThroughItsTransition) {
    Rig rig;
    rig.animator->CrossFade("Jump", 0.5f, 0, 0.5f, 0.5f);  // a 0.5 s fade of which 0.25 s is left
    ASSERT_TRUE(rig.animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(rig.animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f);
    rig.engine.Step(Frame);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    // Started at 0.5, plus 0.25 s of the 2 s clip.
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.625f);

    rig.animator->CrossFade("Idle", 0.2f, 0, 0, 1.0f);  // nothing of the fade left: a jump next frame
    rig.engine.Step(Frame);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(Animator, ClipEventsCallTheirReceiversAtTheirTimes) {
    struct Case {
        const char* name;
        bool looping;
        std::vector<float> eventTimes;
        double runFor;
        double dt;
        std::vector<std::string> expected;
    };
    // The looping cases use the 2 s clip, so an event at 0.5 s comes again at 2.5 and 4.5, the
    // last on the closing frame. In the long frame the events at 0.5 and 2.5 are both passed in
    // one step, and both calls carry its time, 4.00.
    const Case cases[] = {
        {"start and end of a clip that does not loop", false, {0.5f, 1.75f}, 3.0, Frame,
         {"__OnAnimatorStart(Jump)@0.50", "__OnAnimatorStart(Jump)@1.75"}},
        {"an event at 0 fires on entering", false, {0}, 1.0, Frame, {"__OnAnimatorStart(Jump)@0.25"}},
        {"every loop of a looping clip", true, {0.5f}, 4.5, Frame,
         {"__OnAnimatorStart(Jump)@0.50", "__OnAnimatorStart(Jump)@2.50", "__OnAnimatorStart(Jump)@4.50"}},
        {"a long frame passing two loops fires twice", true, {0.5f}, 4.0, 4.0,
         {"__OnAnimatorStart(Jump)@4.00", "__OnAnimatorStart(Jump)@4.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.jump->SetLooping(c.looping);
        for (float t : c.eventTimes) rig.jump->AddEvent({t, "__OnAnimatorStart", "Jump", 0, 0});
        // Leaves the default "Idle" before time moves, so clip time and engine time start
        // together.
        rig.animator->Play("Jump", 0, 0);
        rig.engine.RunFor(c.runFor, c.dt);
        EXPECT_EQ(rig.receiver->calls, c.expected);
    }
}

TEST(Animator, EventWithoutReceiverIsReported) {
    Rig rig;
    Console::Clear();
    // "Idle" plays by default and reaches 0.5 s on the second frame. The receiver on the object
    // refuses this name, so the event counts as having none.
    rig.idle->AddEvent({0.5f, "Missing", "", 0, 0});
    rig.engine.RunFrames(2, Frame);
    ASSERT_FALSE(Console::Lines().empty());
    EXPECT_NE(Console::Lines().back().text.find("AnimationEvent 'Missing' on animation 'Idle' has no receiver!"), std::string::npos);
}

TEST(Animator, ReceiverMaySwitchStatesFromAnEvent) {
    class Switcher final : public Behaviour {
    public:
        bool ReceiveMessage(std::string_view method, const MessageArgument&) override {
            if (method != "Done") return false;
            GetComponent<Animator>()->Play("Idle", 0, 0);
            return true;
        }
    };
    Rig rig;
    rig.animator->gameObject()->AddComponent<Switcher>();
    // Both events share one time and are handled in the order they were added, so the switch comes
    // first and the second belongs to a state that is no longer playing.
    rig.jump->AddEvent({0.5f, "Done", "", 0, 0});
    rig.jump->AddEvent({0.5f, "__OnAnimatorEnd", "late", 0, 0});  // not reached: the state changed
    rig.animator->Play("Jump", 0, 0);
    rig.engine.RunFrames(3, Frame);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The switch happens on frame 2 and starts "Idle" at 0; frame 3 adds 0.25 s.
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_TRUE(rig.receiver->calls.empty());
}
