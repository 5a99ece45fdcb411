/*
 * Fills one row from a ShopItemModel and passes its taps on. Initialize finds the widgets and
 * attaches the tap listeners, after which UpdateContent can be called for one product after
 * another. Report hands the cell itself to the list's callback, from which ShopViewController
 * reads the index and looks up the product.
 */
#include "farm/QuenGame/Farm/Shop/ShopCell.h"

#include "comm/Modules/Foundation/BubbleManager.h"
#include "comm/Modules/Foundation/GiftManager.h"
#include "comm/Modules/Foundation/OrnamentManager.h"
#include "engine/Objects/GameObject.h"
#include "farm/QuenGame/Farm/Shop/CellParts.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"

namespace QuenGame::Farm::Shop {

namespace {

using namespace QuenFramework::Modules::Foundation;
using QuenFramework::GlobalManagerCenter;

} // namespace

// PartAt gives null for a path the template lacks, so each use of a widget checks it first, and a
// row with a missing part still shows the rest.
void ShopCell::Initialize() {
    auto* root = transform();
    _name = PartAt<TesselEngine::Text>(root, "NameText");
    _buyButton = PartAt<TesselEngine::Button>(root, "Buybtn");
    _price = PartAt<TesselEngine::Text>(root, "Buybtn/PriceText");
    _voucherIcon = PartAt<TesselEngine::Image>(root, "Buybtn/PriceText/ExcIcon");
    _goldIcon = PartAt<TesselEngine::Image>(root, "Buybtn/PriceText/GoldIcon");
    _showIcon = PartAt<QuenFramework::UI::UriImage>(root, "ShowIcon");
    // The row's own button sends 0 and the buy button 1; the shop compares the number with its
    // BuyButton action to tell a preview from a purchase.
    if (auto* own = GetComponent<TesselEngine::Button>()) own->onClick().AddListener([this] { Report(0); });
    if (auto* buy = _buyButton.Get()) buy->onClick().AddListener([this] { Report(1); });
}

void ShopCell::Report(int action) {
    // Needs DataContext to be set before the first tap; a callback left empty drops the tap.
    if (DataContext->OnCellClicked) DataContext->OnCellClicked(this, action);
}

std::string ShopCell::PriceText(const ShopItemModel& item) {
    std::string text = std::to_string(item.Price);
    // A duration of 0 means no expiry and leaves the price alone: price 500 gives "500", and with
    // 7 days "500/7" followed by the localized day unit.
    if (item.Duration != 0) text += QuenFramework::Utils::Format("/{0}{1}", item.Duration, QuenFramework::LocalizedString::Get("farm_shop_timeunit_day"));
    return text;
}

void ShopCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto item = std::dynamic_pointer_cast<ShopItemModel>(record);
    // A record of another type leaves the row as it was.
    if (!item) return;
    using BuyType = ShopItemModel::ProductBuyType;
    using Type = ShopItemModel::ProductType;
    if (auto* name = _name.Get()) name->SetText(item->Name.value_or(""));
    // Both icons are set on each update, so a row that showed a voucher product does not keep that
    // icon when it gets one sold for coins.
    if (auto* icon = _voucherIcon.Get()) icon->gameObject()->SetActive(item->BuyType == BuyType::Voucher);
    if (auto* icon = _goldIcon.Get()) icon->gameObject()->SetActive(item->BuyType == BuyType::Coin);
    if (auto* price = _price.Get()) price->SetText(PriceText(*item));

    auto* image = _showIcon.Get();
    if (image == nullptr) return;
    switch (item->Type) {
    case Type::Avatar:
    case Type::Profile:
        GlobalManagerCenter::Get<OrnamentManager>().DisplayPreview(this, item->ID, 0, image);
        break;
    case Type::Bubble:
        GlobalManagerCenter::Get<BubbleManager>().DisplayPreview(this, item->ID, image);
        break;
    case Type::Fertilizer:
        if (auto* loader = QuenFramework::App::Current().UIImageLoader()) {
            loader->DisplaySprite(this, image, PathUtils::FarmTexture("qmo_img_farm_nav_fertilizer"), nullptr);
        }
        break;
    case Type::Gift:
        GlobalManagerCenter::Get<GiftManager>().DisplayGiftAvatar(this, item->ID, image, GiftManager::GiftImageSize::Middle);
        break;
    default:
        break;
    }
}

} // namespace QuenGame::Farm::Shop
