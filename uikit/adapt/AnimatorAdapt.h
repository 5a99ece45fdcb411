// Adapts an animator: sets its parameters from strings "kind|name|value" (kinds int, float,
// bool, trigger; case-insensitive), then plays animName when set. An entry of another kind or
// that does not parse is logged and skipped; the rest still apply.
#pragma once

#include "engine/Animation/Animator.h"
#include "uikit/adapt/AdaptBase.h"

#include <string>
#include <vector>

namespace ScreenAdapt {

struct AnimatorAdaptConfig {
    std::vector<std::string> animParams;  // 设置状态机参数: int|Blend|0
    std::string animName;
};

class AnimatorAdapt final : public AdaptBase<AnimatorAdaptConfig, TesselEngine::Animator> {
public:
    AnimatorAdapt() = default;
    AnimatorAdapt(const AnimatorAdapt&) = default;

    void ApplyConfig(AnimatorAdaptConfig& config) override;
};

} // namespace ScreenAdapt
