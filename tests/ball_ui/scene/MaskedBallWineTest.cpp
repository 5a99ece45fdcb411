// Wines and gifts against the host peer's ball host: a wine bought for oneself or for another
// (the glass, its hold pose, the charm display or the barrage), drinks with each action and their
// times, a wine this client is too old for, members joining with a glass, gifts with their chat
// lines and barrage, and the notices the room keeps to the letter.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/DiceGameQuery.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/room/GiftBarrageInfo.h"
#include "ball/world/room/MaskedBallManager.h"
#include "character/avatar/CharacterAvatar.h"
#include "comm/API/CppRequest/GiftCppRequest.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/TextMesh.h"
#include "framework/Core/IEventMessageHandler.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "support/LogCapture.h"
#include "tools/web_peer/BallServer.h"

#include "tests/ball_ui/support/RoomEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using ::Modules::MaskedBall::DrinkContext;
using ::Modules::MaskedBall::PlayerBehavior;
using ::Modules::MaskedBall::PlayerClip;
using ::Modules::MaskedBall::PlayerController;
using QuenFramework::API::CppRequest::MaskedBallCppRequest;
using QuenFramework::Scenes::MaskedBall::Gift::BarrageType;
using QuenFramework::Scenes::MaskedBall::Gift::GiftBarrageInfo;
using ActionCntInfo = QuenFramework::API::CppResponse::Model::MaskedBallWineActionCntInfo;

constexpr int32_t Rose = 20001;  // female, seat 1
constexpr int32_t Fox = 20002;   // male, seat 3
constexpr int32_t Beer = 1;      // one drink
constexpr int32_t Mojito = 2;    // drink and cheers
constexpr int32_t Margarita = 3; // drink, cheers and play
// Passed with every purchase made here and expected unchanged as _module in the recorded request.
constexpr int32_t RoomGiftModule = 24;

// Requests of the own user go through MaskedBallCppRequest to the ball host and return as notices,
// while Send plays what other members do. Results are read from the members, the recorded events
// and the toasts. Joined fills events and toastsBefore, so it has to come first in a test.
class WineTest : public BallSceneTest {
protected:
    // Waits for three members, the own user with Rose and Fox, and then for the offers. Failure is
    // returned, not asserted, so callers wrap the call in ASSERT_TRUE.
    bool Joined() {
        if (!OpenRoom()) return false;
        if (!StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; })) return false;
        // The room fetched the bar's list when it started; its offers are known once it is in.
        if (!StepUntil([] { return MaskedBallConfigManager::Get().TryGetWineWebConfig(Beer) != nullptr; })) return false;
        // Recording starts after the join, so the event counts in the tests begin at zero whatever
        // the room posted while opening.
        events = std::make_unique<RoomEvents>(std::initializer_list<int32_t>{Events::OnRecvGiftBarrage, Events::OnNotifyMaskedBallWineActionCnt, Events::OnRecvMessage});
        toastsBefore = TesselEngine::Kits::Toast::Current().Shown().size();
        return true;
    }
    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    // The listen list always posts and comes after what the host sent before it on the same link.
    bool Flush() {
        // The list alternates between one and two listeners so that every flush changes the count:
        // from 0 or 2 it goes to 1, from 1 to 2. Sending the same length twice would end the wait
        // at once and prove nothing about the messages before it.
        const int32_t listed = MaskedBallManager::Get().ListenMemberCount() == 1 ? 2 : 1;
        Send(host.Ball()->ListenList(listed == 1 ? std::vector<int32_t>{Rose} : std::vector<int32_t>{Rose, Fox}));
        return StepUntil([&] { return MaskedBallManager::Get().ListenMemberCount() == listed; });
    }
    // Null for an id that is not in the room. HoldsGlass, CharmText and Plays use the result
    // unchecked, so call them only for members known to be present.
    static PlayerController* Member(int32_t maskedID) {
        PlayerController* controller = nullptr;
        return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, controller) ? controller : nullptr;
    }
    static PlayerBehavior* Avatar(int32_t maskedID) {
        auto* member = Member(maskedID);
        return member != nullptr ? member->PlayerBehavior() : nullptr;
    }
    // A WineGlass part may exist without showing anything: one with GameObjectID 0 counts as no
    // glass.
    static bool HoldsGlass(int32_t maskedID) {
        auto* avatar = Member(maskedID)->DressUp().Avatar();
        const auto* glass = avatar != nullptr ? avatar->FindParts("WineGlass") : nullptr;
        return glass != nullptr && glass->GameObjectID != 0;
    }
    static std::string CharmText(int32_t maskedID) {
        auto* plate = Avatar(maskedID)->giftCharam.Get();
        auto* charm = plate != nullptr ? plate->transform()->Find("Charm") : nullptr;
        auto* text = charm != nullptr ? charm->GetComponent<TesselEngine::TextMesh>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    static bool Plays(int32_t maskedID, const char* state) { return Avatar(maskedID)->IsPlayClip(PlayerClip::Hash(state)); }
    // Shown since the room was joined (the toast kit keeps every toast of the process).
    bool ToastShown(const char* key) const {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        return std::find(shown.begin() + static_cast<std::ptrdiff_t>(toastsBefore), shown.end(), QuenFramework::LocalizedString::Get(key)) != shown.end();
    }
    // The own user buys a glass for the member and the notice is applied.
    bool Bought(int32_t wineID, int32_t receiver, int32_t actions) {
        MaskedBallCppRequest::BuyMaskedBallWine(wineID, receiver, RoomGiftModule);
        return StepUntil([&] { return Member(receiver)->Info()->WineCnt == actions && Member(receiver)->Info()->WineID == wineID; });
    }

    std::unique_ptr<RoomEvents> events;
    // Index of the first toast that belongs to this test; ToastShown searches from here.
    size_t toastsBefore = 0;
};

