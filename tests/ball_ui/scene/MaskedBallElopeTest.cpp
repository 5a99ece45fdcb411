// The like flow against the host peer's ball host: the own like and its countdown, the distance
// rule, refusals and withdrawals, other members' likes walking them up to the member they chose,
// choosing back, the open likes at joining, and a match handed to the host's call before the
// room unloads.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/ElopeManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "framework/Core/IEventMessageHandler.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Server.h"

#include "tests/ball_ui/support/RoomEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <any>
#include <memory>
#include <vector>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using ::Modules::MaskedBall::ElopeManager;
using ::Modules::MaskedBall::PlayerBehavior;
using ::Modules::MaskedBall::PlayerClip;
using ::Modules::MaskedBall::PlayerController;
using LikeOpType = QuenFramework::Modules::MaskedBall::LikeOpType;
using LikeAnswer = Host::BallHost::LikeAnswer;
using SelectedInfo = QuenFramework::API::CppResponse::Model::MaskedBallSelectedInfo;
using CallInfo = QuenFramework::API::CppResponse::Model::MaskedBallCallInfo;

constexpr int32_t Rose = 20001;  // seat 1, 1.5 m from the own seat 2
constexpr int32_t Fox = 20002;   // seat 3, 3 m from it

// Joins the room with an event recorder and gives the tests short ways to reach members, avatars,
// toasts and host frames. Host answers and durations are set before Joined, so they are in place
// for the first like.
class ElopeTest : public BallSceneTest {
protected:
    bool Joined() {
        if (!OpenRoom()) return false;
        if (!StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; })) return false;
        // The recorder starts only after the three members are in, so the counts leave out what
        // was delivered during joining. Until Joined has succeeded the pointer is null, and
        // WaitForEvent must not be called.
        events = std::make_unique<RoomEvents>(std::initializer_list<int32_t>{Events::OnMemberMaskedBallSelected, Events::OnMemberMaskedBallSuccess, Events::OnMemberMaskedBallCancelLike,
                                                                     Events::OnMemberMaskedBallRefuseLike, Events::OnRecvMessage});
        return true;
    }
    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    // The count is a total since joining, not the number of new events, and more than the asked
    // number also satisfies it.
    bool WaitForEvent(int32_t type, int count = 1) {
        return StepUntil([&] { return events->Count(type) >= count; });
    }
    // Gives null for an id that is not in the room, so tests can look members up without a
    // separate check.
    static PlayerController* Member(int32_t maskedID) {
        PlayerController* controller = nullptr;
        return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, controller) ? controller : nullptr;
    }
    // Null can mean either that the member is missing or that it has no behavior yet.
    static PlayerBehavior* Avatar(int32_t maskedID) {
        auto* member = Member(maskedID);
        return member != nullptr ? member->PlayerBehavior() : nullptr;
    }
    // Searches all toasts shown so far, not just the latest, so it cannot tell when the text
    // appeared.
    static bool ToastShown(const char* key) {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        return std::find(shown.begin(), shown.end(), QuenFramework::LocalizedString::Get(key)) != shown.end();
    }
    // Moves game time in tenths until the condition holds (at most a minute of game time).
    bool RunUntil(const std::function<bool()>& done) {
        // 600 steps of 0.1 s make the minute. The condition is tested before each step, so one
        // that already holds moves no time, and once more after the loop, so one met by the last
        // step still counts.
        for (int i = 0; i < 600 && !done(); ++i) engine->RunFor(0.1);
        return done();
    }
    // A like that passes its checks: the request is out and its answer is in.
    bool Liked(int32_t target, size_t requestsBefore) {
        // Passes an empty callback, since only the request matters here. requestsBefore is the
        // number of likes already sent in the test: 0 makes it wait for the first request.
        ElopeManager::Get().DoUserElopeRequest(target, {});
        return WaitForRequests("maskedBallLike", requestsBefore + 1);
    }

    // The module's host operation of that name as the host received it, if it did.
    [[nodiscard]] std::optional<Host::ReceivedFrame> Operation(const std::string& name) const {
        for (const auto& frame : host.Frames()) {
            // The name alone is not enough, as other kinds of frames carry names too; only bridge
            // data of the native operation type is accepted. The first match is returned as a
            // copy.
            if (frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == name) return frame;
        }
        return std::nullopt;
    }

    std::unique_ptr<RoomEvents> events;
};

