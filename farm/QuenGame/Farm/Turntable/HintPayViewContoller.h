// The lottery's top-up hint, shown instead of a draw when the gold does not suffice: its
// button opens the host's coin shop and leaves the hint open.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"

namespace QuenGame::Farm::Turntable {

class HintPayView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* PrefabName = "Lottery/HintPay";

    explicit HintPayView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Text* Title = nullptr;
    TesselEngine::Button* OKButton = nullptr;
    TesselEngine::Text* OKButtonText = nullptr;
    TesselEngine::Button* CloseButton = nullptr;
};

class HintPayViewContoller final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;
};

} // namespace QuenGame::Farm::Turntable
