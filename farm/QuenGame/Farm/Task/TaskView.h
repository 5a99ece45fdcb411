// The task screen's view: the list of tasks, its title, tip and close button.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/list/ScrollView.h"

namespace QuenGame::Farm::Task {

class TaskView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Task/TaskUI";

    explicit TaskView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> ScrollView;
    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Ref<TesselEngine::Text> TaskTitleText;
    TesselEngine::Ref<TesselEngine::Text> TaskTipText;
};

} // namespace QuenGame::Farm::Task
