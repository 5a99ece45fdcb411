// The room's member list by taps against the ball host: the member count, the listening members
// in dice order with their numbers and marks, names from other members kept as text, the
// speaking indicator for half a second (never for a muted member), a tap opening the own masked
// card or the member card, and the button that opens and closes the mini-map.
#include "tests/ball_ui/support/BallListsFixture.h"

#include "ball/ui/Cards/BusinessCardViewController.h"
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "ball/world/actions/ActionManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Utils/Format.h"
#include "framework/Utils/TextUtils.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using QuenFramework::Scenes::MaskedBall::BusinessCard::BusinessCardViewController;
using QuenFramework::Scenes::MaskedBall::UserData::MaskedBallUserDataViewController;
using QuenFramework::Utils::TextUtils;
using ::Modules::MaskedBall::ActionManager;

class MemberListTest : public BallListsTest {
protected:
    static std::vector<int32_t> ShownIDs() {
        std::vector<int32_t> ids;
        for (const auto* cell : MemberCells()) ids.push_back(cell->MaskedID());
        return ids;
    }
    // Waits until the list shows these members, in any order.
    bool WaitForMembers(std::vector<int32_t> ids) {
        std::sort(ids.begin(), ids.end());
        return StepUntil([&] {
            auto shown = ShownIDs();
            std::sort(shown.begin(), shown.end());
            return shown == ids;
        });
    }
    static MemberCell* CellOf(int32_t maskedID) {
        for (auto* cell : MemberCells()) {
            if (cell->MaskedID() == maskedID) return cell;
        }
        return nullptr;
    }
    static std::string CountText() {
        const auto* text = WidgetOf<TesselEngine::Text>("MemberUI", "CountText");
        return text != nullptr ? text->text() : std::string("(none)");
    }
    static std::string ExpectedCount() {
        return QuenFramework::Utils::Format("{0}{1}", MaskedBallManager::Get().MemberCount(), QuenFramework::LocalizedString::Get("masked_ball_person_unit"));
    }
};

TEST_F(MemberListTest, TheCountFollowsJoinsAndLeavesAndTheListFollowsTheListenList) {
    ASSERT_TRUE(OpenRoomWithLists());
    EXPECT_EQ(CountText(), ExpectedCount());
    EXPECT_TRUE(MemberCells().empty()) << "nobody is listed before the host's listen list";

    Send(host.Ball()->ListenList({Fox}));
    ASSERT_TRUE(WaitForMembers({Master, Fox}));  // the own user belongs to a listen list, both elsewhere (101)
    EXPECT_FALSE(Shown(CellOf(Fox), "AvatarImage/SortIcon"));

    Host::BallHost::Member owl;
    owl.MaskedID = 20003;
    owl.Name = "Owl";
    Send(host.Ball()->MemberJoins(owl));
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 4; }));
    ASSERT_TRUE(StepUntil([&] { return CountText() == ExpectedCount(); }));

    Send(host.Ball()->MemberLeaves(Fox, 3));
    ASSERT_TRUE(WaitForMembers({Master}));
    EXPECT_EQ(CountText(), ExpectedCount());

    Send(host.Ball()->ListenList({}));
    ASSERT_TRUE(WaitForMembers({}));
}

