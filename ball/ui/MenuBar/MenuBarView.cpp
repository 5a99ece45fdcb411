/*
 * Builds the menu view from its cached prefab and collects its buttons, timer parts and button
 * images as raw pointers. A part that is not found stays null, so the controller tests the
 * pointers before use.
 */
#include "ball/ui/MenuBar/MenuBarView.h"

#include "engine/UI/Image.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::MenuBar {

std::string MenuBarView::Path() { return QuenGame::PathUtils::MaskedBallUI("MenuBar/MenuBarUI"); }

MenuBarView::MenuBarView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(Path())) {
    CutScreenBtn = GetComponentInChild<TesselEngine::Button>("CutScreenBtn");
    HelpBtn = GetComponentInChild<TesselEngine::Button>("HelpBtn");
    SettingBtn = GetComponentInChild<TesselEngine::Button>("SettingBtn");
    CutSceneBtn = GetComponentInChild<TesselEngine::Button>("CutSceneBtn");
    QuitBtn = GetComponentInChild<TesselEngine::Button>("QuitBtn");
    TimeText = GetComponentInChild<TesselEngine::Text>("TimerText");
    if (auto* timer = GetComponentInChild<TesselEngine::Image>("TimerImage")) TimerBgImage = timer->gameObject();
    // The mask images sit on the same objects as their buttons, so they can be looked up only
    // after the button was found.
    if (QuitBtn != nullptr) QuitBtnMask = QuitBtn->GetComponent<QuenFramework::UI::UriImage>();
    if (CutSceneBtn != nullptr) CutSceneBtnMask = CutSceneBtn->GetComponent<QuenFramework::UI::UriImage>();
    MenuBarBtn = GetComponentInChild<TesselEngine::Button>("MenuBarBtn");
    if (MenuBarBtn != nullptr) MenuBarBtnMask = MenuBarBtn->GetComponent<QuenFramework::UI::UriImage>();
    // The bar is a child named MenuBar inside another object of the same name, hence the two-step
    // lookup.
    if (auto* outer = GetChild("MenuBar")) MenuBar = GetChild(outer, "MenuBar");
    // The hidden start matters to the controller, whose toggle reads activeSelf: the first press
    // therefore shows the bar.
    if (MenuBar != nullptr) MenuBar->SetActive(false);
}

} // namespace QuenFramework::Scenes::MaskedBall::MenuBar
