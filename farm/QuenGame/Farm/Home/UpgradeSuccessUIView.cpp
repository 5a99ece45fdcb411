/*
 * Builds the level-up dialog from its prefab and fills it once, at creation. The scene-loading
 * hook adds the prefab to the cache under the same path the view's constructor looks up, so the
 * hook has to run before OnCreate.
 */
#include "farm/QuenGame/Farm/Home/UpgradeSuccessUIView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenGame::Farm::Home {

UpgradeSuccessUIView::UpgradeSuccessUIView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(Template))) {
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    LevelText = GetComponentInChild<TesselEngine::Text>("LevelText");
}

void UpgradeSuccessUIViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(UpgradeSuccessUIView::Template));
}

void UpgradeSuccessUIViewController::OnCreate(const std::any& param) {
    auto view = std::make_unique<UpgradeSuccessUIView>(*GameObjectCache());
    UpgradeSuccessUIView* shown = view.get();
    SetContentView(std::move(view));
    // The pointer form of any_cast gives null for another type instead of throwing, so Info then
    // keeps its defaults. The copy has to come before the level text is set from Info.
    if (const auto* info = std::any_cast<QuenFramework::API::CppResponse::Model::Farm::FarmLevelInfo>(&param)) shown->Info = *info;
    if (auto* close = shown->CloseButton.Get()) close->onClick().AddListener([this] { Close(); });
    if (auto* level = shown->LevelText.Get()) level->SetText("Lv" + std::to_string(shown->Info.CurLevel));
}

} // namespace QuenGame::Farm::Home
