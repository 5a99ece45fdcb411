/*
 * Fits a scaled sprite size into two limits, shrinking both sides together and never enlarging.
 */
#include "uikit/AttributedText/SpriteExtensions.h"

namespace QuenFramework::AttributedText {

using TesselEngine::Vector2;

namespace {

// Shrinks (a, b) together so that a is at most limit.
void Limit(float& a, float& b, float limit) {
    if (!(a > limit)) return;
    b = a != 0 ? b * (limit / a) : b;
    a = limit;
}

} // namespace

Vector2 SpriteExtensions::GetRatioSizeByMax(const TesselEngine::Sprite* sprite, float maxWidth, float maxHeight, float scale) {
    if (sprite == nullptr) return {};
    float w = sprite->rect.width * scale;
    float h = sprite->rect.height * scale;
    // A 200 by 100 sprite at scale 1 with limits 100 and 40 becomes 100 by 50, then 80 by 40.
    if (w >= h) {
        Limit(w, h, maxWidth);
        Limit(h, w, maxHeight);
    } else {
        Limit(h, w, maxHeight);
        Limit(w, h, maxWidth);
    }
    return {w, h};
}

} // namespace QuenFramework::AttributedText
