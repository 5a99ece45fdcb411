// The wine list's screen: the offers, the buy button, and either the own title or the treated
// member's name and avatar.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/ScrollView.h"

namespace QuenFramework::Scenes::MaskedBall::WineList {

class WineListView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "WineList/WineListUI";

    explicit WineListView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> ScrollView;
    TesselEngine::Ref<TesselEngine::Button> DineAndWineBtn;
    TesselEngine::Ref<TesselEngine::Text> DineAndWineText;
    TesselEngine::Ref<TesselEngine::GameObject> OtherInfo;
    TesselEngine::Ref<TesselEngine::Text> PlayerName;
    TesselEngine::Ref<QuenFramework::UI::UriImage> HeadIcon;
    TesselEngine::Ref<TesselEngine::GameObject> MineTitleText;
};

} // namespace QuenFramework::Scenes::MaskedBall::WineList
