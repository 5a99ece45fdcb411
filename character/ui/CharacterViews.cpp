/*
 * Binds the three views of the dress-up page to their templates: each constructor fetches its
 * prefab from the scene cache and looks its parts up by child name. The names must match the
 * prefabs exactly. The page reads the resulting pointers afterwards and tests them before use, and
 * parts nested under another part are searched only once that parent is known.
 */
#include "character/ui/CharacterViews.h"

#include "character/ui/CellParts.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenGame::Character {

namespace {

using QuenFramework::UI::RecyclerView::ScrollView;

} // namespace

// The prefab must already be in the cache, which OnSceneLoading sees to with the same Template
// path.
CharacterNavView::CharacterNavView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::CharacterUI(Template))) {
    Close = GetComponentInChild<TesselEngine::Button>("Close");
    PayCoinText = GetComponentInChild<TesselEngine::Text>("PayCoinText");
    BindCoinText = GetComponentInChild<TesselEngine::Text>("BindCoinText");
    PaletteBtn = GetComponentInChild<TesselEngine::Button>("PaletteBtn");
    SetingBtn = GetComponentInChild<TesselEngine::Button>("SetingBtn");
    Coin = GetComponentInChild<TesselEngine::Button>("Coin");
    NavImage = GetComponentInChild<TesselEngine::Image>("NavImage");
}

CharacterOutfitTypeTabView::CharacterOutfitTypeTabView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::CharacterUI(Template))) {
    FaceTog = GetComponentInChild<TesselEngine::Toggle>("FaceTog");
    ClothingTog = GetComponentInChild<TesselEngine::Toggle>("ClothingTog");
    // The icon is looked up below its own toggle, since both toggles have a child named
    // Background; without the toggle the icon stays null.
    if (FaceTog != nullptr) FaceIcon = PartAt<TesselEngine::Image>(FaceTog->transform(), "Background");
    if (ClothingTog != nullptr) ClothingIcon = PartAt<TesselEngine::Image>(ClothingTog->transform(), "Background");
    RedDotFace = GetChild("RedDotFace");
    RedDotClothing = GetChild("RedDotClothing");
}

OutfitView::OutfitView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::CharacterUI(Template))) {
    Label = GetComponentInChild<ScrollView>("Label");
    Caption = GetComponentInChild<ScrollView>("Caption");
    CharacterContent = GetComponentInChild<ScrollView>("CharacterContent");
    auto* buttons = GetChild("TopBtns");
    // The five lookups below start from this row rather than the view's root; it is null when
    // TopBtns is missing.
    const auto* row = buttons != nullptr ? buttons->transform() : nullptr;
    ResetBtn = PartAt<TesselEngine::Button>(row, "ResetBtn");
    BackStep = PartAt<TesselEngine::Button>(row, "BackStep");
    ForwardStep = PartAt<TesselEngine::Button>(row, "ForwardStep");
    Kept = PartAt<TesselEngine::Button>(row, "Kept");
    if (Kept != nullptr) {
        // The caption comes from a child of the button, the gradient from the button's own object.
        KeptText = Kept->gameObject()->GetComponentInChildren<TesselEngine::Text>(true);
        KeptEffect = Kept->gameObject()->GetComponent<QuenFramework::UI::UIImage::GradientImage>();
    }
    // The same two objects as the step buttons, fetched as images so that UpdateStepLook can tint
    // them.
    BackStepImage = PartAt<QuenFramework::UI::UIImage::RoundedImage>(row, "BackStep");
    ForwardStepImage = PartAt<QuenFramework::UI::UIImage::RoundedImage>(row, "ForwardStep");
    // The empty picture sits inside the grid's object, so it can be found only when the grid
    // exists.
    if (CharacterContent != nullptr) EmptyImage = ChildAt(CharacterContent->transform(), "EmptyImage");
}

} // namespace QuenGame::Character
