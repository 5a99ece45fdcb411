// Finding a cell's widgets by child path, and the pictures every outfit cell shows: the outfit's
// preview from the web and the coin icon of its currency.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "framework/UI/IUriImage.h"

#include <string>
#include <string_view>

namespace TesselEngine {
class Behaviour;
}

namespace QuenGame::Character {

// The object at that path below root; null when it is missing.
[[nodiscard]] inline TesselEngine::GameObject* ChildAt(const TesselEngine::Transform* root, std::string_view path) {
    auto* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}
template <class T>
[[nodiscard]] T* PartAt(const TesselEngine::Transform* root, std::string_view path) {
    auto* child = ChildAt(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}
inline void SetShown(TesselEngine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// The web preview of an outfit (or, with suit, of a face suit), through the image loader.
void ShowPreview(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, const std::string& imageFilename, bool suit = false);
// "character_pay_coin_icon" for gold, "character_img_coin" for bound coins, from the scene's UI bundle.
void ShowCoinIcon(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, bool payCoin);

} // namespace QuenGame::Character