TEST_F(ElopeTest, ALikeTheChosenAcceptsEndsInTheHostsCallAndTheRoomsUnload) {
    host.Ball()->SetLikeAnswer(Rose, LikeAnswer::Accept);
    // Differs from her room id 20001, so the checks on the call below would notice if the masked
    // id were passed on in place of the true one.
    host.Ball()->SetTrueUserID(Rose, 7720001);
    ASSERT_TRUE(Joined());
    auto& elope = ElopeManager::Get();
    bool passed = false;
    elope.DoUserElopeRequest(Rose, [&] { passed = true; });
    // No step lies between the request and this check, so the callback has to run inside
    // DoUserElopeRequest and not when the host answers.
    EXPECT_TRUE(passed);
    ASSERT_TRUE(WaitForRequests("maskedBallLike", 1));
    EXPECT_EQ(Requests("maskedBallLike")[0], (Json{{"_peerID", Rose}, {"_opType", 0}}));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallSuccess));

    EXPECT_EQ(elope.LikeLeftDuration, 30u);
    EXPECT_EQ(elope.CurLikeUser(), Rose);
    EXPECT_TRUE(elope.IsMasterElope());  // a match does not stop the walk
    EXPECT_TRUE(MaskedBallManager::Get().DisableDragJoystick);
    EXPECT_TRUE(elope.ChooseUsers().empty());
    const auto selected = events->All<SelectedInfo>(Events::OnMemberMaskedBallSelected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_FALSE(selected[0].IsBroadcast);  // the own like asks nobody on this screen
    EXPECT_EQ(events->Count(Events::OnRecvMessage), 2);  // the like's line and the match's line
    const auto matched = events->All<CallInfo>(Events::OnMemberMaskedBallSuccess);
    ASSERT_EQ(matched.size(), 1u);
    ASSERT_TRUE(matched[0].UserInfo && matched[0].PeerInfo);
    // In the match record the accepting member is the user and the own user is the peer. The call
    // keeps these sides: Rose becomes the caller and the own user the callee.
    EXPECT_EQ(matched[0].UserInfo->MaskedID, Rose);
    EXPECT_EQ(matched[0].PeerInfo->MaskedID, Master);
    ASSERT_TRUE(elope.CallInfo());
    EXPECT_EQ(elope.CallInfo()->TrueUserID, 7720001);
    // No separate true id was set for the own user, so the same number is expected here.
    EXPECT_EQ(elope.CallInfo()->TruePeerID, Master);

    // The match popup's second is up: the room leaves for the call.
    MaskedBallManager::Get().ExitMaskedBall(MaskedBallManager::ExitReason::MatchSuccess);
    ASSERT_TRUE(StepUntil([&] { return Operation("OpenMaskedBallCall").has_value(); }));
    const auto call = Operation("OpenMaskedBallCall");
    // The base address is read from the running server settings, so the test does not depend on
    // it. The full avatar address is this prefix, the file name and a size and format ending, for
    // example the prefix followed by rose.jpg/xs/jpeg.
    const std::string cdn = App::Current().Server()->UwdsCdn() + "/tessel_user_avatar/user/1/";
    EXPECT_EQ(call->Payload, (Json{{"caller",
                                    {{"user_id", 7720001},
                                     {"role_id", 1},
                                     {"role_name", ""},
                                     {"role_avatar", "rose.jpg"},
                                     {"role_avatar_url", cdn + "rose.jpg/xs/jpeg"}}},
                                   {"callee",
                                    {{"user_id", Master},
                                     {"role_id", 0},
                                     {"role_name", ""},
                                     {"role_avatar", "leo.jpg"},
                                     {"role_avatar_url", cdn + "leo.jpg/xs/jpeg"}}}}));
    // Leaving takes game time, so it is moved on in steps of 0.05 s, at most 2 s in all, and the
    // loop ends as soon as the app is unloaded.
    for (int i = 0; i < 40 && App::Current().State() != App::AppState::Unloaded; ++i) {
        engine->RunFor(0.05);
        (void)StepUntil([] { return true; });
    }
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    // The host must also be told about the unload; the app's own state alone does not show that.
    ASSERT_TRUE(StepUntil([&] { return Operation("unloadMaskedBall").has_value(); }));
    EXPECT_EQ(Requests("exitMaskedBall").size(), 1u);  // the exit came before the call
}

