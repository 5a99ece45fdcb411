// The novice guide's screen: a full-screen hollow-out mask whose hole moves over the next
// thing to touch, four target rectangles (one per step), the pointing gesture and the exit.
#pragma once

#include "engine/Objects/RectTransform.h"
#include "engine/UI/Button.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/UI/HollowOutMask/HollowOutMask.h"

#include <array>

namespace QuenGame::Farm::Guide {

class GuideView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* PrefabName = "Guide/GuideMaskUI";

    explicit GuideView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    QuenFramework::UI::HollowOutMask::HollowOutMask* HollowOutMask = nullptr;
    std::array<TesselEngine::RectTransform*, 4> Targets{};  // target i belongs to step i
    TesselEngine::RectTransform* Gesture_Pos = nullptr;
    TesselEngine::Button* Exit = nullptr;

    // Puts the hole and the gesture where the step wants a touch; (x, y) is land 1 on the canvas.
    void SetTarget(int step, float x, float y);
};

} // namespace QuenGame::Farm::Guide
