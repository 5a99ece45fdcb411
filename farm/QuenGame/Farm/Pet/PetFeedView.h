// The 3D pet's feed bar beside the pet: the feed button with the feeding price and, on the
// user's own farm, the diary button. Shown for a while after a press on the pet.
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

namespace QuenGame::Farm::Pet {

class PetFeedView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Pet/PetFeedUI";

    explicit PetFeedView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::Button* FeedButton() const { return _feedButton.Get(); }
    [[nodiscard]] TesselEngine::Button* DiaryButton() const { return _diaryButton.Get(); }
    [[nodiscard]] TesselEngine::Text* CoinText() const { return _coinText.Get(); }

    void RefreshShow(bool show);
    // The price of a 3D pet's feed; the view ends hidden.
    void Refresh(const QuenFramework::API::CppResponse::Model::Pet::PetInfo& info);

private:
    TesselEngine::Ref<TesselEngine::Button> _feedButton;
    TesselEngine::Ref<TesselEngine::Button> _diaryButton;
    TesselEngine::Ref<TesselEngine::Text> _coinText;
};

} // namespace QuenGame::Farm::Pet
