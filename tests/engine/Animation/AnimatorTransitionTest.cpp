// Transitions authored in the controller: when they start (exit time, bool conditions), how long
// they fade (fixed or a share of the source), where the destination starts, and what the
// animator shows of them meanwhile.
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

constexpr double Frame = 0.25;  // exact in binary, so exit times compare exactly

// "a" loops over 2 s, "b" and "c" last 1 s; the case gives the transitions of "a" and "b".
std::shared_ptr<AnimatorController> Controller(const std::string& transitionsOfA, const std::string& transitionsOfB) {
    // The two arguments are spliced in as raw JSON, so each must be a complete array, "[]" for no
    // transitions. Neither parameter gives a default, and both start false. Only "a" loops, which
    // is what lets an exit time below 1 come round again.
    return ReadAnimatorController(nlohmann::json::parse(R"({"parameters": [{"name": "go", "type": "bool"}, {"name": "hold", "type": "bool"}],
        "states": [
        {"name": "a", "clip": {"name": "a", "length": 2, "loop": true}, "transitions": )" + transitionsOfA + R"(},
        {"name": "b", "clip": {"name": "b", "length": 1}, "transitions": )" + transitionsOfB + R"(},
        {"name": "c", "clip": {"name": "c", "length": 1}}]})"));
}

// A hash can't be turned back into a name, so the known names are hashed and compared. Any other
// state shows as "?" and fails the comparison of views readably.
std::string NameOf(int hash) {
    for (const char* name : {"a", "b", "c"}) {
        if (Animator::StringToHash(name) == hash) return name;
    }
    return "?";
}

// The layer as a frame leaves it: "a", or "a>b" during a transition.
std::string View(const Animator& animator) {
    std::string view = NameOf(animator.GetCurrentAnimatorStateInfo(0).shortNameHash);
    if (animator.IsInTransition(0)) view.append(1, '>').append(NameOf(animator.GetNextAnimatorStateInfo(0).shortNameHash));
    return view;
}

// The engine is declared first so that it exists when the constructor body creates the object.
struct Rig {
    Engine engine;
    Animator* animator = nullptr;

    explicit Rig(std::shared_ptr<AnimatorController> controller) {
        animator = GameObject::Create("avatar")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(std::move(controller));
    }
    // Frames 1..count; before frame n runs, the script's step for n (when any).
    std::vector<std::string> Run(int count, const std::map<int, std::function<void(Animator&)>>& script = {}) {
        // Frame numbers start again at 1 on each call while the engine's time carries on, so a
        // test can call Run repeatedly to step further.
        std::vector<std::string> views;
        for (int frame = 1; frame <= count; ++frame) {
            // The step runs before the engine moves, so a parameter set for frame 3 is already
            // seen by the transitions tried in frame 3.
            if (const auto step = script.find(frame); step != script.end()) step->second(*animator);
            engine.Step(Frame);
            views.push_back(View(*animator));
        }
        return views;
    }
};

// Repeat("a", 11, {"b"}) gives 12 views: eleven of "a", then "b".
std::vector<std::string> Repeat(const std::string& view, int times, std::vector<std::string> then = {}) {
    std::vector<std::string> views(static_cast<size_t>(times), view);
    views.insert(views.end(), then.begin(), then.end());
    return views;
}

} // namespace

