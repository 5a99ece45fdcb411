// What the three harvest result popups share: the harvest's result steps they were opened with,
// the pest line, and the confirm button that closes the popup and then shows the next step.
#pragma once

#include "engine/UI/Text.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <memory>

namespace QuenGame::Farm::Land {

using HarvestVegetableParams = ::Modules::Farm::FarmLandManager::HarvestVegetableParams;

class HarvestResultPopup : public QuenFramework::Scenes::UI::SceneViewController {
public:
    // Closes this popup, then shows the harvest's next step when the home page set one.
    void Dismiss();
    // The stars pests ate, when they ate any.
    static void ShowPestLine(TesselEngine::GameObject* pestImage, TesselEngine::Text* pestText, int64_t pestStar);

protected:
    // The home page's shared steps, or a copy of steps passed by value; empty ones otherwise.
    void TakeParams(const std::any& param);
    [[nodiscard]] const HarvestVegetableParams& Params() const { return *_params; }

private:
    std::shared_ptr<HarvestVegetableParams> _params = std::make_shared<HarvestVegetableParams>();
};

} // namespace QuenGame::Farm::Land