TEST_F(WineTest, AWineBoughtForOneselfShowsTheGlassAndTheCharmWithoutABarrage) {
    ASSERT_TRUE(Joined());
    ASSERT_TRUE(Bought(Mojito, Master, 2));
    EXPECT_EQ(Requests("buyMaskedBallWine")[0], (Json{{"_wineID", Mojito}, {"_peerID", Master}, {"_module", RoomGiftModule}}));
    EXPECT_TRUE(HoldsGlass(Master));
    EXPECT_TRUE(Plays(Master, "take_up_mojito"));
    using QuenFramework::LocalizedString;
    EXPECT_EQ(CharmText(Master), LocalizedString::Get("charm") + "+3");
    // The toast is waited for separately, because the glass count that ended Bought does not show
    // that the toast is up as well.
    ASSERT_TRUE(StepUntil([&] { return ToastShown("masked_ball_buy_wine_success"); }));
    EXPECT_EQ(events->Count(Events::OnRecvMessage), 0);  // the chat tells only of wines bought for others
    EXPECT_EQ(events->Count(Events::OnRecvGiftBarrage), 0);
    // The mojito costs 30, so 470 of the 500 gold remain in the host's books.
    EXPECT_EQ(host.Ball()->Snapshot().Gifts.Gold, 500 - 30);
}

TEST_F(WineTest, AWineBoughtForAnotherShowsTheBarrageAndNoCharm) {
    ASSERT_TRUE(Joined());
    ASSERT_TRUE(Bought(Margarita, Rose, 3));
    EXPECT_TRUE(HoldsGlass(Rose));
    EXPECT_TRUE(Plays(Rose, "take_up_margarita"));
    // The barrage is waited for before its contents are read, since it need not be there as soon
    // as the count has changed.
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnRecvGiftBarrage) == 1; }));
    const auto barrage = events->All<GiftBarrageInfo>(Events::OnRecvGiftBarrage);
    ASSERT_EQ(barrage.size(), 1u);
    EXPECT_EQ(barrage[0].Type, BarrageType::Wine);
    EXPECT_EQ(barrage[0].Data->GetUserID(), Master);
    EXPECT_EQ(barrage[0].Data->GetPeerID(), Rose);
    EXPECT_EQ(barrage[0].Data->GetProductID(), Margarita);
    // The notice itself shows no gains; the HUD's barrage shows the receiver's, from the offer.
    EXPECT_EQ(CharmText(Rose), QuenFramework::LocalizedString::Get("charm") + "+6");
    EXPECT_EQ(CharmText(Master), "");
    ASSERT_TRUE(StepUntil([&] { return ToastShown("masked_ball_give_wine_success"); }));
}

