// The phases a linked state behaviour sees on a real animator while authored transitions,
// parameters and scripts move its layer, and its link to the owner component.
#include "ball/world/player/SceneLinkedSMB.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Animation/StateMachineBehaviourRegistry.h"
#include "engine/Engine.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Modules::MaskedBall::SceneLinkedSMB;
using TesselEngine::Animator;
using TesselEngine::AnimatorControllerPlayable;
using TesselEngine::AnimatorStateInfo;
using TesselEngine::Engine;
using TesselEngine::GameObject;

constexpr double Frame = 0.25;

// The component the behaviours link to: it keeps what they write.
class Keeper final : public TesselEngine::Behaviour {
public:
    int frame = 0;
    std::vector<std::string> lines;
};

std::string NameOf(int hash) {
    for (const char* name : {"a", "b", "c"}) {
        if (Animator::StringToHash(name) == hash) return name;
    }
    return "?";
}

// Writes "<frame> <phase> <state>" into its owner; the controller forms mark themselves with "+".
class Phases final : public SceneLinkedSMB<Keeper> {
public:
    int starts = 0;
    void OnStart(Animator&) override { ++starts; }
    void OnSLStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Write("enter", info); }
    void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { Write("to", info); }
    void OnSLStatePostEnter(Animator&, const AnimatorStateInfo& info, int) override { Write("post-enter", info); }
    void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo& info, int) override { Write("update", info); }
    void OnSLStatePreExit(Animator&, const AnimatorStateInfo& info, int) override { Write("pre-exit", info); }
    void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { Write("from", info); }
    void OnSLStateExit(Animator&, const AnimatorStateInfo& info, int) override { Write("exit", info); }
    void OnSLStatePreExit(Animator&, const AnimatorStateInfo& info, int, const AnimatorControllerPlayable& controller) override {
        if (controller.IsValid()) Write("pre-exit+", info);
    }

private:
    void Write(const char* phase, const AnimatorStateInfo& info) {
        if (Keeper* owner = Owner(); owner != nullptr) owner->lines.push_back(std::to_string(owner->frame) + " " + phase + " " + NameOf(info.shortNameHash));
    }
};

struct Rig {
    Engine engine;
    Animator* animator = nullptr;
    Keeper* owner = nullptr;

    // "a" loops over 1 s, "b" and "c" last 1 s, all with the phase writer.
    explicit Rig(const std::string& transitionsOfA) {
        TesselEngine::StateMachineBehaviourRegistry::Current().Register<Phases>("Phases");
        GameObject* avatar = GameObject::Create("avatar");
        animator = avatar->AddComponent<Animator>();
        owner = avatar->AddComponent<Keeper>();
        animator->SetRuntimeAnimatorController(TesselEngine::ReadAnimatorController(nlohmann::json::parse(
            R"({"parameters": [{"name": "go"}], "states": [
            {"name": "a", "clip": {"name": "a", "length": 1, "loop": true}, "behaviours": ["Phases"], "transitions": )" +
            transitionsOfA + R"(},
            {"name": "b", "clip": {"name": "b", "length": 1}, "behaviours": ["Phases"]},
            {"name": "c", "clip": {"name": "c", "length": 1}, "behaviours": ["Phases"]}]})")));
        SceneLinkedSMB<Keeper>::Initialise(*animator, owner);
    }
    std::vector<std::string> Run(int count, const std::map<int, std::function<void(Rig&)>>& script = {}) {
        for (int frame = 1; frame <= count; ++frame) {
            owner->frame = frame;
            if (const auto step = script.find(frame); step != script.end()) step->second(*this);
            engine.Step(Frame);
        }
        return owner->lines;
    }
};

} // namespace

