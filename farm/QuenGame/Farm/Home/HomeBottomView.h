// The home page's bottom bar: the farm's tool buttons (tasks, lottery, shop, trade, seeds,
// backpack, fertilizer, pesticide, shovel) with their badges, the fertilizer countdown and
// count, the couple-fertilizer button and the way back to the user's own farm. It only shows
// state and reports presses; the home controller decides what a press does.
#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Objects/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"

#include <functional>
#include <string>
#include <vector>

namespace QuenGame::Farm::Home {

class HomeBottomView final : public QuenFramework::Scenes::UI::SceneView {
public:
    enum class FuncBtnEnum : int32_t {
        eFB_BtnTask = 0,
        eFB_BtnTurntable = 1,
        eFB_BtnShop = 2,
        eFB_BtnTrade = 3,
        eFB_BtnCrop = 4,
        eFB_BtnBag = 5,
        eFB_BtnFertil = 6,
        eFB_BtnPestic = 7,
        eFB_BtnShovel = 8,
        eFB_Cnt = 9,
    };
    using FunctionButtonClickDelegate = std::function<void(FuncBtnEnum)>;

    static constexpr const char* Template = "Home/HomeBottomUI";

    // Adds the bar's template to the scene's template cache (the home controller's hook calls it).
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);

    // An instance of the cached template, its buttons wired and its widgets found.
    explicit HomeBottomView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    FunctionButtonClickDelegate FunctionButtonClicked;  // raised with the button's value on each press

    void RefreshView();
    void RefreshFertilCntView();
    void RefreshFertilView();
    void RefreshCPFertilView();
    void RefreshCancelPlant(bool canceled);
    void RefreshTaskBadge();
    void RefreshVegetableBadge();
    void RefreshTurntableBadge();

    [[nodiscard]] static std::string Name(FuncBtnEnum button);
    // The count as the bar writes it: " 999+ " from 1000 on, else the count with a space each side.
    [[nodiscard]] static std::string FertilCntText(int32_t count);

    [[nodiscard]] TesselEngine::Transform* BagPos() const { return _bagPos.Get(); }
    [[nodiscard]] TesselEngine::Transform* FertilPos() const { return _fertilPos.Get(); }
    [[nodiscard]] TesselEngine::GameObject* TaskBadge() const { return _taskBadge.Get(); }
    [[nodiscard]] TesselEngine::Image* TurntableBadge() const { return _turntableBadge.Get(); }
    [[nodiscard]] TesselEngine::Button* EntryFarmButton() const { return _entryFarmButton.Get(); }
    [[nodiscard]] TesselEngine::Button* ButtonOf(FuncBtnEnum button) const;

private:

    std::vector<TesselEngine::Ref<TesselEngine::Button>> _list;  // the nine buttons in value order
    TesselEngine::Ref<TesselEngine::GameObject> _maskImage;
    TesselEngine::Ref<TesselEngine::Text> _ferTimerText;
    TesselEngine::Ref<TesselEngine::Text> _fertilCntText;
    TesselEngine::Ref<TesselEngine::GameObject> _taskBadge;
    TesselEngine::Ref<TesselEngine::Image> _turntableBadge;
    TesselEngine::Ref<TesselEngine::GameObject> _vegetablesBadge;
    TesselEngine::Ref<TesselEngine::Transform> _bagPos;
    TesselEngine::Ref<TesselEngine::Transform> _fertilPos;
    TesselEngine::Ref<TesselEngine::Animator> _cancelIconImage;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _cancelTextImage;
    TesselEngine::Ref<TesselEngine::Button> _cpFertilView;
    TesselEngine::Ref<TesselEngine::Button> _entryFarmButton;
};

} // namespace QuenGame::Farm::Home
