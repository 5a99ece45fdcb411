// One player's row of the dice result: his number, masked avatar and name, up to five dice
// pictures in ascending order with their sum, the opener's highlight and icon, and the gift and
// wine shortcuts (the wine one buys for oneself on the own row).
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"
#include "uikit/list/BaseViewCell.h"

#include <array>
#include <memory>

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

class DiceResultCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    static constexpr int DiceImages = 5;

    DiceResultCell() = default;
    DiceResultCell(const DiceResultCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    static void Register(TesselEngine::ComponentRegistry& registry);

private:
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> _avatarImage;
    TesselEngine::Ref<TesselEngine::Text> _numberText;
    TesselEngine::Ref<TesselEngine::Text> _userName;
    std::array<TesselEngine::Ref<QuenFramework::UI::UriImage>, DiceImages> _diceImages;
    TesselEngine::Ref<TesselEngine::Button> _giftButton;
    TesselEngine::Ref<TesselEngine::Button> _wineButton;
    TesselEngine::Ref<TesselEngine::Text> _wineBtnText;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _totalImage;
    TesselEngine::Ref<TesselEngine::Text> _totalText;
    TesselEngine::Ref<TesselEngine::Image> _openDieIcon;
    TesselEngine::Ref<TesselEngine::Image> _highlight;  // the cell's own root image
};

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
