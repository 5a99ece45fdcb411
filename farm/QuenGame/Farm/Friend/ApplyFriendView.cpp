/*
 * Finds the dialog's buttons and remark field by child name in the cached prefab; what a tap does
 * is left to the controller.
 */
#include "farm/QuenGame/Farm/Friend/ApplyFriendView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenGame::Farm::Friend {

ApplyFriendView::ApplyFriendView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    CloseButton = GetComponentInChild<TesselEngine::Button>("CancelButton");
    ConfirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    InputField = GetComponentInChild<TesselEngine::InputField>("InputField");
    // The typed remark shows in the field's own label.
    if (auto* field = GetChild("InputField"); field != nullptr && InputField) {
        // Reached only when the child and its input component were both found, so a template
        // without the field skips this step.
        if (auto* label = GetChild(field, "Text")) InputField->SetTextComponent(label->GetComponent<TesselEngine::Text>());
    }
}

} // namespace QuenGame::Farm::Friend
