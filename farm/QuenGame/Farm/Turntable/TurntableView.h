// The lottery wheel popup's widgets, found by their child names in the template
// "Lottery/TurntableUI": the turning wheel with one image and amount per sector, the draw
// buttons, the result panel with its tiles, and the "+n" labels at the six fly targets.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "farm/QuenGame/Farm/Turntable/AwardsItemCell.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"

#include <array>
#include <vector>

namespace QuenGame::Farm::Turntable {

class TurntableView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* PrefabName = "Lottery/TurntableUI";

    explicit TurntableView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Image* ThisImage = nullptr;
    TesselEngine::Button* CloseButton = nullptr;
    TesselEngine::Button* ExplainBtn = nullptr;
    TesselEngine::Transform* Turntable_bg = nullptr;
    TesselEngine::Button* Gobtn = nullptr;
    TesselEngine::GameObject* Awards = nullptr;
    std::vector<QuenFramework::UI::UriImage*> AwardsImage;  // one per sector, in hierarchy order
    std::vector<TesselEngine::Text*> AwardsText;
    TesselEngine::GameObject* Btns = nullptr;
    std::vector<TesselEngine::Button*> DrawBtns;
    std::vector<TesselEngine::Text*> DrawBtnText;
    std::vector<TesselEngine::Text*> DrawBtnValueText;
    std::vector<TesselEngine::Text*> DrawBtnOldValueText;
    TesselEngine::Image* ReceiveAwardsUI = nullptr;
    TesselEngine::Button* ReceiveBtn = nullptr;
    TesselEngine::Text* ReceiveBtnText = nullptr;
    std::vector<AwardsItemCell*> AwardsItem;
    std::array<TesselEngine::Text*, AwardsItemCell::TargetCount> ValueTexts{};  // star, gold, exp, voucher, fertil, bag
};

} // namespace QuenGame::Farm::Turntable
