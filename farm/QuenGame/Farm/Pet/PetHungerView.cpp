/*
 * Turns a pet's energy into a percentage and gives it to the slider first, then to the text.
 */
#include "farm/QuenGame/Farm/Pet/PetHungerView.h"

#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/Format.h"

namespace QuenGame::Farm::Pet {

PetHungerView::PetHungerView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _hungerSlider = GameObject()->GetComponent<TesselEngine::Slider>();
    _hungerText = GetComponentInChild<TesselEngine::Text>("HungerText");
}

void PetHungerView::Refresh(const QuenFramework::API::CppResponse::Model::Pet::PetInfo& info) {
    // Returns before the visibility is touched, so a bar already on screen stays as it was.
    if (::Modules::Farm::Pet::PetConfigManager::Get().IsSvgaPet(info.PetType)) return;
    SetVisibility(true);
    // A pet without a maximum has no share of it to show.
    const float percent = info.PetMaxEnergy != 0 ? static_cast<float>(info.PetEnergy) / static_cast<float>(info.PetMaxEnergy) * 100.0f : 0.0f;
    // Energy 30 of 120 gives 25; the casts come before the division because whole numbers would
    // divide to 0.
    auto* slider = _hungerSlider.Get();
    if (slider != nullptr) slider->SetValue(percent);
    // Read back from the slider, so that text and bar agree on whatever value the slider kept.
    const float shown = slider != nullptr ? slider->value() : percent;
    if (auto* text = _hungerText.Get()) text->SetText(QuenFramework::Utils::Format("{0}%", shown));
}

} // namespace QuenGame::Farm::Pet
