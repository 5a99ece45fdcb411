/*
 * Fills in the feed price and switches the bar's visibility; Refresh ends hidden, so a caller that
 * wants the bar seen calls RefreshShow(true) after it, not before.
 */
#include "farm/QuenGame/Farm/Pet/PetFeedView.h"

#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "framework/QuenGame/PathUtils.h"

#include <string>

namespace QuenGame::Farm::Pet {

PetFeedView::PetFeedView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _feedButton = GetComponentInChild<TesselEngine::Button>("FeedBtn");
    _diaryButton = GetComponentInChild<TesselEngine::Button>("PetDiary");
    _coinText = GetComponentInChild<TesselEngine::Text>("CoinText");
}

void PetFeedView::RefreshShow(bool show) {
    SetVisibility(show);
    if (!show) return;
    // Ownership is asked anew at each showing; hiding leaves the button as it was.
    if (auto* diary = _diaryButton.Get()) diary->gameObject()->SetActive(FarmManager::Get().IsOwner());
}

void PetFeedView::Refresh(const QuenFramework::API::CppResponse::Model::Pet::PetInfo& info) {
    // An SVGA pet leaves the old price in the text, yet the bar is hidden for it as well.
    if (!::Modules::Farm::Pet::PetConfigManager::Get().IsSvgaPet(info.PetType)) {
        if (auto* coins = _coinText.Get()) coins->SetText(std::to_string(info.FeedCoin));
    }
    SetVisibility(false);
}

} // namespace QuenGame::Farm::Pet