// Each case compares the view after every frame, so a transition that starts or ends one frame
// early or late fails. One without a duration never shows as "a>b": the view goes straight from
// "a" to "b".
TEST(AnimatorTransitions, StartOnTheirExitTimeAndConditionsAndFadeForTheirDuration) {
    const auto go = [](Animator& a) { a.SetBool("go", true); };
    struct Case {
        const char* name;
        std::string transitionsOfA;
        std::string transitionsOfB;
        int frames;
        // Keyed by frame number from 1. A key above the case's frame count would never run.
        std::map<int, std::function<void(Animator&)>> script;
        // One view per frame, so the list must be exactly as long as frames.
        std::vector<std::string> views;
    };
    // In the first case, exit time 0.25 of the 2 s clip is 0.5 s, reached on frame 2. The fade of
    // 0.5 s shows on frames 2 and 3, and "b" is current on frame 4. As a share of the source the
    // same 0.5 is 1 s, so the fade shows on frames 2 to 5. The script's cross-fade of 0.5 s is
    // started before frame 1 moves time, so that frame already counts towards it and "a>b" shows
    // only once.
    const Case cases[] = {
        {"exit time, fixed duration of 0.5 s", R"([{"to": "b", "exitTime": 0.25, "duration": 0.5}])", "[]", 5, {},
         {"a", "a>b", "a>b", "b", "b"}},
        {"a normalised duration is a share of the source's 2 s", R"([{"to": "b", "exitTime": 0.25, "duration": 0.5, "fixedDuration": false}])",
         "[]", 7, {}, {"a", "a>b", "a>b", "a>b", "a>b", "b", "b"}},
        {"a condition alone starts it on the frame after the parameter is set", R"([{"to": "b", "conditions": [{"parameter": "go"}]}])", "[]",
         4, {{3, go}}, {"a", "a", "b", "b"}},
        {"ifNot holds while the parameter is false", R"([{"to": "b", "conditions": [{"parameter": "go", "mode": "ifNot"}]}])", "[]", 2,
         {}, {"b", "b"}},
        {"every condition must hold", R"([{"to": "b", "conditions": [{"parameter": "go"}, {"parameter": "hold"}]}])", "[]", 3,
         {{1, go}, {3, [](Animator& a) { a.SetBool("hold", true); }}}, {"a", "a", "b"}},
        // The exit point 0.5 of the 2 s loop comes at 1 s, 3 s, ...: set at 1.25 s, taken at 3 s.
        {"an exit time below 1 comes again on each loop", R"([{"to": "b", "exitTime": 0.5, "conditions": [{"parameter": "go"}]}])", "[]", 12,
         {{5, go}}, Repeat("a", 11, {"b"})},
        {"an exit time from 1 on stays reached once passed", R"([{"to": "b", "exitTime": 1.5, "conditions": [{"parameter": "go"}]}])", "[]",
         14, {{14, go}}, Repeat("a", 13, {"b"})},
        {"the first transition whose test holds is taken",
         R"([{"to": "b", "conditions": [{"parameter": "go"}]}, {"to": "c", "exitTime": 0.25}, {"to": "b", "exitTime": 0.25}])", "[]", 2, {},
         {"a", "c"}},
        {"no transition is tried while one runs, nor on the frame it ends", R"([{"to": "b", "exitTime": 0.25, "duration": 1}])",
         R"([{"to": "c", "conditions": [{"parameter": "go", "mode": "ifNot"}]}])", 7, {}, {"a", "a>b", "a>b", "a>b", "a>b", "b", "c"}},
        {"a script's cross-fade runs to its end before authored transitions are tried",
         R"([{"to": "c", "conditions": [{"parameter": "go", "mode": "ifNot"}]}])", "[]", 3,
         {{1, [](Animator& a) { a.CrossFadeInFixedTime("b", 0.5f, 0); }}}, {"a>b", "b", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine and controller for each case, so no parameter or clip time carries over.
        Rig rig(Controller(c.transitionsOfA, c.transitionsOfB));
        EXPECT_EQ(rig.Run(c.frames, c.script), c.views);
    }
}

// The transition starts on frame 2 with "b" at its offset 0.5. "b" lasts 1 s, so each further
// frame adds 0.25: 0.75 on frame 3, and 1.0 on frame 4, when the fade of 0.5 s ends. The
// destination's time runs on through the end of the fade and does not start again.
TEST(AnimatorTransitions, ShowTheNextStateAndItsHashesWhileTheyRun) {
    Rig rig(Controller(R"([{"to": "b", "exitTime": 0.25, "duration": 0.5, "offset": 0.5}])", "[]"));
    rig.Run(2);
    ASSERT_TRUE(rig.animator->IsInTransition(0));
    const auto current = rig.animator->GetCurrentAnimatorStateInfo(0);
    const auto next = rig.animator->GetNextAnimatorStateInfo(0);
    EXPECT_EQ(current.shortNameHash, Animator::StringToHash("a"));
    EXPECT_EQ(next.shortNameHash, Animator::StringToHash("b"));
    // The controller's JSON names no layer here, so its states sit on one called "Base Layer", and
    // the full path is that name, a dot and the state's name.
    EXPECT_EQ(next.fullPathHash, Animator::StringToHash("Base Layer.b"));
    EXPECT_FLOAT_EQ(next.normalizedTime, 0.5f) << "the destination starts at its offset";
    rig.Run(1);
    EXPECT_FLOAT_EQ(rig.animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.75f);
    rig.Run(1);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_EQ(rig.animator->GetNextAnimatorStateInfo(0).fullPathHash, 0) << "no next state once it ended";
    EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).fullPathHash, Animator::StringToHash("Base Layer.b"));
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST(AnimatorTransitions, DeclaredParametersStartAtTheirDefaults) {
    Engine engine;
    auto* animator = GameObject::Create("avatar")->AddComponent<Animator>();
    // Both values are set before there is a controller, to show what assigning one does to them:
    // "hold" is declared without a default and goes back to false, "open" takes its default of
    // true, and "undeclared" keeps what the script set.
    animator->SetBool("undeclared", true);
    animator->SetBool("hold", true);
    animator->SetRuntimeAnimatorController(ReadAnimatorController(nlohmann::json::parse(R"({"parameters": [
        {"name": "hold", "type": "bool"}, {"name": "open", "type": "bool", "default": true}], "states": [{"name": "a"}]})")));
    EXPECT_FALSE(animator->GetBool("hold"));
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_TRUE(animator->GetBool("undeclared")) << "a parameter the controller does not declare is left alone";
}
