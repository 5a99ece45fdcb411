// One tap on an avatar in a room of 100 members. Ours: the role control bar's tap lookup (the
// canvas check, the ray from the main camera, the hit matched against the members in room
// order, the one tapped last in that order). The rival: the plain ray cast from the same camera
// through the same point over the same 100 capsule colliders, with no canvas check and no lookup.
#include "ball/ui/RoleControl/AvatarTap.h"
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Rendering/Camera.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using QuenFramework::Scenes::MaskedBall::RoleControl::AvatarTap;
using namespace TesselEngine;

constexpr int Members = 100;
constexpr int32_t OwnID = 10001;

struct Room {
    std::vector<AvatarTap::Target> targets;
    Vector2 tap;
    Camera* camera = nullptr;
};

// Ten rows of ten avatars in front of the camera; the tapped one stands in the front row and is
// the last of the room's order, the own avatar the first.
Room BuildRoom() {
    Room room;
    auto* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 1.6f, -8});
    room.camera = eye->AddComponent<Camera>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    std::vector<AvatarTap::Target> order;
    const GameObject* front = nullptr;
    for (int i = 0; i < Members; ++i) {
        auto* avatar = GameObject::Create("Avatar" + std::to_string(i));
        avatar->transform()->SetPosition({static_cast<float>(i % 10) * 1.2f - 5.4f, 0, static_cast<float>(i / 10) * 1.5f});
        auto* capsule = avatar->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        if (i == 4) {
            front = avatar;
            continue;
        }
        order.push_back({i == 0 ? OwnID : 20000 + i, avatar});
    }
    order.push_back({20004, front});
    room.targets = std::move(order);
    const auto screen = room.camera->WorldToScreenPoint(front->transform()->position() + Vector3{0, 1, 0});
    room.tap = {screen.x, screen.y};
    return room;
}

void Quen(benchmark::State& state) {
    Engine engine;
    Room room = BuildRoom();
    engine.Step(0);
    int found = -1;
    for (auto _ : state) {
        found = AvatarTap::Find(room.tap, room.targets, OwnID);
        benchmark::DoNotOptimize(found);
    }
    if (found != Members - 1) state.SkipWithError("the tap did not find the front member");
    state.SetItemsProcessed(state.iterations());
}

void PlainRaycast(benchmark::State& state) {
    Engine engine;
    Room room = BuildRoom();
    engine.Step(0);
    bool hit = false;
    RaycastHit info;
    for (auto _ : state) {
        hit = Physics::RaycastFromScreenPoint(*room.camera, {room.tap.x, room.tap.y, 0}, info);
        benchmark::DoNotOptimize(info);
    }
    if (!hit || info.gameObject() != room.targets.back().Avatar) state.SkipWithError("the ray missed the front member");
    state.SetItemsProcessed(state.iterations());
}

const bool registered = [] {
    benchmark::RegisterBenchmark("AvatarTap/100Members/Quen", Quen);
    benchmark::RegisterBenchmark("AvatarTap/100Members/PlainRaycast", PlainRaycast);
    return true;
}();

} // namespace
