#include "ball/ui/Cards/ApplyFriendViewController.h"

namespace QuenFramework::Scenes::MaskedBall::ApplyFriend {

void ApplyFriendViewController::OnSceneLoading(QuenFramework::Scenes::SceneController&) {}
void ApplyFriendViewController::OnCreate(const std::any& param) {
    if (const auto* id = std::any_cast<int32_t>(&param)) _userID = *id;
}

} // namespace QuenFramework::Scenes::MaskedBall::ApplyFriend
