// Helpers over the engine's object tree: child lookups by name, descendants in pre-order,
// layers of whole hierarchies, the pointer-over-UI test and stopping a behaviour. Children are
// visited in sibling order; names compare as exact texts. Main thread only.
//
//   GameObject* title = TesselEngineUtils::GetChild(view, "Title");   // first match, depth first
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"

#include <string_view>
#include <vector>

namespace QuenFramework::Utils {

class TesselEngineUtils final {
public:
    // The index-th direct child named name; a child of another name is searched below (with
    // index 0) before the next sibling, so a deeper match in an earlier sibling wins.
    [[nodiscard]] static TesselEngine::GameObject* GetChild(const TesselEngine::GameObject* parent, std::string_view name, int index = 0);
    // The index-th of the direct children named name, or null.
    [[nodiscard]] static TesselEngine::GameObject* GetDirectChild(const TesselEngine::GameObject* parent, std::string_view name, int index = 0);
    // Every descendant in pre-order (a child, its descendants, the next child).
    [[nodiscard]] static std::vector<TesselEngine::GameObject*> GetChildrenRecursive(const TesselEngine::GameObject* object);
    // Appends the T of the object and of every descendant that has one, in pre-order.
    template <typename T>
    static void GetComponentsInChildrenRecursive(const TesselEngine::GameObject* object, std::vector<T*>& list) {
        if (object == nullptr) return;
        if (auto* own = object->GetComponent<T>()) list.push_back(own);
        for (const auto& child : object->children()) GetComponentsInChildrenRecursive<T>(child.get(), list);
    }
    // The first object from obj upwards (obj included) whose parent is named groupObjectName.
    [[nodiscard]] static TesselEngine::GameObject* GetTopParentUnderGroup(TesselEngine::GameObject* obj, std::string_view groupObjectName);
    // An event system exists, a touch is down and the first touch is over a UI graphic.
    [[nodiscard]] static bool IsPointerOverUI();
    // The main camera's screen point of the position in UI canvas units: x and y times the
    // canvas width over the screen width; z the depth in front of the camera. Zero without a
    // main camera or a screen width.
    [[nodiscard]] static TesselEngine::Vector3 WorldToScreenPoint(TesselEngine::Vector3 worldPosition);
    // Stops all of the behaviour's routines and disables it.
    static void StopBehaviour(TesselEngine::Behaviour* component);
    // The layer of every descendant (children first) and then of the object itself.
    static void ChangeLayer(TesselEngine::Transform* transform, int layer);
};

} // namespace QuenFramework::Utils
