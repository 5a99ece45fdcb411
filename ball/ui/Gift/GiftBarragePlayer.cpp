/*
 * Handles a gift entry in two independent steps: UpdateBarrage fills the banner's pictures, while
 * Play finds both members in the room and sends the flower from one to the other. The giver's
 * IsFlowers state limits how often the effect starts.
 */
#include "ball/ui/Gift/GiftBarragePlayer.h"

#include "ball/ui/Gift/BarrageImages.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppResponse/Model/MaskedBallGiftModels.h"
#include "framework/Log/QuenLogger.h"

namespace QuenFramework::Scenes::MaskedBall::Gift {

using ::Modules::MaskedBall::MaskedBallConfigManager;
using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::PlayerBehavior;
using ::Modules::MaskedBall::PlayerController;

namespace {

// Returns null both for a member who is not in the room and for one without a behavior, so callers
// need a single check.
PlayerBehavior* MemberBehavior(int32_t maskedID) {
    PlayerController* member = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) || member == nullptr) return nullptr;
    return member->PlayerBehavior();
}

} // namespace

void GiftBarragePlayer::UpdateBarrage(TesselEngine::Behaviour* context, const IBarrageInfo& data, QuenFramework::UI::IUriImage* senderAvatar,
                                      QuenFramework::UI::IUriImage* receAvatar, QuenFramework::UI::IUriImage* giftImage) {
    DisplayBarrageAvatar(context, senderAvatar, data.GetUserID());
    DisplayBarrageAvatar(context, receAvatar, data.GetPeerID());
    if (const auto* flower = MaskedBallConfigManager::Get().GetFlower(data.GetProductID())) DisplayConfigImage(context, giftImage, flower->Image);
}

void GiftBarragePlayer::Play(const IBarrageInfo& data) {
    // An entry of another type casts to null and ends in the same logged return as a missing
    // member, before any state is changed.
    const auto* gift = dynamic_cast<const QuenFramework::API::CppResponse::Model::MaskedBallGiftInfo*>(&data);
    auto* giver = MemberBehavior(data.GetUserID());
    auto* receiver = MemberBehavior(data.GetPeerID());
    if (gift == nullptr || giver == nullptr || receiver == nullptr) {
        Log::QuenLogger::Info("MaskedBall Flower User Invalid");
        return;
    }
    // The flag belongs to the giver: while it is set, further gifts from that giver start no
    // flower, but gifts from others to the same receiver still do.
    if (giver->state.IsFlowers) return;
    giver->state.IsFlowers = true;
    // The receiver is looked up again when the flower arrives: it may have left meanwhile.
    giver->PlayFlowerEffect(*receiver->transform(), *gift, [peer = gift->PeerID, charm = gift->Charm, point = gift->Point] {
        // The ID, charm and points were copied into the lambda, so it needs neither the entry nor
        // the receiver's old pointer.
        if (auto* arrived = MemberBehavior(peer)) arrived->GiftCharm.PlayGiftCharam(charm, point);
    });
}

} // namespace QuenFramework::Scenes::MaskedBall::Gift
