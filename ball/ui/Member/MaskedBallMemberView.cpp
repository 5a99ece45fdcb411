/*
 * Builds the member view from the prefab held in the scene cache and finds its parts by child name
 * or on the root itself. A missing root, child or component leaves the matching Ref empty, so
 * users of the view test Get() before they touch a part.
 */
#include "ball/ui/Member/MaskedBallMemberView.h"

#include "engine/Objects/Transform.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::Member {

MaskedBallMemberView::MaskedBallMemberView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    auto* root = GameObject();
    if (root == nullptr) return;
    auto* list = root->transform()->Find("ScrollView");
    ScrollView = list != nullptr ? list->gameObject()->GetComponent<QuenFramework::UI::RecyclerView::ScrollView>() : nullptr;
    if (auto* count = GetChild("MemberCountImage")) MemberCountImage = count->GetComponent<TesselEngine::Button>();
    if (auto* text = GetChild("CountText")) CountText = text->GetComponent<TesselEngine::Text>();
    Adapt = root->GetComponent<ScreenAdapt::RectTransformAdapt>();
}

} // namespace QuenFramework::Scenes::MaskedBall::Member
