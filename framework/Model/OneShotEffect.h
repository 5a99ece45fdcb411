// SpecialEffect, the one-shot effect: an effect entity placed like a creature (plus a heading), which ends by
// itself, once: after a duration of game time, or, without a positive duration, when its
// animation of layer 0 has played to the end. It is destroyed when it ends and is not reused.
//
//   effect.SetFace(heading);
//   effect.LoadModel(context, "Assets/Bundles/Farm/Effect/Prefab/Sparkle.prefab", bundle, 2.0f, [] { ... });
#pragma once

#include "engine/Objects/Behaviour.h"
#include "framework/Model/Model.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QuenFramework::Model {

class SpecialEffect {
public:
    SpecialEffect();
    SpecialEffect(const SpecialEffect&) = delete;
    SpecialEffect& operator=(const SpecialEffect&) = delete;
    // Stops a pending timer, which would otherwise outlive the effect.
    virtual ~SpecialEffect();

    [[nodiscard]] Effect& Model() const { return *_model; }
    [[nodiscard]] uint32_t ID() const { return _id; }
    void SetID(uint32_t id) { _id = id; }

    // Ends when the animation does.
    void LoadModel(TesselEngine::Behaviour* context, const std::string& resName, const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle,
                   std::function<void()> OnAnimationEnd);
    // Ends after duration seconds of game time when duration > 0, otherwise when the animation
    // does; the timer runs on context.
    void LoadModel(TesselEngine::Behaviour* context, const std::string& resName, const std::shared_ptr<Asset::AssetBundleProxy>& assetBundle,
                   float duration, std::function<void()> OnAnimationEnd);

    [[nodiscard]] TesselEngine::Vector3 Position() const { return _position; }
    void SetPosition(TesselEngine::Vector3 position);
    [[nodiscard]] TesselEngine::Quaternion Rotation() const { return _rotation; }
    void SetRotation(TesselEngine::Quaternion rotation);
    [[nodiscard]] TesselEngine::Vector3 Scale() const { return _scale; }
    void SetScale(TesselEngine::Vector3 scale);
    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetParent(TesselEngine::Transform* parent);
    // Heading in radians: the rotation looks along (sin r, 0, cos r) with the world up.
    [[nodiscard]] float Face() const { return _face; }
    void SetFace(float r);

    // Stops the timer and destroys the effect at the end of the frame.
    virtual void Destroy();

private:
    void End(const std::function<void()>& onAnimationEnd);
    void Expire(const std::function<void()>& onAnimationEnd);  // the timer ran out
    // then() may end this object. A member: clang 14 with both sanitizers miscompiles free coroutines here.
    TesselEngine::Routine After(double duration, std::function<void()> then);

    std::unique_ptr<Effect> _model;
    TesselEngine::Ref<TesselEngine::Transform> _parent;
    TesselEngine::Vector3 _position;
    TesselEngine::Quaternion _rotation;
    float _face = 0;
    TesselEngine::Vector3 _scale = TesselEngine::Vector3::one();
    int _layer = 0;
    TesselEngine::Ref<TesselEngine::Behaviour> _context;
    std::optional<TesselEngine::Coroutine> _coroutine;
    uint32_t _id = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);  // end callbacks may outlive this object
};

} // namespace QuenFramework::Model
