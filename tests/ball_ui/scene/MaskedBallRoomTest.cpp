// The room's life after the join, against the host peer's ball host: joiners, votes, shields, the
// listen list, the selection, and every way out down to the module's unload.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerHead.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/Core/IEventMessageHandler.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/Format.h"
#include "tools/room_peer/Wire.h"

#include "tests/ball_ui/support/RoomEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using ::Modules::MaskedBall::PlayerController;

constexpr int32_t Rose = 20001;  // seat 1
constexpr int32_t Fox = 20002;   // seat 3
constexpr int32_t Owl = 20003;   // joins later

// The tests act either as the host, through Send, or as the user, through the manager, and then
// wait for the event or state that follows. Inside the fixture's methods room is the room server's
// peer; several tests shadow it with the manager and reach the peer through this->room.
class RoomTest : public BallSceneTest {
protected:
    // Boots into the room and waits for the host's three members.
    bool Joined() {
        if (!OpenRoom()) return false;
        if (!StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; })) return false;
        // The recorder starts only after the three members are in, so the counts leave out what
        // was posted before that. A rejoin later in a test is therefore the first OnJoinMaskedBall
        // it sees.
        events = std::make_unique<RoomEvents>(std::initializer_list<int32_t>{Events::OnJoinMaskedBall, Events::OnMemberMaskedBallJoin, Events::OnMemberMaskedBallLeave,
                                            Events::OnMemberMaskedBallDislike, Events::OnMaskedBallDislike, Events::OnMemberMaskedBallListenList,
                                            Events::OnShieldMaskedBallSpeaker, Events::OnRefreshSceneNotify, Events::OnOffline,
                                            Events::OnAdminForbid, Events::OnJoinMaskedBallFailure, Events::OnMasterInitFinished});
        return true;
    }
    void Send(const std::vector<Host::OutgoingEnvelope>& envelopes) {
        for (const auto& envelope : envelopes) host.SendEnvelope(envelope);
    }
    // The count is a total since the recorder was made, not since this call: waiting for a second
    // event of a type takes 2, and a wait for 1 returns at once if one has already come.
    bool WaitForEvent(int32_t type, int count = 1) {
        return StepUntil([&] { return events->Count(type) >= count; });
    }
    // The listen list is a notice that always posts: once it is heard, every notice the host sent
    // before it on the same link has been handled too.
    bool Flush() {
        const int before = events->Count(Events::OnMemberMaskedBallListenList);
        // The host's current list is sent back unchanged, so a flush leaves the members listened
        // to as they were. The count before it is needed because a test may have sent lists of its
        // own.
        Send(host.Ball()->ListenList(host.Ball()->Snapshot().Listen));
        return WaitForEvent(Events::OnMemberMaskedBallListenList, before + 1);
    }
    // Searches the whole list of shown toasts, not just the newest, and compares the complete
    // text. A text with a number filled in does not match by its key alone.
    static bool ToastShown(const char* key) {
        const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
        return std::find(shown.begin(), shown.end(), QuenFramework::LocalizedString::Get(key)) != shown.end();
    }
    // Sets just the ID, seat and name; the other fields keep the defaults of the host's Member.
    static Host::BallHost::Member Joiner(int32_t maskedID, int32_t seat, std::string name) {
        Host::BallHost::Member member;
        member.MaskedID = maskedID;
        member.Seat = seat;
        member.Name = std::move(name);
        return member;
    }
    // Null when the manager does not know the ID, which is how the tests check that someone has no
    // avatar.
    static PlayerController* Member(int32_t maskedID) {
        PlayerController* controller = nullptr;
        return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, controller) ? controller : nullptr;
    }
    // Names of the module's host calls of the room's goodbye, in the order sent.
    [[nodiscard]] std::vector<std::string> Goodbye() const {
        std::vector<std::string> names;
        for (const auto& frame : host.Frames()) {
            const auto name = frame.Name();
            if (name == "unloadMaskedBall" || name == "logMaskedBallWalk" || name == "exitMaskedBall") names.push_back(name);
        }
        return names;
    }
    // The goodbye as the host has it once that many of its calls reached it: the module writes
    // them before it unloads, the host's thread reads them a little later.
    [[nodiscard]] std::vector<std::string> GoodbyeOf(size_t calls) const {
        (void)QuenTest::WaitUntil([&] { return Goodbye().size() >= calls; });
        // The outcome of the wait is ignored on purpose: after a timeout the shorter list is
        // returned, and the caller's comparison then shows which call is lacking.
        return Goodbye();
    }
    // Moves game time until the module is unloaded (the goodbye waits a tenth of a second).
    bool UnloadedAfterGameTime() {
        // At most 40 rounds of 0.05 s, so 2 s of game time, ending early once the module is
        // unloaded. The tenth of a second after the goodbye needs only a few of them.
        for (int i = 0; i < 40 && App::Current().State() != App::AppState::Unloaded; ++i) {
            engine->RunFor(0.05);
            (void)StepUntil([] { return true; });
        }
        return StepUntil([] { return App::Current().State() == App::AppState::Unloaded; });
    }

    // Counts the registrations among all frames the room peer has recorded, so a module that
    // registers again brings it to 2.
    [[nodiscard]] int Registers() const {
        const auto frames = room.Frames();
        return static_cast<int>(std::count_if(frames.begin(), frames.end(), [](const auto& f) { return f.Code == QuenTools::Room::Code::Register; }));
    }

    std::unique_ptr<RoomEvents> events;
};

