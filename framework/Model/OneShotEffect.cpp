/*
 * Loads an effect, places it and sets up one of two endings: a timer coroutine on the context, or
 * an AnimatorEvent added to the instance. Both lead to End, which calls the caller's callback and
 * then destroys the effect. Either can fire after this object is gone, so each holds a weak
 * reference to _alive and checks it before using this.
 */
#include "framework/Model/OneShotEffect.h"

#include "framework/Model/AnimatorEvent.h"
#include "framework/Utils/MathUtils.h"

namespace QuenFramework::Model {

using namespace TesselEngine;

SpecialEffect::SpecialEffect() : _model(std::make_unique<Effect>()) {}

SpecialEffect::~SpecialEffect() {
    auto* context = _context.Get();
    if (_coroutine && context != nullptr) context->StopCoroutine(*_coroutine);
}

void SpecialEffect::LoadModel(Behaviour* context, const std::string& resName, const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle,
                              std::function<void()> OnAnimationEnd) {
    // A duration that is not above 0 leaves the ending to the animation.
    LoadModel(context, resName, assetBundle, -1, std::move(OnAnimationEnd));
}

void SpecialEffect::LoadModel(Behaviour* context, const std::string& resName, const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle, float duration,
                              std::function<void()> OnAnimationEnd) {
    _model->Load(resName, assetBundle);
    // Load does nothing for an empty path or a null bundle; on a fresh effect no ending is then
    // set up and OnAnimationEnd is not called.
    if (!_model->IsResLoaded()) return;

    _context = context;
    _model->Transform()->SetPositionAndRotation(_position, _rotation);
    if (_layer != 0) _model->SetLayer(_layer);
    if (auto* parent = _parent.Get()) _model->SetParent(parent);
    // A scale set before the effect existed would otherwise be lost.
    _model->Transform()->SetLocalScale(_scale);

    if (duration > 0) {
        if (context == nullptr) return;
        auto expire = [alive = std::weak_ptr<int>(_alive), this, onEnd = std::move(OnAnimationEnd)] {
            if (!alive.expired()) Expire(onEnd);
        };
        _coroutine = context->StartCoroutine(After(duration, std::move(expire)));
        return;
    }
    auto* ending = _model->AddComponent<AnimatorEvent>();
    ending->OnEndEvent = [alive = std::weak_ptr<int>(_alive), this, onEnd = std::move(OnAnimationEnd)] {
        if (alive.expired()) return;
        End(onEnd);
    };
}

Routine SpecialEffect::After(double duration, std::function<void()> then) {
    co_await WaitForSeconds(duration);
    then();
}

void SpecialEffect::Expire(const std::function<void()>& onAnimationEnd) {
    // This call runs inside the timer's own coroutine. The handle is dropped first so that
    // Destroy, reached through End or the callback, does not stop a coroutine that is still
    // executing.
    _coroutine.reset();
    End(onAnimationEnd);
}

void SpecialEffect::End(const std::function<void()>& onAnimationEnd) {
    // A local copy is needed because the callback may delete this object, and the _alive member
    // with it. The callback runs before Destroy, so it still finds the model in place.
    std::weak_ptr<int> alive = _alive;
    if (onAnimationEnd) onAnimationEnd();
    if (alive.expired()) return;  // the callback let go of the effect
    Destroy();
}

void SpecialEffect::SetPosition(Vector3 position) {
    _position = position;
    if (auto* transform = _model->Transform()) transform->SetPosition(position);
}

void SpecialEffect::SetRotation(Quaternion rotation) {
    _rotation = rotation;
    if (auto* transform = _model->Transform()) transform->SetRotation(rotation);
}

void SpecialEffect::SetScale(Vector3 scale) {
    _scale = scale;
    if (auto* transform = _model->Transform()) transform->SetLocalScale(scale);
}

void SpecialEffect::SetLayer(int layer) {
    if (layer < 0 || layer == _layer) return;
    _layer = layer;
    _model->SetLayer(layer);
}

void SpecialEffect::SetParent(TesselEngine::Transform* parent) {
    if (parent == nullptr || parent == _parent.Get()) return;
    _parent = parent;
    _model->SetParent(parent);
}

void SpecialEffect::SetFace(float r) {
    // A heading of 0 looks along +z and one of about 1.57 along +x. SetRotation does not touch
    // _face, so Face keeps returning the last heading given here.
    SetRotation(Quaternion::LookRotation(Utils::MathUtils::RadianToVector3NoY(r), Vector3::up()));
    _face = r;
}

void SpecialEffect::Destroy() {
    auto* context = _context.Get();
    // Destroying the effect early cancels the timer, so its end callback is not called.
    if (_coroutine && context != nullptr) context->StopCoroutine(*_coroutine);
    _coroutine.reset();
    _model->Destory();
}

} // namespace QuenFramework::Model