TEST_F(WineTest, TheHostRefusesAWineTheGoldDoesNotCover) {
    // Set before joining, so the room never sees more than 20 gold, which is too little for a
    // margarita.
    host.Ball()->SetGold(20);
    ASSERT_TRUE(Joined());
    MaskedBallCppRequest::BuyMaskedBallWine(Margarita, Master, RoomGiftModule);
    ASSERT_TRUE(WaitForRequests("buyMaskedBallWine", 1));
    // A refusal changes nothing that could be waited for. Once the request has reached the host,
    // the flush follows whatever the host sent in reply, so the checks below cannot pass merely
    // because a notice is still on its way.
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Member(Master)->Info()->WineCnt, 0);
    EXPECT_FALSE(HoldsGlass(Master));
    EXPECT_FALSE(ToastShown("masked_ball_buy_wine_success"));
    EXPECT_EQ(host.Ball()->Snapshot().Gifts.Gold, 20);
}

// Each action of a margarita in a man's hand, in the order the glass empties.
TEST_F(WineTest, DrinksPlayTheirActionTimedByTheWinesTable) {
    ASSERT_TRUE(Joined());
    ASSERT_TRUE(Bought(Margarita, Master, 3));
    struct Case {
        int32_t actionType;
        const char* state;
        float time;
        int32_t left;
    };
    // All rows drink from one glass, so their order matters: the count goes from 3 to 2, 1 and 0.
    // The times differ by action, which shows that each drink looks up its own.
    const Case cases[] = {{1, "drink_margarita", 2.2f, 2}, {2, "drink_margarita_cheers", 2.8f, 1}, {3, "drink_margarita_special", 3.5f, 0}};
    size_t counts = 1;  // the glass bought for oneself came with its count
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // One count notice is expected per drink on top of the one from the purchase, so the
        // totals awaited are 2, 3 and 4.
        ++counts;
        MaskedBallCppRequest::DrinkMaskedBallWine(Margarita, c.actionType);
        ASSERT_TRUE(StepUntil([&] { return Member(Master)->Info()->WineCnt == c.left; }));
        EXPECT_TRUE(Plays(Master, c.state));
        // Read after the count has changed, when the drink's context has replaced that of the
        // previous action.
        const auto context = Avatar(Master)->GetContext<DrinkContext>();
        EXPECT_FLOAT_EQ(context->WineLessenTime, c.time);
        EXPECT_EQ(context->WineInfo.ID, Margarita);
        ASSERT_TRUE(StepUntil([&] { return events->All<ActionCntInfo>(Events::OnNotifyMaskedBallWineActionCnt).size() == counts; }));
        EXPECT_EQ(events->All<ActionCntInfo>(Events::OnNotifyMaskedBallWineActionCnt).back().CurActionCnt, c.left);
        if (c.actionType == 3) {
            // After the play the glass goes back to its first action.
            ASSERT_TRUE(context->OnStateExit);
            // The callback is run by hand, so the test does not have to wait for the animation to
            // finish.
            context->OnStateExit();
            EXPECT_TRUE(Plays(Master, "drink_margarita"));
        }
    }
    // Index 1 is the second drink; the wine and the action must reach the host as they were passed
    // in.
    EXPECT_EQ(Requests("drinkMaskedBallWine")[1], (Json{{"_wineID", Margarita}, {"_actionType", 2}}));
}