// Needs no room: the rule is a static function of the vote's start and the present time. From a
// start of 1000, 1009 is still closed and 1010 is open.
TEST(MaskedBallVoteClock, AVoteOpensOnlyAfterNineWholeSeconds) {
    const struct {
        int64_t elapsed;
        bool open;
    } cases[] = {{0, false}, {9, false}, {10, true}, {600, true}};
    for (const auto& c : cases) EXPECT_EQ(MaskedBallManager::EnableDislike(1000, 1000 + c.elapsed), c.open) << c.elapsed;
}

TEST_F(RoomTest, AJoinerOnAFreeSeatStandsThereAndOneOnAHeldSeatIsStillAnnounced) {
    ASSERT_TRUE(Joined());
    auto& room = MaskedBallManager::Get();
    Send(host.Ball()->MemberJoins(Joiner(Owl, 7, "Owl")));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallJoin));
    ASSERT_NE(Member(Owl), nullptr);
    EXPECT_EQ(Member(Owl)->Info()->SeatID, 7);
    EXPECT_EQ(room.GetUserName(Owl), "Owl");
    EXPECT_EQ(room.MemberCount(), 4);

    // Seat 1 is Rose's: no second avatar, yet the room hears of the joiner.
    Send(host.Ball()->MemberJoins(Joiner(20004, 1, "Lynx")));
    // Two, because Owl's arrival was the first. A joiner without an avatar posts the same event.
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallJoin, 2));
    EXPECT_EQ(room.MemberCount(), 4);
    EXPECT_EQ(Member(20004), nullptr);
    const auto* last = events->Last(Events::OnMemberMaskedBallJoin);
    // The pointer form of any_cast gives null for another type instead of throwing, so a changed
    // payload ends the test here, before the value is cast below.
    ASSERT_NE(std::any_cast<std::shared_ptr<MaskedBallManager::MaskedBallMemberInfo>>(&last->Data), nullptr);
    EXPECT_EQ(std::any_cast<std::shared_ptr<MaskedBallManager::MaskedBallMemberInfo>>(last->Data)->MaskedID, 20004);

    // The join order is kept: the host's list (the own user joined last), then the joiner.
    std::vector<int32_t> order;
    // Join order differs from seat order: the members listed hold seats 1, 3, 2 and 7. Lynx, who
    // got no avatar, is not among them.
    for (auto* member : room.GetAllMemberGameObjects()) order.push_back(member->Info()->MaskedID);
    EXPECT_EQ(order, (std::vector<int32_t>{Rose, Fox, Master, Owl}));
    EXPECT_EQ(room.GetUserName(424242), "");
}

