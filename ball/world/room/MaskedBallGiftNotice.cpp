// The room manager's gift and wine notices: the chat lines, the barrage, the glass in a member's
// hand, the charm display of a wine bought for oneself and the drink animations.
#include "ball/world/room/MaskedBallManager.h"

#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/DiceGameQuery.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/room/GiftBarrageInfo.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"

#include <memory>

namespace Modules::MaskedBall {

using QuenFramework::Log::QuenLogger;
using QuenFramework::Modules::MaskedBall::ActionInfoType;
using QuenFramework::Scenes::MaskedBall::Gift::BarrageType;
using QuenFramework::Scenes::MaskedBall::Gift::GiftBarrageInfo;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
namespace Model = QuenFramework::API::CppResponse::Model;

namespace {

// Gives 0 while there is no master manager, so comparisons with a member's ID simply fail.
int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

void Post(int32_t type, std::any data) {
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
}

void Toast(const char* key) { TesselEngine::Kits::Toast::Show(QuenFramework::LocalizedString::Get(key)); }

// The gestures during which a glass change waits for the next update.
bool PlaysGesture(const PlayerBehavior& behavior) {
    for (int clip : {PlayerClip::HashSentFlowers, PlayerClip::HashHi, PlayerClip::HashFingerGuessing, PlayerClip::HashInvitation,
                     PlayerClip::HashInvitationIdle}) {
        if (behavior.IsPlayClip(clip)) return true;
    }
    return false;
}

// The own user plays in a dice game that has started: drinks then only change counts.
bool MasterPlaysStartedDiceGame() { return DiceGameQuery::Current().InGame(0); }

} // namespace

// Both sides must be in the room, since the chat line takes its details from their member infos.
// If either has left, the barrage is dropped too.
void MaskedBallManager::OnMemberMaskedBallReceiveGift(int32_t, const Model::MaskedBallGiftInfo& info) {
    PlayerController* sender = nullptr;
    PlayerController* receiver = nullptr;
    if (!TryGetGameObjectWithMaskID(info.UserID, sender) || !TryGetGameObjectWithMaskID(info.PeerID, receiver)) {
        QuenLogger::Info("MaskedBall OnMemberMaskedBallReceiveGift User Invalid");
        return;
    }
    MaskedBallSmsManager::Get().InsertGiftMessage(*sender->Info(), *receiver->Info(), info);
    // The record is copied to the heap because info is only a reference for this call, while the
    // posted event may be read later.
    Post(Events::OnRecvGiftBarrage, GiftBarrageInfo(BarrageType::Gift, std::make_shared<const Model::MaskedBallGiftInfo>(info)));
}

// Answers the own purchase with a toast only; the glass, the chat line and the barrage come from
// OnMemberMaskedBallBuyWine. A failed purchase or a product without a web config stays silent.
void MaskedBallManager::OnBuyMaskedBallWine(int32_t result, const Model::MaskedBallBuyWineInfo& info) {
    if (result != 0) return;
    if (MaskedBallConfigManager::Get().TryGetWineWebConfig(info.ProductID) == nullptr) return;
    Toast(info.PeerID == SignedInUserID() ? "masked_ball_buy_wine_success" : "masked_ball_give_wine_success");
}

// The chat line goes in as soon as the receiver is found, before the wine tables are consulted, so
// a wine missing from the XML table still gets its line but no glass or barrage.
void MaskedBallManager::OnMemberMaskedBallBuyWine(int32_t, const Model::MaskedBallBuyWineInfo& info) {
    PlayerController* receiver = nullptr;
    if (!TryGetGameObjectWithMaskID(info.PeerID, receiver)) return;
    MaskedBallSmsManager::Get().InsertWineMessage(info);
    auto& config = MaskedBallConfigManager::Get();
    if (config.TryGetWineXmlConfig(info.ProductID) == nullptr) return;
    // The list may come later: the members are looked up again when it does.
    config.LoadWineConfigList([this, info](const std::vector<MaskedBallConfigManager::DrinkData>&) {
        auto& tables = MaskedBallConfigManager::Get();
        const auto* offer = tables.TryGetWineWebConfig(info.ProductID);
        const auto* wine = tables.TryGetWineXmlConfig(info.ProductID);
        if (offer == nullptr || wine == nullptr) return;
        PlayerController* member = nullptr;
        if (info.IsChg() && TryGetGameObjectWithMaskID(info.PeerID, member)) {
            // The count has to be set before GetGlass, which reads it to decide between handing
            // out a glass and taking it away.
            member->Info()->WineCnt = offer->PlayActionCnt;
            member->Info()->WineID = info.ProductID;
            GetGlass(*member, *wine);
        }
        // A wine for someone else goes to the barrage. One bought for oneself shows the charm and
        // points of the offer on the buyer instead.
        if (info.UserID != info.PeerID) {
            Post(Events::OnRecvGiftBarrage, GiftBarrageInfo(BarrageType::Wine, std::make_shared<const Model::MaskedBallBuyWineInfo>(info)));
            return;
        }
        if (!TryGetGameObjectWithMaskID(info.UserID, member)) return;
        if (auto* behavior = member->PlayerBehavior()) behavior->GiftCharm.PlayGiftCharam(offer->RewardCharm, offer->RewardPoint);
    });
}

// Brings the glass in the hand in line with WineCnt: 0 or less takes it away and stops the hand
// animation, while 1 or more attaches the wine's prefab and starts its animation. During a
// gesture, hand holding or an embrace it changes nothing.
void MaskedBallManager::GetGlass(PlayerController& member, const XmlWineNode::WineInfo& wine) {
    auto* behavior = member.PlayerBehavior();
    if (behavior == nullptr) return;
    if (PlaysGesture(*behavior) || behavior->state.IsInHoldHands || behavior->state.IsInEmbrace) return;
    if (member.Info()->WineCnt <= 0) {
        member.DressUp().DetachWineGlass();
        behavior->PlayAnimation(PlayerClip::HashMaskStopRight);
        return;
    }
    member.DressUp().WineGlass(wine.Prefab);
    behavior->PlayAnimation(wine.AnimName);
}

void MaskedBallManager::OnMemberMaskedBallDrinkWine(int32_t, const Model::MaskedBallWineActionInfo& info) {
    PlayerController* member = nullptr;
    if (!TryGetGameObjectWithMaskID(info.UserID, member)) return;
    auto& config = MaskedBallConfigManager::Get();
    const auto* wine = config.TryGetWineXmlConfig(info.WineID);
    if (wine == nullptr) return;
    // The count is stored before the dice game check, so it stays right even when no animation is
    // played.
    member->Info()->WineCnt = info.Wcnt;
    // This looks at the own user's game, not the drinker's: while it runs, nobody's drink is
    // animated on this client.
    if (MasterPlaysStartedDiceGame()) return;
    auto* behavior = member->PlayerBehavior();
    if (behavior == nullptr) return;

    // A client too old for the wine shows its plain drink, timed as the action sent.
    const int32_t actionType = static_cast<int32_t>(info.ActionType);
    // For example, a Cheers with an unsupported wine takes the Drink animation, while
    // WineLessenTime below is still looked up with the Cheers number.
    const int32_t actionID = config.IsSupportWine(info.WineID) ? actionType : static_cast<int32_t>(ActionInfoType::Drink);
    // The dictionary maps an action number to a position in ActionList, from which the animation
    // name is taken.
    const auto chosen = wine->ActionDictionary.find(actionID);
    if (chosen == wine->ActionDictionary.end() || wine->ActionList.empty()) {
        QuenLogger::Warn("MaskedBall OnMemberMaskedBallDrinkWine wine {0} has no action {1}", info.WineID, actionID);
        return;
    }
    const std::string animation = wine->ActionList[chosen->second].Animaiton;

    auto context = behavior->GetContext<DrinkContext>();
    context->WineInfo = *wine;
    context->WineLessenTime = config.GetWineTimeValue(member->Info()->Gender, info.WineID, actionType);

    // The branch follows the action that was sent, not the replacement: an unsupported wine sent
    // with Play still runs the Play case, only with the Drink animation.
    switch (info.ActionType) {
    case ActionInfoType::Drink:
    case ActionInfoType::Cheers: behavior->PlayAnimation(animation, context); return;
    case ActionInfoType::Play: {
        if (member->Info()->Gender == 1) behavior->PlayAnimation(PlayerClip::HashMaskStopRight);
        // After the play the glass goes back to its first action, unless the hands are taken by then.
        TesselEngine::Ref<PlayerBehavior> player(behavior);
        // The context stores the exit handler, so a strong pointer to the context inside that
        // handler would make it keep itself alive.
        std::weak_ptr<DrinkContext> weak = context;
        // The first animation's name is copied into the handler, which therefore does not depend
        // on the wine table when the state ends.
        context->OnStateExit = [player, weak, first = wine->ActionList.front().Animaiton] {
            auto* self = player.Get();
            auto again = weak.lock();
            // The player may have been destroyed, or have taken someone's hand, between the start
            // of the play and its end.
            if (self == nullptr || again == nullptr || self->state.IsInHoldHands || self->state.IsInEmbrace) return;
            self->PlayAnimation(first, again);
        };
        behavior->PlayAnimation(animation, context);
        return;
    }
    }
}

void MaskedBallManager::OnNotifyMaskedBallWineActionCnt(int32_t, const Model::MaskedBallWineActionCntInfo& info) {
    Post(Events::OnNotifyMaskedBallWineActionCnt, info);
}

} // namespace Modules::MaskedBall
