/*
 * Collects a remark and sends one friend request for the member passed to OnCreate. Cancel and a
 * touch on the empty area close the popup without sending; confirm sends, then closes.
 */
#include "ball/ui/Cards/ApplyFriendViewController.h"

#include "ball/ui/Cards/ApplyFriendView.h"
#include "comm/API/CppRequest/FriendCppRequest.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/UI/InputField.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenFramework::Scenes::MaskedBall::ApplyFriend {

using QuenFramework::API::CppRequest::ApplyFriendModule;
using QuenFramework::API::CppRequest::FriendCppRequest;

void ApplyFriendViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    // The business card's hook registers the same component name, so whichever runs second skips
    // it.
    if (!registry.IsRegistered("InputField")) registry.Register<TesselEngine::InputField>("InputField");
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(ApplyFriendView::Template));
}

void ApplyFriendViewController::OnCreate(const std::any& param) {
    // The type must match exactly: an int64_t id would not be read, and _userID would stay 0.
    if (const auto* userID = std::any_cast<int32_t>(&param)) _userID = *userID;
    auto view = std::make_unique<ApplyFriendView>(*GameObjectCache());
    // Taken before the move, which leaves the local unique_ptr empty.
    _view = view.get();
    SetContentView(std::move(view));
    _view->AddTouchEmptyCloseListener([this] { Close(); });
    if (auto* cancel = _view->CancelButton.Get()) cancel->onClick().AddListener([this] { Close(); });
    if (auto* confirm = _view->ConfirmButton.Get()) confirm->onClick().AddListener([this] { OnConfirmClick(); });
}

void ApplyFriendViewController::OnConfirmClick() {
    std::string remark = _view->InputField ? _view->InputField->text() : std::string();
    // Only a fully empty remark is replaced; one made of spaces is sent as typed.
    if (remark.empty()) remark = QuenFramework::LocalizedString::Get("add_friend_remark");
    FriendCppRequest::AddFriend(_userID, remark, ApplyFriendModule::MaskedBall);
    Close();
}

} // namespace QuenFramework::Scenes::MaskedBall::ApplyFriend
