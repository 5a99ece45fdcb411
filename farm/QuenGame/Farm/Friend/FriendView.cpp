/*
 * Builds the friend strip, turns taps on the own row and on friend rows into one callback with a
 * user id, and refills the rows from the friend manager. The selection is a tag in the scroll
 * view: a friend's user id, or -1 after a tap on the own row. The friend to open on comes from
 * FarmManager's friend id, which is set back to 0 once a filled list has been searched for it.
 */
#include "farm/QuenGame/Farm/Friend/FriendView.h"

#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "engine/UI/Button.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"

namespace QuenGame::Farm::Friend {

using ::Modules::Farm::FarmFriendItem;
using ::Modules::Farm::FarmFriendManager;
using QuenFramework::GlobalManagerCenter;
using QuenFramework::Modules::Foundation::MasterManager;
using QuenFramework::Modules::Foundation::UserManager;

namespace {

int32_t MasterID() { return GlobalManagerCenter::Get<MasterManager>().UserID(); }

} // namespace

FriendView::FriendView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _scrollView = GameObject()->GetComponentInChildren<QuenFramework::UI::RecyclerView::ScrollView>();
    auto* own = GetChild("FriendCell");
    // The own row is not a list record, so its widgets and its tap are bound here by hand.
    if (own != nullptr) {
        if (auto* avatar = GetChild(own, "AvatarImage")) _avatarImage = avatar->GetComponent<QuenFramework::UI::UriRoundedImage>();
        if (auto* name = GetChild(own, "UserNameText")) _userNameText = name->GetComponent<TesselEngine::Text>();
        if (auto* level = GetChild(own, "LevelText")) _levelText = level->GetComponent<TesselEngine::Text>();
        if (auto* button = own->GetComponent<TesselEngine::Button>()) button->onClick().AddListener([this] { OnMasterClicked(); });
    }
    if (auto* empty = GetComponentInChild<TesselEngine::Text>("EmptyText")) {
        _emptyTextObject = empty->gameObject();
        empty->SetText(QuenFramework::LocalizedString::Get("farm_friend_list_empty"));
    }
    if (_scrollView) _scrollView->OnCellClicked([this](QuenFramework::UI::RecyclerView::BaseViewCell*, int index) { OnFriendClicked(index); });
}

void FriendView::OnMasterClicked() {
    // Rows compare the tag with their user id, so -1 takes the mark off the friend who had it.
    if (_scrollView) _scrollView->SetSelectedTag(-1);
    if (_callback) _callback(MasterID());
}

void FriendView::OnFriendClicked(int index) {
    if (!_scrollView) return;
    const auto item = _scrollView->GetData<FarmFriendItem>(index);
    if (!item) return;
    const int32_t userID = item->UserID;  // the callback may replace the list and its records
    if (_callback) _callback(userID);
    // Set after the callback, so the mark applies to the list as the callback left it.
    if (_scrollView) _scrollView->SetSelectedTag(userID);
}

void FriendView::RefreshView() {
    RefreshMatserView();
    if (_scrollView) _scrollView->RefreshList(0);
}

void FriendView::RefreshMatserView() {
    const auto& info = FarmManager::Get().Info();
    const int32_t master = MasterID();
    // The info belongs to the loaded farm. While a friend's farm is loaded the own row keeps its
    // earlier texts, else it would show the friend's level.
    if (info.UserID != master) return;
    if (_levelText) _levelText->SetText("Lv" + std::to_string(info.CurrentLevel));
    if (_userNameText) _userNameText->SetText(QuenFramework::LocalizedString::Get("myself"));
    if (_avatarImage) GlobalManagerCenter::Get<UserManager>().DisplayAvatar(ViewBehaviour(), master, _avatarImage.Get(), UserManager::UserAvatarSize::XSmall);
}

void FriendView::ScrollToFriendIndexIfNeed() {
    const int32_t friendID = FarmManager::FriendID();
    auto& friends = FarmFriendManager::Get();
    // With no friends in the list yet the id is kept, so a later call can still use it.
    if (friendID == 0 || friends.FriendData().empty()) return;
    if (friends.FriendData().contains(friendID) && _scrollView) {
        _scrollView->ScrollTo(friends.GetScrollToIndex(), 0);
        _scrollView->SetSelectedTag(friendID);
    }
    // Cleared even if the friend is not in the list: with id 42 and no such friend nothing
    // scrolls, and the next refresh does not try again.
    FarmManager::SetFriendID(0);
}

void FriendView::ShowFriendList() {
    const auto& list = FarmFriendManager::Get().FriendList();
    if (_emptyTextObject) _emptyTextObject->SetActive(list.empty());
    if (_scrollView) _scrollView->ResetList(list, 0);
    // Has to follow ResetList, which starts again from the first row and would undo the scroll.
    ScrollToFriendIndexIfNeed();
}

} // namespace QuenGame::Farm::Friend
