// The sprites a selectable shows in its highlighted, pressed, selected and disabled states.
#pragma once

#include "engine/UI/Sprite.h"

#include <memory>

namespace TesselEngine {

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    friend bool operator==(const SpriteState&, const SpriteState&) = default;
};

} // namespace TesselEngine
