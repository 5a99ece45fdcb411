// Clip listeners and the state watch on a real animator: clip events at 1% and 99% of the
// clip, shared clips, cleaning, and the watch's outcomes as the engine clock is stepped.
#include "framework/Model/AnimatorCallBack.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Time/Time.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace TesselEngine;
using QuenFramework::Model::AnimatorCallBack;

namespace {

// A pet: Idle (1 s, loops, the default), Jump (2 s), Eat (1 s).
struct Pet {
    // Declared first, so it exists before the constructor creates game objects and is destroyed
    // after the other members.
    Engine engine;
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    std::shared_ptr<AnimationClip> jump = std::make_shared<AnimationClip>("Jump", 2.0f, false);
    std::shared_ptr<AnimationClip> eat = std::make_shared<AnimationClip>("Eat", 1.0f, false);
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Pet");
    Animator* animator = nullptr;
    AnimatorCallBack* callbacks = nullptr;

    Pet() {
        auto& base = controller->AddLayer("Base Layer");
        controller->AddState(base, "Idle", idle);
        controller->AddState(base, "Jump", jump);
        controller->AddState(base, "Eat", eat);
        animator = Make("pet", &callbacks);
    }
    // Every animator made here gets the same controller and therefore the same clip objects, so an
    // event added through one pet is also on the clip that another plays. The controller is set
    // before the callback component is added.
    Animator* Make(const std::string& name, AnimatorCallBack** made) {
        GameObject* go = GameObject::Create(name);
        auto* a = go->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(controller);
        *made = go->AddComponent<AnimatorCallBack>();
        return a;
    }
    // Seconds into the state layer 0 plays.
    float ClipTime(Animator* a) const {
        // The state reports its progress as a fraction of its length: 0.5 of the 2 s Jump is 1
        // second.
        const auto state = a->GetCurrentAnimatorStateInfo(0);
        return state.normalizedTime * state.length;
    }
};

// The four calls in the test below are all expected to log this same text, though it names just
// one of them.
constexpr const char* UnknownClipLine = "AddAnimationStartListener Please check name params.=>Name:Fly";

} // namespace

TEST(AnimatorCallBack, StartAndEndListenersFireAtOneAndNinetyNinePercent) {
    Pet pet;
    std::vector<std::pair<std::string, float>> fired;
    pet.callbacks->AddAnimationStartListener("Jump", [&](const std::string& clip) { fired.emplace_back("start " + clip, pet.ClipTime(pet.animator)); });
    pet.callbacks->AddAnimationEndListener("Jump", [&](const std::string& clip) { fired.emplace_back("end " + clip, pet.ClipTime(pet.animator)); });

    // Adding a listener places an event on the clip itself: 1% of 2 s is 0.02 and 99% is 1.98.
    ASSERT_EQ(pet.jump->events().size(), 2u);
    EXPECT_FLOAT_EQ(pet.jump->events()[0].time, 0.02f);
    EXPECT_EQ(pet.jump->events()[0].functionName, "__OnAnimatorStart");
    EXPECT_EQ(pet.jump->events()[0].stringParameter, "Jump");
    EXPECT_FLOAT_EQ(pet.jump->events()[1].time, 1.98f);
    EXPECT_EQ(pet.jump->events()[1].functionName, "__OnAnimatorEnd");

    pet.animator->Play("Jump");
    // Runs past the clip's end in 0.01 s frames. A listener is called in the frame that passes its
    // event, so the time it sees may be up to a frame late, and the windows below allow 0.015 s
    // for that.
    pet.engine.RunFor(2.5, 0.01);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].first, "start Jump");
    EXPECT_GE(fired[0].second, 0.02f);
    EXPECT_LT(fired[0].second, 0.035f);
    EXPECT_EQ(fired[1].first, "end Jump");
    EXPECT_GE(fired[1].second, 1.98f);
    EXPECT_LT(fired[1].second, 1.995f);
    EXPECT_FLOAT_EQ(pet.callbacks->GetAnimaitonDuration("Jump"), 2.0f);
}

TEST(AnimatorCallBack, ListFormsAndSharedClips) {
    Pet pet;
    AnimatorCallBack* otherCallbacks = nullptr;
    Animator* other = pet.Make("other pet", &otherCallbacks);
    int ends = 0;
    // The list form adds an end listener to both clips, but Jump is never played here, so the
    // count comes from Eat alone.
    pet.callbacks->AddAnimationEndListener(std::vector<std::string>{"Jump", "Eat"}, [&](const std::string&) { ++ends; });
    // This listener does nothing itself, but its event on the shared clip is what makes the first
    // pet's listener run a second time.
    otherCallbacks->AddAnimationEndListener("Eat", [](const std::string&) {});
    EXPECT_EQ(pet.eat->events().size(), 2u) << "events live on the shared clip";

    pet.animator->Play("Eat");
    // Six frames of 0.25 s take Eat past 0.99 s once; it does not loop.
    pet.engine.RunFor(1.5, 0.25);
    EXPECT_EQ(ends, 2) << "two events on the clip: the listener runs twice per pass";
    (void)other;
}

