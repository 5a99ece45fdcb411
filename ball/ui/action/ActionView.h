// The interaction panel's screen: the action and flower tabs with their pages and lists, the
// hold-hands and embrace buttons, the user's gold and the flower's send button.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/list/ScrollView.h"

namespace QuenFramework::Scenes::MaskedBall::Action {

class ActionView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Action/InteractingUI";

    explicit ActionView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    // Highlights the action tab (true) or the flower tab.
    void RefreshTabSel(bool actionTab);

    TesselEngine::Ref<TesselEngine::Button> ActionButton;
    TesselEngine::Ref<TesselEngine::Button> GiftButton;
    TesselEngine::Ref<TesselEngine::Text> ActionButtonText;
    TesselEngine::Ref<TesselEngine::Text> GiftButtonText;
    TesselEngine::Ref<TesselEngine::GameObject> ActionUI;
    TesselEngine::Ref<TesselEngine::GameObject> FlowerUI;
    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> ActionList;
    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> FlowerList;
    TesselEngine::Ref<TesselEngine::Button> HandsButton;
    TesselEngine::Ref<TesselEngine::Button> EmbraceButton;
    TesselEngine::Ref<TesselEngine::Text> PriceText;
    TesselEngine::Ref<TesselEngine::Button> SendButton;
};

} // namespace QuenFramework::Scenes::MaskedBall::Action
