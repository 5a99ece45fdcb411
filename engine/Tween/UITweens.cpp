/*
 * Turns one property of a UI object into a running tween. Each shortcut hands Make a getter and a
 * setter lambda; Make binds them to the object, marks the object as the tween's target and starts
 * the tween on the current TweenManager. The lambdas take the object as an argument and capture
 * nothing, so the liveness check stays in one place, in Make.
 */
#include "engine/Tween/UITweens.h"

#include "engine/Tween/TweenManager.h"

namespace TesselEngine::Tweening {

namespace {

template <typename T, typename O, typename Get, typename Set>
std::shared_ptr<Tweener<T>> Make(O& object, Get get, Set set, T endValue, float duration) {
    Ref<O> ref(&object);
    // Both closures test the Ref on each call. Once the object is gone the getter yields a default
    // T and the setter does nothing, so a tween that is still running never reaches a dead object.
    auto tween = std::make_shared<Tweener<T>>([ref, get] { return ref ? get(*ref.Get()) : T{}; },
                                              [ref, set](T value) {
                                                  if (ref) set(*ref.Get(), value);
                                              },
                                              endValue, duration);
    // Set before the start, so the manager can find the tween by object from the beginning, as
    // Tweens::Kill and IsTweening need.
    tween->SetTarget(&object);
    return TweenManager::Current().Start(std::move(tween));
}

} // namespace

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform& transform, Vector2 endValue, float duration) {
    return Make<Vector2>(
        transform, [](RectTransform& t) { return t.anchoredPosition(); }, [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); },
        endValue, duration);
}

std::shared_ptr<Tweener<float>> DOAnchorPosX(RectTransform& transform, float endValue, float duration) {
    // The setter reads y afresh at each step instead of keeping the starting value, so a
    // DOAnchorPosY on the same transform can run at the same time without either undoing the
    // other.
    return Make<float>(
        transform, [](RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float x) { t.SetAnchoredPosition({x, t.anchoredPosition().y}); }, endValue, duration);
}

std::shared_ptr<Tweener<float>> DOAnchorPosY(RectTransform& transform, float endValue, float duration) {
    return Make<float>(
        transform, [](RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float y) { t.SetAnchoredPosition({t.anchoredPosition().x, y}); }, endValue, duration);
}

std::shared_ptr<Tweener<Color>> DOColor(Graphic& graphic, Color endValue, float duration) {
    return Make<Color>(
        graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.SetColor(c); }, endValue, duration);
}

std::shared_ptr<Tweener<float>> DOFade(Graphic& graphic, float endAlpha, float duration) {
    return Make<float>(
        graphic, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            // Starts from the current colour at each step, so changes made to r, g and b during
            // the fade survive.
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        },
        endAlpha, duration);
}

std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& group, float endAlpha, float duration) {
    // SetAlpha clamps to 0..1, so with an endAlpha of 1.5 the group never goes above 1.
    return Make<float>(
        group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha, duration);
}

} // namespace TesselEngine::Tweening
