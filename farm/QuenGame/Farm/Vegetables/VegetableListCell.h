// One seed of the seed list: name, growth time, planting price and rewards (per harvest, or per
// hour in the speed order), its level badge and icon, and its lock: the unlocking level while
// locked, the animated lock while the farm level allows unlocking it. The list's last tile is a
// placeholder: the coming-soon picture on the own farm, the other-farm picture elsewhere.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmVegetableModels.h"
#include "comm/API/Http/Model/FarmWebModels.h"
#include "engine/Animation/Animator.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenGame::Farm::Vegetables {

class VegetableListCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    using FarmVegetableItem = QuenFramework::API::CppResponse::Model::Farm::FarmVegetableItem;
    using VegetableWebConfigItem = QuenFramework::API::Http::Model::VegetableWebConfigItem;

    VegetableListCell() = default;
    VegetableListCell(const VegetableListCell& other) : BaseViewCell(other) {}

    static void Register(TesselEngine::ComponentRegistry& registry);

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;
    void UpdateContent(const FarmVegetableItem& item);
    void Refresh(const VegetableWebConfigItem& config);

    // "59s", "1m", "59m", "1h" (whole units, rounded down).
    [[nodiscard]] static std::string GetGrowTime(int32_t seconds);
    // The farm texture of the seed's level badge; empty for an unknown level.
    [[nodiscard]] static std::string GetVegTypeImage(const VegetableWebConfigItem& config);
    // Net stars and experience a seed yields per hour of growth; 0 for a growth time that is not
    // positive, so a bad config row never divides by zero.
    [[nodiscard]] static float StarsPerHour(const VegetableWebConfigItem& config);
    [[nodiscard]] static float ExpPerHour(const VegetableWebConfigItem& config);

    TesselEngine::Ref<TesselEngine::Animator> LockAnimator;  // "LockImage/Trends_Lock"

private:
    void OnClicked();

    TesselEngine::Ref<TesselEngine::Image> _contentImage;  // "ContentImage", also a button
    TesselEngine::Ref<TesselEngine::Text> _vegNameText;
    TesselEngine::Ref<TesselEngine::Text> _growDurText;
    TesselEngine::Ref<TesselEngine::Text> _starText;
    TesselEngine::Ref<TesselEngine::Text> _expText;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _avatarImage;   // the crop icon
    TesselEngine::Ref<QuenFramework::UI::UriImage> _vegTypeImage;  // "StatusImage": the level badge
    TesselEngine::Ref<TesselEngine::Text> _plantStarText;          // the first text inside "PlantButton"
    TesselEngine::Ref<TesselEngine::Image> _lockImage;             // "LockImage", also a button
    TesselEngine::Ref<TesselEngine::Text> _lockLevelText;
    TesselEngine::Ref<TesselEngine::GameObject> _unlockButton;
    TesselEngine::Ref<TesselEngine::GameObject> _staticLock;
    TesselEngine::Ref<TesselEngine::GameObject> _expectImage;
    TesselEngine::Ref<TesselEngine::GameObject> _otherImage;
};

} // namespace QuenGame::Farm::Vegetables
