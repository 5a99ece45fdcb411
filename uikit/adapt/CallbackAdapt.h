// Calls an event with a fixed string per orientation (for layouts that react in code).
#pragma once

#include "uikit/UI/AuthoredEvent.h"
#include "uikit/adapt/AdaptBase.h"

#include <string>

namespace ScreenAdapt {

// An event with one string argument, its listeners bound in the layout (AuthoredEvent):
//   "LandscapeConfig": {"param": "wide", "changeCallback": [{"target": "Title", "method": "Text.text"}]}
using TesselEventString = QuenFramework::UI::AuthoredEvent<std::string>;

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

protected:
    // The layout's listeners resolve from this object before the first configuration applies.
    void Awake() override {
        if (LandscapeConfig) LandscapeConfig->changeCallback.Bind(*this);
        if (PortraitConfig) PortraitConfig->changeCallback.Bind(*this);
        AdaptBase::Awake();
    }
};

} // namespace ScreenAdapt
