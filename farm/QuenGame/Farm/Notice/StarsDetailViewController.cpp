/*
 * Connects the star-record popup to its prefab, title and data source. The prefab is put in the
 * scene's cache during loading, OnCreate builds the view from that cache, and the inherited Show
 * then drives the paging.
 */
#include "farm/QuenGame/Farm/Notice/StarsDetailViewController.h"

#include "comm/API/Http/FarmHttpAPI.h"
#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/Shop/FarmShopComponents.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::Notice {

StarDetailView::StarDetailView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : PagedRecordsView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    TitleText = GetComponentInChild<TesselEngine::Text>("TitleText");
}

void StarsDetailViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    Shop::RegisterFarmShopComponents(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(StarDetailView::Template));
}

void StarsDetailViewController::OnCreate(const std::any&) {
    // The request only forwards the last id and the callback; Show issues the first one itself,
    // with id 0.
    Show(std::make_unique<StarDetailView>(*GameObjectCache()), "farm_start_detail_title",
         [](int32_t lastID, auto callback) { QuenFramework::API::Http::FarmHttpAPI::GetStarDetail(lastID, std::move(callback)); });
}

} // namespace QuenGame::Farm::Notice
