// The shape the notice and star-record popups share: a paged list with a load-more footer, a
// title and a close button. The footer's refresh raises LoadDataDelegate (through LoadMore).
#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/list/RefreshComponent.h"
#include "uikit/list/ScrollView.h"

#include <string>

namespace QuenGame::Farm::Notice {

class PagedRecordsView : public QuenFramework::Scenes::UI::SceneView {
public:
    void LoadMore() { LoadDataDelegate.Raise(); }

    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> ScrollView;
    TesselEngine::Ref<QuenFrameWrok::UI::RefreshControl::RefreshFooter> RefreshFooter;
    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Event<> LoadDataDelegate;

    [[nodiscard]] virtual TesselEngine::Text* Title() const = 0;

protected:
    explicit PagedRecordsView(const TesselEngine::GameObject* prefab) : SceneView(prefab) {
        ScrollView = GameObject()->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>();
        if (auto* list = ScrollView.Get()) {
            RefreshFooter = list->gameObject()->GetComponent<QuenFrameWrok::UI::RefreshControl::RefreshFooter>();
            if (auto* footer = RefreshFooter.Get()) footer->OnRefresh().AddListener([this] { LoadMore(); });
        }
        CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    }
};

} // namespace QuenGame::Farm::Notice
