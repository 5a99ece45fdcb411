/*
 * Puts the settings panel on screen as a popup's content and closes the popup when the panel
 * reports that it is done.
 */
#include "farm/QuenGame/Farm/SetPanel/SetPanelViewController.h"

#include "farm/QuenGame/Farm/SetPanel/SetPanelView.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::SetPanel {

void SetPanelViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(SetPanelView::PrefabName));
}

void SetPanelViewController::OnCreate(const std::any&) {
    SetContentView(std::make_unique<SetPanelView>(*GameObjectCache()));
    // Set after SetContentView, which makes the view available to GetContentView.
    GetContentView<SetPanelView>()->OnCloseEvent = [this] { Close(); };
}

} // namespace QuenGame::Farm::SetPanel
