/*
 * Answers questions about a subtree by walking from an object up through its parents and combining
 * the enabled groups on the way. The three static queries share one walker and differ in their
 * visitor: the two flags stop at the first false, while the alpha keeps multiplying.
 */
#include "engine/UI/CanvasGroup.h"

#include <algorithm>

namespace TesselEngine {

namespace {

// Calls visit on every enabled group from object up, until visit answers false or a group
// ignores its parents.
template <typename F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* at = object; at != nullptr; at = at->parentObject()) {
        for (auto* group : at->GetComponents<CanvasGroup>()) {
            if (!group->IsAlive() || !group->enabled()) continue;
            // The group is visited before its ignoreParentGroups is looked at, so its own settings
            // still count. The return also skips any further groups on the same object.
            if (!visit(*group) || group->ignoreParentGroups()) return;
        }
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool blocks = true;
    // The assignment doubles as the visitor's answer: the first false ends the walk and is the
    // result. With no group at all the answer stays true.
    ForEachGroup(object, [&](const CanvasGroup& group) { return blocks = group.blocksRaycasts(); });
    return blocks;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allows = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return allows = group.interactable(); });
    return allows;
}

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Nested groups with alphas 0.5 and 0.8 give 0.4.
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

} // namespace TesselEngine
