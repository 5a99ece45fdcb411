/*
 * Fills the banner of a wine sent from one member to another and plays its effect on the receiver.
 * Both steps first need the two members to be in the room, and each reads its own wine table: the
 * XML config for the picture, the web config for the charm and points.
 */
#include "ball/ui/Gift/WineBarragePlayer.h"

#include "ball/ui/Gift/BarrageImages.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::Scenes::MaskedBall::Gift {

using ::Modules::MaskedBall::MaskedBallConfigManager;
using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::PlayerController;

namespace {

// Writes receiver through the reference and stops at the first failed lookup, so callers may use
// receiver only after a true result.
bool BothInRoom(const IBarrageInfo& data, PlayerController*& receiver) {
    PlayerController* giver = nullptr;
    const auto& room = MaskedBallManager::Get();
    return room.TryGetGameObjectWithMaskID(data.GetUserID(), giver) && giver != nullptr && room.TryGetGameObjectWithMaskID(data.GetPeerID(), receiver) &&
           receiver != nullptr;
}

} // namespace

void WineBarragePlayer::UpdateBarrage(TesselEngine::Behaviour* context, const IBarrageInfo& data, QuenFramework::UI::IUriImage* senderAvatar,
                                      QuenFramework::UI::IUriImage* receAvatar, QuenFramework::UI::IUriImage* giftImage) {
    PlayerController* receiver = nullptr;
    if (!BothInRoom(data, receiver)) return;
    const auto* wine = MaskedBallConfigManager::Get().TryGetWineXmlConfig(data.GetProductID());
    // An unknown wine leaves all three images untouched, because the checks come before the first
    // display call.
    if (wine == nullptr) return;
    DisplayBarrageAvatar(context, senderAvatar, data.GetUserID());
    DisplayBarrageAvatar(context, receAvatar, data.GetPeerID());
    // The picture name is the configured one plus a suffix: "red" becomes "red_0".
    DisplayConfigImage(context, giftImage, wine->Image + "_0");
}

void WineBarragePlayer::Play(const IBarrageInfo& data) {
    PlayerController* receiver = nullptr;
    if (!BothInRoom(data, receiver) || receiver->PlayerBehavior() == nullptr) {
        Log::QuenLogger::Info("MaskedBall Flower User Invalid");
        return;
    }
    // Without a web offer for the product, nothing is played.
    if (const auto* offer = MaskedBallConfigManager::Get().TryGetWineWebConfig(data.GetProductID())) {
        receiver->PlayerBehavior()->GiftCharm.PlayGiftCharam(offer->RewardCharm, offer->RewardPoint);
    }
}

} // namespace QuenFramework::Scenes::MaskedBall::Gift
