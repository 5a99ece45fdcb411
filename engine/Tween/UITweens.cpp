#include "engine/Tween/UITweens.h"

#include "engine/Tween/TweenManager.h"
#include "engine/Tween/detail/PropertyTween.h"

namespace TesselEngine::Tweening {

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform& transform, Vector2 endValue, float duration) {
    return detail::PropertyTween<Vector2>(
        transform, [](RectTransform& t) { return t.anchoredPosition(); }, [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); },
        endValue, duration);
}

std::shared_ptr<Tweener<float>> DOAnchorPosX(RectTransform& transform, float endValue, float duration) {
    return detail::PropertyTween<float>(
        transform, [](RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float x) { t.SetAnchoredPosition({x, t.anchoredPosition().y}); }, endValue, duration);
}

std::shared_ptr<Tweener<float>> DOAnchorPosY(RectTransform& transform, float endValue, float duration) {
    return detail::PropertyTween<float>(
        transform, [](RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float y) { t.SetAnchoredPosition({t.anchoredPosition().x, y}); }, endValue, duration);
}

std::shared_ptr<Tweener<Color>> DOColor(Graphic& graphic, Color endValue, float duration) {
    return detail::PropertyTween<Color>(
        graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.SetColor(c); }, endValue, duration);
}

std::shared_ptr<Tweener<float>> DOFade(Graphic& graphic, float endAlpha, float duration) {
    return detail::PropertyTween<float>(
        graphic, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        },
        endAlpha, duration);
}

std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& group, float endAlpha, float duration) {
    return detail::PropertyTween<float>(
        group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha, duration);
}

} // namespace TesselEngine::Tweening
