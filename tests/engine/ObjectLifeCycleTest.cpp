// Behaviour life cycles on real object trees: the order of callbacks, activation, destruction.
#include "engine/Engine.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Application.h"
#include "tests/engine/support/Probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace TesselEngine;
using TesselTest::Log;
using TesselTest::Probe;
using TesselTest::Take;

namespace {

constexpr double Frame = 0.02;  // exactly one fixed step per frame

// One case's scene. The engine is the first member, so it is created before the objects that need
// it and destroyed after the log and the references. Objects are looked up by name, and at()
// throws for a name that was never made.
struct World {
    Engine engine;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::map<std::string, Ref<GameObject>> objects;

    // The parent must have been made earlier under its own name. Reusing a name points the map at
    // the new object but does not destroy the old one.
    GameObject& Make(const std::string& name, const std::string& parent = "") {
        GameObject* go = GameObject::Create(name);
        if (!parent.empty()) go->transform()->SetParent(objects.at(parent)->transform(), false);
        objects[name] = go;
        return *go;
    }
    GameObject& operator[](const std::string& name) { return *objects.at(name); }
    // Only for objects that still carry a Probe: the result of GetComponent is dereferenced
    // unchecked.
    Probe& probe(const std::string& name) { return *objects.at(name)->GetComponent<Probe>(); }
    void Step() { engine.Step(Frame); }
};

// One action and the complete list of callbacks it may cause, in order. An empty list means that
// the action must cause none.
struct Step {
    const char* name;
    std::function<void(World&)> act;
    Log expected;
};

// Each case gets a fresh World, while its steps share that one and build on each other. The log is
// taken after every step, so a step is compared with its own callbacks only, and an extra callback
// fails as surely as a missing one. The two traces name the case and the step in a failure.
void RunScript(const char* caseName, const std::vector<Step>& steps) {
    SCOPED_TRACE(caseName);
    World w;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(w);
        EXPECT_EQ(Take(w.log), step.expected);
    }
}

} // namespace

