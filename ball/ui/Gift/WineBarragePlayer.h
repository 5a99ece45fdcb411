// A wine bought for another member: its banner, and the receiver's charm and points from the
// web offer of that wine.
#pragma once

#include "ball/ui/Gift/BarragePlayer.h"

namespace QuenFramework::Scenes::MaskedBall::Gift {

class WineBarragePlayer final : public BarragePlayer {
public:
    void UpdateBarrage(TesselEngine::Behaviour* context, const IBarrageInfo& data, QuenFramework::UI::IUriImage* senderAvatar, QuenFramework::UI::IUriImage* receAvatar,
                       QuenFramework::UI::IUriImage* giftImage) override;
    void Play(const IBarrageInfo& data) override;
};

} // namespace QuenFramework::Scenes::MaskedBall::Gift
