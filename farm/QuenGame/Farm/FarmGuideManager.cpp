#include "farm/QuenGame/Farm/FarmGuideManager.h"

#include "farm/QuenGame/Farm/FarmSceneController.h"

namespace QuenGame::Farm {

FarmGuideManager& FarmGuideManager::Get() { return FarmSceneManager<FarmGuideManager>(); }

void FarmGuideManager::NoviceGuide(int step) {
    if (!_guideIsAlready) return;
    if (step == -1) {
        _guideIsthrough = false;
        _guideIsAlready = false;
        // Dropped before the call: closing the popup is the last thing the callbacks do.
        auto close = std::move(_close);
        _functionGuideStep = nullptr;
        _close = nullptr;
        _closeFarm = nullptr;
        if (close) close();
        return;
    }
    _guideIsthrough = step == 1;
    if (_functionGuideStep) _functionGuideStep(step);
}

// A copy runs: leaving the farm destroys the popup, which drops the callbacks.
void FarmGuideManager::CloseFarm() {
    const auto closeFarm = _closeFarm;
    if (closeFarm) closeFarm();
}

} // namespace QuenGame::Farm
