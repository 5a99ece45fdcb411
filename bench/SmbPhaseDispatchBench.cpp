// One frame's state-behaviour updates of 100 room avatars: each avatar's animator plays a state
// carrying a behaviour linked to its PlayerBehavior, and the behaviour's update is cut into its
// phase (here the no-transition update, both variants) by the linked base class, which reads the
// layer's transition and the animator's active flag first. The rival: a plain loop making the
// same two phase calls on the same behaviours, without the dispatch. Reported per avatar.
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/SceneLinkedSMB.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Animation/StateMachineBehaviourRegistry.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace TesselEngine;
using Modules::MaskedBall::PlayerBehavior;
using Modules::MaskedBall::SceneLinkedSMB;

constexpr int Avatars = 100;

// Counts its no-transition updates, as a behaviour that watches its clip's time does.
class CountingSMB final : public SceneLinkedSMB<PlayerBehavior> {
public:
    using SceneLinkedSMB<PlayerBehavior>::OnSLStateNoTransitionUpdate;
    void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo& stateInfo, int) override {
        if (stateInfo.normalizedTime >= 0) ++updates;
    }
    void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo&, int, const AnimatorControllerPlayable&) override { ++updates; }
    long updates = 0;
};

struct Room {
    Room() {
        auto& behaviours = StateMachineBehaviourRegistry::Current();
        if (!behaviours.IsRegistered("CountingSMB")) behaviours.Register<CountingSMB>("CountingSMB");
        const auto controller = ReadAnimatorController(nlohmann::json::parse(R"({"name": "avatar", "layers": [
            {"name": "Base Layer", "default": "dance", "states": [
              {"name": "dance", "clip": {"name": "dance", "length": 4, "loop": true}, "behaviours": ["CountingSMB"]}]}]})"));
        for (int i = 0; i < Avatars; ++i) {
            GameObject* avatar = GameObject::Create("Skeleton");
            auto* animator = avatar->AddComponent<Animator>();
            animator->SetRuntimeAnimatorController(controller);
            auto* behavior = avatar->AddComponent<PlayerBehavior>();
            SceneLinkedSMB<PlayerBehavior>::Initialise(*animator, behavior);
            animators.push_back(animator);
            smbs.push_back(animator->GetBehaviours<CountingSMB>().front());
            playables.emplace_back(animator);
        }
        engine.RunFrames(3);  // every state entered and past its post-enter
    }
    Engine engine;  // first: the objects below live in it
    std::vector<Animator*> animators;
    std::vector<CountingSMB*> smbs;
    std::vector<AnimatorControllerPlayable> playables;
};

long Updates(const Room& room) {
    long total = 0;
    for (const auto* smb : room.smbs) total += smb->updates;
    return total;
}

void Quen(benchmark::State& state) {
    Room room;
    const long before = Updates(room);
    for (auto _ : state) {
        for (size_t i = 0; i < room.animators.size(); ++i) {
            Animator& animator = *room.animators[i];
            const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
            room.smbs[i]->OnStateUpdate(animator, info, 0, room.playables[i]);
        }
    }
    if (Updates(room) - before != 2 * Avatars * static_cast<long>(state.iterations())) state.SkipWithError("a phase was missed");
    state.SetItemsProcessed(state.iterations() * Avatars);
}

void PlainLoop(benchmark::State& state) {
    Room room;
    const long before = Updates(room);
    for (auto _ : state) {
        for (size_t i = 0; i < room.animators.size(); ++i) {
            Animator& animator = *room.animators[i];
            const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
            room.smbs[i]->OnSLStateNoTransitionUpdate(animator, info, 0);
            room.smbs[i]->OnSLStateNoTransitionUpdate(animator, info, 0, room.playables[i]);
        }
    }
    if (Updates(room) - before != 2 * Avatars * static_cast<long>(state.iterations())) state.SkipWithError("a phase was missed");
    state.SetItemsProcessed(state.iterations() * Avatars);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("SmbPhaseDispatch/100Avatars/Quen", Quen);
    benchmark::RegisterBenchmark("SmbPhaseDispatch/100Avatars/PlainLoop", PlainLoop);
    return true;
}();

} // namespace
