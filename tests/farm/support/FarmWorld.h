// The 3D farm as a finger and the eye meet it: screen points of world positions through the
// main camera, scripted touches there, and the world's models and plots by land id.
#pragma once

#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmEffectManager.h"
#include "framework/Utils/Format.h"

#include <cstdint>

namespace QuenFarmTest {

using World = ::Modules::Farm::FarmCreatureManager;
using ::Modules::Farm::CropAnimState;

[[nodiscard]] inline World& Creatures() { return World::Get(); }

[[nodiscard]] inline TesselEngine::GameObject* Plot(int32_t landID) {
    return TesselEngine::GameObject::Find(QuenFramework::Utils::Format("farm_land_01 (0{0})", landID));
}

// The model object of a land's crop (or pest, star), null when it has none.
template <typename T>
[[nodiscard]] TesselEngine::GameObject* ModelOf(int32_t landID) {
    const auto* creature = Creatures().Creatures().GetCreature<T>(static_cast<uint32_t>(landID));
    return creature != nullptr ? creature->Model().GameObject() : nullptr;
}
[[nodiscard]] inline TesselEngine::GameObject* CropOf(int32_t landID) { return ModelOf<World::Crop>(landID); }
[[nodiscard]] inline TesselEngine::GameObject* PestOf(int32_t landID) { return ModelOf<World::Pest>(landID); }
[[nodiscard]] inline TesselEngine::GameObject* MoleModel() { return ModelOf<World::Mole>(0); }

// Where the main camera shows a world point, in screen pixels.
[[nodiscard]] inline TesselEngine::Vector2 ScreenPointOf(TesselEngine::Vector3 world) {
    const auto screen = TesselEngine::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}
// The screen point of an object's middle: half a unit above its root, where models stand.
[[nodiscard]] inline TesselEngine::Vector2 ScreenPointOf(const TesselEngine::GameObject& object, float lift = 0.3f) {
    return ScreenPointOf(object.transform()->position() + TesselEngine::Vector3{0, lift, 0});
}
// Screen pixels per world unit on the camera's plane (the farm camera is orthographic).
[[nodiscard]] inline float PixelsPerUnit() {
    const auto* camera = TesselEngine::Camera::main();
    const auto a = camera->ScreenToWorldPoint({0, 0, 0});
    const auto b = camera->ScreenToWorldPoint({100, 0, 0});
    return 100 / TesselEngine::Vector3::Distance(a, b);
}

} // namespace QuenFarmTest
