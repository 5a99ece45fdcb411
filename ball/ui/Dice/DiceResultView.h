// The dice round's result on screen: the six face counts, the list of players, the close or
// minimise button, and the next round's button with its countdown bar.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/ScrollView.h"

#include <array>

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

class DiceResultView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "DiceGame/DIceGameResultUI";
    static constexpr int Faces = 6;

    explicit DiceResultView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    // The count texts of faces 1 to 6, in that order.
    [[nodiscard]] const std::array<TesselEngine::Ref<TesselEngine::Text>, Faces>& DiceTotals() const { return _diceTotals; }
    [[nodiscard]] QuenFramework::UI::RecyclerView::ScrollView* ScrollView() const { return _scrollView.Get(); }
    [[nodiscard]] TesselEngine::Button* MiniButton() const { return _miniButton.Get(); }
    [[nodiscard]] QuenFramework::UI::UriImage* MiniButtonImage() const { return _miniButtonImage.Get(); }
    [[nodiscard]] TesselEngine::Button* JoinButton() const { return _joinButton.Get(); }
    [[nodiscard]] TesselEngine::Slider* NextSlider() const { return _nextSlider.Get(); }

private:
    std::array<TesselEngine::Ref<TesselEngine::Text>, Faces> _diceTotals;
    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> _scrollView;
    TesselEngine::Ref<TesselEngine::Button> _miniButton;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _miniButtonImage;
    TesselEngine::Ref<TesselEngine::Button> _joinButton;
    TesselEngine::Ref<TesselEngine::Slider> _nextSlider;
};

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