TEST_F(ElopeTest, ARefusalEndsTheWalkButTheCountdownStillHoldsTheNextLike) {
    host.Ball()->SetLikeAnswer(Fox, LikeAnswer::Refuse);
    // A short countdown keeps the test quick, yet is long enough that the next like is still held
    // back right after the refusal.
    host.Ball()->SetLikeDuration(3);
    ASSERT_TRUE(Joined());
    auto& elope = ElopeManager::Get();
    ASSERT_TRUE(Liked(Fox, 0));
    // A refusal clears everything tied to the chosen member: the walk, the current like, the
    // joystick lock and the list of choices. Only the countdown is left, which the rest of the
    // test relies on.
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallRefuseLike));
    EXPECT_FALSE(elope.IsMasterElope());
    EXPECT_FALSE(Member(Master)->TransformCtrl()->IsNavWalking());
    EXPECT_EQ(elope.CurLikeUser(), 0);
    EXPECT_FALSE(MaskedBallManager::Get().DisableDragJoystick);
    EXPECT_TRUE(elope.ChooseUsers().empty());
    EXPECT_EQ(elope.LikeLeftDuration, 3u);

    bool passed = false;
    elope.DoUserElopeRequest(Rose, [&] { passed = true; });
    EXPECT_FALSE(passed);
    // The countdown runs on game time, so the test has to advance the engine rather than just wait
    // for messages.
    ASSERT_TRUE(RunUntil([&] { return elope.LikeLeftDuration == 0; }));
    elope.DoUserElopeRequest(Rose, [&] { passed = true; });
    EXPECT_TRUE(passed);
    // A total of two shows that the attempt during the countdown sent nothing: the first request
    // was for Fox, and the one at index 1 is for Rose.
    ASSERT_TRUE(WaitForRequests("maskedBallLike", 2));
    EXPECT_EQ(Requests("maskedBallLike")[1].at("_peerID"), Rose);
}

// No answer is set for Fox, so the like stays open and there is something to withdraw.
TEST_F(ElopeTest, AWithdrawnOwnLikeFreesTheJoystickAndTheWalk) {
    ASSERT_TRUE(Joined());
    auto& elope = ElopeManager::Get();
    ASSERT_TRUE(Liked(Fox, 0));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallSelected));
    EXPECT_TRUE(elope.IsMasterElope());
    EXPECT_TRUE(Member(Master)->TransformCtrl()->IsNavWalking());
    EXPECT_EQ(elope.ChooseUsers(), (std::vector<int32_t>{Fox}));

    // The control bar withdraws the like it shows.
    QuenFramework::API::CppRequest::MaskedBallCppRequest::MaskedBallLike(elope.CurLikeUser(), LikeOpType::Cancel);
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallCancelLike));
    EXPECT_FALSE(elope.IsMasterElope());
    EXPECT_FALSE(Member(Master)->TransformCtrl()->IsNavWalking());
    EXPECT_EQ(elope.CurLikeUser(), 0);
    EXPECT_FALSE(MaskedBallManager::Get().DisableDragJoystick);
    EXPECT_TRUE(elope.ChooseUsers().empty());
    bool passed = false;
    elope.DoUserElopeRequest(Rose, [&] { passed = true; });
    EXPECT_FALSE(passed);  // the countdown runs on
    EXPECT_GT(elope.LikeLeftDuration, 0u);
}

// Covers the opposite direction: another member likes the own user, so that member walks while the
// own user stays free and decides by refusing.
TEST_F(ElopeTest, AMemberWhoLikesTheUserWalksUpAndWaitsInTheInvitationPoseUntilRefused) {
    ASSERT_TRUE(Joined());
    Send(host.Ball()->MemberLikes(Fox, Master));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallSelected));
    const auto selected = events->All<SelectedInfo>(Events::OnMemberMaskedBallSelected);
    EXPECT_TRUE(selected[0].IsBroadcast);  // the own user is asked
    auto* fox = Avatar(Fox);
    ASSERT_NE(fox, nullptr);
    EXPECT_TRUE(fox->state.IsInElope);
    EXPECT_FALSE(ElopeManager::Get().IsMasterElope());
    // The pose begins only after the walk, so game time has to run until the invitation clip
    // plays.
    ASSERT_TRUE(RunUntil([&] { return fox->IsPlayClip(PlayerClip::HashInvitation); }));
    const auto* own = Avatar(Master);
    // The walk is to end one metre away at most; the extra 0.1 m allows for small differences in
    // where the avatar stops.
    EXPECT_LE(TesselEngine::Vector3::Distance(fox->transform()->position(), own->transform()->position()), 1.0f + 0.1f);
    ASSERT_NE(fox->elopeEffect.Get(), nullptr);
    EXPECT_TRUE(fox->elopeEffect->activeSelf());

    // The same request as for a like, but sent by the chosen one: the first argument is the member
    // who asked, and the operation type turns it into a refusal.
    QuenFramework::API::CppRequest::MaskedBallCppRequest::MaskedBallLike(Fox, LikeOpType::Refuse);
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallRefuseLike));
    EXPECT_FALSE(fox->state.IsInElope);
    EXPECT_FALSE(fox->elopeEffect->activeSelf());
    EXPECT_TRUE(ElopeManager::Get().ChooseUsers().empty());
}

