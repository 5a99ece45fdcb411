// Settings for a whole UI subtree at once: an alpha multiplied into every graphic under it,
// whether its graphics take pointer hits, and whether its widgets take input. A group with
// ignoreParentGroups stops the walk up to the groups above it.
//
//   auto* group = overlay->AddComponent<CanvasGroup>();
//   group->SetBlocksRaycasts(false);   // touches pass through the overlay
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine {

class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    [[nodiscard]] float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // Over the enabled groups from object up: whether its graphics take hits, whether its
    // widgets take input, and the product of the alphas.
    [[nodiscard]] static bool BlocksRaycasts(const GameObject* object);
    [[nodiscard]] static bool AllowsInteraction(const GameObject* object);
    [[nodiscard]] static float GroupAlpha(const GameObject* object);

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
    bool _interactable = true;
    bool _ignoreParentGroups = false;
};

} // namespace TesselEngine
