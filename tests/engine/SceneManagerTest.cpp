// Scene loading on a real engine: synchronous and asynchronous single-mode loads, the loaded
// and unloaded notifications, the persistent scene, and the application's unload.
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/ObjectWorld.h"
#include "engine/Platform/Application.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/support/Probe.h"

#include <gtest/gtest.h>

using namespace TesselEngine;
using TesselTest::Log;
using TesselTest::Probe;
using TesselTest::Take;

namespace {

// Scenes "A" (index 0) and "B" (index 1), each with one probed root named after the scene, and
// the notifications written to the same log.
struct Scenes {
    // Declared first, so the engine exists when the constructor body registers scenes and
    // subscribes to the notifications.
    Engine engine;
    std::shared_ptr<Log> log = std::make_shared<Log>();

    Scenes() {
        for (const auto& [name, index] : {std::pair{"A", 0}, std::pair{"B", 1}}) {
            // The callback runs at each load of the scene, not at registration. It captures this,
            // so a Scenes object must stay where it was built, and it keeps its own string copy of
            // the name.
            SceneManager::Register(name, index, [this, n = std::string(name)](Scene) {
                auto* probe = GameObject::Create("in" + n)->AddComponent<Probe>(log);
                // Keeps the log to lifecycle calls and notifications, so the tests can compare it
                // in full without per-frame lines.
                probe->logFrames = false;
            });
        }
        SceneManager::sceneLoaded().Subscribe([this](Scene s, LoadSceneMode) { log->push_back("loaded " + s.name()); });
        SceneManager::sceneUnloaded().Subscribe([this](Scene s) { log->push_back("unloaded " + s.name()); });
    }
};

} // namespace

