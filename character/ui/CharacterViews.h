// The three views of the dress-up page: the top bar with the coin balances, the face/clothing
// switch, and the outfit area (part tabs, style tabs, outfit grid and the reset, undo, redo and
// save buttons).
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/UI/UIImage/GradientImage.h"
#include "uikit/UI/UIImage/RoundedImage.h"
#include "uikit/list/ScrollView.h"

namespace QuenGame::Character {

// The pointers are filled once by the constructor and owned by the prefab's objects, not by this
// class. Code that uses them tests for null first.
class CharacterNavView final : public QuenFramework::Scenes::UI::SceneView {
public:
    // Used twice, to cache the prefab while the scene loads and to fetch it in the constructor.
    static constexpr const char* Template = "Homepage/HomeTopUI";

    explicit CharacterNavView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Button* Close = nullptr;
    TesselEngine::Text* PayCoinText = nullptr;
    TesselEngine::Text* BindCoinText = nullptr;
    TesselEngine::Button* PaletteBtn = nullptr;
    TesselEngine::Button* SetingBtn = nullptr;
    TesselEngine::Button* Coin = nullptr;
    TesselEngine::Image* NavImage = nullptr;
};

// Holds two separate toggles; the page's OnTypeToggle makes them exclude each other.
class CharacterOutfitTypeTabView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Homepage/OutfitTypeUI";

    explicit CharacterOutfitTypeTabView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Toggle* FaceTog = nullptr;
    TesselEngine::Toggle* ClothingTog = nullptr;
    TesselEngine::Image* FaceIcon = nullptr;      // "FaceTog/Background"
    TesselEngine::Image* ClothingIcon = nullptr;  // "ClothingTog/Background"
    // Kept as plain objects because the page only shows or hides them.
    TesselEngine::GameObject* RedDotFace = nullptr;
    TesselEngine::GameObject* RedDotClothing = nullptr;
};

// Holds the tab rows, the grid and the button row; the page fills the lists and sets the button
// states.
class OutfitView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Outfit/OutfitUI";

    explicit OutfitView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    // Label and Caption are scrolling lists in spite of their names; the text on the save button
    // is KeptText.
    QuenFramework::UI::RecyclerView::ScrollView* Label = nullptr;             // part tabs
    QuenFramework::UI::RecyclerView::ScrollView* Caption = nullptr;           // style tabs
    QuenFramework::UI::RecyclerView::ScrollView* CharacterContent = nullptr;  // the outfit grid
    TesselEngine::Button* ResetBtn = nullptr;
    TesselEngine::Button* BackStep = nullptr;
    TesselEngine::Button* ForwardStep = nullptr;
    TesselEngine::Button* Kept = nullptr;
    TesselEngine::Text* KeptText = nullptr;
    // Enabled and disabled together with Kept, so the gradient follows the button's state.
    QuenFramework::UI::UIImage::GradientImage* KeptEffect = nullptr;
    QuenFramework::UI::UIImage::RoundedImage* BackStepImage = nullptr;
    QuenFramework::UI::UIImage::RoundedImage* ForwardStepImage = nullptr;
    // Shown when the current filter yields no outfits.
    TesselEngine::GameObject* EmptyImage = nullptr;
};

} // namespace QuenGame::Character
