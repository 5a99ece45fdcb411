/*
 * Shows who stole from a harvest, what was left for the user and what pests ate. The controller
 * takes the steps and passes their harvest info to the view, which turns the thieves into list
 * records and sets the totals. The prefab has to be cached by the loading hook before the view is
 * built.
 */
#include "farm/QuenGame/Farm/Land/HarvestThiefViewController.h"

#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Utils/ConvertUtils.h"

namespace QuenGame::Farm::Land {

using QuenFramework::API::CppResponse::Model::Farm::FarmThiefInfo;
using QuenFramework::Utils::ConvertUtils;

namespace {

// A null item or a missing child gives null here, so the text's Ref stays empty and RefreshView
// skips it.
TesselEngine::Text* TextUnder(TesselEngine::GameObject* item, const char* name) {
    auto* child = item != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(item, name) : nullptr;
    return child != nullptr ? child->GetComponent<TesselEngine::Text>() : nullptr;
}

} // namespace

HarvestThiefView::HarvestThiefView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _scrollView = GameObject()->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>();
    ConfirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    _goldItem = GetChild("GoldItem");
    _starItem = GetChild("StarItem");
    // The totals' texts sit in their items; the thief rows carry texts of the same names.
    _goldText = TextUnder(_goldItem.Get(), "GoldText");
    _starText = TextUnder(_starItem.Get(), "StarText");
    _pestImage = GetChild("PestImage");
    _pestText = GetComponentInChild<TesselEngine::Text>("PestText");
}

void HarvestThiefView::RefreshView(const QuenFramework::API::CppResponse::Model::Farm::FarmHarvestVegetableInfo& info) {
    std::vector<std::shared_ptr<FarmThiefInfo>> thieves;
    if (info.ThiefInfos) {
        // Each thief is copied into its own shared record, the form in which HarvestThiefCell
        // receives and casts it. The copies do not depend on how long info lives.
        for (const auto& thief : *info.ThiefInfos) thieves.push_back(std::make_shared<FarmThiefInfo>(thief));
    }
    // Without thieves the list is still reset, with no records.
    if (_scrollView) _scrollView->ResetList(thieves, 0);
    // The total decides whether the item shows, while its text gives the reward. With TotalCoin
    // 500 and RewardCoin 300 the item is visible and its text stands for 300; only a total of 0
    // hides it.
    if (_goldItem) _goldItem->SetActive(info.TotalCoin != 0);
    if (_starItem) _starItem->SetActive(info.TotalStar != 0);
    if (_goldText) _goldText->SetText(ConvertUtils::ChineseUnit(info.RewardCoin));
    if (_starText) _starText->SetText(ConvertUtils::ChineseUnit(info.RewardStar));
    HarvestResultPopup::ShowPestLine(_pestImage.Get(), _pestText.Get(), info.PestStar);
}

void HarvestThiefViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(HarvestThiefView::Template));
}

void HarvestThiefViewController::OnCreate(const std::any& param) {
    TakeParams(param);
    auto view = std::make_unique<HarvestThiefView>(*GameObjectCache());
    if (view->ConfirmButton) view->ConfirmButton->onClick().AddListener([this] { Dismiss(); });
    // Taken before the move empties the unique pointer, so the view can still be filled once it is
    // the content view.
    auto& shown = *view;
    SetContentView(std::move(view));
    shown.RefreshView(Params().Info);
}

} // namespace QuenGame::Farm::Land
