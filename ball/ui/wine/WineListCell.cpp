/*
 * Binds one list row to a wine offer and reports clicks on it. Initialize looks up the row's parts
 * by path and keeps them as refs; UpdateContent then writes a record into the parts that were
 * found, so Initialize has to run first. A click goes out through DataContext with the row's index
 * and changes nothing here: the selection mark follows the record's IsPitchOn at the next
 * UpdateContent. Price and rewards come from the record, while the picture and action names come
 * from the wine config found by WineId.
 */
#include "ball/ui/wine/WineListCell.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "comm/API/Http/Model/DrinkData.h"
#include "engine/Objects/Transform.h"
#include "framework/App.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::WineList {

using namespace ::Modules::MaskedBall;

namespace {

using QuenFramework::LocalizedString;
using DrinkData = MaskedBallConfigManager::DrinkData;

// A null root or an unmatched path gives null, so lookups can be chained without checks in
// between.
TesselEngine::GameObject* ChildAt(TesselEngine::Transform* root, const char* path) {
    auto* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

template <typename T>
T* PartAt(TesselEngine::Transform* root, const char* path) {
    auto* child = ChildAt(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// A value of 5 gives the localized text followed by "+5".
std::string Reward(const char* key, int32_t value) { return LocalizedString::Get(key) + "+" + std::to_string(value); }

// The wine pictures live in the room's config bundle, not in the UI bundle.
std::shared_ptr<QuenFramework::UI::ITextureAssetBundle> ConfigBundle() {
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    if (repository == nullptr) return nullptr;
    try {
        return repository->Get(MaskedBallConfigBundle);
    } catch (const std::exception&) {
        // A failed Get counts as no bundle: the row's texts are already set by then, and the
        // loader is handed null.
        return nullptr;
    }
}

} // namespace

void WineListCell::Initialize() {
    auto* content = ChildAt(transform(), "ContentBGImage");
    auto* root = content != nullptr ? content->transform() : nullptr;
    _icon = PartAt<QuenFramework::UI::UriImage>(root, "IconImage");
    _coin = PartAt<TesselEngine::Text>(root, "CoinText");
    _charm = PartAt<TesselEngine::Text>(root, "RightBGImage/CharmText");
    _point = PartAt<TesselEngine::Text>(root, "RightBGImage/PointText");
    _pitchOnButton = PartAt<TesselEngine::Button>(root, "PitchOnBtn");
    _pitchOnImage = ChildAt(root, "PitchOnImage");
    // Hidden until a record says otherwise, so an unfilled row does not look chosen.
    if (auto* mark = _pitchOnImage.Get()) mark->SetActive(false);
    static constexpr const char* ActionPaths[] = {"RightBGImage/ActionGroupImage/Action1", "RightBGImage/ActionGroupImage/Action2",
                                                  "RightBGImage/ActionGroupImage/Action3"};
    // ActionPaths must have an entry for each slot of _actions, since i indexes both.
    for (size_t i = 0; i < _actions.size(); ++i) {
        auto* label = ChildAt(root, ActionPaths[i]);
        _actions[i] = label;
        _actionTexts[i] = label != nullptr ? label->GetComponentInChildren<TesselEngine::Text>(true) : nullptr;
    }
    if (auto* button = _pitchOnButton.Get()) {
        button->onClick().AddListener([this] {
            // DataContext and Index() are read at click time, so a row reused for another record
            // reports its present index.
            if (DataContext != nullptr && DataContext->OnCellClicked) DataContext->OnCellClicked(this, Index());
        });
    }
}

void WineListCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto offer = std::dynamic_pointer_cast<DrinkData>(record);
    if (!offer) return;
    const auto* wine = MaskedBallConfigManager::Get().TryGetWineXmlConfig(offer->WineId);
    // Both early returns come before the first write, so a row is not left half filled.
    if (wine == nullptr) return;
    if (auto* mark = _pitchOnImage.Get()) mark->SetActive(offer->IsPitchOn);
    if (auto* coin = _coin.Get()) coin->SetText(std::to_string(offer->WinePrice));
    if (auto* charm = _charm.Get()) charm->SetText(Reward("charm", offer->RewardCharm));
    if (auto* point = _point.Get()) point->SetText(Reward("point", offer->RewardPoint));
    for (size_t i = 0; i < _actions.size(); ++i) {
        // With two actions, slots 0 and 1 show and slot 2 hides; a fourth action has no slot.
        const bool shown = wine->ActionList.size() > i;
        if (auto* label = _actions[i].Get()) label->SetActive(shown);
        if (auto* text = _actionTexts[i].Get(); text != nullptr && shown) text->SetText(wine->ActionList[i].Name);
    }
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    if (auto* icon = _icon.Get(); icon != nullptr && loader != nullptr) {
        loader->DisplaySprite(this, icon, QuenGame::PathUtils::MaskedBallImages(wine->Image), ConfigBundle());
    }
}

} // namespace QuenFramework::Scenes::MaskedBall::WineList
