/*
 * Builds the bottom bar from its cached prefab and ties each button to a FuncBtnEnum value, so
 * that a single delegate, FunctionButtonClicked, carries the presses out. OnSceneLoading has to
 * add the prefab before the constructor asks the cache for it. The Refresh methods read the farm
 * managers afresh at each call and push the result into widgets found at construction. None of
 * them subscribes to changes, so a caller has to run the matching one after the state moves.
 */
#include "farm/QuenGame/Farm/Home/HomeBottomView.h"

#include "farm/QuenGame/Farm/Home/ChildPath.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/Modules/Farm/FarmTaskManager.h"
#include "farm/Modules/Farm/FarmTurntableManager.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "framework/App.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/DateUtils.h"

#include <array>

namespace QuenGame::Farm::Home {

using TesselEngine::GameObject;

namespace {

// Indexed by the numeric value of FuncBtnEnum, so the order must follow the enum: eFB_BtnBag is 5
// and entry 5 is "BtnBag".
constexpr std::array<const char*, 9> ButtonNames{"BtnTask", "BtnTurntable", "BtnShop", "BtnTrade", "BtnCrop",
                                                 "BtnBag", "BtnFertil", "BtnPestic", "BtnShovel"};

void SetActive(TesselEngine::GameObject* go, bool active) {
    if (go != nullptr) go->SetActive(active);
}
void SetActive(const TesselEngine::Component* widget, bool active) {
    if (widget != nullptr) widget->gameObject()->SetActive(active);
}

} // namespace

void HomeBottomView::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(Template));
}

std::string HomeBottomView::Name(FuncBtnEnum button) {
    const auto i = static_cast<size_t>(button);
    return i < ButtonNames.size() ? ButtonNames[i] : "";
}

HomeBottomView::HomeBottomView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(Template))) {
    for (int i = 0; i < static_cast<int>(FuncBtnEnum::eFB_Cnt); ++i) {
        const auto value = static_cast<FuncBtnEnum>(i);
        auto* button = GetComponentInChild<TesselEngine::Button>(Name(value));
        if (button != nullptr) {
            // The handler holds this and reads FunctionButtonClicked at press time. The delegate
            // may therefore be set after construction, but the view must stay at its address while
            // its buttons can be pressed.
            button->onClick().AddListener([this, value] {
                if (FunctionButtonClicked) FunctionButtonClicked(value);
            });
        }
        // A button that was not found is stored as null, so that a position in the list stays
        // equal to the enum value ButtonOf looks up.
        _list.emplace_back(button);
    }
    _maskImage = GetChild("FerMaskImage");
    _ferTimerText = GetComponentInChild<TesselEngine::Text>("FerTimeText");
    _fertilCntText = GetComponentInChild<TesselEngine::Text>("FertilCntText");
    _taskBadge = GetChild("TaskBadge");
    TesselEngine::GameObject* turntableBadge = ChildAt(*this, "BtnTurntable/TurntableBadge");
    // The bare name is tried only when the path below the button yields nothing.
    if (turntableBadge == nullptr) turntableBadge = GetChild("TurntableBadge");
    _turntableBadge = turntableBadge != nullptr ? turntableBadge->GetComponent<TesselEngine::Image>() : nullptr;
    _vegetablesBadge = GetChild("VegetablesBadge");
    TesselEngine::GameObject* bag = ChildAt(*this, "ContainerImage/BtnBag");
    _bagPos = bag != nullptr ? bag->transform() : nullptr;
    TesselEngine::GameObject* fertil = GetChild("BtnFertil");
    _fertilPos = fertil != nullptr ? fertil->transform() : nullptr;
    _cancelIconImage = GetComponentInChild<TesselEngine::Animator>("CancelPlantImage");
    _cancelTextImage = GetComponentInChild<QuenFramework::UI::UriImage>("CancelPlantText");
    _cpFertilView = GetComponentInChild<TesselEngine::Button>("CPFerButton");
    _entryFarmButton = GetComponentInChild<TesselEngine::Button>("EntryMineImage");
}

TesselEngine::Button* HomeBottomView::ButtonOf(FuncBtnEnum button) const {
    // A negative value becomes a huge index in the unsigned cast, so the one bound check rejects
    // both ends.
    const auto i = static_cast<size_t>(button);
    return i < _list.size() ? _list[i].Get() : nullptr;
}

