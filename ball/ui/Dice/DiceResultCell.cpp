/*
 * Fills one row of the result list from the record that DiceResultViewController builds, and
 * reports presses of its two buttons back to it. Initialize finds the parts and attaches the
 * listeners; UpdateContent then writes a player's data into them and can run again for another
 * player as the list reuses the cell. A press travels through the list's DataContext as a plain
 * integer, which the controller turns back into a CellClickType. Missing parts are skipped, so a
 * prefab without one of them still shows the rest.
 */
#include "ball/ui/Dice/DiceResultCell.h"

#include "ball/ui/Dice/DiceResultViewController.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Objects/Transform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/App.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"

#include <numeric>
#include <string>

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::MaskedBallUserCardManager;
using ::Modules::MaskedBall::PlayerController;
using Row = DiceResultViewController::DiceResultItemData;
using ClickType = DiceResultViewController::CellClickType;

namespace {

TesselEngine::GameObject* ChildAt(TesselEngine::Transform* root, const std::string& path) {
    auto* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

// Gives null both when the path does not exist and when the object there lacks the component.
template <typename T>
T* PartAt(TesselEngine::Transform* root, const std::string& path) {
    auto* child = ChildAt(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void Show(const TesselEngine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

void SetText(TesselEngine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

} // namespace

void DiceResultCell::Initialize() {
    auto* root = transform();
    _avatarImage = PartAt<QuenFramework::UI::UriRoundedImage>(root, "AvatarImage");
    _numberText = PartAt<TesselEngine::Text>(root, "AvatarImage/Image/Text");
    _userName = PartAt<TesselEngine::Text>(root, "AvatarImage/UserName");
    // The children are named from "1" to "5" while the array counts from 0, so "DiceList/3" is
    // stored at index 2.
    for (int i = 0; i < DiceImages; ++i) _diceImages[static_cast<size_t>(i)] = PartAt<QuenFramework::UI::UriImage>(root, "DiceList/" + std::to_string(i + 1));
    _giftButton = PartAt<TesselEngine::Button>(root, "GiftButton");
    _wineButton = PartAt<TesselEngine::Button>(root, "WineButton");
    _wineBtnText = PartAt<TesselEngine::Text>(root, "WineButton/Text");
    _totalImage = PartAt<QuenFramework::UI::UriImage>(root, "TotalImage");
    _totalText = PartAt<TesselEngine::Text>(root, "TotalImage/Text");
    _openDieIcon = PartAt<TesselEngine::Image>(root, "OpenDieIcon");
    // This image sits on the cell's own object. It is therefore switched through SetEnabled later,
    // since deactivating its object would hide the entire row.
    _highlight = gameObject()->GetComponent<TesselEngine::Image>();
    // DataContext is read at the moment of the click rather than copied here, so the listeners
    // work even if it is set or replaced after Initialize.
    const auto report = [this](ClickType type) {
        if (DataContext != nullptr && DataContext->OnCellClicked) DataContext->OnCellClicked(this, static_cast<int>(type));
    };
    if (auto* gift = _giftButton.Get()) gift->onClick().AddListener([report] { report(ClickType::Gift); });
    if (auto* wine = _wineButton.Get()) wine->onClick().AddListener([report] { report(ClickType::Wine); });
}

void DiceResultCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    // A null record or one of another type leaves the cell as it was.
    const auto row = std::dynamic_pointer_cast<Row>(record);
    if (!row) return;
    const int32_t userID = row->Info.UserID;
    SetText(_numberText.Get(), std::to_string(row->Number));
    auto& room = MaskedBallManager::Get();
    PlayerController* member = nullptr;
    // The name and the buttons need the player to be in the room still. Nobody can send himself a
    // gift, so the own row hides that button, while the wine button stays and changes its label.
    if (room.TryGetGameObjectWithMaskID(userID, member) && member != nullptr) {
        const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
        const bool own = master != nullptr && master->UserID() == userID;
        SetText(_userName.Get(), room.GetUserName(userID));
        Show(_giftButton.Get(), !own);
        Show(_wineButton.Get(), true);
        SetText(_wineBtnText.Get(), QuenFramework::LocalizedString::Get(own ? "masked_ball_buy_wine" : "masked_ball_drink_other"));
    } else {
        // A reused cell still holds the previous player's name and buttons, so they have to be
        // cleared for someone who has left.
        SetText(_userName.Get(), std::string());
        Show(_giftButton.Get(), false);
        Show(_wineButton.Get(), false);
    }
    // The avatar and the dice below do not depend on the player still being in the room, so the
    // row of someone who left keeps its result.
    if (auto* avatar = _avatarImage.Get()) {
        MaskedBallUserCardManager::Get().DisplayAvatar(this, avatar, userID, MaskedBallUserCardManager::AvatarSize::XSmall);
    }
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    // The two branches mix an existing vector with a temporary, so the expression gives a copy,
    // and the const reference keeps it alive to the end of the method. A missing list counts as no
    // dice.
    const auto& dice = row->Info.List ? *row->Info.List : std::vector<int32_t>{};
    // Pictures are limited by both the dice and the image slots. A die of 4 loads
    // "masked_ball_dice_4"; a missing slot is passed over without shifting the dice after it.
    for (size_t i = 0; i < dice.size() && i < _diceImages.size(); ++i) {
        auto* image = _diceImages[i].Get();
        if (image == nullptr || loader == nullptr) continue;
        loader->DisplaySprite(this, image, QuenGame::PathUtils::MaskedBallTexture(QuenFramework::Utils::Format("masked_ball_dice_{0}", dice[i])), nullptr);
    }
    // The sum covers the whole list, not just the dice that have a picture: 2, 3 and 5 give "10",
    // and an empty list gives "0".
    SetText(_totalText.Get(), std::to_string(std::accumulate(dice.begin(), dice.end(), 0)));
    // The opener's row differs in three ways that must agree: the background of the total, the
    // highlight and the icon.
    const bool opener = userID == row->OpenUserID;
    if (auto* total = _totalImage.Get(); total != nullptr && loader != nullptr) {
        loader->DisplaySprite(this, total, QuenGame::PathUtils::MaskedBallTexture(opener ? "masked_ball_dice_total_mine" : "masked_ball_dice_total_point_bg"),
                              nullptr);
    }
    if (auto* highlight = _highlight.Get()) highlight->SetEnabled(opener);
    Show(_openDieIcon.Get(), opener);
}

void DiceResultCell::Register(TesselEngine::ComponentRegistry& registry) {
    // The result popup calls this at scene loading, so the check keeps a later scene from
    // registering the same name twice.
    if (!registry.IsRegistered("DiceResultCell")) registry.Register<DiceResultCell>("DiceResultCell");
}

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
