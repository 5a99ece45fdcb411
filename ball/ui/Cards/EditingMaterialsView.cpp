/*
 * Looks up the editing page's widgets by name and connects the name field to its label. The page
 * reacts to nothing by itself: the business card controller attaches the listeners and decides
 * when saving is enabled.
 */
#include "ball/ui/Cards/EditingMaterialsView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall {

EditingMaterialsView::EditingMaterialsView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    AvatarImage = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("AvatarImage");
    SetNameInputField = GetComponentInChild<TesselEngine::InputField>("SetNameInputField");
    // The typed name shows in the field's own label.
    if (auto* field = GetChild("SetNameInputField"); field != nullptr && SetNameInputField) {
        // Searched under the field so that the label is the field's own. The controller later
        // reaches it through textComponent() to colour the name, so this link is needed for that
        // too.
        if (auto* label = GetChild(field, "Text")) SetNameInputField->SetTextComponent(label->GetComponent<TesselEngine::Text>());
    }
    SelectImageBtn = GetComponentInChild<TesselEngine::Button>("SelectImageBtn");
    SaveBtn = GetComponentInChild<TesselEngine::Button>("SaveBtn");
    // Same object name as the button above, but a different component: one takes clicks, the other
    // takes the state colour.
    SaveImage = GetComponentInChild<QuenFramework::UI::UIImage::RoundedImage>("SaveBtn");
    CloseBtn = GetComponentInChild<TesselEngine::Button>("CloseBtn");
    HintText = GetComponentInChild<TesselEngine::Text>("HintText");
    TitleText = GetComponentInChild<TesselEngine::Text>("TitleText");
    ChangeNameButton = GetComponentInChild<TesselEngine::Button>("ChangeNameButton");
}

} // namespace QuenFramework::Scenes::MaskedBall
