// What the interaction panel is opened with: the partner (none for actions alone), the tab to
// show with a partner, whether a flower is given from the dice result, and what to run when the
// panel is dismissed by a touch outside it.
#pragma once

#include <cstdint>
#include <functional>

namespace QuenFramework::Scenes::MaskedBall::Action {

struct ActionOpenParam {
    enum class Module : int32_t { Action = 0, Flower = 1 };

    int32_t TargetUserID = 0;  // masked id of the partner; 0: none
    Module DefaultMoudle = Module::Action;
    bool IsDice = false;
    std::function<void()> ActionCallBack;
};

} // namespace QuenFramework::Scenes::MaskedBall::Action
