#include "ball/ui/Cards/SelectedRoleViewController.h"

namespace QuenFramework::Scenes::MaskedBall::SelectedRole {

void SelectedRoleViewController::OnSceneLoading(QuenFramework::Scenes::SceneController&) {}
void SelectedRoleViewController::OnCreate(const std::any& param) {
    if (const auto* p = std::any_cast<SelectedRoleParam>(&param)) _param = *p;
    _userData = _param.Info;
}
void SelectedRoleViewController::OnDestroy() {}

} // namespace QuenFramework::Scenes::MaskedBall::SelectedRole
