// Builds a tween of one property of an engine object, read and written through the object's
// accessors while it lives, with the object as the tween's target.
#pragma once

#include "engine/Objects/Object.h"
#include "engine/Tween/TweenManager.h"
#include "engine/Tween/Tweener.h"

#include <memory>

namespace TesselEngine::Tweening::detail {

template <typename T, typename O, typename Get, typename Set>
std::shared_ptr<Tweener<T>> PropertyTween(O& object, Get get, Set set, T endValue, float duration) {
    Ref<O> ref(&object);
    auto tween = std::make_shared<Tweener<T>>([ref, get] { return ref ? get(*ref.Get()) : T{}; },
                                              [ref, set](T value) {
                                                  if (ref) set(*ref.Get(), value);
                                              },
                                              endValue, duration);
    tween->SetTarget(&object);
    return TweenManager::Current().Start(std::move(tween));
}

} // namespace TesselEngine::Tweening::detail
