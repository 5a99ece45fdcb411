// Finding a card's widgets in its template, and the member name colour the cards share.
#pragma once

#include "engine/UI/Color.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"

#include <cstdint>

namespace QuenFramework::Scenes::MaskedBall::Cards {

// The object at a fixed path below root ("A/B" or a direct child's name); null when absent.
inline TesselEngine::GameObject* ChildAt(const TesselEngine::GameObject* root, const char* path) {
    auto* child = root != nullptr ? root->transform()->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

template <typename T>
T* PartAt(const TesselEngine::GameObject* root, const char* path) {
    auto* child = ChildAt(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// The member name colour: pink for women (gender 2), teal for everyone else.
inline TesselEngine::Color MemberNameColor(int32_t gender) {
    return gender == 2 ? TesselEngine::Color{1.0f, 0.35686275f, 0.65882355f, 1} : TesselEngine::Color{0.2f, 0.62352943f, 0.65882355f, 1};
}

} // namespace QuenFramework::Scenes::MaskedBall::Cards