TEST(BehaviourLifeCycle, CallbacksComeInEngineOrder) {
    // The step lambdas capture this helper by reference, so it must outlive the cases; they run
    // before the test returns.
    auto withProbe = [](World& w, const std::string& name, const std::string& parent = "") {
        w.Make(name, parent).AddComponent<Probe>(w.log);
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"added to an active object",
         {{"add", [&](World& w) { withProbe(w, "a"); }, {"a.Awake", "a.OnEnable"}},
          {"first frame", [](World& w) { w.Step(); }, {"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
          {"second frame", [](World& w) { w.Step(); }, {"a.FixedUpdate", "a.Update", "a.LateUpdate"}}}},
        {"disabled before its first frame: Start waits for the enable",
         {{"add", [&](World& w) { withProbe(w, "a"); }, {"a.Awake", "a.OnEnable"}},
          {"disable", [](World& w) { w.probe("a").SetEnabled(false); }, {"a.OnDisable"}},
          {"frame while disabled", [](World& w) { w.Step(); }, {}},
          {"enable", [](World& w) { w.probe("a").SetEnabled(true); }, {"a.OnEnable"}},
          {"frame", [](World& w) { w.Step(); }, {"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
          {"disable and enable again: no second Start",
           [](World& w) {
               // Start has already run for this probe, so the disable and enable may log only
               // their own callbacks. Frame logging is switched off before the step, leaving a
               // second Start as what would show up.
               w.probe("a").SetEnabled(false);
               w.probe("a").SetEnabled(true);
               w.probe("a").logFrames = false;
               w.Step();
           },
           {"a.OnDisable", "a.OnEnable"}}}},
        {"added to an inactive object wakes when activated",
         {{"add",
           [&](World& w) {
               // The object is inactive before the probe is added. In the other order Awake and
               // OnEnable would be logged at once.
               w.Make("a").SetActive(false);
               w["a"].AddComponent<Probe>(w.log);
           },
           {}},
          {"frame while inactive", [](World& w) { w.Step(); }, {}},
          {"activate", [](World& w) { w["a"].SetActive(true); }, {"a.Awake", "a.OnEnable"}}}},
        {"a disabled behaviour wakes but is not enabled",
         {{"add disabled",
           [](World& w) {
               w.Make("a").SetActive(false);
               // Disabling before the object becomes active means that the behaviour has not been
               // enabled yet: activation brings Awake alone, with neither OnEnable nor OnDisable.
               w["a"].AddComponent<Probe>(w.log)->SetEnabled(false);
               w["a"].SetActive(true);
           },
           {"a.Awake"}},
          {"frame", [](World& w) { w.Step(); }, {}}}},
        {"deactivating a parent disables the subtree, parent first",
         {{"tree",
           [&](World& w) {
               // The parent comes first because Make looks it up by name; the expected log follows
               // the same order.
               withProbe(w, "p");
               withProbe(w, "c", "p");
               // Silences the per-frame callbacks of both probes. Start is still logged, so the
               // last step can show that it waits for the first frame in which the tree is active.
               w.probe("p").logFrames = w.probe("c").logFrames = false;
           },
           {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}},
          {"deactivate", [](World& w) { w["p"].SetActive(false); }, {"p.OnDisable", "c.OnDisable"}},
          {"child alone stays inactive", [](World& w) { w["c"].SetActive(true); }, {}},
          {"reactivate", [](World& w) { w["p"].SetActive(true); }, {"p.OnEnable", "c.OnEnable"}},
          {"first frame starts both", [](World& w) { w.Step(); }, {"p.Start", "c.Start"}}}},
        {"moving under an inactive parent disables",
         {{"tree",
           [&](World& w) {
               // This object has no probe and so adds nothing to the log; it only serves as the
               // inactive parent.
               w.Make("off").SetActive(false);
               withProbe(w, "a");
           },
           {"a.Awake", "a.OnEnable"}},
          {"reparent", [](World& w) { w["a"].transform()->SetParent(w["off"].transform()); }, {"a.OnDisable"}},
          {"reparent to the root", [](World& w) { w["a"].transform()->SetParent(nullptr); }, {"a.OnEnable"}}}},
        {"destroy waits for the end of the frame; disable before destroy, subtree too",
         {{"tree",
           [&](World& w) {
               withProbe(w, "p");
               withProbe(w, "c", "p");
               w.probe("p").logFrames = w.probe("c").logFrames = false;
               // Running a frame here gets both Starts out of the way, so the log of the
               // destroying frame holds only the teardown: both OnDisable calls, then both
               // OnDestroy calls.
               w.Step();
           },
           {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start", "c.Start"}},
          {"destroy", [](World& w) { Object::Destroy(&w["p"]); }, {}},
          {"end of frame", [](World& w) { w.Step(); }, {"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}}}},
        {"destroy a component immediately",
         {{"add", [&](World& w) { withProbe(w, "a"); }, {"a.Awake", "a.OnEnable"}},
          {"destroy", [](World& w) { Object::DestroyImmediate(&w.probe("a")); }, {"a.OnDisable", "a.OnDestroy"}},
          {"frame", [](World& w) { w.Step(); }, {}}}},
        {"a never woken behaviour gets no OnDestroy",
         {{"inactive",
           [](World& w) {
               w.Make("a").SetActive(false);
               w["a"].AddComponent<Probe>(w.log);
               // The object was never active, so its probe never had Awake, and destroying it must
               // log nothing at all.
               Object::DestroyImmediate(&w["a"]);
           },
           {}}}},
        {"application pause reaches active enabled behaviours",
         {{"two",
           [&](World& w) {
               withProbe(w, "a");
               withProbe(w, "b");
               w.probe("b").SetEnabled(false);
               // Throws away the waking and disabling entries from the setup, so that only the
               // pause callbacks are left to compare.
               Take(w.log);
               Application::SimulateApplicationPause(true);
               Application::SimulateApplicationPause(false);
           },
           {"a.Pause(true)", "a.Pause(false)"}}}},
    };
    for (const auto& c : cases) RunScript(c.name, c.steps);
}

TEST(BehaviourLifeCycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    // Creates one object from inside its own Update, that is, in the middle of a frame.
    class Spawner final : public Behaviour {
    public:
        // Set after AddComponent returns, so it is still empty while the component wakes; Update
        // is the first to read it.
        std::shared_ptr<Log> log;
        void Update() override {
            // Without this guard the second frame would create another object and its Awake and
            // OnEnable would land in the log being checked.
            if (spawned) return;
            spawned = true;
            GameObject::Create("late")->AddComponent<Probe>(log);
        }
        bool spawned = false;
    };
    Engine engine;
    auto log = std::make_shared<Log>();
    GameObject::Create("spawner")->AddComponent<Spawner>()->log = log;
    engine.Step(Frame);
    // Waking happens at once, inside the creating Update, but the new object takes no further part
    // in that frame.
    EXPECT_EQ(Take(log), (Log{"late.Awake", "late.OnEnable"}));  // no Update, no LateUpdate yet
    engine.Step(Frame);
    EXPECT_EQ(Take(log), (Log{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST(BehaviourLifeCycle, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    class Thrower final : public Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Engine engine;
    auto log = std::make_shared<Log>();
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* probe = GameObject::Create("p")->AddComponent<Probe>(log);
    probe->logFrames = true;
    // Drops the Awake and OnEnable entries of the setup.
    Take(log);
    engine.Step(Frame);
    // The probe's Update and LateUpdate still arrive in the frame in which the other object
    // throws, so the exception ends that one callback and not the frame.
    EXPECT_EQ(Take(log), (Log{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST(ObjectRef, ReadsNullOnceDestroyed) {
    Engine engine;
    GameObject* go = GameObject::Create("a");
    // References to the object, its transform and a component: destroying the object alone must
    // turn all three null.
    Ref<GameObject> object = go;
    Ref<Transform> transform = go->transform();
    Ref<Probe> probe = go->AddComponent<Probe>();

    Object::Destroy(go);
    EXPECT_TRUE(object) << "deferred: valid until the end of the frame";
    EXPECT_TRUE(object->IsDestroyPending());
    engine.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(transform);
    EXPECT_FALSE(probe);
    EXPECT_EQ(object, nullptr);
    // Using a dead reference throws an exception that can be caught instead of reaching into a
    // destroyed object.
    EXPECT_THROW((void)object->name(), MissingReferenceException);

    GameObject* other = GameObject::Create("b");
    Ref<GameObject> immediate = other;
    // The immediate form needs no Step: the reference is null on the next line.
    Object::DestroyImmediate(other);
    EXPECT_FALSE(immediate);
}

TEST(ObjectRef, DelayedDestroyWaitsForGameTime) {
    Engine engine;
    Ref<GameObject> object = GameObject::Create("a");
    Object::Destroy(object.Get(), 0.5);
    // The delay is 0.5 seconds of game time: after 0.4 the object is still there, and after 0.6 in
    // total it is gone.
    engine.RunFor(0.4);
    EXPECT_TRUE(object);
    engine.RunFor(0.2);
    EXPECT_FALSE(object);
}

TEST(ObjectRef, DestroyingAComponentKeepsTheObject) {
    Engine engine;
    GameObject* go = GameObject::Create("a");
    Ref<Probe> probe = go->AddComponent<Probe>();
    Object::Destroy(probe.Get());
    // Destroying a component is deferred like destroying an object, so it can still be found until
    // the frame has run.
    EXPECT_NE(go->GetComponent<Probe>(), nullptr);
    engine.Step();
    EXPECT_FALSE(probe);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    Object::DestroyImmediate(go->transform());  // refused: the transform goes with its object
    EXPECT_NE(go->transform(), nullptr);
}