TEST_F(RoomTest, AMemberWhoIsNotInTheRoomLeavesNothingBehind) {
    ASSERT_TRUE(Joined());
    // This notice is put together by hand and does not pass through the ball host, whose own
    // member list stays as it is.
    Send({{Host::BridgeType::CppResponse, "onMemberMaskedBallLeave", 0, R"({"_maskedID":424242,"_reason":3})"}});
    // Without the flush the zero below would also hold if the notice had simply not been handled
    // yet.
    ASSERT_TRUE(Flush());
    EXPECT_EQ(events->Count(Events::OnMemberMaskedBallLeave), 0);
    EXPECT_EQ(MaskedBallManager::Get().MemberCount(), 3);
}

TEST_F(RoomTest, TheOwnVoteIsKeptUntilTheVoteTimesOutAndThenMayBeCastAgain) {
    ASSERT_TRUE(Joined());
    auto& room = MaskedBallManager::Get();
    // The vote goes to the host, and the event comes with its answer, carrying the ID voted
    // against.
    room.MaskedBallDislike(Fox);
    ASSERT_TRUE(WaitForEvent(Events::OnMaskedBallDislike));
    EXPECT_EQ(std::any_cast<int32_t>(events->Last(Events::OnMaskedBallDislike)->Data), Fox);
    EXPECT_TRUE(ToastShown("masked_ball_send_dislike"));
    EXPECT_EQ(room.DislikeUsers(), std::vector<int32_t>{Fox});

    // The vote the own user cast is not announced back to it.
    Send(host.Ball()->VoteNotice(Fox, 0, 30));
    // The last test of a kind of silence: the flush shows that the notice was handled and still
    // posted nothing.
    ASSERT_TRUE(Flush());
    EXPECT_EQ(events->Count(Events::OnMemberMaskedBallDislike), 0);

    // Without a majority in time the vote ends and the user may vote again.
    Send(host.Ball()->VoteNotice(Fox, 2, 30));
    ASSERT_TRUE(StepUntil([&] { return room.DislikeUsers().empty(); }));
    const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
    // The text contains the 30 sent in the notice, so it is formatted here before the comparison.
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        QuenFramework::Utils::Format(QuenFramework::LocalizedString::Get("masked_ball_kick_out_failure_reason_of_timeout"), 30)),
              shown.end());
    room.MaskedBallDislike(Fox);
    ASSERT_TRUE(WaitForEvent(Events::OnMaskedBallDislike, 2));
    // The host holds one vote against Fox after the second try, not two.
    EXPECT_EQ(host.Ball()->Snapshot().Votes, std::vector<int32_t>{Fox});
}

TEST_F(RoomTest, AVoteByOthersIsAnnouncedAndARefusedOwnVoteIsForgotten) {
    ASSERT_TRUE(Joined());
    auto& room = MaskedBallManager::Get();
    // The own user has not voted against Rose, so unlike a vote of its own this one is announced.
    Send(host.Ball()->VoteNotice(Rose, 0, 30));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallDislike));
    const auto& broadcast = std::any_cast<const QuenFramework::API::CppResponse::Model::MaskedBallDislikeInfo&>(
        events->Last(Events::OnMemberMaskedBallDislike)->Data);
    EXPECT_EQ(broadcast.MaskedID, Rose);
    EXPECT_TRUE(broadcast.IsBroadcast);

    // A vote about someone not in the room is dropped.
    Send(host.Ball()->VoteNotice(424242, 0, 30));
    ASSERT_TRUE(Flush());
    // Still the one event from Rose's vote.
    EXPECT_EQ(events->Count(Events::OnMemberMaskedBallDislike), 1);

    // From here the host refuses votes against Rose.
    host.Ball()->Protect(Rose);
    room.MaskedBallDislike(Rose);
    // No engine step lies between the call and this check: the vote is entered at once, before the
    // host has answered. The refusal then takes it out again, shows the toast and posts no event.
    EXPECT_EQ(room.DislikeUsers(), std::vector<int32_t>{Rose});
    ASSERT_TRUE(StepUntil([&] { return room.DislikeUsers().empty(); }));
    EXPECT_TRUE(ToastShown("masked_ball_forbid_kickout"));
    EXPECT_EQ(events->Count(Events::OnMaskedBallDislike), 0);
}

