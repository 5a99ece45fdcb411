// What the orientation watcher tells an adapter: apply the configuration of the screen's shape
// now (OnChange), then the orientation it turned to.
#pragma once

namespace ScreenAdapt {

class IAdaptBase {
public:
    virtual ~IAdaptBase() = default;
    virtual void OnChange() = 0;
    virtual void OnLandscape() = 0;
    virtual void OnPortrait() = 0;
};

} // namespace ScreenAdapt
