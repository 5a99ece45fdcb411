/*
 * Finds the mask, its targets and the gesture in the template, then moves the hole and the gesture
 * for each step. The targets are the mask's children named "0" to "3", so child name, array index
 * and step number must agree.
 */
#include "farm/QuenGame/Farm/Guide/GuideView.h"

#include "framework/QuenGame/PathUtils.h"

#include <string>

namespace QuenGame::Farm::Guide {

using QuenFramework::UI::HollowOutMask::mShape;

GuideView::GuideView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(PrefabName))) {
    auto* mask = GetChild("Mask");
    HollowOutMask = mask != nullptr ? mask->GetComponent<QuenFramework::UI::HollowOutMask::HollowOutMask>() : nullptr;
    for (size_t i = 0; i < Targets.size(); ++i) {
        auto* target = GetChild(mask, std::to_string(i));
        Targets[i] = target != nullptr ? target->GetComponent<TesselEngine::RectTransform>() : nullptr;
    }
    auto* gesture = GetChild(mask, "Gesture_Pos");
    Gesture_Pos = gesture != nullptr ? gesture->GetComponent<TesselEngine::RectTransform>() : nullptr;
    Exit = GetComponentInChild<TesselEngine::Button>("Exit");
}

void GuideView::SetTarget(int step, float x, float y) {
    if (step < 0 || step >= static_cast<int>(Targets.size())) return;
    switch (step) {
    case 3:
        // Target and gesture share a point 200 above the land: land at (50, 100) puts both at (50,
        // 300).
        if (Targets[3] != nullptr) Targets[3]->SetAnchoredPosition({x, y + 200});
        if (Gesture_Pos != nullptr) Gesture_Pos->SetAnchoredPosition({x, y + 200});
        break;
    case 2:
        // This step ignores x and y; the target stays where it is and the gesture is laid over it.
        if (Gesture_Pos != nullptr && Targets[2] != nullptr) Gesture_Pos->SetPosition(Targets[2]->position());
        if (HollowOutMask != nullptr) HollowOutMask->MShape = mShape::Square;
        break;
    case 1:
        if (Gesture_Pos != nullptr) Gesture_Pos->SetAnchoredPosition({x, y});
        break;
    default: break;
    }
    if (HollowOutMask == nullptr) return;
    HollowOutMask->_canRefresh = true;
    HollowOutMask->_target = Targets[static_cast<size_t>(step)];
    if (Gesture_Pos != nullptr) Gesture_Pos->gameObject()->SetActive(step != 0);
    // Called last, so the refresh works with the target, position and shape set above.
    HollowOutMask->_RefreshView();
}

} // namespace QuenGame::Farm::Guide