TEST_F(RoomTest, AShieldSilencesAMemberUntilItIsLifted) {
    ASSERT_TRUE(Joined());
    // The request goes straight to the host, without the manager. By the time the event is heard,
    // the member's record and the host's list agree.
    QuenFramework::API::CppRequest::MaskedBallCppRequest::ShieldMaskedBallSpeaker(Fox, true);
    ASSERT_TRUE(WaitForEvent(Events::OnShieldMaskedBallSpeaker));
    EXPECT_TRUE(Member(Fox)->Info()->IsShield);
    EXPECT_TRUE(ToastShown("masked_ball_has_shield"));
    EXPECT_EQ(host.Ball()->Snapshot().Shielded, std::vector<int32_t>{Fox});

    QuenFramework::API::CppRequest::MaskedBallCppRequest::ShieldMaskedBallSpeaker(Fox, false);
    ASSERT_TRUE(WaitForEvent(Events::OnShieldMaskedBallSpeaker, 2));
    EXPECT_FALSE(Member(Fox)->Info()->IsShield);
    EXPECT_TRUE(ToastShown("masked_ball_has_shield_cancel"));
    EXPECT_TRUE(host.Ball()->Snapshot().Shielded.empty());

    // A shield of someone who has left is refused and changes nothing.
    Send(host.Ball()->MemberLeaves(Rose, 3));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallLeave));
    QuenFramework::API::CppRequest::MaskedBallCppRequest::ShieldMaskedBallSpeaker(Rose, true);
    // The third request, after the one that set Fox's shield and the one that lifted it. The flush
    // comes second because it can only vouch for what the host sent before it, and the host must
    // first have the request.
    ASSERT_TRUE(WaitForRequests("shieldMaskedBallSpeaker", 3));
    ASSERT_TRUE(Flush());
    EXPECT_EQ(events->Count(Events::OnShieldMaskedBallSpeaker), 2);
}

TEST_F(RoomTest, TheListenListShowsDicePlayersFirstThenTheSofaThenTheRest) {
    ASSERT_TRUE(Joined());
    auto& room = MaskedBallManager::Get();
    EXPECT_TRUE(room.GetListenMembers().empty());  // the own member alone does not make a list

    Send(host.Ball()->MemberJoins(Joiner(Owl, 7, "Owl")));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallJoin));
    // The states that decide the order are written directly into the live records: Rose is on the
    // sofa, while Owl and Fox have a dice order.
    Member(Rose)->Info()->IsInSofaArea = true;
    Member(Owl)->Info()->OrderID = 9;
    Member(Fox)->Info()->OrderID = 4;
    // The host's order differs from the expected one, so a list that is merely passed through
    // would fail.
    Send(host.Ball()->ListenList({Owl, Rose, Fox}));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallListenList));
    EXPECT_EQ(room.ListenMembers(), (std::vector<int32_t>{Owl, Rose, Fox}));
    EXPECT_EQ(room.ListenMemberCount(), 3);

    // ListenMembers keeps the host's order, while this call sorts and numbers. Dice players count
    // from 1 by rising OrderID, so Fox with 4 gets 1 and Owl with 9 gets 2; the others count from
    // 100, Rose on the sofa before the own member.
    const auto listed = room.GetListenMembers();
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const auto& info : listed) got.emplace_back(info->MaskedID, info->OrderIndex);
    // The own member is always listed; the numbers show through the live member records.
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{Fox, 1}, {Owl, 2}, {Rose, 100}, {Master, 101}}));
    // The number reached Owl's own record, so the list shares the records and does not hold
    // copies.
    EXPECT_EQ(Member(Owl)->Info()->OrderIndex, 2);
}

