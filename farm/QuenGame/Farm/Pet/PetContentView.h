// The pet page's own template: the pet's name, id, introduction, gift and like counts, level and
// group badges, the energy bar with the feed button, the diary, store, help and close buttons,
// and the area that shows the pet ("PetStore", where a 3D pet is turned by dragging).
#pragma once

#include "engine/Animation/Animator.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"

namespace QuenGame::Farm::Pet {

// Holds references to the page's parts and no pet data of its own. The constructor fills them, and
// each accessor hands out a plain pointer that can be null, so callers test it before use.
class PetContentView final : public QuenFramework::Scenes::UI::SceneView {
public:
    // The controller adds the prefab to the scene's cache under this name while the scene loads,
    // and the constructor asks for it by the same name. Both go through PathUtils::FarmUI, so the
    // two paths match.
    static constexpr const char* Template = "Pet/PetUI";

    // Expects a cache that already had its chance to load Template.
    explicit PetContentView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    [[nodiscard]] TesselEngine::Button* PetStoreBtn() const { return _petStoreBtn.Get(); }
    [[nodiscard]] TesselEngine::Button* CloseButton() const { return _closeButton.Get(); }
    [[nodiscard]] TesselEngine::Button* ExplainButton() const { return _explainButton.Get(); }
    [[nodiscard]] TesselEngine::Button* DailyButton() const { return _dailyButton.Get(); }
    // Receives the pet's ShowID, padded with zeros to five digits.
    [[nodiscard]] TesselEngine::Text* ShowIDText() const { return _showIDText.Get(); }
    [[nodiscard]] TesselEngine::Text* SignText() const { return _signText.Get(); }
    [[nodiscard]] TesselEngine::Text* GiftCntText() const { return _giftCntText.Get(); }
    [[nodiscard]] TesselEngine::Text* PariseCntText() const { return _pariseCntText.Get(); }
    [[nodiscard]] TesselEngine::Text* NameText() const { return _nameText.Get(); }
    [[nodiscard]] QuenFramework::UI::UriImage* LevelImage() const { return _levelImage.Get(); }
    // Switched on and off as a whole: it is shown for a pet at home whose type and level have an
    // SVGA animation.
    [[nodiscard]] TesselEngine::Image* EnergyView() const { return _energyView.Get(); }
    // The feed button: the button on "EnergyView".
    [[nodiscard]] TesselEngine::Button* FeedButton() const { return _feedButton.Get(); }
    [[nodiscard]] QuenFramework::UI::UriImage* FoodImage() const { return _foodImage.Get(); }
    // Plays "play" when the viewer's own pet is hungry, and "Normal" otherwise.
    [[nodiscard]] TesselEngine::Animator* FoodAnimator() const { return _foodAnimator.Get(); }
    [[nodiscard]] TesselEngine::Text* CoinText() const { return _coinText.Get(); }
    // Takes energy as a fraction of the maximum, such as 0.75 for 45 of 60, while EnergyText gets
    // the same share as a percentage.
    [[nodiscard]] TesselEngine::Slider* EnergyProgressSlider() const { return _energyProgressSlider.Get(); }
    [[nodiscard]] TesselEngine::Text* EnergyText() const { return _energyText.Get(); }
    [[nodiscard]] TesselEngine::Image* EnergyProgressImage() const { return _energyProgressImage.Get(); }
    // Shown only on the viewer's own farm, and there only when the unread state says the pet has
    // come home.
    [[nodiscard]] TesselEngine::Image* FingerAnimaitonImage() const { return _fingerAnimaitonImage.Get(); }
    // The drag area the show view turns a 3D pet in.
    [[nodiscard]] TesselEngine::Image* PetShowStandbyDrag() const { return _petShowStandbyDrag.Get(); }
    // A Button in spite of its name; pressing it either follows the pet into its room or opens the
    // diary.
    [[nodiscard]] TesselEngine::Button* PetClickImage() const { return _petClickImage.Get(); }

    // A public Ref without an accessor, so callers call Get() on it themselves.
    TesselEngine::Ref<QuenFramework::UI::UriImage> GroupTypeImage;

private:
    TesselEngine::Ref<TesselEngine::Button> _petStoreBtn;
    TesselEngine::Ref<TesselEngine::Button> _closeButton;
    TesselEngine::Ref<TesselEngine::Button> _explainButton;
    TesselEngine::Ref<TesselEngine::Button> _dailyButton;
    TesselEngine::Ref<TesselEngine::Text> _showIDText;
    TesselEngine::Ref<TesselEngine::Text> _signText;
    TesselEngine::Ref<TesselEngine::Text> _giftCntText;
    TesselEngine::Ref<TesselEngine::Text> _pariseCntText;
    TesselEngine::Ref<TesselEngine::Text> _nameText;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _levelImage;
    // This and _feedButton point to two components of one object.
    TesselEngine::Ref<TesselEngine::Image> _energyView;
    TesselEngine::Ref<TesselEngine::Button> _feedButton;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _foodImage;
    TesselEngine::Ref<TesselEngine::Animator> _foodAnimator;
    TesselEngine::Ref<TesselEngine::Text> _coinText;
    TesselEngine::Ref<TesselEngine::Slider> _energyProgressSlider;
    TesselEngine::Ref<TesselEngine::Text> _energyText;
    TesselEngine::Ref<TesselEngine::Image> _energyProgressImage;
    TesselEngine::Ref<TesselEngine::Image> _fingerAnimaitonImage;
    // Its object is also handed to the show view as the place to put the pet.
    TesselEngine::Ref<TesselEngine::Image> _petShowStandbyDrag;
    TesselEngine::Ref<TesselEngine::Button> _petClickImage;
};

} // namespace QuenGame::Farm::Pet
