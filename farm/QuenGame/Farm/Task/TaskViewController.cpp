/*
 * Runs the task screen on event messages: OnCreate builds the view, subscribes and asks for the
 * list, and HandleEventMessage fills or redraws the rows when answers arrive. A claim sends only
 * the task's id and changes nothing on screen by itself; the rows are redrawn when the reward or
 * state message comes in.
 */
#include "farm/QuenGame/Farm/Task/TaskViewController.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "farm/Modules/Farm/FarmTaskManager.h"
#include "farm/QuenGame/Farm/Task/TaskView.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::Task {

using QuenFramework::LocalizedString;
using QuenFramework::Modules::EventMsgTypes;

void TaskViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(TaskView::Template));
}

void TaskViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<TaskView>(*GameObjectCache());
    // The reference stays valid after the move, since moving the unique_ptr hands over ownership
    // but leaves the view at its address.
    TaskView& shown = *view;
    SetContentView(std::move(view));
    // Subscribing comes before the request below, so that an answer cannot arrive unheard.
    RegisterEventMessage(EventMsgTypes::Farm::GetFarmTaskList);
    RegisterEventMessage(EventMsgTypes::Farm::OnNotifyFarmTaskState);
    RegisterEventMessage(EventMsgTypes::Farm::OnGetFarmTaskReward);
    shown.AddTouchEmptyCloseListener([this] { Close(); });
    if (shown.CloseButton) shown.CloseButton->onClick().AddListener([this] { Close(); });
    if (shown.ScrollView) shown.ScrollView->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell*, int index) { OnClaim(index); });
    QuenFramework::API::CppRequest::FarmCppRequest::GetFarmTaskList();
    if (shown.TaskTitleText) shown.TaskTitleText->SetText(LocalizedString::Get("farm_task_title"));
    if (shown.TaskTipText) shown.TaskTipText->SetText(LocalizedString::Get("farm_task_tip"));
}

void TaskViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    const auto* view = GetContentView<TaskView>();
    if (view == nullptr || !view->ScrollView) return;
    if (message.Type == EventMsgTypes::Farm::GetFarmTaskList) {
        // The pointer form of any_cast gives null for a payload of another type, so such a message
        // leaves the list as it is instead of throwing.
        if (const auto* list = std::any_cast<::Modules::Farm::FarmTaskList>(&message.Data)) view->ScrollView->ResetList(*list, 0);
        return;
    }
    if (message.Type == EventMsgTypes::Farm::OnGetFarmTaskReward || message.Type == EventMsgTypes::Farm::OnNotifyFarmTaskState) {
        // The message's own data is not read; the rows are redrawn from the items the list already
        // holds.
        view->ScrollView->RefreshList(true);
    }
}

// The task's state is not checked here; TaskListCell keeps the button disabled except in state
// Reward.
void TaskViewController::OnClaim(int index) {
    const auto* view = GetContentView<TaskView>();
    if (view == nullptr || !view->ScrollView) return;
    const auto task = view->ScrollView->GetData<::Modules::Farm::FarmTaskItem>(index);
    if (!task) return;
    QuenFramework::API::CppRequest::FarmCppRequest::GetFarmTaskReward(task->TaskID);
}

} // namespace QuenGame::Farm::Task