TEST_F(ElopeTest, ChoosingBackGivesNoLineOrRequestAndAMatchOfOthersRoutesNoCall) {
    ASSERT_TRUE(Joined());
    auto& elope = ElopeManager::Get();
    Send(host.Ball()->MemberLikes(Rose, Fox));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallSelected));
    EXPECT_EQ(events->Count(Events::OnRecvMessage), 1);
    // Rose has already chosen Fox, so this like completes the pair. It still raises a selected
    // event, which is why two are expected below, but the second asks nobody.
    Send(host.Ball()->MemberLikes(Fox, Rose));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallSuccess));
    const auto selected = events->All<SelectedInfo>(Events::OnMemberMaskedBallSelected);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_FALSE(selected[1].IsBroadcast);
    EXPECT_EQ(events->Count(Events::OnRecvMessage), 2);  // the first like's line and the match's, none for choosing back
    EXPECT_FALSE(elope.CallInfo().has_value());
    EXPECT_TRUE(elope.ChooseUsers().empty());

    // Without call info this must do nothing. The 0.2 s afterwards give a wrongly started call or
    // unload time to appear before the checks that neither happened.
    elope.RouteToNativeCall();
    engine->RunFor(0.2);
    EXPECT_FALSE(Operation("unloadMaskedBall").has_value());
    EXPECT_NE(App::Current().State(), App::AppState::Unloaded);
    for (const auto& frame : host.Frames()) EXPECT_NE(frame.Name(), "OpenMaskedBallCall");
}

TEST_F(ElopeTest, TheDistanceRuleAllowsFourMetresAndNotMore) {
    ASSERT_TRUE(Joined());
    auto& elope = ElopeManager::Get();
    auto& room = MaskedBallManager::Get();
    struct Case {
        const char* name;
        float x;
        bool sent;
    };
    size_t sent = 0;
    // The refused case has to come first: a like that is sent starts the countdown, and this would
    // hold back the next case before its distance was looked at.
    for (const Case c : {Case{"4.01 m", 4.01f, false}, Case{"4.0 m", 4.0f, true}}) {
        SCOPED_TRACE(c.name);
        // Both avatars get the same height and depth, so their distance is simply the difference
        // in x: 4.01 m is over the limit, and 4.0 m lies exactly on it and is still allowed.
        Avatar(Rose)->transform()->SetPosition({0, 0, 2});
        Avatar(Master)->transform()->SetPosition({c.x, 0, 2});
        // Selecting Rose anew for each case makes the effect visible: a like that is too far away
        // drops the selection to 0, a sent one keeps it.
        room.SelectedMember(Rose);
        bool passed = false;
        elope.DoUserElopeRequest(Rose, [&] { passed = true; });
        EXPECT_TRUE(passed);  // the callback comes before the distance rule
        if (c.sent) ++sent;
        if (c.sent) {
            ASSERT_TRUE(WaitForRequests("maskedBallLike", sent));
            EXPECT_EQ(room.CurSelectedMember(), Rose);
            continue;
        }
        EXPECT_TRUE(ToastShown("masked_ball_distance_too_large"));
        EXPECT_EQ(room.CurSelectedMember(), 0);
    }
    // One request for two cases confirms that the refused one never reached the host.
    EXPECT_EQ(Requests("maskedBallLike").size(), 1u);
}

TEST_F(ElopeTest, AnOwnAvatarBusyWithAGlassMayNotLike) {
    ASSERT_TRUE(Joined());
    // Sets the flag directly instead of playing a drink. Clearing it later lets the same like
    // pass, which shows that this flag alone stood in the way and that the refused attempt started
    // no countdown.
    Avatar(Master)->state.IsDrink = true;
    bool passed = false;
    ElopeManager::Get().DoUserElopeRequest(Rose, [&] { passed = true; });
    EXPECT_FALSE(passed);
    EXPECT_TRUE(ToastShown("masked_ball_unable_exc"));
    Avatar(Master)->state.IsDrink = false;
    ElopeManager::Get().DoUserElopeRequest(Rose, [&] { passed = true; });
    EXPECT_TRUE(passed);
}

