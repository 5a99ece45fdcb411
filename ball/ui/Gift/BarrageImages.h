// Pictures the barrage players share: a member's masked avatar and a sprite of the room's
// configuration bundle.
#pragma once

#include "engine/Objects/Behaviour.h"
#include "framework/UI/IUriImage.h"

#include <cstdint>
#include <string>

namespace QuenFramework::Scenes::MaskedBall::Gift {

void DisplayBarrageAvatar(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, int32_t maskedID);
void DisplayConfigImage(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, const std::string& name);

} // namespace QuenFramework::Scenes::MaskedBall::Gift
