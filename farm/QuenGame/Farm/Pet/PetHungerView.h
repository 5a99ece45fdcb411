// The 3D pet's hunger bar, kept over the pet's "PetHungerPos": the energy as a percentage of the
// pet's maximum (0 when the maximum is 0).
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

namespace QuenGame::Farm::Pet {

class PetHungerView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Pet/PetHungerUI";

    explicit PetHungerView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::Slider* HungerSlider() const { return _hungerSlider.Get(); }
    [[nodiscard]] TesselEngine::Text* HungerText() const { return _hungerText.Get(); }

    void RefreshShow(bool show) { SetVisibility(show); }
    // Nothing for an SVGA pet.
    void Refresh(const QuenFramework::API::CppResponse::Model::Pet::PetInfo& info);

private:
    TesselEngine::Ref<TesselEngine::Slider> _hungerSlider;
    TesselEngine::Ref<TesselEngine::Text> _hungerText;
};

} // namespace QuenGame::Farm::Pet
