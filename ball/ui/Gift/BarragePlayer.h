// What one kind of barrage entry does: fills the banner's three pictures and starts the entry's
// effect in the room.
#pragma once

#include "comm/API/CppResponse/Model/IBarrageInfo.h"
#include "engine/Objects/Behaviour.h"
#include "framework/UI/IUriImage.h"

namespace QuenFramework::Scenes::MaskedBall::Gift {

class BarragePlayer {
public:
    virtual ~BarragePlayer() = default;

    // context: the behaviour the picture loads run on.
    virtual void UpdateBarrage(TesselEngine::Behaviour* context, const IBarrageInfo& data, QuenFramework::UI::IUriImage* senderAvatar, QuenFramework::UI::IUriImage* receAvatar,
                               QuenFramework::UI::IUriImage* giftImage) = 0;
    virtual void Play(const IBarrageInfo& data) = 0;

protected:
    BarragePlayer() = default;
    BarragePlayer(const BarragePlayer&) = default;
    BarragePlayer& operator=(const BarragePlayer&) = default;
};

} // namespace QuenFramework::Scenes::MaskedBall::Gift
