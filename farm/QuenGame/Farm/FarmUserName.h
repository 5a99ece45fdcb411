// Another user's name in a farm label: the remark the signed-in user gave them, else their own
// name, cut to the label's width. Both come from other users, so the label shows them as plain
// text: mark-up typed into a name never colours, resizes or hides anything.
#pragma once

#include "comm/API/FromNative/Model/User/UserModels.h"
#include "engine/UI/Text.h"

namespace QuenGame::Farm {

void ShowUserName(TesselEngine::Text* label, const QuenFramework::API::FromNative::Model::User::UserCard& card);

} // namespace QuenGame::Farm