TEST_F(WineTest, AWineThisClientIsTooOldForDrinksItsPlainDrinkTimedAsTheActionSent) {
    ASSERT_TRUE(Joined());
    ASSERT_TRUE(Bought(Mojito, Master, 2));
    auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    const int32_t version = master->Version();
    // Version 0 is below what the cheers needs, so the client falls back to the plain drink.
    master->SetVersion(0);
    MaskedBallCppRequest::DrinkMaskedBallWine(Mojito, 2);
    ASSERT_TRUE(StepUntil([&] { return Member(Master)->Info()->WineCnt == 1; }));
    // The master manager is shared with the rest of the process, so the version goes back before
    // the results are checked.
    master->SetVersion(version);
    EXPECT_TRUE(Plays(Master, "drink_mojito"));
    EXPECT_FALSE(Plays(Master, "drink_mojito_cheers"));
    // Pose and time come from different actions here: the plain drink is played, but the time is
    // still that of action 2, which was sent.
    EXPECT_FLOAT_EQ(Avatar(Master)->GetContext<DrinkContext>()->WineLessenTime, 2.8f);
}

TEST_F(WineTest, ADrinkWithAnActionTheWineLacksOnlyChangesTheCount) {
    ASSERT_TRUE(Joined());
    ASSERT_TRUE(Bought(Beer, Master, 1));
    // Capturing starts after the purchase, so lines logged while joining or buying cannot satisfy
    // the check below.
    QuenTest::LogCapture logs;
    MaskedBallCppRequest::DrinkMaskedBallWine(Beer, 2);  // a beer has no cheers
    // The count still falls from 1 to 0: the host's number is applied even though there is no
    // action to play.
    ASSERT_TRUE(StepUntil([&] { return Member(Master)->Info()->WineCnt == 0; }));
    EXPECT_FALSE(Plays(Master, "drink_beer"));
    const auto lines = logs.Messages();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("has no action 2") != std::string::npos; }));
}

TEST_F(WineTest, ADrinkDuringTheOwnStartedDiceGameOnlyCountsDown) {
    ASSERT_TRUE(Joined());
    Send(host.Ball()->MemberBuysWine(Rose, Rose, Mojito));
    ASSERT_TRUE(StepUntil([] { return Member(Rose)->Info()->WineCnt == 2; }));
    auto& dice = ::Modules::MaskedBall::DiceGameQuery::Current();
    // True for user 0 alone, so the drink is held back by the own user's game although it is Rose
    // who drinks.
    dice.IsInGame = [](int32_t user) { return user == 0; };  // the dice game: the own user plays a started round
    Send(host.Ball()->MemberDrinks(Rose, 1));
    ASSERT_TRUE(StepUntil([] { return Member(Rose)->Info()->WineCnt == 1; }));
    // The query object outlives this test, so the hook is removed before the checks to keep it
    // from affecting others.
    dice.Clear();
    EXPECT_FALSE(Plays(Rose, "drink_mojito"));
    // Rose stays in the hold pose from the purchase, which shows that the drink started no
    // animation.
    EXPECT_TRUE(Plays(Rose, "take_up_mojito"));
}

TEST_F(WineTest, OtherMembersDrinkingAreShownWithTheirOwnGender) {
    ASSERT_TRUE(Joined());
    Send(host.Ball()->MemberBuysWine(Rose, Rose, Mojito));
    ASSERT_TRUE(StepUntil([] { return Member(Rose)->Info()->WineCnt == 2; }));
    EXPECT_EQ(CharmText(Rose), QuenFramework::LocalizedString::Get("charm") + "+3");  // bought for herself
    Send(host.Ball()->MemberDrinks(Rose, 2));
    ASSERT_TRUE(StepUntil([] { return Member(Rose)->Info()->WineCnt == 1; }));
    EXPECT_TRUE(Plays(Rose, "drink_mojito_cheers"));
    // The same action of the same wine takes 2.8 for the own user, a man, and 2.9 for Rose, so the
    // time depends on the drinker's gender.
    EXPECT_FLOAT_EQ(Avatar(Rose)->GetContext<DrinkContext>()->WineLessenTime, 2.9f);
}