TEST_F(ElopeTest, OpenLikesAtJoiningSetTheirChoosersWalkingWithoutChangingTheOwnChoices) {
    // The returned notice is only counted and never sent, so the client can learn of this like
    // only from what the host tells it on joining.
    ASSERT_TRUE(host.Ball()->MemberLikes(Fox, Rose).size() == 1);  // before the user comes in
    ASSERT_TRUE(Joined());
    auto* fox = Avatar(Fox);
    ASSERT_TRUE(StepUntil([&] { return fox->state.IsInElope; }));
    EXPECT_TRUE(Member(Fox)->TransformCtrl()->IsNavWalking());
    // Only the one who chose walks; being chosen does not put Rose into the elope state.
    EXPECT_FALSE(Avatar(Rose)->state.IsInElope);
    // The list, the current like and the countdown belong to what happens after joining, so an
    // open like between two others leaves all three untouched.
    EXPECT_TRUE(ElopeManager::Get().ChooseUsers().empty());
    EXPECT_EQ(ElopeManager::Get().CurLikeUser(), 0);
    EXPECT_EQ(ElopeManager::Get().LikeLeftDuration, 0u);
}

TEST_F(ElopeTest, TheCountdownTellsItsOneListenerEverySecondAndIsNotRestarted) {
    host.Ball()->SetLikeDuration(5);
    ASSERT_TRUE(Joined());
    auto& elope = ElopeManager::Get();
    std::vector<uint32_t> first;
    std::vector<uint32_t> second;
    // Adding a listener calls it at once with the current value, here 0, before a like has been
    // made. That explains the first entry in the list below.
    elope.AddLikeLeftDurationListener([&](uint32_t left) { first.push_back(left); });
    ASSERT_TRUE(Liked(Rose, 0));
    ASSERT_TRUE(StepUntil([&] { return elope.LikeLeftDuration == 5; }));
    engine->RunFor(1.5);
    // Setting the countdown to 5 is not reported by itself. After 1.5 s one second has passed, so
    // the next value is 4, and 3 is still half a second away.
    EXPECT_EQ(first, (std::vector<uint32_t>{0, 4}));
    // A second answer while counting neither restarts nor lengthens the countdown.
    host.SendCppResponse("onMaskedBallLike", 0, Json{{"_peerID", Rose}, {"_duration", 99}});
    // The listen list comes after it on the same link: once it is in, so is the answer.
    Send(host.Ball()->ListenList({Rose}));
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().ListenMemberCount() == 1; }));
    // With a restart the value would be 99; it is still 4, so the later answer was ignored.
    EXPECT_EQ(elope.LikeLeftDuration, 4u);
    // Replaces the first listener, whose list therefore stays at 0 and 4. The new one is told the
    // current 4 at once and then each second down to and including 0.
    elope.AddLikeLeftDurationListener([&](uint32_t left) { second.push_back(left); });
    ASSERT_TRUE(RunUntil([&] { return elope.LikeLeftDuration == 0; }));
    EXPECT_EQ(first, (std::vector<uint32_t>{0, 4}));
    EXPECT_EQ(second, (std::vector<uint32_t>{4, 3, 2, 1, 0}));
    // The listener writes to vectors that live in this test, so it has to be taken out before they
    // go out of scope.
    elope.RemoveLikeLeftDurationListener();
}

TEST_F(ElopeTest, ALikeAnsweredWithNoCountdownLeavesLikingOpenAtOnce) {
    host.Ball()->SetLikeDuration(0);
    host.Ball()->SetLikeAnswer(Rose, LikeAnswer::Refuse);  // the walk ends, so only the countdown could hold the next like
    ASSERT_TRUE(Joined());
    auto& elope = ElopeManager::Get();
    ASSERT_TRUE(Liked(Rose, 0));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallRefuseLike));
    EXPECT_EQ(elope.LikeLeftDuration, 0u);
    bool passed = false;
    // No game time is moved before this second like. It goes to a different member, so the
    // callback running shows that neither a countdown nor the refused walk is holding it back.
    elope.DoUserElopeRequest(Fox, [&] { passed = true; });
    EXPECT_TRUE(passed);
}

} // namespace
} // namespace QuenBallTest
