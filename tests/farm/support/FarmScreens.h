// The farm's screens as a finger meets them: popups pushed on the farm scene's stack as the home
// screen pushes them, the screen on top, and taps at the middle of a widget or the back key,
// each followed by the frames that deliver it.
#pragma once

#include "engine/Input/Input.h"
#include "engine/Objects/RectTransform.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "engine/Engine.h"

#include <any>

namespace QuenFarmTest {

inline QuenFramework::Scenes::UI::SceneViewControllerStack& Screens() {
    return *QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>()->ViewControllerStack();
}

template <class T>
void PushPopup(std::any param = {}) {
    Screens().Push<T>(true, std::move(param));
}

// The screen on top when it is a T, else null.
template <class T>
[[nodiscard]] T* Top() {
    auto& stack = Screens();
    return stack.IsEmpty() ? nullptr : dynamic_cast<T*>(&stack.Peek());
}

// Where a finger lands on a widget: the middle of its rectangle (the canvas is screen space).
inline TesselEngine::Vector2 Middle(const TesselEngine::Component& widget) {
    const auto corners = widget.gameObject()->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// A finger down and up at the middle of the widget; the frames that deliver it move no time.
inline void TapOn(const TesselEngine::Component& widget) {
    TesselEngine::InputScript::Tap(Middle(widget));
    auto& engine = TesselEngine::Engine::Current();
    engine.Step(0);
    engine.Step(0);
    engine.Step(0);
}

inline void PressBack() {
    TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
    auto& engine = TesselEngine::Engine::Current();
    engine.Step(0);
    engine.Step(0);
    engine.Step(0);
}

} // namespace QuenFarmTest
