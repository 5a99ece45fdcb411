// The farm's task screen: asks the host for the task list when it opens, shows it, and claims a
// task's reward from its state button; it stays open while the answers re-render the rows.
#pragma once

#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

namespace QuenGame::Farm::Task {

class TaskViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

protected:
    void OnCreate(const std::any& param) override;

private:
    void OnClaim(int index);
};

} // namespace QuenGame::Farm::Task
