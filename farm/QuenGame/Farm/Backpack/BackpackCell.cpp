/*
 * Shows one backpack record in a list cell that is reused for other records. Initialize finds the
 * child parts and wires the click; UpdateContent then fills them for a gift or a gift shard, or
 * blanks the cell. A gift's name, price and tag come through a callback that may run after the
 * cell has moved on, so _entry records which item the cell shows now.
 */
#include "farm/QuenGame/Farm/Backpack/BackpackCell.h"

#include "comm/Modules/Foundation/GiftManager.h"
#include "engine/Objects/GameObject.h"
#include "farm/QuenGame/Farm/Shop/CellParts.h"
#include "engine/UI/Button.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"

namespace QuenGame::Farm {

namespace {

using QuenFramework::LocalizedString;
using QuenFramework::Modules::Foundation::GiftManager;

std::string CountText(int64_t count) { return std::to_string(count) + "\xE4\xB8\xAA"; }  // "{0}个"

} // namespace

void BackpackCell::Initialize() {
    auto* root = transform();
    _cost = Shop::ChildAt(root, "Cost");
    _costValue = Shop::PartAt<TesselEngine::Text>(root, "Cost/CostValueText");
    _count = Shop::PartAt<TesselEngine::Text>(root, "CountText");
    _name = Shop::PartAt<TesselEngine::Text>(root, "Dwonbg/NameText");
    _avatar = Shop::PartAt<QuenFramework::UI::UriImage>(root, "AvatarImage");
    _tag = Shop::ChildAt(root, "TagImage");
    _time = Shop::PartAt<TesselEngine::Text>(root, "TimeImage/TimeText");
    if (auto* button = GetComponent<TesselEngine::Button>()) {
        button->onClick().AddListener([this] {
            // The context and index are read at the click, so a reused cell reports its present
            // position.
            if (DataContext->OnCellClicked) DataContext->OnCellClicked(this, Index());
        });
    }
}

// Gives the largest unit that fits, rounded down: 90000 seconds is 1 day, 7199 is 1 hour, 59 stays
// in seconds. A duration of 0 has its own text and is tested first, or it would show as 0 seconds.
std::string BackpackCell::GetTimerString(int32_t leftDur) {
    if (leftDur == 0) return LocalizedString::Get("time_foever");
    if (leftDur >= 86400) return std::to_string(leftDur / 86400) + LocalizedString::Get("time_days");
    if (leftDur >= 3600) return std::to_string(leftDur / 3600) + LocalizedString::Get("time_hours");
    if (leftDur >= 60) return std::to_string(leftDur / 60) + LocalizedString::Get("time_minutes");
    return std::to_string(leftDur) + LocalizedString::Get("time_seconds");
}

void BackpackCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    auto entry = std::dynamic_pointer_cast<GiftBackpackItem>(record);
    if (!entry) return;
    // Set before the blank case returns, so a late answer for the previous gift is refused even
    // when the cell now shows nothing.
    _entry = entry;
    const bool gift = entry->BackpackID > 0;
    const bool shard = entry->BackpackID == GiftBackpackItem::GiftSharedID;
    // Hidden until the product answer brings a tag text, so a reused cell does not show the last
    // gift's tag. The loop below skips it, as it would switch it on again.
    if (auto* tag = _tag.Get()) tag->SetActive(false);
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* child = transform()->GetChild(i)->gameObject();
        if (child != _tag.Get()) child->SetActive(gift || shard);
    }
    if (!gift && !shard) return;
    if (auto* count = _count.Get()) count->SetText(CountText(entry->ProductCnt));
    if (auto* time = _time.Get()) time->SetText(GetTimerString(entry->LeftDur));
    auto* avatar = _avatar.Get();
    if (shard) {
        // Has to follow the loop above, which switches the cell's children on.
        if (auto* cost = _cost.Get()) cost->SetActive(false);
        if (auto* name = _name.Get()) name->SetText(LocalizedString::Get("farm_gift_shared"));
        if (auto* loader = QuenFramework::App::Current().UIImageLoader(); loader != nullptr && avatar != nullptr) {
            loader->DisplaySprite(this, avatar, PathUtils::FarmTexture("luck_draw_gift_shard_show_img"), nullptr);
        }
        return;
    }
    if (auto* cost = _cost.Get()) cost->SetActive(true);
    auto& gifts = QuenFramework::GlobalManagerCenter::Get<GiftManager>();
    if (avatar != nullptr) gifts.DisplayGiftAvatar(this, entry->ProductID, avatar, GiftManager::GiftImageSize::Middle);
    // The cell may be gone when the answer comes, so the callback holds a Ref and tests it instead
    // of using this.
    const TesselEngine::Ref<BackpackCell> self(this);
    gifts.GetGiftProductInfo(entry->ProductID, [self, entry](int32_t result, const GiftManager::GiftInfo& info) {
        auto* cell = self.Get();
        // If the cell went from gift A to gift B, A's answer finds B in _entry and stops. The
        // captured entry keeps A alive, so its address cannot be reused by another record and
        // comparing pointers is enough.
        if (result != 0 || cell == nullptr || cell->_entry != entry) return;
        if (auto* name = cell->_name.Get()) name->SetText(info.ProductName.value_or(""));
        if (auto* price = cell->_costValue.Get()) price->SetText(std::to_string(info.Price));
        const std::string tagText = info.ProductTag.value_or("");
        if (auto* tag = cell->_tag.Get()) {
            // A missing tag counts as empty text, which leaves the tag hidden.
            tag->SetActive(!tagText.empty());
            if (auto* text = tag->GetComponentInChildren<TesselEngine::Text>(true)) text->SetText(tagText);
        }
    });
}

} // namespace QuenGame::Farm
