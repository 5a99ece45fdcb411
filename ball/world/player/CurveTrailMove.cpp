/*
 * Flies one of several child effects along a curved path to a receiver and reports its arrival.
 * PlayEffect picks the child by the gift's name, stores the target and callbacks and starts the
 * flight; FixedUpdate advances it, and Arrive runs the action and resets everything through
 * SetIsProcess. Register only stores the children's paths from the template, and Awake resolves
 * them.
 */
#include "ball/world/player/CurveTrailMove.h"

#include "engine/Effects/ParticleSystem.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Modules::MaskedBall {

namespace {

using TesselEngine::Transform;
using TesselEngine::Vector3;

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void PlayParticles(Transform* root) {
    if (root == nullptr) return;
    for (auto* particles : root->gameObject()->GetComponentsInChildren<TesselEngine::ParticleSystem>(true)) particles->Play();
}

void Park(Transform* variant) {
    if (variant == nullptr) return;
    if (Transform* parent = variant->parent()) variant->SetPosition(parent->position());
}

} // namespace

void CurveTrailMove::SetIsProcess(bool value) {
    // Hides and parks all variants first, so at most the chosen one is visible afterwards.
    for (const auto& variant : transGms) {
        if (Transform* t = variant.Get()) {
            Park(t);
            t->gameObject()->SetActive(false);
        }
    }
    _time = 0;
    _progress = 0;
    transform()->SetLocalPosition(RestPosition);
    if (Transform* active = _transGm.Get()) {
        Park(active);
        if (value) active->gameObject()->SetActive(true);
    }
    if (_destroyCallBack) {
        // Calls a copy, because the callback may replace the stored function while it is running.
        const auto callback = _destroyCallBack;
        callback();
    }
    _isProcess = value;
}

void CurveTrailMove::PlayEffect(const std::string& giftModelName, Transform* pos, std::function<void()> action,
                                std::function<void()> destroyCallBack) {
    const std::string gift = Lower(giftModelName);
    _transGm = nullptr;
    for (const auto& variant : transGms) {
        Transform* t = variant.Get();
        if (t == nullptr) continue;
        // The gift's name has to contain the child's name, ignoring case: "Rose_Big" matches a
        // child named "rose". If several match, the last one flies.
        const bool matches = gift.find(Lower(t->gameObject()->name())) != std::string::npos;
        t->gameObject()->SetActive(matches);
        if (matches) _transGm = t;
    }
    _action = std::move(action);
    _destroyCallBack = std::move(destroyCallBack);
    targetTrans = pos;
    PlayParticles(_transGm.Get());
    _startPoint = transform()->position();
    _targetPoint = pos != nullptr ? pos->position() : Vector3{};
    SetIsProcess(true);
}

void CurveTrailMove::Awake() {
    // Without template paths the variants already in transGms are kept; paths that lead to no
    // child are left out.
    if (_transGmPaths.empty()) return;
    transGms.clear();
    for (const auto& path : _transGmPaths) {
        if (Transform* found = transform()->Find(path)) transGms.emplace_back(found);
    }
}

void CurveTrailMove::FixedUpdate() {
    Transform* target = targetTrans.Get();
    // The action is only ever pending with a target, so a pending action without one means the
    // receiver went away during the flight.
    if (target == nullptr && _action) {
        Arrive();
        return;
    }
    Transform* variant = _transGm.Get();
    if (target == nullptr || !_isProcess || transGms.empty() || variant == nullptr) return;

    const Vector3 up{0, offset, 0};
    const Vector3 start = transform()->position() + up;
    const Vector3 end = target->position() + Vector3{0, 1, 0} + up;
    const auto delta = static_cast<float>(TesselEngine::Time::fixedDeltaTime());
    _time += delta;
    // moveTime is a rate, not a duration: with 2 and a curve constantly at 1, the flight takes
    // about half a second.
    _progress += delta * moveTime * animationCurve.Evaluate(_time);
    const float t = std::clamp(_progress, 0.0f, 1.0f);
    // The middle point of a quadratic Bezier curve, raised by half the distance. From (0,0,0) to
    // (10,0,0) with cuved 0.5 it is (5,5,0), and at t 0.5 the effect is at (5,2.5,0).
    const Vector3 control{start.x + cuved * (end.x - start.x), start.y + Vector3::Distance(start, end) * 0.5f,
                          start.z + cuved * (end.z - start.z)};
    const Vector3 a = start + (control - start) * t;
    const Vector3 b = control + (end - control) * t;
    variant->SetPosition(a + (b - a) * t);
    // Tested after the move, so the clamped t has already put the effect exactly on the end point.
    if (_progress > 1) Arrive();
}

void CurveTrailMove::Arrive() {
    // Emptied before the call, so the action runs once per flight, even if it leads back here.
    auto action = std::exchange(_action, nullptr);
    if (action) action();
    SetIsProcess(false);
}

void CurveTrailMove::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("CurveTrailMove")) return;
    registry.Register<CurveTrailMove>("CurveTrailMove", [](CurveTrailMove& trail, const TesselEngine::ComponentRegistry::Json& j) {
        namespace TJ = TesselEngine::TemplateJson;
        trail.moveTime = TJ::Float(j, "moveTime", trail.moveTime);
        trail.offset = TJ::Float(j, "offset", trail.offset);
        trail.cuved = TJ::Float(j, "cuved", trail.cuved);
        if (const auto paths = j.find("transGms"); paths != j.end() && paths->is_array()) {
            for (const auto& path : *paths) {
                if (path.is_string()) trail._transGmPaths.push_back(path.get<std::string>());
            }
        }
        if (const auto curve = j.find("animationCurve"); curve != j.end() && curve->is_array()) {
            TesselEngine::AnimationCurve read;
            for (const auto& key : *curve) {
                // Each key is a pair of numbers; other entries are skipped, and a curve without a
                // usable key leaves the default in place.
                if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number()) {
                    read.AddKey({key[0].get<float>(), key[1].get<float>(), 0, 0});
                }
            }
            if (read.length() > 0) trail.animationCurve = read;
        }
    });
}

} // namespace Modules::MaskedBall