TEST(SceneLinkedSMB, PhasesFollowTheEntryTheStateAndTheExitTransition) {
    struct Case {
        const char* name;
        std::string transitionsOfA;
        int frames;
        std::map<int, std::function<void(Rig&)>> script;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // "a" plays from the start: post-enter on its first update, then plain updates until the
        // authored exit at 0.75 starts a fade of two frames; "b" is faded into, then plays alone.
        {"an authored exit transition with a duration", R"([{"to": "b", "exitTime": 0.75, "duration": 0.5}])", 6, {},
         {"1 enter a", "2 post-enter a", "3 enter b", "3 pre-exit a", "3 pre-exit+ a", "3 from a", "4 from a", "4 to b", "5 post-enter b",
          "5 exit a", "6 update b"}},
        // Left as soon as its first update: no update saw the state outside a transition.
        {"an exit on the state's first update", R"([{"to": "b", "exitTime": 0.5, "duration": 0.5}])", 3, {},
         {"1 enter a", "2 enter b", "2 from a", "3 from a", "3 to b"}},
        // An instantaneous switch: "b" gets post-enter on its first update, plain updates only
        // from the second; "a" is left without a pre-exit since no update saw it in a transition.
        {"an instantaneous entry", R"([{"to": "b", "conditions": [{"parameter": "go"}]}])", 5,
         {{3, [](Rig& r) { r.animator->SetBool("go", true); }}},
         {"1 enter a", "2 post-enter a", "3 enter b", "3 exit a", "4 post-enter b", "5 update b"}},
        {"a script's cross-fade", "[]", 5, {{3, [](Rig& r) { r.animator->CrossFadeInFixedTime("c", 0.5f, 0); }}},
         {"1 enter a", "2 post-enter a", "3 enter c", "3 pre-exit a", "3 pre-exit+ a", "3 from a", "4 post-enter c", "4 exit a",
          "5 update c"}},
        {"nothing while the object is inactive", "[]", 5,
         {{2, [](Rig& r) { r.animator->gameObject()->SetActive(false); }}, {5, [](Rig& r) { r.animator->gameObject()->SetActive(true); }}},
         {"1 enter a", "5 post-enter a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.transitionsOfA);
        EXPECT_EQ(rig.Run(c.frames, c.script), c.lines);
    }
}

// Entered again after a whole visit, a state gets its post-enter and pre-exit once more.
TEST(SceneLinkedSMB, EachVisitOfAStateHasItsOwnPostEnterAndPreExit) {
    Rig rig("[]");
    rig.Run(8, {{3, [](Rig& r) { r.animator->CrossFadeInFixedTime("b", 0.25f, 0); }},
                {5, [](Rig& r) { r.animator->CrossFadeInFixedTime("a", 0.5f, 0); }},
                {8, [](Rig& r) { r.animator->CrossFadeInFixedTime("b", 0.5f, 0); }}});
    std::vector<std::string> ofA;
    for (const auto& line : rig.owner->lines) {
        if (line.ends_with(" a") && (line.find("post-enter") != std::string::npos || line.find("pre-exit ") != std::string::npos)) ofA.push_back(line);
    }
    EXPECT_EQ(ofA, (std::vector<std::string>{"2 post-enter a", "6 post-enter a", "8 pre-exit a"}));
}

TEST(SceneLinkedSMB, InitialiseLinksEveryBehaviourOfTheAnimatorAndStartsItOnce) {
    Engine engine;
    TesselEngine::StateMachineBehaviourRegistry::Current().Register<Phases>("Phases");
    GameObject* avatar = GameObject::Create("avatar");
    auto* animator = avatar->AddComponent<Animator>();
    auto* owner = avatar->AddComponent<Keeper>();
    animator->SetRuntimeAnimatorController(TesselEngine::ReadAnimatorController(nlohmann::json::parse(R"({"states": [
        {"name": "a", "behaviours": ["Phases"]}, {"name": "b"}, {"name": "c", "behaviours": ["Phases", "Phases"]}]})")));
    const auto behaviours = animator->GetBehaviours<Phases>();
    ASSERT_EQ(behaviours.size(), 3u);
    for (const Phases* behaviour : behaviours) EXPECT_EQ(behaviour->Owner(), nullptr);
    engine.Step(Frame);
    EXPECT_TRUE(owner->lines.empty()) << "an unlinked behaviour has nobody to tell";

    SceneLinkedSMB<Keeper>::Initialise(*animator, owner);
    for (const Phases* behaviour : behaviours) {
        EXPECT_EQ(behaviour->Owner(), owner);
        EXPECT_EQ(behaviour->starts, 1);
    }
    TesselEngine::Object::DestroyImmediate(owner);
    for (const Phases* behaviour : behaviours) EXPECT_EQ(behaviour->Owner(), nullptr) << "the link does not outlive the owner";
}
