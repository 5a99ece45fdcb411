// Tween shortcuts for the UI canvas: anchored moves of rect transforms, colour and alpha of
// graphics, alpha of canvas groups. A colour loop is DOColor with SetLoops(-1, LoopType::Yoyo).
#pragma once

#include "engine/Objects/RectTransform.h"
#include "engine/Tween/Tweener.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

#include <memory>

namespace TesselEngine::Tweening {

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform& transform, Vector2 endValue, float duration);
std::shared_ptr<Tweener<float>> DOAnchorPosX(RectTransform& transform, float endValue, float duration);
std::shared_ptr<Tweener<float>> DOAnchorPosY(RectTransform& transform, float endValue, float duration);

std::shared_ptr<Tweener<Color>> DOColor(Graphic& graphic, Color endValue, float duration);
std::shared_ptr<Tweener<float>> DOFade(Graphic& graphic, float endAlpha, float duration);
std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& group, float endAlpha, float duration);

} // namespace TesselEngine::Tweening
