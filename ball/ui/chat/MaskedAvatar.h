// A room member's masked avatar shown in an image by URL; the placeholder sprite when the member
// has none; a logged failure, the image left as it was, when no member has the id.
#pragma once

#include <cstdint>

namespace TesselEngine {
class Behaviour;
}
namespace QuenFramework::UI {
class IUriImage;
}

namespace QuenFramework::Scenes::MaskedBallChat {

void DisplayMaskedAvatar(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, int32_t maskedID);

} // namespace QuenFramework::Scenes::MaskedBallChat
