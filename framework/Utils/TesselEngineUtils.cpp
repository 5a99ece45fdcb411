#include "framework/Utils/TesselEngineUtils.h"

#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Screen.h"
#include "framework/Utils/DeviceUtils.h"

namespace QuenFramework::Utils {

using TesselEngine::GameObject;

namespace {

void CollectDescendants(const GameObject& object, std::vector<GameObject*>& out) {
    for (const auto& child : object.children()) {
        out.push_back(child.get());
        CollectDescendants(*child, out);
    }
}

} // namespace

GameObject* TesselEngineUtils::GetChild(const GameObject* parent, std::string_view name, int index) {
    if (parent == nullptr) return nullptr;
    int matches = 0;
    for (const auto& child : parent->children()) {
        if (child->name() == name) {
            if (matches == index) return child.get();
            ++matches;
            continue;
        }
        if (GameObject* below = GetChild(child.get(), name, 0)) return below;
    }
    return nullptr;
}

GameObject* TesselEngineUtils::GetDirectChild(const GameObject* parent, std::string_view name, int index) {
    if (parent == nullptr) return nullptr;
    int matches = 0;
    for (const auto& child : parent->children()) {
        if (child->name() != name) continue;
        if (matches == index) return child.get();
        ++matches;
    }
    return nullptr;
}

std::vector<GameObject*> TesselEngineUtils::GetChildrenRecursive(const GameObject* object) {
    std::vector<GameObject*> all;
    if (object != nullptr) CollectDescendants(*object, all);
    return all;
}

GameObject* TesselEngineUtils::GetTopParentUnderGroup(GameObject* obj, std::string_view groupObjectName) {
    for (GameObject* at = obj; at != nullptr; at = at->parentObject()) {
        const GameObject* parent = at->parentObject();
        if (parent != nullptr && parent->name() == groupObjectName) return at;
    }
    return nullptr;
}

TesselEngine::Vector3 TesselEngineUtils::WorldToScreenPoint(TesselEngine::Vector3 worldPosition) {
    const TesselEngine::Camera* camera = TesselEngine::Camera::main();
    const int width = TesselEngine::Screen::width();
    if (camera == nullptr || width <= 0) return {};
    const TesselEngine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    const float k = static_cast<float>(DeviceUtils::GetCanvasWidth()) / static_cast<float>(width);
    return {screen.x * k, screen.y * k, screen.z};
}

bool TesselEngineUtils::IsPointerOverUI() {
    TesselEngine::EventSystem* events = TesselEngine::EventSystem::current();
    if (events == nullptr || TesselEngine::Input::touchCount() == 0) return false;
    // Ray-cast at the finger now: the event system's record of the finger may predate this frame.
    TesselEngine::PointerEventData data;
    data.position = TesselEngine::Input::GetTouch(0).position;
    std::vector<TesselEngine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    return !hits.empty();
}

void TesselEngineUtils::StopBehaviour(TesselEngine::Behaviour* component) {
    if (component == nullptr) return;
    component->StopAllCoroutines();
    component->SetEnabled(false);
}

void TesselEngineUtils::ChangeLayer(TesselEngine::Transform* transform, int layer) {
    if (transform == nullptr) return;
    for (int i = 0; i < transform->childCount(); ++i) ChangeLayer(transform->GetChild(i), layer);
    transform->gameObject()->SetLayer(layer);
}

} // namespace QuenFramework::Utils
