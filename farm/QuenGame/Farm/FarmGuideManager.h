// The novice guide's state while the farm is loaded: whether it runs, whether a tap must reach
// land 1 through the mask's hole (step 1), and the guide popup's callbacks. Steps: 1 touch land
// 1, 2 choose a seed, 0 wait for the crop, 3 harvest it, -1 end. Main thread only.
//
//   FarmGuideManager::Get().NoviceGuide(3);   // the crop on land 1 is ripe
#pragma once

#include "framework/Scenes/SceneBusinessManager.h"

#include <functional>

namespace QuenGame::Farm {

class FarmGuideManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    [[nodiscard]] static FarmGuideManager& Get();

    [[nodiscard]] bool GuideIsAlready() const { return _guideIsAlready; }
    void SetGuideIsAlready(bool value) { _guideIsAlready = value; }
    [[nodiscard]] bool GuideIsthrough() const { return _guideIsthrough; }
    void SetGuideIsthrough(bool value) { _guideIsthrough = value; }

    // Moves the running guide to step (or ends it at -1); nothing while it does not run.
    void NoviceGuide(int step);
    // Leaves the farm, when the guide popup has said how.
    void CloseFarm();

    // Installed by the guide popup.
    std::function<void(int)> _functionGuideStep;
    std::function<void()> _close;
    std::function<void()> _closeFarm;

private:
    bool _guideIsAlready = false;
    bool _guideIsthrough = false;
};

} // namespace QuenGame::Farm
