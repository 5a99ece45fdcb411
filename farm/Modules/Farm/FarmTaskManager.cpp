/*
 * Keeps its own copy of the host's task list and turns the host's task answers into farm events.
 * The copies sit behind shared pointers, so the list sent with an event and the one kept here
 * point to the same records, and a later status change shows in both. Answers come in through the
 * registration that OnStart makes and OnStop drops.
 */
#include "farm/Modules/Farm/FarmTaskManager.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"

#include <algorithm>

namespace Modules::Farm {

using QuenFramework::App;
using QuenFramework::Core::EventMessage;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::Handlers::FarmTaskManagerHandlers;
using QuenFramework::API::CppResponse::Model::Farm::FarmTaskStatus;

namespace {

void Post(int32_t id, std::any data) { App::Current().EventBus()->Post(EventMessage(id, std::move(data))); }

} // namespace

// Unregisters here as well, so that a manager destroyed without OnStop leaves no dangling handler
// in the registry.
FarmTaskManager::~FarmTaskManager() { FeatureRegistry<FarmTaskManagerHandlers>::Unregister(this); }

FarmTaskManager& FarmTaskManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmTaskManager>(); }

void FarmTaskManager::OnCreate() { _tasks.clear(); }

void FarmTaskManager::OnStart() { FeatureRegistry<FarmTaskManagerHandlers>::Register(this); }

void FarmTaskManager::OnStop() {
    FeatureRegistry<FarmTaskManagerHandlers>::Unregister(this);
    _tasks.clear();
}

void FarmTaskManager::OnGetTaskList(const QuenFramework::API::CppResponse::Model::Farm::FarmListInfo<FarmTaskItem>& info) {
    // Each list answer builds new records; whoever still holds an earlier list keeps the old
    // objects, which later updates no longer reach.
    _tasks.clear();
    if (info.List) {
        for (const auto& item : *info.List) _tasks.push_back(std::make_shared<FarmTaskItem>(item));
    }
    Post(EventMsgTypes::Farm::GetFarmTaskList, _tasks);
    // This event id carries the whole list here but a single FarmTaskItem in
    // OnNotifyFarmTaskState, so a receiver has to check the payload's type.
    Post(EventMsgTypes::Farm::OnNotifyFarmTaskState, info);
}

void FarmTaskManager::OnNotifyFarmTaskState(const FarmTaskItem& info) {
    for (const auto& task : _tasks) {
        // The status becomes Reward whatever info.TaskStatus holds. An unknown id changes no
        // record, yet the event still goes out.
        if (task->TaskID == info.TaskID) task->TaskStatus = FarmTaskStatus::Reward;
    }
    Post(EventMsgTypes::Farm::OnNotifyFarmTaskState, info);
}

void FarmTaskManager::OnGetFarmTaskReward(int32_t result, const QuenFramework::API::CppResponse::Model::Farm::FarmTaskReward& reward) {
    // A refused claim leaves the records untouched and posts nothing.
    if (result != 0) return;
    for (const auto& task : _tasks) {
        if (task->TaskID == reward.TaskID) task->TaskStatus = reward.TaskStatus;
    }
    Post(EventMsgTypes::Farm::OnGetFarmTaskReward, reward);
}

bool FarmTaskManager::HasTaskReward() const {
    return std::any_of(_tasks.begin(), _tasks.end(), [](const FarmTaskItemPtr& task) { return task->TaskStatus == FarmTaskStatus::Reward; });
}

} // namespace Modules::Farm
