// Calls an event with a fixed string per orientation (for layouts that react in code).
#pragma once

#include "engine/UI/UIEvent.h"
#include "uikit/adapt/AdaptBase.h"

#include <string>

namespace ScreenAdapt {

// An event with one string argument, as layouts bind them.
using TesselEventString = TesselEngine::UIEvent<std::string>;

struct CallbackAdaptConfig {
    std::string param;
    TesselEventString changeCallback;
};

class CallbackAdapt final : public AdaptBase<CallbackAdaptConfig, TesselEngine::Behaviour> {
public:
    CallbackAdapt() = default;
    CallbackAdapt(const CallbackAdapt&) = default;

    void ApplyConfig(CallbackAdaptConfig& config) override {
        AdaptBase::ApplyConfig(config);
        config.changeCallback.Invoke(config.param);
    }
};

} // namespace ScreenAdapt
