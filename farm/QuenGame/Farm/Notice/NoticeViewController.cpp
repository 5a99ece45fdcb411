/*
 * Opens the notice popup by giving the shared paged list its view, title key and request for a
 * page. The loading hook has to register the components and cache the prefab first.
 */
#include "farm/QuenGame/Farm/Notice/NoticeViewController.h"

#include "comm/API/Http/FarmHttpAPI.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/Shop/FarmShopComponents.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::Notice {

NoticeView::NoticeView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : PagedRecordsView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    // Found by its full path; if nothing is there, Titletext stays empty and Title() gives null.
    if (auto* title = GameObject()->transform()->Find("Background/TitleText")) Titletext = title->gameObject()->GetComponent<TesselEngine::Text>();
}

void NoticeViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    Shop::RegisterFarmShopComponents(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(NoticeView::Template));
}

void NoticeViewController::OnCreate(const std::any&) {
    // The lambda only passes the last ID and the callback on to the notice request.
    Show(std::make_unique<NoticeView>(*GameObjectCache()), "farm_notice_Title",
         [](int32_t lastID, auto callback) { QuenFramework::API::Http::FarmHttpAPI::GetNoticeDetail(lastID, std::move(callback)); });
}

} // namespace QuenGame::Farm::Notice
