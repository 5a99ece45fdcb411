// The request list's overlay: one list view of request rows.
#pragma once

#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/list/ScrollView.h"

namespace QuenFramework::Scenes::MaskedBall::Request {

class RequestView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Request/RequestUI";

    explicit RequestView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> ScrollView;
};

} // namespace QuenFramework::Scenes::MaskedBall::Request
