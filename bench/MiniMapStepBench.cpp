// The mini-map's physics step with 100 markers, each following its own avatar in a 20 by 30 m
// room. Ours: every marker's placement step as the physics step runs it (the followed avatar and
// the marker's rectangle looked up through their handles, the checks, the projection, the
// write). The rival: a plain loop over 100 raw transform and rectangle pointers with the scale
// worked out beforehand, placing the same rectangles at the same points.
#include "ball/ui/MiniMap/AvatarCell.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/TemplateReader.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using QuenFramework::Scenes::MaskedBall::MiniMap::AvatarCell;
using namespace TesselEngine;

constexpr int Markers = 100;

struct Room {
    std::vector<Transform*> avatars;
    std::vector<RectTransform*> rects;
};

// The room's extent, 100 avatars spread over it, and one marker rectangle per avatar.
Room BuildRoom() {
    GameObject::Create("ScenePosStart")->transform()->SetPosition({-10, 0, -15});
    GameObject::Create("ScenePosEnd")->transform()->SetPosition({10, 0, 15});
    auto* map = TemplateReader::Instantiate(R"({"name": "MiniMapBG", "components": [{"type": "RectTransform"}]})");
    Room room;
    for (int i = 0; i < Markers; ++i) {
        auto* avatar = GameObject::Create("Avatar");
        avatar->transform()->SetPosition({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20) * 6 - 15});
        room.avatars.push_back(avatar->transform());
        auto* marker = TemplateReader::Instantiate(R"({"name": "AvatarCell", "components": [{"type": "RectTransform"}]})", map->transform());
        room.rects.push_back(marker->GetComponent<RectTransform>());
    }
    return room;
}

void Quen(benchmark::State& state) {
    Engine engine;
    const Room room = BuildRoom();
    std::vector<AvatarCell*> cells;
    for (int i = 0; i < Markers; ++i) {
        auto* cell = room.rects[static_cast<size_t>(i)]->gameObject()->AddComponent<AvatarCell>();
        cell->Follow(i + 1, room.avatars[static_cast<size_t>(i)]);
        cells.push_back(cell);
    }
    for (auto _ : state) {
        for (auto* cell : cells) cell->Place();
        benchmark::DoNotOptimize(room.rects.back()->anchoredPosition());
    }
    // Avatar 21 stands at x -9, z -9.
    const auto check = room.rects[21]->anchoredPosition();
    if (check.x != -9 * 21.0f || check.y != 9 * 21.0f) state.SkipWithError("a marker is not where its avatar is");
    state.SetItemsProcessed(state.iterations() * Markers);
}

void PlainLoop(benchmark::State& state) {
    Engine engine;
    const Room room = BuildRoom();
    const float ratioX = 420.0f / 20.0f;
    const float ratioY = 630.0f / 30.0f;
    for (auto _ : state) {
        for (size_t i = 0; i < room.rects.size(); ++i) {
            const Vector3 p = room.avatars[i]->position();
            room.rects[i]->SetAnchoredPosition({p.z * ratioY, -(p.x * ratioX)});
        }
        benchmark::DoNotOptimize(room.rects.back()->anchoredPosition());
    }
    const auto check = room.rects[21]->anchoredPosition();
    if (check.x != -9 * 21.0f || check.y != 9 * 21.0f) state.SkipWithError("a marker is not where its avatar is");
    state.SetItemsProcessed(state.iterations() * Markers);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("MiniMapStep/100Markers/Quen", Quen);
    benchmark::RegisterBenchmark("MiniMapStep/100Markers/PlainLoop", PlainLoop);
    return true;
}();

} // namespace
