// The background page: every background outfit in a list; a tap puts it on the wall panel at
// once (a second tap on the selected one takes it off again); closing runs the dress-up page's
// callback, which restores its tab, animation and camera.
#pragma once

#include "character/outfits/CharacterConfigManager.h"
#include "engine/UI/Button.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "uikit/list/ScrollView.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace QuenGame::Character {

class BackdropView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Backdrop/BackdropUI";

    explicit BackdropView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    QuenFramework::UI::RecyclerView::ScrollView* ScrollView = nullptr;  // the first list among the children
    TesselEngine::Button* CloseButton = nullptr;
};

class BackdropViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using CloseCallback = std::function<void()>;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] BackdropView* View() const { return _view; }

protected:
    // param: a CloseCallback, or nothing.
    void OnCreate(const std::any& param) override;

private:
    void OnCellClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int kind);

    BackdropView* _view = nullptr;
    CloseCallback _callback;
    std::vector<std::shared_ptr<Modules::Character::OutfitConfig>> _list;
};

} // namespace QuenGame::Character
