// Adapts a scroll area: whether it scrolls vertically, then horizontally, per orientation.
#pragma once

#include "engine/UI/ScrollRect.h"
#include "uikit/adapt/AdaptBase.h"

namespace ScreenAdapt {

// Both axes start on, so a configuration nobody has filled in lets the area scroll either way.
struct ScrollRectConfig {
    bool vertical = true;
    bool horizontal = true;
};

class ScrollRectAdapt final : public AdaptBase<ScrollRectConfig, TesselEngine::ScrollRect> {
public:
    ScrollRectAdapt() = default;
    ScrollRectAdapt(const ScrollRectAdapt&) = default;

    // The base applies its part first; without a scroll component nothing more is written.
    void ApplyConfig(ScrollRectConfig& config) override {
        AdaptBase::ApplyConfig(config);
        TesselEngine::ScrollRect* scroll = mComponent();
        if (scroll == nullptr) return;
        scroll->SetVertical(config.vertical);
        scroll->SetHorizontal(config.horizontal);
    }
    // The reverse of ApplyConfig, reading the live component back into config. Without a
    // component, this override leaves both flags as they were.
    void CopyProperty(ScrollRectConfig& config) override {
        AdaptBase::CopyProperty(config);
        TesselEngine::ScrollRect* scroll = mComponent();
        if (scroll == nullptr) return;
        config.vertical = scroll->vertical();
        config.horizontal = scroll->horizontal();
    }
};

} // namespace ScreenAdapt
