// One offer of the wine list: its glass picture, price, charm and point rewards, up to three of
// the wine's action names, and the selection mark of the offer chosen now.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

#include <array>
#include <memory>

namespace QuenFramework::Scenes::MaskedBall::WineList {

class WineListCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    WineListCell() = default;
    WineListCell(const WineListCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    [[nodiscard]] TesselEngine::Button* PitchOnButton() const { return _pitchOnButton.Get(); }

private:
    TesselEngine::Ref<QuenFramework::UI::UriImage> _icon;
    TesselEngine::Ref<TesselEngine::Text> _coin;
    TesselEngine::Ref<TesselEngine::Text> _charm;
    TesselEngine::Ref<TesselEngine::Text> _point;
    TesselEngine::Ref<TesselEngine::Button> _pitchOnButton;
    TesselEngine::Ref<TesselEngine::GameObject> _pitchOnImage;
    std::array<TesselEngine::Ref<TesselEngine::GameObject>, 3> _actions;
    std::array<TesselEngine::Ref<TesselEngine::Text>, 3> _actionTexts;
};

} // namespace QuenFramework::Scenes::MaskedBall::WineList