TEST_F(WineTest, MembersJoiningWithAGlassHoldItAndOnesWithAnEmptyOneDoNot) {
    ASSERT_TRUE(Joined());
    struct Case {
        int32_t maskedID;
        int32_t seat;
        int32_t wineCnt;
        bool holds;
    };
    // Both joiners carry the mojito's id and differ in the count, so it is the count that decides
    // whether a glass is held: 2 gives one, 0 does not.
    for (const Case c : {Case{20003, 4, 2, true}, Case{20004, 5, 0, false}}) {
        SCOPED_TRACE(c.maskedID);
        Host::BallHost::Member joiner;
        joiner.MaskedID = c.maskedID;
        joiner.Seat = c.seat;
        joiner.Gender = 2;
        joiner.WineID = Mojito;
        joiner.WineCnt = c.wineCnt;
        Send(host.Ball()->MemberJoins(joiner));
        ASSERT_TRUE(StepUntil([&] { return Member(c.maskedID) != nullptr; }));
        EXPECT_EQ(HoldsGlass(c.maskedID), c.holds);
        EXPECT_EQ(Plays(c.maskedID, "take_up_mojito"), c.holds);
    }
}

TEST_F(WineTest, AGlassArrivingDuringAWaveWaitsForTheNextGlassUpdate) {
    ASSERT_TRUE(Joined());
    Avatar(Rose)->PlayAnimation(PlayerClip::HashHi);
    ASSERT_TRUE(StepUntil([] { return Plays(Rose, "hi"); }));
    Send(host.Ball()->MemberBuysWine(Fox, Rose, Mojito));
    // The wave holds back the glass but not the data: the count is already 2 while the hand is
    // still empty, and the barrage appears as usual.
    ASSERT_TRUE(StepUntil([] { return Member(Rose)->Info()->WineCnt == 2; }));
    EXPECT_FALSE(HoldsGlass(Rose));
    EXPECT_EQ(events->Count(Events::OnRecvGiftBarrage), 1);
    Avatar(Rose)->PlayAnimation(PlayerClip::HashIdle);  // the wave is over
    // Gives the wave at most 100 steps of 0.1, about 10 seconds of engine time, to blend out. The
    // assertion after the loop catches a wave that never ends.
    for (int i = 0; i < 100 && Plays(Rose, "hi"); ++i) engine->RunFor(0.1);
    ASSERT_FALSE(Plays(Rose, "hi"));
    // The update runs with the count of 2 stored during the wave, so the glass appears without a
    // second purchase.
    MaskedBallManager::Get().GetGlass(*Member(Rose), *MaskedBallConfigManager::Get().TryGetWineXmlConfig(Mojito));
    EXPECT_TRUE(HoldsGlass(Rose));
}

// A glass update of a member holding a full mojito, in each state that decides it.
TEST_F(WineTest, AGlassUpdateFollowsTheCountUnlessTheHandsAreTaken) {
    ASSERT_TRUE(Joined());
    struct Case {
        const char* name;
        std::function<void(PlayerBehavior&)> state;
        int32_t wineCnt;
        bool holds;
        const char* plays;
    };
    // The first two rows set the count to 0, which by itself removes the glass, as the third row
    // shows. That the glass stays proves that holding hands and embracing outrank the count.
    const Case cases[] = {
        {"holding hands keeps the glass", [](PlayerBehavior& b) { b.state.IsInHoldHands = true; }, 0, true, "take_up_mojito"},
        {"embracing keeps the glass", [](PlayerBehavior& b) { b.state.IsInEmbrace = true; }, 0, true, "take_up_mojito"},
        {"an empty glass goes", [](PlayerBehavior&) {}, 0, false, "mask_stop_right"},
        {"a glass with actions left stays", [](PlayerBehavior&) {}, 1, true, "take_up_mojito"},
    };
    const auto* mojito = MaskedBallConfigManager::Get().TryGetWineXmlConfig(Mojito);
    ASSERT_NE(mojito, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* member = Member(Fox);
        auto& avatar = *member->PlayerBehavior();
        avatar.state = {};
        member->Info()->WineID = Mojito;
        member->Info()->WineCnt = 2;
        // This first update puts a full glass in the hand, so every row starts alike, even the one
        // after the row that emptied it. The second update below is the one being tested.
        MaskedBallManager::Get().GetGlass(*member, *mojito);
        ASSERT_TRUE(HoldsGlass(Fox));
        c.state(avatar);
        member->Info()->WineCnt = c.wineCnt;
        MaskedBallManager::Get().GetGlass(*member, *mojito);
        EXPECT_EQ(HoldsGlass(Fox), c.holds);
        EXPECT_TRUE(Plays(Fox, c.plays));
        // Cleared after the checks as well, so the last row leaves no flag set on the member.
        avatar.state = {};
    }
}

