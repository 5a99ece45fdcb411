/*
 * Binds one notice to a reusable list row. UpdateContent resets what the last notice may have
 * changed, then picks either a fixed picture with its text or the actor's portrait and name. The
 * actor's name comes through a callback, which writes only while the row still holds the same
 * model. Thefts also show the amounts taken.
 */
#include "farm/QuenGame/Farm/Notice/NoticeCell.h"

#include "comm/Modules/Foundation/UserManager.h"
#include "engine/Objects/GameObject.h"
#include "farm/QuenGame/Farm/Shop/CellParts.h"
#include "farm/QuenGame/Farm/Notice/RecordTime.h"
#include "engine/UI/LayoutGroup.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/TextUtils.h"

#include <algorithm>
#include <cctype>

namespace QuenGame::Farm::Notice {

namespace {

using QuenFramework::LocalizedString;
using QuenFramework::Modules::Foundation::UserManager;

// The portrait's corner radius; the pest and mole pictures use 0 instead.
constexpr float AvatarRadius = 108;

// Hides the item for 0 and shows it for other values, so a reused row doesn't keep an earlier
// notice's item.
void SetItem(TesselEngine::GameObject* item, int64_t value) {
    if (item == nullptr) return;
    item->SetActive(value != 0);
    if (auto* text = item->GetComponentInChildren<TesselEngine::Text>(true)) text->SetText(std::to_string(value));
}

} // namespace

std::optional<std::string> NoticeCell::ActionKey(int32_t action) {
    const char* member = nullptr;
    switch (static_cast<ActionEnum>(action)) {
    case ActionEnum::_Steal_Crop: member = "_Steal_Crop"; break;
    case ActionEnum::_Help_Harvest: member = "_Help_Harvest"; break;
    case ActionEnum::_Grow: member = "_Grow"; break;
    case ActionEnum::_Grow_Reap: member = "_Grow_Reap"; break;
    case ActionEnum::_Grow_Bug: member = "_Grow_Bug"; break;
    case ActionEnum::_Help_Kill_Insect: member = "_Help_Kill_Insect"; break;
    case ActionEnum::_Help_Fertilizer: member = "_Help_Fertilizer"; break;
    case ActionEnum::_RatAppear: member = "_RatAppear"; break;
    case ActionEnum::_RatLeavel: member = "_RatLeavel"; break;
    // Values between the members, such as 7 and 8, end here too.
    default: return std::nullopt;
    }
    // _Grow_Reap first gives "farm_notice_Grow_Reap", and the lowering below turns it into
    // "farm_notice_grow_reap". The member's leading underscore is the separator, so the prefix has
    // none at its end.
    std::string key = std::string("farm_notice") + member;
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char could hold.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

void NoticeCell::Initialize() {
    auto* root = transform();
    _reasonText = Shop::PartAt<TesselEngine::Text>(root, "Group/ReasonText");
    _timeText = Shop::PartAt<TesselEngine::Text>(root, "Group/TimeText");
    _avatar = Shop::PartAt<QuenFramework::UI::UriRoundedImage>(root, "AvatarImageBg/AvatarImage");
    _items = Shop::ChildAt(root, "Group/Items");
    _coinItem = Shop::ChildAt(root, "Group/Items/Coin_Item");
    _expItem = Shop::ChildAt(root, "Group/Items/Exp_Item");
    _starItem = Shop::ChildAt(root, "Group/Items/Star_Item");
}

void NoticeCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    auto model = std::dynamic_pointer_cast<NoticeDetailItemModel>(record);
    if (!model) return;
    // Set for picture rows as well, so that a card still on its way for the previous notice no
    // longer matches and can't overwrite the new text.
    _model = model;
    auto* avatar = _avatar.Get();
    // Both resets undo what an earlier notice may have left: a picture sets the radius to 0, and a
    // theft shows the items.
    if (avatar != nullptr) avatar->Radius = AvatarRadius;
    if (auto* items = _items.Get()) items->SetActive(false);
    auto* reason = _reasonText.Get();
    const auto showPicture = [&](const char* texture, const char* key) {
        if (avatar != nullptr) {
            avatar->Radius = 0;
            if (auto* loader = QuenFramework::App::Current().UIImageLoader()) loader->DisplaySprite(this, avatar, PathUtils::FarmTexture(texture), nullptr);
        }
        if (reason != nullptr) reason->SetText(LocalizedString::Get(key));
    };

    switch (static_cast<NoticeCell::ActionEnum>(model->Action)) {
    case ActionEnum::_RatAppear:
        showPicture("farm_img_mole_hit_mouse", "farm_notice_ratappear");
        break;
    case ActionEnum::_Grow_Bug:
        showPicture("icon_farm_notice_pest_avatar", "farm_notice_grow_bug");
        break;
    // The text is written at once, without a name, and ShowActor puts the name before it when the
    // card arrives. The key is given here because ActionKey would make "farm_notice_ratleavel" of
    // this member.
    case ActionEnum::_RatLeavel: {
        const auto text = LocalizedString::Get("farm_notice_ratdisappear");
        if (reason != nullptr) reason->SetText(text);
        ShowActor(model, text);
        break;
    }
    default: {
        // A value without a member has no text of its own: the row shows the actor's name alone.
        const auto key = ActionKey(model->Action);
        // Cleared first, so the previous notice's text doesn't stand beside the new portrait while
        // the card is awaited.
        if (reason != nullptr) reason->SetText("");
        ShowActor(model, key ? LocalizedString::Get(*key) : std::string());
        if (model->Action == static_cast<int32_t>(ActionEnum::_Steal_Crop)) ShowTaken(*model);
        break;
    }
    }
    if (auto* time = _timeText.Get()) time->SetText(RecordTime(model->LogDt));
}

void NoticeCell::ShowActor(const std::shared_ptr<NoticeDetailItemModel>& model, std::string text) {
    auto& users = QuenFramework::GlobalManagerCenter::Get<UserManager>();
    if (auto* avatar = _avatar.Get()) users.DisplayAvatar(this, model->PickerID, avatar, UserManager::UserAvatarSize::XXSmall);
    const TesselEngine::Ref<NoticeCell> self(this);
    users.GetUserCard(
        model->PickerID,
        [self, model, text = std::move(text)](int32_t, const auto& card) {
            auto* cell = self.Get();
            // Compares the model's address, not its picker, so two notices by the same user stay
            // apart. The callback holds the model by shared pointer, which keeps that address from
            // being reused by a later notice in the meantime.
            if (cell == nullptr || cell->_model != model) return;
            auto* reason = cell->_reasonText.Get();
            if (reason == nullptr) return;
            // A non-empty remark wins over the user name. An empty remark with the user name "abc"
            // gives "abc"; with neither, the name is empty.
            const std::string name = card.Remark && !card.Remark->empty() ? *card.Remark : card.UserName.value_or("");
            // The plain name is fitted before it is escaped and coloured, so the shortening can't
            // cut through an escape or a tag.
            const std::string fitted = QuenFramework::Utils::TextUtils::SetTextWithEllipsis(reason, name);
            reason->SetText("<Color=orange>" + QuenFramework::Utils::TextUtils::EscapeRichText(fitted) + "</Color>" + text);
        },
        false);
}

void NoticeCell::ShowTaken(const NoticeDetailItemModel& model) {
    auto* items = _items.Get();
    // With nothing taken the items stay hidden, as UpdateContent left them. Coin 20, Exp 0 and
    // Star 1 show the coin and star items only.
    if (items == nullptr || (model.Coin == 0 && model.Exp == 0 && model.Star == 0)) return;
    items->SetActive(true);
    SetItem(_coinItem.Get(), model.Coin);
    SetItem(_expItem.Get(), model.Exp);
    SetItem(_starItem.Get(), model.Star);
    // Runs last because the lines above change which items are visible and how long their texts
    // are.
    if (auto* group = items->GetComponent<TesselEngine::LayoutGroup>()) group->SetLayout();
}

} // namespace QuenGame::Farm::Notice
