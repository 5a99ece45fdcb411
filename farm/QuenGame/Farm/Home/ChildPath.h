// A widget of a view by its child path in the template: "a/b/c" walks the children from the
// view's root, a plain name is the first descendant of that name.
#pragma once

#include "framework/Scenes/UI/SceneView.h"

#include <string>

namespace QuenGame::Farm::Home {

[[nodiscard]] inline TesselEngine::GameObject* ChildAt(const QuenFramework::Scenes::UI::SceneView& view, const std::string& path) {
    if (path.find('/') == std::string::npos) return view.GetChild(path);
    TesselEngine::GameObject* root = view.GameObject();
    TesselEngine::Transform* found = root != nullptr ? root->transform()->Find(path) : nullptr;
    return found != nullptr ? found->gameObject() : nullptr;
}

} // namespace QuenGame::Farm::Home
