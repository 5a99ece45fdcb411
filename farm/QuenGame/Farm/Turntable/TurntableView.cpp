/*
 * Resolves the wheel popup's widgets once, at construction, so that the controller works with
 * plain pointers and indexes. Sectors and draw buttons become parallel vectors, where one index
 * addresses the image or button and its labels. A label that is not found is stored as null, which
 * keeps the vectors equally long but obliges their users to check.
 */
#include "farm/QuenGame/Farm/Turntable/TurntableView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenGame::Farm::Turntable {

namespace {

using QuenFramework::Scenes::UI::SceneView;

// Passes a missing object on as a missing component, so the result of a child lookup can be handed
// in unchecked.
template <class T>
T* ComponentOf(TesselEngine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

TesselEngine::Text* ChildText(TesselEngine::GameObject* parent, const char* name) { return ComponentOf<TesselEngine::Text>(SceneView::GetChild(parent, name)); }

} // namespace

TurntableView::TurntableView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(PrefabName))) {
    ThisImage = GameObject()->GetComponent<TesselEngine::Image>();
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseBtn");
    ExplainBtn = GetComponentInChild<TesselEngine::Button>("ExplainBtn");
    auto* wheel = GetChild("Turntable");
    auto* bg = GetChild(wheel, "Turntable_bg");
    Turntable_bg = bg != nullptr ? bg->transform() : nullptr;
    Gobtn = ComponentOf<TesselEngine::Button>(GetChild(wheel, "Gobtn"));
    Awards = GetChild(wheel, "Awards");
    if (Awards != nullptr) {
        for (auto* image : Awards->GetComponentsInChildren<QuenFramework::UI::UriImage>(true)) {
            AwardsImage.push_back(image);
            AwardsText.push_back(ChildText(image->gameObject(), "Text"));
        }
    }
    Btns = GetChild("Btns");
    if (Btns != nullptr) {
        for (auto* button : Btns->GetComponentsInChildren<TesselEngine::Button>(true)) {
            DrawBtns.push_back(button);
            DrawBtnText.push_back(ChildText(button->gameObject(), "Text"));
            DrawBtnValueText.push_back(ChildText(button->gameObject(), "ValueText"));
            DrawBtnOldValueText.push_back(ChildText(button->gameObject(), "OldValueText"));
        }
    }
    auto* panel = GetChild("ReceiveAwardsUI");
    ReceiveAwardsUI = ComponentOf<TesselEngine::Image>(panel);
    auto* receive = GetChild(panel, "ReceiveButton");
    ReceiveBtn = ComponentOf<TesselEngine::Button>(receive);
    ReceiveBtnText = ChildText(receive, "ReceiveButtonText");
    if (auto* content = GetChild(panel, "Content")) AwardsItem = content->GetComponentsInChildren<AwardsItemCell>(true);
    auto* values = GetChild("ValueTexts");
    // The order here fixes the index in ValueTexts, from "Star" at 0 to "Bag" at 5. The loop reads
    // as many names as ValueTexts has entries, so the list must grow with
    // AwardsItemCell::TargetCount.
    const char* names[] = {"Star", "Gold", "Exp", "Voucher", "Fertil", "Bag"};
    for (size_t i = 0; i < ValueTexts.size(); ++i) ValueTexts[i] = ChildText(values, names[i]);
    // The result panel stays hidden until the controller has winnings to list.
    if (panel != nullptr) panel->SetActive(false);
}

} // namespace QuenGame::Farm::Turntable
