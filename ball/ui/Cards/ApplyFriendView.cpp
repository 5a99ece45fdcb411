/*
 * Finds the popup's widgets by name and ties the input field to the label that displays its text.
 */
#include "ball/ui/Cards/ApplyFriendView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::ApplyFriend {

ApplyFriendView::ApplyFriendView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    CancelButton = GetComponentInChild<TesselEngine::Button>("CancelButton");
    ConfirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    InputField = GetComponentInChild<TesselEngine::InputField>("InputField");
    // The typed remark shows in the field's own label.
    if (auto* field = GetChild("InputField"); field != nullptr && InputField) {
        // The label is searched below the field object, not the whole prefab, so another object
        // named "Text" elsewhere cannot be picked up by mistake.
        if (auto* label = GetChild(field, "Text")) InputField->SetTextComponent(label->GetComponent<TesselEngine::Text>());
    }
}

} // namespace QuenFramework::Scenes::MaskedBall::ApplyFriend
