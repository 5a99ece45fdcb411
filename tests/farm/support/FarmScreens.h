// The farm's screens as a finger meets them: the scene's stack of screens, popups opened on it as
// the home page would open them, and taps at the middle of a widget through the event system.
#pragma once

#include "engine/Input/Input.h"
#include "engine/Objects/RectTransform.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"

#include <any>
#include <gtest/gtest.h>

namespace QuenFarmTest {

[[nodiscard]] inline QuenFramework::Scenes::UI::SceneViewControllerStack& Screens() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
    return *controller->ViewControllerStack();
}
// The top screen as a T, or null when the top is another screen.
template <class T>
[[nodiscard]] T* TopScreen() {
    auto& screens = Screens();
    return screens.IsEmpty() ? nullptr : dynamic_cast<T*>(&screens.Peek());
}
// Opens a popup over the top screen, as a button of that screen would.
template <class T>
void PopupOnTop(std::any param = {}) {
    Screens().Peek().Popup<T>(std::move(param));
}

// The middle of a widget's rectangle in screen points (the farm's canvas is screen space).
[[nodiscard]] inline TesselEngine::Vector2 PointOf(const TesselEngine::GameObject& widget) {
    const auto corners = widget.GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// A finger's tap at that point: down in one frame, up in the next, then one more frame for what
// the click started. Game time does not move.
inline void TapAt(TesselEngine::Engine& engine, TesselEngine::Vector2 point) {
    TesselEngine::InputScript::Tap(point);
    for (int frame = 0; frame < 3; ++frame) engine.Step(0);
}
inline void TapOn(TesselEngine::Engine& engine, const TesselEngine::Component* widget) {
    ASSERT_NE(widget, nullptr);
    engine.Step(0);  // the canvas lays out what was opened this frame
    TapAt(engine, PointOf(*widget->gameObject()));
}

} // namespace QuenFarmTest
