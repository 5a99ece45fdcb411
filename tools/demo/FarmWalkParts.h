// What the farm walk's steps share: the farm's screen stack, the home page, the signed-in user,
// and widgets found and tapped where the user sees them.
#pragma once

#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Text.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"

#include <string>
#include <string_view>
#include <vector>

namespace QuenDemo::WalkParts {

// The farm's screens; null outside the farm or while it has none.
inline QuenFramework::Scenes::UI::SceneViewControllerStack* Screens() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
    auto* stack = controller != nullptr ? controller->ViewControllerStack() : nullptr;
    return stack != nullptr && !stack->IsEmpty() ? stack : nullptr;
}

// The home page while it is the top screen.
inline QuenGame::Farm::FarmViewController* Home() {
    auto* stack = Screens();
    return stack != nullptr ? dynamic_cast<QuenGame::Farm::FarmViewController*>(&stack->Peek()) : nullptr;
}

inline QuenFramework::Modules::Foundation::MasterManager& Master() {
    return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>();
}

inline int32_t MasterID() { return Master().UserID(); }

// The balance as the shops count it.
inline std::string Balance() {
    const auto& master = Master();
    return "gold " + std::to_string(master.TotalGoldCoinCount()) + ", vouchers " + std::to_string(master.FarmStamp());
}

// The middle of a widget on the screen-space canvas.
inline TesselEngine::Vector2 Middle(const TesselEngine::GameObject& widget) {
    const auto corners = widget.GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

inline bool Shown(const TesselEngine::GameObject* widget) { return widget != nullptr && widget->activeInHierarchy(); }

// A widget of a screen by its object name; null when the screen has none.
inline TesselEngine::GameObject* WidgetOf(const QuenFramework::Scenes::UI::SceneViewController& screen, std::string_view name) {
    const auto* root = screen.GameObject();
    return root != nullptr ? root->FindDescendant(name) : nullptr;
}

inline std::string TextOf(const TesselEngine::GameObject* widget) {
    const auto* text = widget != nullptr ? widget->GetComponent<TesselEngine::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string();
}

// Whether a finger on the middle of a widget lands on it: nothing drawn above covers it there.
inline bool Uncovered(const TesselEngine::GameObject& widget) {
    const auto* events = TesselEngine::EventSystem::current();
    if (events == nullptr) return false;
    TesselEngine::PointerEventData finger;
    finger.position = Middle(widget);
    std::vector<TesselEngine::RaycastResult> hits;
    events->RaycastAll(finger, hits);
    return !hits.empty() && hits.front().gameObject->transform()->IsChildOf(widget.transform());
}

// A finger on a widget the user sees; false when it is not on screen.
inline bool TapOn(const TesselEngine::GameObject* widget) {
    if (!Shown(widget)) return false;
    TesselEngine::InputScript::Tap(Middle(*widget));
    return true;
}

// The user closes a screen with its close button, or with the back key where none is on screen.
inline void CloseScreen(const QuenFramework::Scenes::UI::SceneViewController& screen) {
    if (!TapOn(WidgetOf(screen, "CloseButton"))) TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
}

} // namespace QuenDemo::WalkParts
