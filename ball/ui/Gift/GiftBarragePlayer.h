// A gift's banner (both avatars and the gift's picture) and its flower effect from the giver to
// the receiver, followed by the receiver's charm and points.
#pragma once

#include "ball/ui/Gift/BarragePlayer.h"

namespace QuenFramework::Scenes::MaskedBall::Gift {

class GiftBarragePlayer final : public BarragePlayer {
public:
    void UpdateBarrage(TesselEngine::Behaviour* context, const IBarrageInfo& data, QuenFramework::UI::IUriImage* senderAvatar, QuenFramework::UI::IUriImage* receAvatar,
                       QuenFramework::UI::IUriImage* giftImage) override;
    void Play(const IBarrageInfo& data) override;
};

} // namespace QuenFramework::Scenes::MaskedBall::Gift