TEST_F(WineTest, APlayThatEndsWhileTheHandsAreTakenDoesNotGoBackToTheFirstAction) {
    ASSERT_TRUE(Joined());
    Send(host.Ball()->MemberBuysWine(Fox, Fox, Margarita));
    ASSERT_TRUE(StepUntil([] { return Member(Fox)->Info()->WineCnt == 3; }));
    // The play is action 3 but comes first here, so the count goes from 3 to 2. Actions need not
    // be drunk in order.
    Send(host.Ball()->MemberDrinks(Fox, 3));
    ASSERT_TRUE(StepUntil([] { return Member(Fox)->Info()->WineCnt == 2; }));
    auto* fox = Avatar(Fox);
    EXPECT_TRUE(Plays(Fox, "drink_margarita_special"));
    const auto context = fox->GetContext<DrinkContext>();
    ASSERT_TRUE(context->OnStateExit);
    fox->state.IsInHoldHands = true;
    // With the hands taken, the exit callback must leave the pose alone. With free hands the same
    // call goes back to "drink_margarita", as the timed drinks test shows.
    context->OnStateExit();
    EXPECT_FALSE(Plays(Fox, "drink_margarita"));
    fox->state.IsInHoldHands = false;
}

TEST_F(WineTest, ABoughtNoticeWithoutAChangeLeavesGlassAndCountsAlone) {
    ASSERT_TRUE(Joined());
    // The notice is sent directly with _isChg 0 and bypasses the host's own purchase handling, so
    // no gold or glass changes there either.
    host.SendCppResponse("onMemberMaskedBallBuyWine", 0, Json{{"_userID", Fox}, {"_peerID", Rose}, {"_wineID", Mojito}, {"_isChg", 0}});
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnRecvGiftBarrage) == 1; }));
    // The chat line and the barrage still come; it is just the member's wine id and count that
    // stay at 0.
    EXPECT_EQ(events->Count(Events::OnRecvMessage), 1);
    EXPECT_EQ(Member(Rose)->Info()->WineCnt, 0);
    EXPECT_EQ(Member(Rose)->Info()->WineID, 0);
    EXPECT_FALSE(HoldsGlass(Rose));
}

