/*
 * Binds a reusable list row to one friend record and keeps its countdown current between binds.
 * Initialize finds the widgets and hooks the tap and the timer; UpdateContent stores the record,
 * draws it and asks for the name and the avatar. Timer ticks enter through RefreshTimeView, which
 * reads the same stored record, so after a rebind the next tick already shows the new friend. The
 * lambdas hold a Ref to the cell and test it before use.
 */
#include "farm/QuenGame/Farm/Friend/FriendListCell.h"

#include "comm/Modules/Foundation/UserManager.h"
#include "farm/Modules/Farm/Timer/FarmTimerManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/QuenGame/Farm/FarmUserName.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/DateUtils.h"

namespace QuenGame::Farm::Friend {

using ::Modules::Farm::FarmFriendItem;
using QuenFramework::Modules::Foundation::UserManager;

namespace {

// Null means either that the path is absent or that the child lacks the component; callers need
// one test for both.
template <typename T>
T* Part(TesselEngine::Transform* root, const char* path) {
    auto* child = root->Find(path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

TesselEngine::GameObject* PartObject(TesselEngine::Transform* root, const char* path) {
    auto* child = root->Find(path);
    return child != nullptr ? child->gameObject() : nullptr;
}

} // namespace

void FriendListCell::Initialize() {
    auto* root = transform();
    _levelText = Part<TesselEngine::Text>(root, "LevelText");
    _avatarImage = Part<QuenFramework::UI::UriRoundedImage>(root, "AvatarImageBg/AvatarImage");
    _userNameText = Part<TesselEngine::Text>(root, "UserNameText");
    _statusImage = Part<QuenFramework::UI::UriImage>(root, "StatusImage");
    _timeText = Part<TesselEngine::Text>(root, "TimeText");
    _cpImage = PartObject(root, "CPImage");
    _arrowImage = PartObject(root, "ArrowImage");
    if (auto* button = gameObject()->GetComponent<TesselEngine::Button>()) {
        button->onClick().AddListener([self = TesselEngine::Ref<FriendListCell>(this)] {
            // The index is read at the tap, not at the hook-up, so a reused row reports its
            // present place.
            if (self && self->DataContext->OnCellClicked) self->DataContext->OnCellClicked(self.Get(), self->Index());
        });
    }
    // The cell outlives none of the scene's managers; a tick after it is gone finds it null.
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<FarmSceneController>();
    // Without the farm scene the row is not hooked to the timer, and its time is drawn when
    // UpdateContent runs.
    if (controller == nullptr) return;
    ::Modules::Farm::Timer::FarmTimerManager::Get().GetEvent<::Modules::Farm::Timer::FriendTimerEvent>().TimerEventExc.push_back(
        [self = TesselEngine::Ref<FriendListCell>(this)] {
            if (self) self->RefreshTimeView();
        });
}

// The order of the tests is the priority: stealing beats a mole, and a mole beats planting or
// empty land. The level test comes third, so a level 1 friend with status Plant gives "" while one
// with status Steal still gets the steal picture.
std::string FriendListCell::GetStatusImage(const FarmFriendItem& item) {
    if (item.Status == FarmFriendItem::FriendStatus::Steal) return "farm_img_friend_status_steal";
    if (item.MoleState == FarmFriendItem::FriendMoleState::Appear) return "farm_img_farm_friend_hammer";
    if (item.FarmLevel < 2) return "";
    if (item.Status == FarmFriendItem::FriendStatus::Plant) return "farm_img_friend_status_plant";
    if (item.Status == FarmFriendItem::FriendStatus::HasEmptyLand) return "farm_img_friend_status_empty";
    return "";
}

// Selection goes by user id, not by row index, so it stays with the friend when the rows change
// order.
bool FriendListCell::Selected() const { return _item != nullptr && DataContext->SelectedTag == _item->UserID; }

void FriendListCell::ShowStatusImage(const std::string& texture) {
    if (!_statusImage) return;
    // An empty name hides the image, so a reused row does not keep the last friend's picture.
    _statusImage->gameObject()->SetActive(!texture.empty());
    if (texture.empty()) return;
    if (auto* images = QuenFramework::App::Current().UIImageLoader()) images->DisplaySprite(this, _statusImage.Get(), PathUtils::FarmTexture(texture), nullptr);
}

void FriendListCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    auto item = std::dynamic_pointer_cast<FarmFriendItem>(record);
    // A null record or one of another type leaves the row as it was.
    if (!item) return;
    _item = item;
    if (_levelText) _levelText->SetText("Lv" + std::to_string(item->FarmLevel));
    if (_cpImage) _cpImage->SetActive(item->IsCp);
    ShowStatusImage(GetStatusImage(*item));
    const bool selected = Selected();
    // The arrow and the countdown exclude each other: the selected row has the arrow, the others
    // the time.
    if (_arrowImage) _arrowImage->SetActive(selected);
    if (_timeText) _timeText->gameObject()->SetActive(!selected);
    RefreshTimeView();

    auto& users = QuenFramework::GlobalManagerCenter::Get<UserManager>();
    const int32_t userID = item->UserID;
    users.GetUserCard(
        userID,
        [self = TesselEngine::Ref<FriendListCell>(this), userID](int32_t, const UserManager::UserCard& card) {
            // The row may have been reused before the card arrives. Asked for user 7 and since
            // rebound to user 9, it drops the card of 7.
            if (!self || !self->_item || self->_item->UserID != userID || card.UserID != userID) return;
            ShowUserName(self->_userNameText.Get(), card);
        },
        false);
    if (_avatarImage) users.DisplayAvatar(this, userID, _avatarImage.Get(), UserManager::UserAvatarSize::XSmall);
}

void FriendListCell::RefreshTimeView() {
    if (!_timeText || !gameObject()->activeInHierarchy() || !_item || Selected()) return;
    if (_item->MatureLeftDT > 0) {
        _timeText->SetText(QuenFramework::Utils::DateUtils::ConvertToHMS(_item->MatureLeftDT));
        return;
    }
    // At zero or below the text goes blank, and a record that has turned to Steal gets its picture
    // here, without waiting for the next bind.
    _timeText->SetText("");
    if (_item->Status == FarmFriendItem::FriendStatus::Steal) ShowStatusImage("farm_img_friend_status_steal");
}

} // namespace QuenGame::Farm::Friend
