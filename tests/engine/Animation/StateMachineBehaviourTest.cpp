// State-machine behaviours on a real animator: which hook each state gets on which frame while
// transitions and scripts move the layer, what the animator shows them, and callbacks that
// change or destroy the animator under the pass.
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Animation/StateMachineBehaviourRegistry.h"
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

// One step in seconds. Against the clips below, state "a" (2 s) gains 0.125 of normalized time a
// frame, so an exit time of 0.25 is reached on frame 2.
constexpr double Frame = 0.25;

// A hash cannot be turned back into text, so the names these tests use are tried in turn. A state
// missing from the list shows up as "?" in the log, so a new state name has to be added here too.
std::string NameOf(int hash) {
    for (const char* name : {"a", "b", "c", "face"}) {
        if (Animator::StringToHash(name) == hash) return name;
    }
    return "?";
}

// Asks the animator instead of the info a hook was given, so a log line shows both side by side:
// "a" for a settled layer, "a>b" while a transition holds two states.
std::string View(const Animator& animator, int layer) {
    std::string view = NameOf(animator.GetCurrentAnimatorStateInfo(layer).shortNameHash);
    if (animator.IsInTransition(layer)) view.append(1, '>').append(NameOf(animator.GetNextAnimatorStateInfo(layer).shortNameHash));
    return view;
}

// Shared by the recorders of one Rig through their pointers. The frame number is set by Run,
// because a hook is not told which frame it runs on.
struct Log {
    int frame = 0;
    std::vector<std::string> lines;
    // Run on a hook of a state: (animator, "enter b").
    std::function<void(Animator&, const std::string&)> onCall;
};

// Writes "<frame> <hook> <state> [<layer as the hook sees it>]".
class Recorder final : public StateMachineBehaviour {
public:
    // Not owned, and null until the Rig fills it in. A recorder without a log drops its calls.
    Log* log = nullptr;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override { Write(animator, "enter", info, layer); }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override { Write(animator, "update", info, layer); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override { Write(animator, "exit", info, layer); }

private:
    // The line is stored before the callback runs, since the callback may switch the state or
    // destroy the animator. View needs the animator as it was when the hook came, and nothing of
    // the animator or recorder is touched after the callback returns.
    void Write(Animator& animator, const char* hook, const AnimatorStateInfo& info, int layer) {
        if (log == nullptr) return;
        const std::string call = std::string(hook) + " " + NameOf(info.shortNameHash);
        log->lines.push_back(std::to_string(log->frame) + " " + call + " [" + View(animator, layer) + "]");
        if (log->onCall) log->onCall(animator, call);
    }
};

// The engine is a member, so it already exists when the constructor body registers the recorder
// and creates the object.
struct Rig {
    Engine engine;
    Log log;
    Animator* animator = nullptr;

    // "a" loops over 2 s, "b" and "c" last 1 s, each with a recorder.
    explicit Rig(const std::string& transitionsOfA = "[]", const std::string& transitionsOfB = "[]") {
        // Has to come before the controller is set: the instances are made from the names in the
        // JSON and are fetched a few lines further on. A name unknown by then would leave its
        // state without a recorder.
        StateMachineBehaviourRegistry::Current().Register<Recorder>("Recorder");
        animator = GameObject::Create("avatar")->AddComponent<Animator>();
        // With no "default" given, the layer starts in the first state, "a". "c" has no transition
        // leading to it unless a test passes one in, so the tests reach it by script.
        animator->SetRuntimeAnimatorController(ReadAnimatorController(nlohmann::json::parse(R"({"parameters": [{"name": "go"}], "states": [
            {"name": "a", "clip": {"name": "a", "length": 2, "loop": true}, "behaviours": ["Recorder"], "transitions": )" +
                                                                                       transitionsOfA + R"(},
            {"name": "b", "clip": {"name": "b", "length": 1}, "behaviours": ["Recorder"], "transitions": )" + transitionsOfB + R"(},
            {"name": "c", "clip": {"name": "c", "length": 1}, "behaviours": ["Recorder"]}]})")));
        // Connected before the first step, so the "enter a" of frame 1 is not lost.
        for (Recorder* recorder : animator->GetBehaviours<Recorder>()) recorder->log = &log;
    }
    // A script step runs before the engine step of the same frame, so its change is already there
    // for that frame's pass. Frames count from 1, and the lines pile up in the log over the whole
    // run.
    std::vector<std::string> Run(int count, const std::map<int, std::function<void(Rig&)>>& script = {}) {
        for (int frame = 1; frame <= count; ++frame) {
            log.frame = frame;
            if (const auto step = script.find(frame); step != script.end()) step->second(*this);
            engine.Step(Frame);
        }
        return log.lines;
    }
};

} // namespace

