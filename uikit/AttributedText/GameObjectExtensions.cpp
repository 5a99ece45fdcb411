/*
 * Attaches an image component to an existing object and hands it the sprite; the object must not
 * be null.
 */
#include "uikit/AttributedText/GameObjectExtensions.h"

namespace QuenFramework::AttributedText {

TesselEngine::Image* GameObjectExtensions::AddImage(TesselEngine::GameObject* object, std::shared_ptr<TesselEngine::Sprite> sprite) {
    auto* image = object->AddComponent<TesselEngine::Image>();
    image->SetSprite(std::move(sprite));
    return image;
}

} // namespace QuenFramework::AttributedText