// Players of a dice round come first in their order, numbered from 1, with the game mark; the
// others follow without a number.
TEST_F(MemberListTest, DicePlayersComeFirstNumberedInTheirOrder) {
    ASSERT_TRUE(OpenRoomWithLists());
    auto& actions = ActionManager::Get();
    Send(host.Ball()->DiceRequest(Rose, "enterDiceGame", {{"_seatID", 1}}));
    Send(host.Ball()->DiceRequest(Fox, "enterDiceGame", {{"_seatID", 2}}));
    ASSERT_TRUE(StepUntil([&] { return actions.GetSitObjID(Rose) == 201u && actions.GetSitObjID(Fox) == 202u; }));
    Send(host.Ball()->DiceRequest(Fox, "startDiceGame", {{"_userName", "Fox"}}));
    Send(host.Ball()->DiceRequest(Rose, "joinDiceGame", {{"_type", 1}, {"_userName", "Rose"}}));
    Send(host.Ball()->DiceRoundStarts());
    Send(host.Ball()->ListenList({Rose, Fox}));
    ASSERT_TRUE(StepUntil([&] { return MemberCells().size() == 3 && MemberCells()[0]->MaskedID() != Master && MemberCells()[1]->MaskedID() != Master; }));
    const auto cells = MemberCells();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(cells[i], "AvatarImage/SortIcon"));
        EXPECT_EQ(TextOf(cells[i], "AvatarImage/SortIcon/SortText"), std::to_string(i + 1));
        EXPECT_TRUE(Shown(cells[i], "AvatarImage/GameImage"));
        EXPECT_FALSE(Shown(cells[i], "AvatarImage/SofaImage"));
    }
    EXPECT_EQ(cells[2]->MaskedID(), Master);
    EXPECT_FALSE(Shown(cells[2], "AvatarImage/SortIcon"));
    EXPECT_FALSE(Shown(cells[2], "AvatarImage/GameImage"));
}

// A member who names himself with tag marks shows them as text inside the name colour.
TEST_F(MemberListTest, AMembersNameIsShownAsTextInItsColour) {
    ASSERT_TRUE(OpenRoomWithLists());
    const std::string name = "<color=#00FF00>Eve</color>[coin]";
    Host::BallHost::Member eve;
    eve.MaskedID = 20004;
    eve.Gender = 2;
    eve.Name = name;
    Send(host.Ball()->MemberJoins(eve));
    Send(host.Ball()->ListenList({20004}));
    ASSERT_TRUE(StepUntil([&] { return CellOf(20004) != nullptr; }));
    EXPECT_EQ(TextOf(CellOf(20004), "UserNameLayout/UserNameText"), TextUtils::SetNameColor(2, TextUtils::EscapeRichText(name)));
    EXPECT_EQ(TextOf(CellOf(Master), "UserNameLayout/UserNameText"),
              TextUtils::SetNameColor(1, TextUtils::EscapeRichText(Member(Master)->Info()->GetName())));
}

TEST_F(MemberListTest, ASpeakingMemberShowsTheIndicatorForHalfASecondUnlessMuted) {
    ASSERT_TRUE(OpenRoomWithLists());
    Send(host.Ball()->ListenList({Rose}));
    ASSERT_TRUE(WaitForMembers({Master, Rose}));
    SettleLists();

    // Fox does not hold the floor: his voice marks nothing.
    Send(host.Ball()->MembersSpeak({Fox, Rose}));
    ASSERT_TRUE(StepUntil([&] { return CellOf(Rose)->IsSpeaking(); }));
    EXPECT_FALSE(CellOf(Master)->IsSpeaking());
    const double tick = 0.05;
    EXPECT_NEAR(SecondsUntil([&] { return !CellOf(Rose)->IsSpeaking(); }, tick), 0.5, tick + 1e-6);

    // A new notice while it shows starts the half second again (the own user's indicator shows
    // that the notice was handled).
    Send(host.Ball()->MembersSpeak({Rose}));
    ASSERT_TRUE(StepUntil([&] { return CellOf(Rose)->IsSpeaking(); }));
    engine->RunFor(0.3);
    ASSERT_TRUE(CellOf(Rose)->IsSpeaking());
    Send(host.Ball()->MembersSpeak({Rose, Master}));
    ASSERT_TRUE(StepUntil([&] { return CellOf(Master)->IsSpeaking(); }));
    engine->RunFor(0.3);
    EXPECT_TRUE(CellOf(Rose)->IsSpeaking());
    EXPECT_NEAR(SecondsUntil([&] { return !CellOf(Rose)->IsSpeaking(); }, tick), 0.2, tick + 1e-6);

    QuenFramework::API::CppRequest::MaskedBallCppRequest::ShieldMaskedBallSpeaker(Rose, true);
    ASSERT_TRUE(StepUntil([] { return Member(Rose)->Info()->IsShield; }));
    ASSERT_TRUE(StepUntil([&] { return CellOf(Rose) != nullptr && Shown(CellOf(Rose), "UserNameLayout/ShieldImage"); }));
    SettleLists();
    Send(host.Ball()->MembersSpeak({Rose, Master}));
    ASSERT_TRUE(StepUntil([&] { return CellOf(Master)->IsSpeaking(); }));
    EXPECT_FALSE(CellOf(Rose)->IsSpeaking()) << "a muted member never shows the indicator";
}

