/*
 * Builds the top-up hint popup from its cached prefab and wires its two buttons. The loading hook
 * puts the prefab into the scene's object cache, the view looks its widgets up by child name, and
 * OnCreate fills the texts and attaches the click handlers. OnCreate checks each widget for null
 * before using it, so a template without one of them still opens.
 */
#include "farm/QuenGame/Farm/Turntable/HintPayViewContoller.h"

#include "comm/API/ToNative/RouteOpToNative.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::Turntable {

HintPayView::HintPayView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(PrefabName))) {
    Title = GetComponentInChild<TesselEngine::Text>("HintText");
    OKButton = GetComponentInChild<TesselEngine::Button>("TopUpbtn");
    // The label is searched below the button, so another child named "Text" elsewhere in the popup
    // is not taken for it.
    if (auto* ok = GetChild("TopUpbtn")) {
        if (auto* text = GetChild(ok, "Text")) OKButtonText = text->GetComponent<TesselEngine::Text>();
    }
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
}

// Has to run before OnCreate, whose view asks the same cache for this prefab.
void HintPayViewContoller::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(HintPayView::PrefabName));
}

void HintPayViewContoller::OnCreate(const std::any&) {
    SetContentView(std::make_unique<HintPayView>(*GameObjectCache()));
    auto& view = *GetContentView<HintPayView>();
    if (view.Title != nullptr) view.Title->SetText(QuenFramework::LocalizedString::Get("farm_Turntable_hint_pay"));
    if (view.OKButtonText != nullptr) view.OKButtonText->SetText(QuenFramework::LocalizedString::Get("farm_Turntable_pay"));
    if (view.OKButton != nullptr) view.OKButton->onClick().AddListener([] { QuenFramework::API::ToNative::RouteOpToNative::OpenBuyGolds(); });
    if (view.CloseButton != nullptr) view.CloseButton->onClick().AddListener([this] { Close(); });
}

} // namespace QuenGame::Farm::Turntable
