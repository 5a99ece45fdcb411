// An image slot the image loader fills: the URI (or asset path) it currently asks for, a tag
// free for the caller, and the sprite it shows. Loads finish later than they start and slots
// are reused (list cells), so a result is applied only while Uri() still names it.
#pragma once

#include "engine/Assets/Sprite.h"

#include <any>
#include <memory>
#include <string>

namespace QuenFramework::UI {

class IUriImage {
public:
    virtual ~IUriImage() = default;

    [[nodiscard]] virtual const std::any& CustomTag() const = 0;
    virtual void SetCustomTag(std::any tag) = 0;
    [[nodiscard]] virtual const std::string& Uri() const = 0;
    virtual void SetUri(std::string uri) = 0;
    [[nodiscard]] virtual std::shared_ptr<TesselEngine::Sprite> Sprite() const = 0;
    virtual void SetSprite(std::shared_ptr<TesselEngine::Sprite> sprite) = 0;
};

} // namespace QuenFramework::UI