void HomeBottomView::RefreshView() {
    const auto& farm = FarmManager::Get();
    const bool visitor = farm.ISVisitor();
    const bool owner = farm.IsOwner();
    const bool lowLevel = farm.IsLowLevelLimit();
    // Covers values 0 to 4, task to crop; the bag, fertilizer and pesticide buttons keep whatever
    // state they have. Example: an owner under the low-level limit sees task, shop and crop, but
    // neither turntable nor trade.
    for (int i = 0; i <= static_cast<int>(FuncBtnEnum::eFB_BtnCrop); ++i) {
        const auto value = static_cast<FuncBtnEnum>(i);
        bool active = !visitor && owner;
        if ((value == FuncBtnEnum::eFB_BtnTurntable || value == FuncBtnEnum::eFB_BtnTrade) && lowLevel) active = false;
        SetActive(ButtonOf(value), active);
    }
    // The shovel depends on the visitor flag alone, not on IsOwner as the buttons above do.
    SetActive(ButtonOf(FuncBtnEnum::eFB_BtnShovel), !visitor);
    SetActive(_entryFarmButton.Get(), visitor);
    RefreshFertilCntView();
}

std::string HomeBottomView::FertilCntText(int32_t count) {
    if (count >= 1000) return " 999+ ";
    std::string text(" ");  // appended: gcc 12 warns falsely on " " + std::string
    text += std::to_string(count);
    text += ' ';
    return text;
}

void HomeBottomView::RefreshFertilCntView() {
    if (auto* text = _fertilCntText.Get()) text->SetText(FertilCntText(FarmManager::Get().Info().FertilizerCount));
}

void HomeBottomView::RefreshFertilView() {
    // The mask shows only while time is left, but the text is written in either case, so at 0 the
    // label no longer holds the last running value.
    const int32_t left = ::Modules::Farm::FarmLandManager::Get().SpeedState().SpeedLeftDT;
    SetActive(_maskImage.Get(), left > 0);
    if (auto* text = _ferTimerText.Get()) text->SetText(QuenFramework::Utils::DateUtils::ConvertToMMSS(left));
}

void HomeBottomView::RefreshCPFertilView() {
    const auto& farm = FarmManager::Get();
    const auto& couple = farm.MasterCouleInfo();
    // Without couple data the button keeps its current state and text.
    if (!couple) return;
    auto* button = _cpFertilView.Get();
    // The button needs both conditions: the farm on show belongs to the partner named in the
    // couple data, and the privilege is above 0.
    if (couple->PeerID != farm.UserID() || couple->PrivilegeID <= 0) {
        SetActive(button, false);
        return;
    }
    SetActive(button, true);
    auto* text = button != nullptr ? button->gameObject()->GetComponentInChildren<TesselEngine::Text>(true) : nullptr;
    if (text != nullptr) text->SetText(std::to_string(farm.CPFertilizerInfo().CpFertilizer));
}

void HomeBottomView::RefreshCancelPlant(bool canceled) {
    // The animation is skipped when the animator is inactive or disabled, while the label below is
    // still switched, since the two are independent.
    if (auto* animator = _cancelIconImage.Get(); animator != nullptr && animator->isActiveAndEnabled()) animator->Play(canceled ? "Move" : "Normal");
    auto* images = QuenFramework::App::Current().UIImageLoader();
    auto* label = _cancelTextImage.Get();
    if (images == nullptr || label == nullptr) return;
    const char* sprite = canceled ? "farm_img_cancel_planting_text" : "farm_img_cancel_plant_text";
    images->DisplaySprite(label, label, ::QuenGame::PathUtils::FarmTexture(sprite), nullptr);
}

void HomeBottomView::RefreshTaskBadge() { SetActive(_taskBadge.Get(), ::Modules::Farm::FarmTaskManager::Get().HasTaskReward()); }

void HomeBottomView::RefreshVegetableBadge() { SetActive(_vegetablesBadge.Get(), ::Modules::Farm::FarmVegetableManager::Get().HasWillUnlocked()); }

void HomeBottomView::RefreshTurntableBadge() { SetActive(_turntableBadge.Get(), ::Modules::Farm::FarmTurntableManager::Get().HasFree()); }

} // namespace QuenGame::Farm::Home
