// How one display looks and reports: the sprites shown while loading and on failure, and the
// callbacks of the outcome. Every member is absent unless set.
#pragma once

#include "engine/Assets/Sprite.h"

#include <functional>
#include <memory>

namespace QuenFramework::UI {

struct UIImageDisplayOptions {
    std::shared_ptr<TesselEngine::Sprite> LoadingSprite;  // only when the slot shows nothing yet
    std::shared_ptr<TesselEngine::Sprite> FailureSprite;
    std::function<void()> OnCompleted;  // shown from the memory cache or after a successful load
    std::function<void()> OnFailure;
};

enum class UIImageSource : int32_t { Unknown = 0, Web = 1, Local = 2 };

} // namespace QuenFramework::UI
