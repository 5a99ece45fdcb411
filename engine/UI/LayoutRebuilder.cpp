/*
 * Collects the layout groups and content size fitters at and below a rectangle, then either runs
 * their rebuild at once or marks elements dirty for later. The immediate path records each
 * element's depth, sorts by it and takes the whole list through one canvas step before starting
 * the next. The marking path touches the object itself and a chain of its ancestors, and does no
 * layout.
 */
#include "engine/UI/LayoutRebuilder.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/LayoutGroup.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace TesselEngine {

namespace {

// The enabled layout controllers of the object and its active descendants, with their depth.
void Collect(GameObject& object, int depth, std::vector<std::pair<int, ICanvasElement*>>& found) {
    // Ends the walk for the whole subtree, so nothing below an inactive object is rebuilt.
    if (!object.activeInHierarchy()) return;
    for (auto* group : object.GetComponents<LayoutGroup>()) {
        if (group->isActiveAndEnabled()) found.emplace_back(depth, group);
    }
    for (auto* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->isActiveAndEnabled()) found.emplace_back(depth, fitter);
    }
    for (const auto& child : object.children()) Collect(*child, depth + 1, found);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    auto* root = layoutRoot.gameObject();
    if (root == nullptr) return;
    std::vector<std::pair<int, ICanvasElement*>> elements;
    Collect(*root, 0, elements);
    // The depth-first walk yields depths such as 0, 1, 2, 1, which become 0, 1, 1, 2. A stable
    // sort keeps an object's groups ahead of its fitters and siblings in child order.
    std::stable_sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (CanvasUpdate step : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}) {
        for (const auto& [depth, element] : elements) element->Rebuild(step);
    }
    for (const auto& [depth, element] : elements) element->LayoutComplete();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    auto mark = [](GameObject& object) {
        for (auto* group : object.GetComponents<LayoutGroup>()) group->SetDirty();
        for (auto* fitter : object.GetComponents<ContentSizeFitter>()) fitter->SetDirty();
    };
    auto* object = rect.gameObject();
    if (object == nullptr) return;
    // Marked even when the parent has no group. The climb that follows ends at the first ancestor
    // without a LayoutGroup, so groups beyond such a gap stay unmarked.
    mark(*object);
    // The groups above that place this rectangle lay it out again too.
    for (GameObject* parent = object->parentObject(); parent != nullptr && parent->GetComponent<LayoutGroup>() != nullptr; parent = parent->parentObject()) {
        mark(*parent);
    }
}

} // namespace TesselEngine
