/*
 * Binds the pet page's fields to the children of its prefab, once, when the view is built. The
 * strings are the object names inside the prefab, so renaming an object there means changing its
 * string here; values and listeners are set from outside through the accessors.
 */
#include "farm/QuenGame/Farm/Pet/PetContentView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenGame::Farm::Pet {

PetContentView::PetContentView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _petStoreBtn = GetComponentInChild<TesselEngine::Button>("PetStoreBtn");
    _closeButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    _explainButton = GetComponentInChild<TesselEngine::Button>("ExplainBtn");
    _showIDText = GetComponentInChild<TesselEngine::Text>("IDText");
    _signText = GetComponentInChild<TesselEngine::Text>("Manifesto");
    _giftCntText = GetComponentInChild<TesselEngine::Text>("GiftValueText");
    _pariseCntText = GetComponentInChild<TesselEngine::Text>("LikeValueText");
    _nameText = GetComponentInChild<TesselEngine::Text>("NameText");
    _levelImage = GetComponentInChild<QuenFramework::UI::UriImage>("Levelicon");
    _dailyButton = GetComponentInChild<TesselEngine::Button>("DailyButton");
    _energyView = GetComponentInChild<TesselEngine::Image>("EnergyView");
    // The same object is looked up twice, as Image and as Button, so hiding the energy view takes
    // the feed button away with it.
    _feedButton = GetComponentInChild<TesselEngine::Button>("EnergyView");
    _coinText = GetComponentInChild<TesselEngine::Text>("CoinText");
    _energyProgressSlider = GetComponentInChild<TesselEngine::Slider>("EnergyProgressSlider");
    _energyText = GetComponentInChild<TesselEngine::Text>("EnergyText");
    _energyProgressImage = GetComponentInChild<TesselEngine::Image>("EnergyProgressImage");
    _foodImage = GetComponentInChild<QuenFramework::UI::UriImage>("FoodImage");
    // Animator and UriImage share the "FoodImage" object: one moves the picture that the other
    // shows.
    _foodAnimator = GetComponentInChild<TesselEngine::Animator>("FoodImage");
    _fingerAnimaitonImage = GetComponentInChild<TesselEngine::Image>("FingerAnimaitonImage");
    // "PetStore" is the area the pet is shown in, not the store button, which is "PetStoreBtn".
    _petShowStandbyDrag = GetComponentInChild<TesselEngine::Image>("PetStore");
    _petClickImage = GetComponentInChild<TesselEngine::Button>("PetClickImage");
    GroupTypeImage = GetComponentInChild<QuenFramework::UI::UriImage>("GroupTypeImage");
}

} // namespace QuenGame::Farm::Pet
