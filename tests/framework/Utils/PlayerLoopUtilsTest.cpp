// Adding to, searching and printing the engine's frame-loop tree.
#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Loop/PlayerLoop.h"
#include "framework/Utils/PlayerLoopUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using QuenFramework::Utils::PlayerLoopUtils;
using TesselEngine::PlayerLoop;
using TesselEngine::PlayerLoopSystem;
namespace Phases = TesselEngine::PlayerLoopPhases;

namespace {

// Adds callbacks to local copies of the frame-loop tree, then checks where they land, which index
// a search reports and how the tree prints. Phases are found by C++ type and entries by callback,
// so an empty struct is enough as an owner, and two functions that do nothing play the added
// callback and the one that was not added. The printing test is the one that installs its changed
// tree as the current one.
struct Owner {};
void Tick() {}
void OtherTick() {}

// Looks at direct children only, so a nested phase needs one call per level. The result refers
// into root and lasts as long as that list is left alone. A missing phase throws, which fails the
// test.
const PlayerLoopSystem& Phase(const PlayerLoopSystem& root, std::type_index type) {
    for (const auto& child : root.subSystemList) {
        if (child.type == type) return child;
    }
    throw std::logic_error("no such phase");
}

std::vector<std::string> Names(const PlayerLoopSystem& node) {
    std::vector<std::string> names;
    for (const auto& child : node.subSystemList) names.push_back(child.typeName);
    return names;
}

} // namespace

TEST(PlayerLoopUtils, AddsAtTheEndOrTheBeginningOfTheWantedPhase) {
    struct Case { const char* name; PlayerLoopUtils::AddMode mode; std::vector<std::string> update; int index; };
    const Case cases[] = {
        {"end", PlayerLoopUtils::AddMode::End, {"ScriptRunBehaviourUpdate", "ScriptRunDelayedDynamicFrameRate", "Owner"}, 2},
        {"beginning", PlayerLoopUtils::AddMode::Beginning, {"Owner", "ScriptRunBehaviourUpdate", "ScriptRunDelayedDynamicFrameRate"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own default tree. With a shared one, the Owner added by the first row
        // would still be there and shift the second row's list.
        auto loop = PlayerLoop::GetDefaultPlayerLoop();
        ASSERT_TRUE(PlayerLoopUtils::AddToPlayerLoop(&Tick, typeid(Owner), loop, typeid(Phases::Update), c.mode));
        EXPECT_EQ(Names(Phase(loop, typeid(Phases::Update))), c.update);
        // The index counts among the phase's own children: behind two existing entries the new one
        // is at 2, in front of them at 0. -1 stands for not found.
        EXPECT_EQ(PlayerLoopUtils::FindPlayerLoopEntryIndex(&Tick, loop, typeid(Phases::Update)), c.index);
        EXPECT_EQ(PlayerLoopUtils::FindPlayerLoopEntryIndex(&OtherTick, loop, typeid(Phases::Update)), -1);
        // Other phases untouched.
        EXPECT_EQ(Names(Phase(loop, typeid(Phases::PreLateUpdate))), (std::vector<std::string>{"TweenUpdate", "ScriptRunBehaviourLateUpdate"}));
    }
}

TEST(PlayerLoopUtils, FindsNestedPhasesDepthFirstAndReportsMissingOnes) {
    auto loop = PlayerLoop::GetDefaultPlayerLoop();
    // A system node without sub-systems is a phase too.
    ASSERT_TRUE(PlayerLoopUtils::AddToPlayerLoop(&Tick, typeid(Owner), loop, typeid(Phases::PreLateUpdate::TweenUpdate),
                                                 PlayerLoopUtils::AddMode::End));
    const auto& tween = Phase(Phase(loop, typeid(Phases::PreLateUpdate)), typeid(Phases::PreLateUpdate::TweenUpdate));
    EXPECT_EQ(Names(tween), (std::vector<std::string>{"Owner"}));
    EXPECT_EQ(PlayerLoopUtils::FindPlayerLoopEntryIndex(&Tick, loop, typeid(Phases::PreLateUpdate::TweenUpdate)), 0);
    // The first phase of the type decides, even when the callback is elsewhere.
    EXPECT_EQ(PlayerLoopUtils::FindPlayerLoopEntryIndex(&Tick, loop, typeid(Phases::PreLateUpdate)), -1);

    // Keeps the top-level names by value, so they can be compared after the failed add.
    const auto before = Names(loop);
    // A type local to this test, which no node of the default tree can carry.
    struct Absent {};
    EXPECT_FALSE(PlayerLoopUtils::AddToPlayerLoop(&Tick, typeid(Owner), loop, typeid(Absent), PlayerLoopUtils::AddMode::End));
    EXPECT_EQ(Names(loop), before);
    EXPECT_EQ(PlayerLoopUtils::FindPlayerLoopEntryIndex(&Tick, loop, typeid(Absent)), -1);
}

TEST(PlayerLoopUtils, PrintsTheCurrentTreeWithOneTabPerLevel) {
    TesselEngine::Engine engine;
    auto loop = PlayerLoop::GetCurrentPlayerLoop();
    PlayerLoopUtils::AddToPlayerLoop(&Tick, typeid(Owner), loop, typeid(Phases::Update), PlayerLoopUtils::AddMode::End);
    // loop is a separate value, so the added entry reaches the printed tree only through this
    // call.
    PlayerLoop::SetPlayerLoop(loop);

    // Drops whatever was logged during the setup, which would otherwise upset the count of exactly
    // one line.
    TesselEngine::Console::Clear();
    PlayerLoopUtils::PrintPlayerLoopForDebug();
    const auto lines = TesselEngine::Console::Lines();
    // The whole tree is a single log entry with line breaks inside it. The assertion also guards
    // the access to lines[0].
    ASSERT_EQ(lines.size(), 1u);
    const std::string& text = lines[0].text;
    // rfind with position 0 can match at the very start and nowhere else, which makes it a prefix
    // test.
    EXPECT_EQ(text.rfind("ROOT NODE\n\tEarlyUpdate\n\t\tInputLatch\n\tFixedUpdate\n", 0), 0u) << text;
    // The surrounding line breaks and tabs fix both the depth of Owner and its place as the last
    // child of Update.
    EXPECT_NE(text.find("\n\tUpdate\n\t\tScriptRunBehaviourUpdate\n\t\tScriptRunDelayedDynamicFrameRate\n\t\tOwner\n\tPreLateUpdate\n"),
              std::string::npos)
        << text;
}
