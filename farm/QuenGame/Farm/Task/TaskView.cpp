/*
 * Binds the task screen's widgets from the cached template, which
 * TaskViewController::OnSceneLoading must have added before. A missing widget is not reported
 * here; the controller checks each one before use.
 */
#include "farm/QuenGame/Farm/Task/TaskView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenGame::Farm::Task {

TaskView::TaskView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    ScrollView = GameObject()->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>();
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    TaskTitleText = GetComponentInChild<TesselEngine::Text>("TaskTitle");
    TaskTipText = GetComponentInChild<TesselEngine::Text>("TaskTip");
}

} // namespace QuenGame::Farm::Task