TEST(SceneManager, SynchronousLoadReplacesTheSceneAtTheEndOfTheFrame) {
    Scenes s;
    SceneManager::LoadScene("A");
    EXPECT_FALSE(SceneManager::GetSceneByName("A").isLoaded()) << "nothing happens inside the caller's frame";
    s.engine.Step();
    EXPECT_EQ(Take(s.log), (Log{"inA.Awake", "inA.OnEnable", "loaded A"}));
    EXPECT_TRUE(SceneManager::GetSceneByName("A").isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    s.engine.Step();
    // The load took place at the end of the previous frame, so Start falls in this one. The list
    // also relies on the previous Take having emptied the log.
    EXPECT_EQ(Take(s.log), (Log{"inA.Start"}));

    // The same call by build index: 1 is "B".
    SceneManager::LoadScene(1);
    s.engine.Step();
    // At once: the old scene goes first.
    EXPECT_EQ(Take(s.log), (Log{"inA.OnDisable", "inA.OnDestroy", "unloaded A", "inB.Awake", "inB.OnEnable", "loaded B"}));
    EXPECT_FALSE(SceneManager::GetSceneByName("A").isLoaded());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
}

TEST(SceneManager, AsynchronousLoadClimbsToPointNineThenActivates) {
    Scenes s;
    SceneManager::LoadScene("A");
    s.engine.Step();
    // Drops the lines of A's load, so that later checks see only what follows.
    Take(s.log);

    auto load = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(load, nullptr);
    // Has to be set before the load reaches 0.9, since otherwise the scene would activate by
    // itself during the steps below.
    load->SetAllowSceneActivation(false);
    bool completed = false;
    // Records isDone() as the handler sees it, which checks that the operation already counts as
    // done when it notifies.
    load->completed().Subscribe([&](AsyncOperation& op) { completed = op.isDone(); });
    std::vector<float> progress;
    // Three steps climb by 0.3 each to 0.9. The two further steps show that the value is held
    // there and that A stays loaded.
    for (int i = 0; i < 5; ++i) {
        s.engine.Step();
        progress.push_back(load->progress());
    }
    ASSERT_EQ(progress.size(), 5u);
    EXPECT_NEAR(progress[0], 0.3, 1e-6);
    EXPECT_NEAR(progress[1], 0.6, 1e-6);
    EXPECT_NEAR(progress[2], 0.9, 1e-6);
    EXPECT_NEAR(progress[4], 0.9, 1e-6) << "held at 0.9 while activation is not allowed";
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(SceneManager::GetSceneByName("A").isLoaded());
    EXPECT_EQ(Take(s.log), Log{"inA.Start"});

    load->SetAllowSceneActivation(true);
    s.engine.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    // Asynchronously: the new scene comes first, then the old one goes.
    EXPECT_EQ(Take(s.log), (Log{"inB.Awake", "inB.OnEnable", "loaded B", "inA.OnDisable", "inA.OnDestroy", "unloaded A"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_FALSE(SceneManager::GetSceneByName("A").isLoaded());
}

TEST(SceneManager, UnknownScenesAreLoggedAndChangeNothing) {
    Scenes s;
    Console::Clear();
    SceneManager::LoadScene("Missing");
    // The asynchronous form reports an unknown name through a null result, so callers must test it
    // before use.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    s.engine.Step();
    EXPECT_TRUE(Take(s.log).empty());
    ASSERT_FALSE(Console::Lines().empty());
    EXPECT_NE(Console::Lines().back().text.find("Scene 'Missing' couldn't be loaded"), std::string::npos);
    // Either clash is enough to be refused: here the name is taken although index 7 is free, and
    // on the next line the index is taken although the name is new.
    EXPECT_THROW(SceneManager::Register("A", 7, {}), std::invalid_argument);
    EXPECT_THROW(SceneManager::Register("C", 0, {}), std::invalid_argument);
}

TEST(SceneManager, PersistentObjectsSurviveLoads) {
    Scenes s;
    SceneManager::LoadScene("A");
    s.engine.Step();
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(keeper->transform());
    Object::DontDestroyOnLoad(child);  // refused: not a root
    // The child has no persistence of its own and survives the load only as part of this root.
    Object::DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    SceneManager::LoadScene("B");
    s.engine.Step();
    EXPECT_EQ(GameObject::Find("keeper"), keeper);
    EXPECT_EQ(GameObject::Find("keeper/child"), child);
    // The persistent scene still holds the keeper but is not counted, so only B makes up the 1.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(SceneManager, ApplicationUnloadEndsWithTheUnloadNotificationAndMayLoadAgain) {
    Scenes s;
    SceneManager::LoadScene("A");
    s.engine.Step();
    // Gives the persistent scene an object, so that the unload has two scenes to take down.
    Object::DontDestroyOnLoad(GameObject::Create("keeper"));
    Take(s.log);

    Application::Unload();
    s.engine.Step();
    const Log lines = Take(s.log);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "unloaded DontDestroyOnLoad");
    // A's Start is still there because the step runs a normal frame before the unload at its end.
    // The ordinary scene goes first and the persistent one last.
    EXPECT_EQ(lines, (Log{"inA.Start", "inA.OnDisable", "inA.OnDestroy", "unloaded A", "unloaded DontDestroyOnLoad"}));
    EXPECT_EQ(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 0);

    // The registrations outlast the unload, so B loads without being registered again.
    SceneManager::LoadScene("B");
    s.engine.Step();
    EXPECT_EQ(Take(s.log), (Log{"inB.Awake", "inB.OnEnable", "loaded B"}));
}

TEST(SceneManager, ObjectsOfASceneWakeTogetherAfterItsSetup) {
    Engine engine;
    auto log = std::make_shared<Log>();
    SceneManager::Register("S", 0, [&](Scene scene) {
        auto* root = GameObject::Create("root");
        root->AddComponent<Probe>(log)->logFrames = false;
        // Written during setup, so its place in the log shows that no Awake runs before the
        // callback returns. It also checks that new objects already go into the scene being
        // loaded.
        log->push_back(root->scene() == scene ? "root in scene" : "root elsewhere");
        auto* child = GameObject::Create("child");
        // Parenting leaves the scene with a single root, which is the number the loaded handler
        // reports.
        child->transform()->SetParent(root->transform());
        child->AddComponent<Probe>(log)->logFrames = false;
        log->push_back("setup done");
    });
    SceneManager::sceneLoaded().Subscribe([&](Scene scene, LoadSceneMode) {
        log->push_back("loaded with " + std::to_string(scene.rootCount()) + " root");
    });
    SceneManager::LoadScene("S");
    engine.Step();
    // Waking goes parent first, and each object gets Awake and OnEnable together before the next
    // one's turn. The notification comes after all of them.
    EXPECT_EQ(Take(log), (Log{"root in scene", "setup done", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable", "loaded with 1 root"}));
}

// An unloaded scene leaves no record behind: however often scenes come and go (the persistent
// one included), the world keeps only the loaded ones, and an old handle names no scene.
TEST(SceneManager, UnloadedScenesLeaveNoRecordBehind) {
    Scenes s;
    // Fetched after Scenes has built its engine, as it refers to that engine's world.
    auto& world = ObjectWorld::Current();
    SceneManager::LoadScene("A");
    s.engine.Step();
    const Scene first = SceneManager::GetActiveScene();
    ASSERT_TRUE(first.IsValid());
    std::string unloadedName;
    SceneManager::sceneUnloaded().Subscribe([&](Scene scene) {
        // Compares handles and not names, since later rounds load and unload other scenes that are
        // also called "A". Only the first one may fill in the name.
        if (scene == first) unloadedName = scene.name();
    });
    // Each round loads a scene, creates the persistent one, unloads both and loads A again, so
    // exactly one record should remain. A single record left behind per round would already fail
    // in round 0.
    for (int round = 0; round < 20; ++round) {
        SceneManager::LoadScene(round % 2 == 0 ? "B" : "A");
        s.engine.Step();
        Object::DontDestroyOnLoad(GameObject::Create("keeper"));
        Application::Unload();
        s.engine.Step();
        SceneManager::LoadScene("A");
        s.engine.Step();
        EXPECT_EQ(world.SceneRecordCount(), 1u) << "round " << round;
    }
    EXPECT_EQ(unloadedName, "A") << "the unload's handlers still read the scene";
    // A newer scene "A" is loaded at this point, yet the old handle must not match it: it stands
    // for one particular load and not for the name.
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.name(), "");
    EXPECT_FALSE(first.isLoaded());
}
