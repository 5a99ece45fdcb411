#include "ball/ui/Cards/MaskedBallUserDataViewController.h"

namespace QuenFramework::Scenes::MaskedBall::UserData {

void MaskedBallUserDataViewController::OnSceneLoading(QuenFramework::Scenes::SceneController&) {}
void MaskedBallUserDataViewController::OnCreate(const std::any& param) {
    if (const auto* p = std::any_cast<std::shared_ptr<MaskedBallMemberInfo>>(&param)) _userData = *p;
}
void MaskedBallUserDataViewController::HandleEventMessage(const QuenFramework::Core::EventMessage&) {}
void MaskedBallUserDataViewController::OnDestroy() {}

} // namespace QuenFramework::Scenes::MaskedBall::UserData