TEST_F(RoomTest, TheSelectionEffectFollowsTheSelectedMember) {
    ASSERT_TRUE(Joined());
    auto& room = MaskedBallManager::Get();
    auto* rose = Member(Rose)->SelectedEffect();
    auto* fox = Member(Fox)->SelectedEffect();
    ASSERT_NE(rose, nullptr);
    ASSERT_NE(fox, nullptr);
    room.SelectedMember(Rose);
    EXPECT_TRUE(rose->activeSelf());
    // Choosing another member needs no cancel first: the former effect goes off in the same call.
    room.SelectedMember(Fox);
    EXPECT_FALSE(rose->activeSelf());
    EXPECT_TRUE(fox->activeSelf());
    EXPECT_EQ(room.CurSelectedMember(), Fox);
    room.CancelSelectedMember();
    EXPECT_FALSE(fox->activeSelf());
    // Zero stands for nobody selected.
    EXPECT_EQ(room.CurSelectedMember(), 0);
}

TEST_F(RoomTest, ARefreshRebuildsTheRoomWithoutReportingItLost) {
    ASSERT_TRUE(Joined());
    auto& room = MaskedBallManager::Get();
    // The first registration has to be in before the refresh, otherwise the count of 2 further
    // down would not mean one before and one after.
    ASSERT_TRUE(StepUntil([&] { return this->room.Members().size() == 1; }));
    // A listen list and a selection are set up so that the refresh has something to clear.
    Send(host.Ball()->ListenList({Rose}));
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallListenList));
    room.SelectedMember(Rose);

    room.RefreshScene();
    // Checked without a step: the notice is out and the members, listen list and selection are
    // gone when RefreshScene returns. The rejoin fills the room again later.
    EXPECT_EQ(events->Count(Events::OnRefreshSceneNotify), 1);
    EXPECT_EQ(room.MemberCount(), 0);
    EXPECT_EQ(room.ListenMemberCount(), 0);
    EXPECT_EQ(room.CurSelectedMember(), 0);
    ASSERT_TRUE(WaitForEvent(Events::OnJoinMaskedBall));
    ASSERT_TRUE(StepUntil([&] { return room.MemberCount() == 3; }));
    // One request from the first join and one from the refresh.
    EXPECT_EQ(Requests("joinMaskedBall").size(), 2u);
    EXPECT_EQ(room.LocalExitReason(), MaskedBallManager::ExitReason::Normal);
    // Registered again on the room server, which lost the old link on the way.
    ASSERT_TRUE(StepUntil([&] { return Registers() == 2; }));
    // Lets the host's pending notices arrive before the two checks that nothing was posted.
    ASSERT_TRUE(Flush());
    EXPECT_EQ(events->Count(Events::OnOffline), 0);
    EXPECT_EQ(events->Count(Events::OnMasterInitFinished), 0);  // only the first own member in the scene
}

TEST_F(RoomTest, TheHostLettingTheUserOutReportsTheRoomLostWithItsReason) {
    ASSERT_TRUE(Joined());
    Send(host.Ball()->ForceExit(1));
    ASSERT_TRUE(WaitForEvent(Events::OnOffline));
    // The event's data is the reason the host gave, as an int32_t.
    EXPECT_EQ(std::any_cast<int32_t>(events->Last(Events::OnOffline)->Data), 1);
    EXPECT_EQ(MaskedBallManager::Get().MemberCount(), 0);
    EXPECT_EQ(MaskedBallManager::Get().RoomID(), 0);
}

TEST_F(RoomTest, ALostRoomServerLinkReportsTheRoomLostWithoutData) {
    ASSERT_TRUE(Joined());
    // The link must be up and registered before it is closed, so that there is something to lose.
    ASSERT_TRUE(StepUntil([&] { return this->room.Members().size() == 1; }));
    this->room.Close();
    ASSERT_TRUE(WaitForEvent(Events::OnOffline));
    // An empty payload sets a lost link apart from the host letting the user out, which carries a
    // reason.
    EXPECT_FALSE(events->Last(Events::OnOffline)->Data.has_value());
}