TEST_F(WineTest, GiftsAddTheirLineAndTheBarrageAndOnesFromStrangersAreDropped) {
    ASSERT_TRUE(Joined());
    QuenFramework::API::CppRequest::GiftCppRequest::SendGift(1001, Rose, "Rose", QuenFramework::API::CppRequest::GiftGiveModule::MatchGamePub);
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnRecvGiftBarrage) == 1; }));
    // The own gift goes through a request and this one through the host, so both ways in are
    // covered. Waiting for each barrage in turn fixes their order in the list checked below.
    Send(host.Ball()->MemberGivesGift(Fox, Master, 1003));
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnRecvGiftBarrage) == 2; }));
    QuenTest::LogCapture logs;
    host.SendCppResponse("onMemberMaskedBallReceiveGift", 0,
                         Json{{"_userID", 99999}, {"_productID", 1001}, {"_peerID", Rose}, {"_charm", 1}, {"_point", 1}, {"_productCnt", 1}});
    // The stranger's notice should leave no event to wait for, so the flush makes sure it has been
    // handled before the barrages are counted.
    ASSERT_TRUE(Flush());
    const auto barrage = events->All<GiftBarrageInfo>(Events::OnRecvGiftBarrage);
    ASSERT_EQ(barrage.size(), 2u);
    EXPECT_EQ(barrage[0].Type, BarrageType::Gift);
    EXPECT_EQ(barrage[0].Data->GetUserID(), Master);
    EXPECT_EQ(barrage[0].Data->GetPeerID(), Rose);
    EXPECT_EQ(barrage[0].Data->GetProductID(), 1001);
    EXPECT_EQ(barrage[1].Data->GetUserID(), Fox);
    EXPECT_EQ(barrage[1].Data->GetProductID(), 1003);
    // Two accepted gifts give two lines; a third would mean that the stranger's gift got through.
    EXPECT_EQ(events->Count(Events::OnRecvMessage), 2);
    const auto lines = logs.Messages();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("MaskedBall OnMemberMaskedBallReceiveGift User Invalid") != std::string::npos; }));
    // The host's record holds the own gift and Fox's. The stranger's notice was sent past it and
    // so does not appear.
    const auto sent = host.Ball()->Snapshot().Gifts.GiftsSent;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].ProductID, 1001);
    EXPECT_EQ(sent[0].To, Rose);
}

TEST_F(WineTest, TheWineActionCountIsPassedOnAsItCame) {
    ASSERT_TRUE(Joined());
    // The count of 7 exceeds the mojito's two actions and nobody holds a glass, so receiving it
    // unchanged shows that it is neither clamped nor checked against the glass.
    host.SendCppResponse("onNotifyMaskedBallWineActionCnt", 0, Json{{"_wineID", Mojito}, {"_curActionCnt", 7}});
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnNotifyMaskedBallWineActionCnt) == 1; }));
    const auto info = events->All<ActionCntInfo>(Events::OnNotifyMaskedBallWineActionCnt)[0];
    EXPECT_EQ(info.WineID, Mojito);
    EXPECT_EQ(info.CurActionCnt, 7);
}

// The bar's list lacks the margarita that the room's tables describe.
class ShortWineListTest : public WineTest {
protected:
    void SetUp() override {
        auto offers = Web::BallWineOffers();
        // Relies on the margarita being the third of the standard offers; if their order changes,
        // this index has to follow.
        offers.erase(offers.begin() + 2);
        // Registered before the base fixture's list, because the first route of a path is the one
        // that answers.
        Web::ServeBallWineList(web, offers);
        WineTest::SetUp();
    }
};

TEST_F(ShortWineListTest, AWineTheListLacksOnlyAddsItsChatLine) {
    // Joining still works with the short list, because Joined waits for the beer's offer, which is
    // kept.
    ASSERT_TRUE(Joined());
    // Confirms the setup: without this check, the absences below could have some other cause.
    ASSERT_EQ(MaskedBallConfigManager::Get().TryGetWineWebConfig(Margarita), nullptr);
    MaskedBallCppRequest::BuyMaskedBallWine(Margarita, Rose, RoomGiftModule);
    ASSERT_TRUE(WaitForRequests("buyMaskedBallWine", 1));
    ASSERT_TRUE(Flush());
    EXPECT_EQ(events->Count(Events::OnRecvMessage), 0);  // the chat names the wine from the list
    // The purchase did reach the host, yet without an offer for the wine the room applies none of
    // it: no count, glass, barrage or toast.
    EXPECT_EQ(Member(Rose)->Info()->WineCnt, 0);
    EXPECT_FALSE(HoldsGlass(Rose));
    EXPECT_EQ(events->Count(Events::OnRecvGiftBarrage), 0);
    EXPECT_FALSE(ToastShown("masked_ball_give_wine_success"));
}

} // namespace
} // namespace QuenBallTest