// A cell of the recycling list that showed one member and now shows another no longer speaks
// for the first: when she is listed beyond the shown cells, her voice lights no one else's cell.
TEST_F(MemberListTest, ARecycledCellNeverShowsAnotherMembersVoice) {
    ASSERT_TRUE(OpenRoomWithLists());
    std::vector<int32_t> joiners;
    for (int32_t id = 20010; id < 20017; ++id) {
        Host::BallHost::Member member;
        member.MaskedID = id;
        member.Name = "Guest" + std::to_string(id);
        Send(host.Ball()->MemberJoins(member));
        joiners.push_back(id);
    }
    ASSERT_TRUE(StepUntil([] { return MaskedBallManager::Get().MemberCount() == 10; }));
    const int32_t last = joiners.back();
    Send(host.Ball()->ListenList({last}));
    ASSERT_TRUE(WaitForMembers({Master, last}));

    std::vector<int32_t> everyone{Rose, Fox};
    everyone.insert(everyone.end(), joiners.begin(), joiners.end());
    Send(host.Ball()->ListenList(everyone));
    ASSERT_TRUE(StepUntil([&] { return MemberCells().size() > 2 && CellOf(last) == nullptr; })) << "the last joiner is listed beyond the shown cells";
    SettleLists();

    Send(host.Ball()->MembersSpeak({last, Master}));
    ASSERT_TRUE(StepUntil([&] { return CellOf(Master) != nullptr && CellOf(Master)->IsSpeaking(); }));
    for (const auto* cell : MemberCells()) {
        if (cell->MaskedID() != Master) {
            EXPECT_FALSE(cell->IsSpeaking()) << cell->MaskedID();
        }
    }
}

TEST_F(MemberListTest, ATappedMemberOpensTheOwnMaskedCardOrTheMemberCard) {
    ASSERT_TRUE(OpenRoomWithLists());
    Send(host.Ball()->ListenList({Rose}));
    ASSERT_TRUE(WaitForMembers({Master, Rose}));
    TapOn(CellOf(Master));
    EXPECT_NE(Top<BusinessCardViewController>(), nullptr);
    EXPECT_FALSE(Screens()->ContainsWhere([](const auto& c) { return dynamic_cast<const MaskedBallUserDataViewController*>(&c) != nullptr; }));
    Top<QuenFramework::Scenes::UI::SceneViewController>()->Close();
    engine->Step(0);

    TapOn(CellOf(Rose));
    EXPECT_NE(Top<MaskedBallUserDataViewController>(), nullptr);
}

TEST_F(MemberListTest, TheCountButtonOpensAndClosesTheMiniMap) {
    ASSERT_TRUE(OpenRoomWithLists());
    TapOn(WidgetOf<TesselEngine::Button>("MemberUI", "MemberCountImage"));
    ASSERT_NE(Top<MiniMapViewController>(), nullptr);
    TapOn(WidgetOf<TesselEngine::Button>("MemberUI", "MemberCountImage"));
    EXPECT_NE(ReadyRoot(), nullptr);
    EXPECT_FALSE(Screens()->ContainsWhere([](const auto& c) { return dynamic_cast<const MiniMapViewController*>(&c) != nullptr; }));
}

} // namespace
} // namespace QuenBallTest
