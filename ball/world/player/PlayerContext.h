// Per-animation contexts: what an animation request hands to the state behaviours that run
// when its animator state is entered and left. An avatar keeps one context per type, replaced
// by the next request of that type.
//
//   auto sit = behavior->GetContext<SitContext>();
//   sit->OnStateExit = [] { ... };
//   behavior->PlayAnimation(PlayerClip::HashStoolSit, sit);
#pragma once

#include "ball/world/config/MaskedBallConfigNodes.h"

#include <cstdint>
#include <functional>

namespace Modules::MaskedBall {

class Context {
public:
    virtual ~Context() = default;

    std::function<void()> OnStateEnter;  // run when the animation's state is entered
    std::function<void()> OnStateExit;   // run when it is left

protected:
    Context() = default;
    Context(const Context&) = default;
    Context& operator=(const Context&) = default;
};

class FlowerContext final : public Context {
public:
    int32_t ProductID = 0;  // the flower gift's product
    int32_t ReceiveID = 0;  // the receiver's masked id
};

class GuessContext final : public Context {
public:
    int32_t ActionID = 0;  // the finger-guessing game's room action
};

class SitContext final : public Context {};

class StandContext final : public Context {};

class DrinkContext final : public Context {
public:
    XmlWineNode::WineInfo WineInfo;
    float WineLessenTime = 1;  // seconds
};

} // namespace Modules::MaskedBall
