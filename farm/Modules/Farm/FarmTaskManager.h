// The signed-in user's farm tasks as the host last listed them: the rows of the task screen,
// moved to claimable by the host's notice and to their claimed state by the reward answer.
#pragma once

#include "comm/API/Handlers/FarmHandlers.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <memory>
#include <vector>

namespace Modules::Farm {

using FarmTaskItem = QuenFramework::API::CppResponse::Model::Farm::FarmTaskItem;
using FarmTaskItemPtr = std::shared_ptr<FarmTaskItem>;
using FarmTaskList = std::vector<FarmTaskItemPtr>;  // the payload of GetFarmTaskList

class FarmTaskManager final : public QuenFramework::Scenes::SceneBusinessManager,
                              public QuenFramework::API::Handlers::FarmTaskManagerHandlers {
public:
    ~FarmTaskManager() override;

    [[nodiscard]] static FarmTaskManager& Get();

    void OnCreate() override;
    void OnStart() override;
    void OnStop() override;

    // The records the open task screen shows too: a change here shows there on its next render.
    [[nodiscard]] const FarmTaskList& Tasks() const { return _tasks; }

    void OnGetTaskList(const QuenFramework::API::CppResponse::Model::Farm::FarmListInfo<FarmTaskItem>& info) override;
    void OnNotifyFarmTaskState(const FarmTaskItem& info) override;
    void OnGetFarmTaskReward(int32_t result, const QuenFramework::API::CppResponse::Model::Farm::FarmTaskReward& reward) override;
    // A task waits to be claimed (the bottom bar's task badge).
    [[nodiscard]] bool HasTaskReward() const;

private:
    FarmTaskList _tasks;
};

} // namespace Modules::Farm
