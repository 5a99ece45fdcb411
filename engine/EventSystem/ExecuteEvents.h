// Delivery of pointer events to the handler interfaces of an object's enabled behaviours.
//
//   GameObject* target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
//   ExecuteEvents::Execute<IPointerClickHandler>(target, data, &IPointerClickHandler::OnPointerClick);
#pragma once

#include "engine/EventSystem/PointerEventData.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"

#include <vector>

namespace TesselEngine {

class ExecuteEvents final {
public:
    // The behaviours of object implementing T that may receive events (active and enabled).
    template <typename T>
    [[nodiscard]] static std::vector<T*> Handlers(const GameObject& object) {
        std::vector<T*> handlers;
        for (auto* behaviour : object.GetComponents<Behaviour>()) {
            if (!behaviour->isActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<T*>(behaviour)) handlers.push_back(handler);
        }
        return handlers;
    }
    // object itself or its first ancestor with a receiving T handler.
    template <typename T>
    [[nodiscard]] static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* at = object; at != nullptr; at = at->parentObject()) {
            if (!Handlers<T>(*at).empty()) return at;
        }
        return nullptr;
    }
    // Calls handler on every receiving T of target; true when there was one.
    template <typename T, typename F>
    static bool Execute(GameObject* target, PointerEventData& data, F handler) {
        if (target == nullptr) return false;
        Ref<GameObject> alive(target);
        bool handled = false;
        for (T* h : Handlers<T>(*target)) {
            if (!alive) break;
            (h->*handler)(data);
            handled = true;
        }
        return handled;
    }
    // Execute on the first object up from root that has a T; answers that object.
    template <typename T, typename F>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, F handler) {
        GameObject* target = GetEventHandler<T>(root);
        return Execute<T>(target, data, handler) ? target : nullptr;
    }
};

} // namespace TesselEngine
