/*
 * Fills one row of the thief list with what was stolen and by whom. Initialize finds the row's
 * parts once, and UpdateContent rebinds them to a record; the name arrives later through a
 * callback that checks whether the row still shows the same thief.
 */
#include "farm/QuenGame/Farm/Land/HarvestThiefCell.h"

#include "comm/API/CppResponse/Model/Farm/FarmLandModels.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "farm/QuenGame/Farm/FarmUserName.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Utils/ConvertUtils.h"

namespace QuenGame::Farm::Land {

using QuenFramework::API::CppResponse::Model::Farm::FarmThiefInfo;
using QuenFramework::Modules::Foundation::UserManager;
using QuenFramework::Utils::ConvertUtils;

void HarvestThiefCell::Initialize() {
    auto* content = transform()->Find("ContentImage");
    if (content == nullptr) return;
    if (auto* avatar = content->Find("AvatarImage")) _avatarImage = avatar->GetComponent<QuenFramework::UI::UriRoundedImage>();
    if (auto* name = content->Find("NameText")) _nameText = name->GetComponent<TesselEngine::Text>();
    if (auto* gold = content->Find("AwardIcons/GoldText")) _goldText = gold->GetComponent<TesselEngine::Text>();
    if (auto* star = content->Find("AwardIcons/StarText")) _starText = star->GetComponent<TesselEngine::Text>();
}

void HarvestThiefCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    // A null record or one of another type leaves the row as it was.
    const auto thief = std::dynamic_pointer_cast<FarmThiefInfo>(record);
    if (!thief) return;
    // Set before the card is requested, because the callback compares against it.
    _thiefID = thief->ThiefID;
    if (_goldText) {
        // The switch works both ways, so a reused row whose coins were hidden shows them again. A
        // theft of 0 coins and 3 stars shows the stars alone.
        _goldText->gameObject()->SetActive(thief->ThiefCoin != 0);
        _goldText->SetText(ConvertUtils::ChineseUnit(thief->ThiefCoin));
    }
    if (_starText) {
        _starText->gameObject()->SetActive(thief->ThiefStar != 0);
        _starText->SetText(ConvertUtils::ChineseUnit(thief->ThiefStar));
    }
    auto& users = QuenFramework::GlobalManagerCenter::Get<UserManager>();
    if (_avatarImage) users.DisplayAvatar(this, thief->ThiefID, _avatarImage.Get(), UserManager::UserAvatarSize::XSmall);
    const int32_t thiefID = thief->ThiefID;
    users.GetUserCard(
        thiefID,
        [self = TesselEngine::Ref<HarvestThiefCell>(this), thiefID](int32_t, const UserManager::UserCard& card) {
            // If the row went from thief 7 to thief 9 before the card of 7 came, the card matches
            // the captured 7 but _thiefID is 9, so the name is not written.
            if (!self || card.UserID != thiefID || self->_thiefID != thiefID) return;
            ShowUserName(self->_nameText.Get(), card);
        },
        false);
}

} // namespace QuenGame::Farm::Land
