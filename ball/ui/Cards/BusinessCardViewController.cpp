#include "ball/ui/Cards/BusinessCardViewController.h"

namespace QuenFramework::Scenes::MaskedBall::BusinessCard {

void BusinessCardViewController::OnSceneLoading(QuenFramework::Scenes::SceneController&) {}
void BusinessCardViewController::OnCreate(const std::any& param) {
    if (const auto* p = std::any_cast<std::shared_ptr<MaskedBallMemberInfo>>(&param)) _info = *p;
}
void BusinessCardViewController::HandleEventMessage(const QuenFramework::Core::EventMessage&) {}

} // namespace QuenFramework::Scenes::MaskedBall::BusinessCard