TEST(AnimatorCallBack, UnknownClipsAreLoggedAndChangeNothing) {
    Pet pet;
    QuenTest::LogCapture log;
    pet.callbacks->AddAnimationStartListener("Fly", [](const std::string&) {});
    pet.callbacks->AddAnimationEndListener("Fly", [](const std::string&) {});
    // A clip that is not found gives a duration of 0 instead of an error.
    EXPECT_EQ(pet.callbacks->GetAnimaitonDuration("Fly"), 0.0f);
    pet.callbacks->CleanAnimationListener({"Fly"});
    const auto messages = log.Messages();
    // One line from each call above: both listener forms, the duration and the cleaning.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), UnknownClipLine), 4);
    EXPECT_TRUE(pet.jump->events().empty());
}

TEST(AnimatorCallBack, CleaningRemovesClipEventsAndListeners) {
    Pet pet;
    std::vector<std::string> calls;
    pet.callbacks->AddAnimationStartListener("Jump", [&](const std::string& c) { calls.push_back("start " + c); });
    pet.callbacks->AddAnimationEndListener("Eat", [&](const std::string& c) { calls.push_back("end " + c); });

    // Clears the events from the clips but not the listeners, so calling the handlers directly, as
    // a clip event would, still reaches them.
    pet.callbacks->CleanAllEvent();
    EXPECT_TRUE(pet.jump->events().empty());
    EXPECT_TRUE(pet.eat->events().empty());
    pet.callbacks->__OnAnimatorStart("Jump");  // the listeners stay
    pet.callbacks->__OnAnimatorEnd("Eat");
    EXPECT_EQ(calls, (std::vector<std::string>{"start Jump", "end Eat"}));

    pet.callbacks->AddAnimationEndListener("Jump", [&](const std::string& c) { calls.push_back("end " + c); });
    // Cleaning by name goes further and drops the clip's listeners with its events. Eat is not
    // named, so its listener still answers below.
    pet.callbacks->CleanAnimationListener({"Jump"});
    EXPECT_TRUE(pet.jump->events().empty());
    calls.clear();
    pet.callbacks->__OnAnimatorStart("Jump");
    pet.callbacks->__OnAnimatorEnd("Jump");
    pet.callbacks->__OnAnimatorEnd("Eat");
    EXPECT_EQ(calls, (std::vector<std::string>{"end Eat"}));
}

TEST(AnimatorCallBack, WatchReachesItsTimeOrInterruptsAsTheClockIsStepped) {
    struct Step {
        // Steps must be listed in time order, because the loop looks only at the next one and a
        // later time in front would hold back the rest.
        double at;  // seconds of game time
        std::function<void(Pet&)> act;
    };
    struct Case {
        const char* name;
        std::string state;
        float seconds;
        std::vector<Step> steps;
        // An empty outcome means that neither callback may run, and the time window is then not
        // looked at.
        std::string outcome;  // "action Jump", "interrupt", ""
        double from, to;      // when it came (game time)
    };
    // The watch waits for the state to have played the given seconds. Entered at 0.5 with a target
    // of 0.25, it is due at 0.75 at the earliest. With a target of 1.9, leaving at 1.5 interrupts
    // it first. With speed 0 the state is entered but its time stands still, so just the 10 s
    // limit can end the watch.
    const Case cases[] = {
        {"reached in time", "Jump", 1.0f, {{0, [](Pet& p) { p.animator->Play("Jump"); }}}, "action Jump", 1.0, 1.5},
        {"entered late but within the first second", "Jump", 0.25f, {{0.5, [](Pet& p) { p.animator->Play("Jump"); }}}, "action Jump", 0.75, 1.25},
        {"never entered: interrupted after 1 s", "Jump", 1.0f, {}, "interrupt", 1.0, 1.5},
        {"left after the first second", "Jump", 1.9f,
         {{0, [](Pet& p) { p.animator->Play("Jump"); }}, {1.5, [](Pet& p) { p.animator->Play("Idle"); }}}, "interrupt", 1.5, 2.0},
        {"entered, target never reached: interrupted after 10 s", "Jump", 1.0f,
         {{0, [](Pet& p) { p.animator->Play("Jump"); p.animator->SetSpeed(0); }}}, "interrupt", 10.0, 10.5},
        {"unknown clip: ends silently", "Fly", 1.0f, {}, "", 0, 0},
    };
    // 0.25 has an exact binary form, so the summed times compare with 0.75 or 1.5 without rounding
    // error. The windows are two frames wide.
    constexpr double Frame = 0.25;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, because the steps and windows count from a clock that starts
        // at 0.
        Pet pet;
        std::vector<std::pair<std::string, double>> outcomes;
        // The watch is added before any step is carried out, so even a state played at time 0 is
        // entered after it.
        pet.callbacks->AddAnimation(
            c.state, 0, c.seconds, [&](const std::string& clip) { outcomes.emplace_back("action " + clip, Time::time()); },
            [&] { outcomes.emplace_back("interrupt", Time::time()); });
        size_t next = 0;
        // Goes on past 10.5, the end of the latest window, and does not stop at the first outcome,
        // so a second one would be noticed.
        while (Time::time() < 12.0) {
            while (next < c.steps.size() && c.steps[next].at <= Time::time()) c.steps[next++].act(pet);
            pet.engine.Step(Frame);
        }
        if (c.outcome.empty()) {
            EXPECT_TRUE(outcomes.empty());
            continue;
        }
        ASSERT_EQ(outcomes.size(), 1u) << "exactly one outcome";
        EXPECT_EQ(outcomes[0].first, c.outcome);
        EXPECT_GE(outcomes[0].second, c.from);
        EXPECT_LE(outcomes[0].second, c.to);
    }
}
