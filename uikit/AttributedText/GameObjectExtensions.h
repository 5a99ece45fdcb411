// Small object helpers: an image on an object, a new child with a component.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Image.h"

#include <memory>

namespace QuenFramework::AttributedText {

class GameObjectExtensions final {
public:
    // A new UI image on the object, showing the sprite.
    static TesselEngine::Image* AddImage(TesselEngine::GameObject* object, std::shared_ptr<TesselEngine::Sprite> sprite);

    // A new empty child of parent (keeping its world placement only with worldPositionStays)
    // carrying a new T. Under a UI parent the child is a UI element (rect transform).
    template <typename T>
    static T* AddChild(TesselEngine::GameObject* parent, bool worldPositionStays) {
        auto* child = TesselEngine::GameObject::Create("New Game Object");
        if (dynamic_cast<TesselEngine::RectTransform*>(parent->transform()) != nullptr) child->AddComponent<TesselEngine::RectTransform>();
        child->transform()->SetParent(parent->transform(), worldPositionStays);
        return child->AddComponent<T>();
    }
};

} // namespace QuenFramework::AttributedText
