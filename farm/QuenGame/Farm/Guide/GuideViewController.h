// The novice guide popup: installs the guide manager's callbacks, waits until land 1 is known
// to start at step 1 (or 3 when land 1 is planted already), keeps itself above the seed list,
// and leaves the whole farm on its exit button or the back key (on the phones).
#pragma once

#include "engine/Routines/Routine.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

namespace QuenGame::Farm::Guide {

class GuideView;

class GuideViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;
    void OnAndroidBackButtonPressed() override;

    [[nodiscard]] GuideView* View() const;

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void ShowStep(int step);
    static TesselEngine::Routine StartOnLand1();
};

} // namespace QuenGame::Farm::Guide
