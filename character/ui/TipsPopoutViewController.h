// The character scene's action sheet: one text button per entry of a TipsPoPout, top to bottom,
// with a separator under every button but the last. A tap closes the sheet and then runs the
// entry's action; a touch on the empty area around it closes it.
#pragma once

#include "character/ui/TipsPoPout.h"
#include "engine/Objects/GameObject.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <vector>

namespace QuenGame::Character {

class TipsPopoutView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "AlertView/TipsPopoutUI";

    // The button template "bg/Btn" is hidden once found.
    explicit TipsPopoutView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::GameObject* BtnTemplate = nullptr;
    std::vector<TesselEngine::GameObject*> Buttons;  // the copies, in list order
};

class TipsPopoutViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] TipsPopoutView* View() const { return _view; }

protected:
    // param: a TipsPoPout.
    void OnCreate(const std::any& param) override;

private:
    TipsPopoutView* _view = nullptr;
    TipsPoPout _tips;
};

} // namespace QuenGame::Character
