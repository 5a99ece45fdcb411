/*
 * Keeps the result steps a harvest popup was opened with and, on dismissal, closes the popup
 * before it runs the next step.
 */
#include "farm/QuenGame/Farm/Land/HarvestResultPopup.h"

#include "framework/Localization/LocalizedString.h"
#include "framework/Utils/ConvertUtils.h"

namespace QuenGame::Farm::Land {

void HarvestResultPopup::TakeParams(const std::any& param) {
    // A null shared pointer fails this test and the value test below, so the default steps stay.
    // That keeps _params non-null, which Params() and Dismiss() rely on when they dereference it.
    if (const auto* shared = std::any_cast<std::shared_ptr<HarvestVegetableParams>>(&param); shared != nullptr && *shared) {
        _params = *shared;
        return;
    }
    if (const auto* value = std::any_cast<HarvestVegetableParams>(&param)) _params = std::make_shared<HarvestVegetableParams>(*value);
}

void HarvestResultPopup::Dismiss() {
    // The steps stay alive for the next popup even after this one is gone.
    const auto params = _params;
    Close();
    if (params->OnNext) params->OnNext();
}

void HarvestResultPopup::ShowPestLine(TesselEngine::GameObject* pestImage, TesselEngine::Text* pestText, int64_t pestStar) {
    // At zero or below the picture is hidden and the text is left as it was.
    if (pestImage != nullptr) pestImage->SetActive(pestStar > 0);
    if (pestStar <= 0 || pestText == nullptr) return;
    pestText->SetText(QuenFramework::LocalizedString::Get("farm_pest_eat_star") + QuenFramework::Utils::ConvertUtils::ChineseUnit(pestStar));
}

} // namespace QuenGame::Farm::Land
