/*
 * Binds one row's widgets by path in Initialize and fills them from a task record in
 * UpdateContent, which runs again whenever the row is given a record. A widget the template lacks
 * stays null and is skipped when filling. A tap on the state button goes out through the list's
 * shared context with the row's index, so the cell itself sends no request.
 */
#include "farm/QuenGame/Farm/Task/TaskListCell.h"

#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/Format.h"

namespace QuenGame::Farm::Task {

using QuenFramework::API::CppResponse::Model::Farm::FarmRewardType;
using QuenFramework::API::CppResponse::Model::Farm::FarmTaskItem;
using QuenFramework::API::CppResponse::Model::Farm::FarmTaskStatus;
using QuenFramework::Utils::Format;

namespace {

const char* StateKey(FarmTaskStatus status) {
    switch (status) {
    case FarmTaskStatus::InTask: return "farm_task_intask";
    case FarmTaskStatus::Reward: return "farm_task_reward";
    case FarmTaskStatus::Finished: return "farm_task_finished";
    }
    // A status value outside the three cases reads as a task in progress; its button stays
    // disabled, since only Reward enables it.
    return "farm_task_intask";
}

} // namespace

void TaskListCell::Initialize() {
    auto* root = transform();
    if (auto* name = root->Find("ContentBGImage/TaskName")) _taskName = name->GetComponent<TesselEngine::Text>();
    if (auto* state = root->Find("ContentBGImage/Group/StateButton")) {
        _finishButton = state->GetComponent<TesselEngine::Button>();
        if (auto* label = state->Find("Text")) _finishText = label->GetComponent<TesselEngine::Text>();
    }
    if (auto* group = root->Find("ContentBGImage/Group/Award_img")) _awardGroup = group->gameObject();
    if (auto* count = root->Find("ContentBGImage/Group/Award_img/Award_Text")) {
        _awardText = count->GetComponent<TesselEngine::Text>();
        // The order in which the images are found ties them to reward types: UpdateContent shows
        // icon i for reward value i, so adding or reordering images in the template changes which
        // icon a reward gets.
        for (auto* icon : count->gameObject()->GetComponentsInChildren<TesselEngine::Image>(false)) _awardIcons.emplace_back(icon);
    }
    if (_finishButton) {
        // The index is read at the tap, not when the listener is added, because a row can be
        // showing another record by then.
        _finishButton->onClick().AddListener([self = TesselEngine::Ref<TaskListCell>(this)] {
            if (self && self->DataContext->OnCellClicked) self->DataContext->OnCellClicked(self.Get(), self->Index());
        });
    }
}

void TaskListCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto task = std::dynamic_pointer_cast<FarmTaskItem>(record);
    if (!task) return;
    // The progress follows the text without a space: "Water" with 2 of 5 done reads "Water(2/5)".
    if (_taskName) _taskName->SetText(task->TaskText.value_or("") + Format("({0}/{1})", task->CurCnt, task->TotalCnt));
    if (_finishText) _finishText->SetText(QuenFramework::LocalizedString::Get(StateKey(task->TaskStatus)));
    const bool finished = task->TaskStatus == FarmTaskStatus::Finished;
    if (_awardGroup) _awardGroup->SetActive(!finished);
    if (_finishButton) _finishButton->SetInteractable(task->TaskStatus == FarmTaskStatus::Reward);
    // The award group is hidden by now, so its icons and count may stay stale.
    if (finished) return;

    const int type = static_cast<int>(task->RewardType);
    // A reward type the row has no icon for (a newer host) shows none rather than another's.
    if (task->RewardType != FarmRewardType::None && (type < 0 || static_cast<size_t>(type) >= _awardIcons.size())) {
        QuenFramework::Log::QuenLogger::Warn("TaskListCell: task {0} has reward type {1}, beyond the row's {2} award icons", task->TaskID, type,
                                             _awardIcons.size());
    }
    // Every icon is switched on or off, which also clears the one left by the row's previous
    // record.
    for (size_t i = 0; i < _awardIcons.size(); ++i) {
        if (_awardIcons[i]) _awardIcons[i]->gameObject()->SetActive(static_cast<int>(i) == type);
    }
    if (_awardText) _awardText->SetText(Format("x{0}", task->RewardCnt));
}

} // namespace QuenGame::Farm::Task