// On the frame a transition starts, the destination is entered before the source is updated. While
// it lasts both are updated, source first. On the frame it ends, the destination is updated and
// then the source is exited. A state gets no update on the frame it is entered.
TEST(StateMachineBehaviours, EnterOnTheDestinationUpdateBothDuringATransitionExitTheSourceAtItsEnd) {
    struct Case {
        const char* name;
        std::string transitionsOfA;
        int frames;
        std::map<int, std::function<void(Rig&)>> script;
        std::vector<std::string> lines;
    };
    // The authored transition starts at the end of frame 2 with none of its 0.5 s used, so it ends
    // on frame 4. The scripted fade of the same length is set before frame 2 is stepped, has used
    // 0.25 s after it, and ends on frame 3. A scripted fade of 0.25 s is over within that one
    // step, so no "a>c" is logged.
    const Case cases[] = {
        {"an authored transition over two frames", R"([{"to": "b", "exitTime": 0.25, "duration": 0.5}])", 5, {},
         {"1 enter a [a]", "2 enter b [a>b]", "2 update a [a>b]", "3 update a [a>b]", "3 update b [a>b]", "4 update b [b]", "4 exit a [b]",
          "5 update b [b]"}},
        {"an instantaneous switch enters the new state before it leaves the old", R"([{"to": "b", "conditions": [{"parameter": "go"}]}])", 3,
         {{2, [](Rig& r) { r.animator->SetBool("go", true); }}}, {"1 enter a [a]", "2 enter b [b]", "2 exit a [b]", "3 update b [b]"}},
        {"a script's cross-fade is seen on the next pass", "[]", 4, {{2, [](Rig& r) { r.animator->CrossFadeInFixedTime("c", 0.5f, 0); }}},
         {"1 enter a [a]", "2 enter c [a>c]", "2 update a [a>c]", "3 update c [c]", "3 exit a [c]", "4 update c [c]"}},
        {"a cross-fade over within one frame shows only its end", "[]", 2,
         {{2, [](Rig& r) { r.animator->CrossFadeInFixedTime("c", 0.25f, 0); }}}, {"1 enter a [a]", "2 enter c [c]", "2 exit a [c]"}},
        {"a state started and replaced between two passes is never entered", "[]", 2,
         {{2, [](Rig& r) {
              // Replaced by the next call before a pass has looked at the layer, so "b" gets
              // neither an enter nor an exit.
              r.animator->Play("b", 0, 0);
              r.animator->Play("c", 0, 0);
          }}},
         {"1 enter a [a]", "2 enter c [c]", "2 exit a [c]"}},
        {"playing the state again from its start leaves and enters it", "[]", 2, {{2, [](Rig& r) { r.animator->Play("a", 0, 0); }}},
         {"1 enter a [a]", "2 enter a [a]", "2 exit a [a]"}},
        {"nothing is called while the object is inactive", R"([{"to": "b", "exitTime": 0.25}])", 4,
         {{2, [](Rig& r) { r.animator->gameObject()->SetActive(false); }}, {4, [](Rig& r) { r.animator->gameObject()->SetActive(true); }}},
         {"1 enter a [a]", "4 enter b [b]", "4 exit a [b]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine, animator and log per case, so neither state times nor lines carry over to
        // the next.
        Rig rig(c.transitionsOfA);
        EXPECT_EQ(rig.Run(c.frames, c.script), c.lines);
    }
}

// The hook's switch to "c" is seen on the next pass: "b" entered, then left there, unupdated.
TEST(StateMachineBehaviours, AHookThatSwitchesTheStateLeavesTheRestOfThePassToStatesStillPlaying) {
    // No exit time and no duration, so the switch starts and ends in the pass of frame 2, once
    // "go" is set.
    Rig rig(R"([{"to": "b", "conditions": [{"parameter": "go"}]}])");
    rig.log.onCall = [](Animator& animator, const std::string& call) {
        // Play changes what the animator shows at once, which is why the exit of "a" that follows
        // in the same pass already sees "[c]". The hooks of "c" wait for frame 3.
        if (call == "enter b") animator.Play("c", 0, 0);
    };
    rig.Run(3, {{2, [](Rig& r) { r.animator->SetBool("go", true); }}});
    EXPECT_EQ(rig.log.lines, (std::vector<std::string>{"1 enter a [a]", "2 enter b [b]", "2 exit a [c]", "3 enter c [c]", "3 exit b [c]"}));
}

TEST(StateMachineBehaviours, AHookThatDestroysTheAnimatorsObjectEndsThePass) {
    Rig rig(R"([{"to": "b", "exitTime": 0.25, "duration": 0.5}])");
    rig.log.onCall = [](Animator& animator, const std::string& call) {
        // Takes the object away in the middle of the pass. The "update a" that would follow "enter
        // b" on this frame must not come, because its animator is gone.
        if (call == "enter b") Object::DestroyImmediate(animator.gameObject());
    };
    // Runs one frame past the destruction, to show that later passes do not come back to the
    // destroyed animator.
    rig.Run(3);
    EXPECT_EQ(rig.log.lines, (std::vector<std::string>{"1 enter a [a]", "2 enter b [a>b]"}));
    EXPECT_EQ(GameObject::Find("avatar"), nullptr);
}

// Each hook comes in its plain form and then with the controller, which reads the parameters.
TEST(StateMachineBehaviours, EachHookComesPlainThenWithTheController) {
    // Overrides both forms of enter but just the controller form of update, so the log shows the
    // order of the two enters and that one form works without the other.
    class BothForms final : public StateMachineBehaviour {
    public:
        std::vector<std::string> calls;
        void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { calls.push_back("enter"); }
        void OnStateEnter(Animator&, const AnimatorStateInfo&, int layer, const AnimatorControllerPlayable& controller) override {
            calls.push_back("enter on layer " + std::to_string(layer) + " with go=" + (controller.GetBool("go") ? "true" : "false"));
        }
        void OnStateUpdate(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable& controller) override {
            calls.push_back(std::string("update, in transition: ") + (controller.IsInTransition(1) ? "yes" : "no"));
        }
    };
    Engine engine;
    StateMachineBehaviourRegistry::Current().Register<BothForms>("BothForms");
    // "go" defaults to true, so reading true proves that the controller passed to the hook sees
    // real parameter values. The behaviour sits on the second layer, so the hook must be given
    // index 1, not 0.
    auto* animator = GameObject::Create("avatar")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(ReadAnimatorController(nlohmann::json::parse(R"({"parameters": [{"name": "go", "default": true}],
        "layers": [{"name": "Base", "states": [{"name": "a"}]}, {"name": "Face", "states": [{"name": "face", "behaviours": ["BothForms"]}]}]})")));
    // The first frame brings both enters, the second the update.
    engine.RunFrames(2, Frame);
    ASSERT_EQ(animator->GetBehaviours<BothForms>().size(), 1u);
    EXPECT_EQ(animator->GetBehaviours<BothForms>()[0]->calls,
              (std::vector<std::string>{"enter", "enter on layer 1 with go=true", "update, in transition: no"}));
}

// One instance per state per animator: a copy of the object has its own, at once.
TEST(StateMachineBehaviours, EveryAnimatorMakesItsOwnInstancePerState) {
    Engine engine;
    StateMachineBehaviourRegistry::Current().Register<Recorder>("Recorder");
    const auto controller = ReadAnimatorController(nlohmann::json::parse(R"({"states": [
        {"name": "a", "behaviours": ["Recorder"]}, {"name": "b"}, {"name": "c", "behaviours": ["Recorder", "Recorder"]}]})"));
    auto* first = GameObject::Create("first")->AddComponent<Animator>();
    first->SetRuntimeAnimatorController(controller);
    first->gameObject()->SetActive(false);  // a copy of an inactive avatar has them before it is enabled
    GameObject* copy = Object::Instantiate(*first->gameObject());
    auto* second = copy->GetComponent<Animator>();
    const auto mine = first->GetBehaviours<Recorder>();
    const auto theirs = second->GetBehaviours<Recorder>();
    // One for "a", none for "b" and two for "c", in the order of the states; so indices 1 and 2
    // below are the pair on "c".
    ASSERT_EQ(mine.size(), 3u);
    ASSERT_EQ(theirs.size(), 3u);
    for (size_t i = 0; i < mine.size(); ++i) EXPECT_NE(mine[i], theirs[i]);
    EXPECT_NE(mine[1], mine[2]) << "a name given twice makes two instances";
    // A type that none of the instances has gives an empty list.
    EXPECT_TRUE(first->GetBehaviours<StateMachineBehaviourRegistry>().empty());
}

TEST(StateMachineBehaviours, AnUnregisteredNameIsReportedAndTheStateRunsWithoutIt) {
    Engine engine;
    // Lines left by earlier tests would otherwise satisfy the check on the last line.
    Console::Clear();
    auto* animator = GameObject::Create("avatar")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(ReadAnimatorController(nlohmann::json::parse(R"({"states": [
        {"name": "a", "clip": {"name": "a", "length": 1}, "behaviours": ["Nobody"]}]})")));
    engine.RunFrames(2, Frame);
    // Two frames of 0.25 s on a 1 s clip: the state plays on although its behaviour could not be
    // made.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    ASSERT_FALSE(Console::Lines().empty());
    EXPECT_NE(Console::Lines().back().text.find("\"Nobody\" of state \"a\" is not registered"), std::string::npos);
}

TEST(StateMachineBehaviourRegistry, RefusesANameOrTypeGivenTwice) {
    class Other final : public StateMachineBehaviour {};
    Engine engine;
    auto& registry = StateMachineBehaviourRegistry::Current();
    registry.Register<Recorder>("Recorder");
    // The same type under a new name, then a new type under a taken name: either half of the pair
    // is enough for a refusal.
    EXPECT_THROW(registry.Register<Recorder>("Again"), std::invalid_argument);
    EXPECT_THROW(registry.Register<Other>("Recorder"), std::invalid_argument);
    EXPECT_TRUE(registry.IsRegistered("Recorder"));
    // The refused call leaves nothing behind, so "Again" stays unknown, and creating an unknown
    // name returns null instead of throwing.
    EXPECT_FALSE(registry.IsRegistered("Again"));
    EXPECT_EQ(registry.Create("Again"), nullptr);
}
