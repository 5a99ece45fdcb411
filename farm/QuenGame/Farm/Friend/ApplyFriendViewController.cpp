/*
 * Opens the dialog for one user id, wires both buttons and sends the request on confirm. The id
 * goes from the opening parameter into _userID and from there into the request, while the remark
 * is read from the view only at the tap.
 */
#include "farm/QuenGame/Farm/Friend/ApplyFriendViewController.h"

#include "comm/API/CppRequest/FriendCppRequest.h"
#include "farm/QuenGame/Farm/Friend/ApplyFriendView.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::Friend {

using QuenFramework::API::CppRequest::ApplyFriendModule;
using QuenFramework::API::CppRequest::FriendCppRequest;

void ApplyFriendViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(ApplyFriendView::Template));
}

void ApplyFriendViewController::OnCreate(const std::any& param) {
    // The pointer form of any_cast yields null on another type instead of throwing, so the caller
    // has to pass exactly an int32_t.
    if (const auto* userID = std::any_cast<int32_t>(&param)) _userID = *userID;
    auto view = std::make_unique<ApplyFriendView>(*GameObjectCache());
    if (view->CloseButton) view->CloseButton->onClick().AddListener([this] { Close(); });
    if (view->ConfirmButton) view->ConfirmButton->onClick().AddListener([this] { OnConfirm(); });
    SetContentView(std::move(view));
}

void ApplyFriendViewController::OnConfirm() {
    const auto* view = GetContentView<ApplyFriendView>();
    std::string remark = view != nullptr && view->InputField ? view->InputField->text() : std::string();
    // A remark made of spaces is not empty and goes out as typed.
    if (remark.empty()) remark = QuenFramework::LocalizedString::Get("add_friend_remark");
    FriendCppRequest::AddFriend(_userID, remark, ApplyFriendModule::Default);
    Close();
}

} // namespace QuenGame::Farm::Friend
