// Opens the card of a tapped member from a list, the mini-map or the chat: the own masked card
// for the signed-in user, the member card for anyone else.
//
//   MemberCards::OpenMemberCard(*this, info);
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <memory>

namespace QuenFramework::Scenes::MaskedBall::MemberCards {

// Nothing opens for a null info.
void OpenMemberCard(QuenFramework::Scenes::UI::SceneViewController& from,
                    const std::shared_ptr<QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo>& info);

} // namespace QuenFramework::Scenes::MaskedBall::MemberCards