TEST_F(RoomTest, TheExitButtonSaysGoodbyeWithTheWholeMetresWalkedAndLeaves) {
    ASSERT_TRUE(Joined());
    auto& room = MaskedBallManager::Get();
    // The fraction is cut off, not rounded: 12.9 is reported as 12, where rounding would give 13.
    room.AddDisplacementDistance(12.9);
    room.Unload(MaskedBallManager::UnloadReason::ExitButton, false);
    // Game time holds while the host reads the goodbye; the module goes a tenth of a second later.
    EXPECT_EQ(GoodbyeOf(3), (std::vector<std::string>{"unloadMaskedBall", "logMaskedBallWalk", "exitMaskedBall"}));
    ASSERT_TRUE(UnloadedAfterGameTime());
    // The comparison above has shown that a walk report was sent, so the loop does reach its
    // check.
    for (const auto& frame : host.Frames()) {
        if (frame.Name() == "logMaskedBallWalk") {
            EXPECT_EQ(frame.Payload, (Json{{"distance", 12}}));
        }
    }
}

TEST_F(RoomTest, TheHostShuttingTheRoomUnloadsWithoutAnotherExit) {
    ASSERT_TRUE(Joined());
    Send(host.Ball()->ShutDown(2));
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 0; }));
    EXPECT_TRUE(ToastShown("masked_ball_connect_failure"));
    // Only two calls, as exitMaskedBall is left out when the host itself shuts the room.
    EXPECT_EQ(GoodbyeOf(2), (std::vector<std::string>{"unloadMaskedBall", "logMaskedBallWalk"}));
    ASSERT_TRUE(UnloadedAfterGameTime());
}

TEST_F(RoomTest, AUserVotedOutLeavesASecondLaterWithoutAnotherExit) {
    ASSERT_TRUE(Joined());
    // Reason 6 is the vote's outcome. The own member leaves the room at once, but the module stays
    // for another second so that the toast can be seen.
    Send(host.Ball()->MemberLeaves(Master, 6));
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 2; }));
    EXPECT_TRUE(ToastShown("masked_ball_exit_reason_for_kicked_out"));
    EXPECT_TRUE(Goodbye().empty());  // the second has not passed
    engine->RunFor(1.05);               // past the second, short of the tenth that follows the goodbye
    EXPECT_EQ(GoodbyeOf(2), (std::vector<std::string>{"unloadMaskedBall", "logMaskedBallWalk"}));
    ASSERT_TRUE(UnloadedAfterGameTime());
    // The own removal by vote posts no leave event, unlike the administrator's removal in the next
    // test.
    EXPECT_EQ(events->Count(Events::OnMemberMaskedBallLeave), 0);
}

TEST_F(RoomTest, AnAdministratorsRemovalIsReportedBeforeTheLeave) {
    ASSERT_TRUE(Joined());
    Send(host.Ball()->MemberLeaves(Master, 4));
    // Waits for the later of the two events, so the earlier one must be recorded by now and is
    // asserted without another wait.
    ASSERT_TRUE(WaitForEvent(Events::OnMemberMaskedBallLeave));
    ASSERT_EQ(events->Count(Events::OnAdminForbid), 1);
    const auto admin = std::find_if(events->messages.begin(), events->messages.end(), [](const auto& m) { return m.Type == Events::OnAdminForbid; });
    const auto leave = std::find_if(events->messages.begin(), events->messages.end(), [](const auto& m) { return m.Type == Events::OnMemberMaskedBallLeave; });
    // The recorder keeps the messages in the order they came, so comparing the iterators compares
    // the times. Both events are known to be present, so neither search ended at end().
    EXPECT_LT(admin, leave);
}

} // namespace
} // namespace QuenBallTest
