// One frame with one physics step of a party room whose members all replay walks: each avatar
// (character controller, navigation agent, animator walking at 1.5 m/s) is driven by the room's
// movement components, which turn it to its latest packet, check the 5 m snap and move it by
// root motion through its controller; every third step each member receives a new packet, as
// the room server relays them. The rival: the same engine objects stepped without the room's
// scripts, the animator moving each avatar by its root motion itself. Reported per member, for
// 1, 10, 50 and 100 members, so that the cost per member can be seen to stay flat.
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Engine.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshSurface.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/CharacterController.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace TesselEngine;
using Modules::MaskedBall::PlayerBehavior;
using Modules::MaskedBall::PlayerFollow;
using Modules::MaskedBall::PlayerTransformCtrl;
using SyncWalkPacket = QuenFramework::API::GRSResponse::PacketDef::SyncWalkPacket;

constexpr double Step = 0.02;

std::shared_ptr<AnimatorController> WalkController() {
    return ReadAnimatorController(nlohmann::json::parse(R"({"name": "avatar", "layers": [
        {"name": "Base Layer", "default": "walk", "states": [
          {"name": "idle", "clip": {"name": "idle", "length": 1, "loop": true}},
          {"name": "walk", "clip": {"name": "walk", "length": 1, "loop": true, "averageSpeed": [0, 0, 1.5]}}]}]})"));
}

// Member i walks a circle of radius 3 round its own centre on a 10-wide grid.
Vector3 PoseAt(int i, int step, float& yaw) {
    const float angle = static_cast<float>(i) * 0.7f + static_cast<float>(step) * 0.01f;
    const float cx = static_cast<float>(i % 10) * 7.0f - 31.5f;
    const float cz = static_cast<float>(i / 10) * 7.0f - 31.5f;
    yaw = -angle * 57.29578f;
    return {cx + std::cos(angle) * 3, 0, cz + std::sin(angle) * 3};
}

GameObject* MakeAvatar(int i, const std::shared_ptr<AnimatorController>& controller, bool withRoomScripts) {
    GameObject* avatar = GameObject::Create("Skeleton");
    float yaw = 0;
    avatar->transform()->SetPositionAndRotation(PoseAt(i, 0, yaw), Quaternion::Euler(0, yaw, 0));
    auto* cc = avatar->AddComponent<CharacterController>();
    cc->SetCenter({0, 0.9f, 0});
    cc->SetRadius(0.25f);
    cc->SetHeight(1.8f);
    avatar->AddComponent<NavMeshAgent>();
    auto* animator = avatar->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animator->SetApplyRootMotion(true);
    if (!withRoomScripts) return avatar;
    avatar->AddComponent<PlayerBehavior>();
    auto* ctrl = avatar->AddComponent<PlayerTransformCtrl>();
    avatar->AddComponent<PlayerFollow>();
    QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo info;
    info.MaskedID = 1000 + i;
    info.SeatID = i + 1;
    info.Gender = 1 + i % 2;
    ctrl->Initialize(info);
    return avatar;
}

struct Room {
    explicit Room(int members, bool withRoomScripts) {
        GameObject::Create("Floor")->AddComponent<NavMeshSurface>()->SetPolygons({{{-40, 0, -40}, {-40, 0, 40}, {40, 0, 40}, {40, 0, -40}}});
        const auto controller = WalkController();
        for (int i = 0; i < members; ++i) avatars.push_back(MakeAvatar(i, controller, withRoomScripts));
    }
    Engine engine;  // first: the objects below live in it
    std::vector<GameObject*> avatars;
};

void Run(benchmark::State& state, bool withRoomScripts) {
    const int members = static_cast<int>(state.range(0));
    Room room(members, withRoomScripts);
    std::vector<PlayerTransformCtrl*> ctrls;
    for (auto* avatar : room.avatars) ctrls.push_back(avatar->GetComponent<PlayerTransformCtrl>());
    int step = 0;
    for (auto _ : state) {
        if (withRoomScripts && step % 3 == 0) {
            for (int i = 0; i < members; ++i) {
                float yaw = 0;
                const Vector3 at = PoseAt(i, step + 3, yaw);
                ctrls[static_cast<size_t>(i)]->OnServerToClientSync(SyncWalkPacket(at, {0, yaw, 0}, i + 1, true, false, 0));
            }
        }
        room.engine.Step(Step);
        ++step;
    }
    float moved = 0;
    float yaw = 0;
    for (int i = 0; i < members; ++i) moved += Vector3::Distance(room.avatars[static_cast<size_t>(i)]->transform()->position(), PoseAt(i, 0, yaw));
    if (moved == 0) state.SkipWithError("no avatar moved");
    state.SetItemsProcessed(state.iterations() * members);
}

void Quen(benchmark::State& state) { Run(state, true); }
void EngineOnly(benchmark::State& state) { Run(state, false); }

const bool registered = [] {
    for (int members : {1, 10, 50, 100}) {
        const std::string prefix = "RoomWalkStep/" + std::to_string(members) + "Members/";
        benchmark::RegisterBenchmark((prefix + "Quen").c_str(), Quen)->Arg(members);
        benchmark::RegisterBenchmark((prefix + "EngineOnly").c_str(), EngineOnly)->Arg(members);
    }
    return true;
}();

} // namespace
