// How the shop, notice and backpack cells find their widgets: by child path under the cell.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"

namespace QuenGame::Farm::Shop {

[[nodiscard]] inline TesselEngine::GameObject* ChildAt(TesselEngine::Transform* root, const char* path) {
    auto* child = root->Find(path);
    return child != nullptr ? child->gameObject() : nullptr;
}

template <typename T>
[[nodiscard]] T* PartAt(TesselEngine::Transform* root, const char* path) {
    auto* child = ChildAt(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

} // namespace QuenGame::Farm::Shop
