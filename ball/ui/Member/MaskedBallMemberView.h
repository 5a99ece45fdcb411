// The member list's overlay: the list of listening members, the member count and the button
// that opens or closes the mini-map.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/adapt/RectTransformAdapt.h"
#include "uikit/list/ScrollView.h"

namespace QuenFramework::Scenes::MaskedBall::Member {

class MaskedBallMemberView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Member/MemberUI";

    explicit MaskedBallMemberView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> ScrollView;
    TesselEngine::Ref<TesselEngine::Button> MemberCountImage;
    TesselEngine::Ref<TesselEngine::Text> CountText;
    TesselEngine::Ref<ScreenAdapt::RectTransformAdapt> Adapt;  // the root's turn callbacks
};

} // namespace QuenFramework::Scenes::MaskedBall::Member
