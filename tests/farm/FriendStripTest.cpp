// The friend strip over the farm host's friend list: the rows with what each farm offers and
// their countdowns on the farm timer, the couple partner first, names from other users shown as
// plain text, a tap on a row that visits that farm, and the strip's start position.
#include "farm/support/FarmSocialFixture.h"

#include "farm/QuenGame/Farm/Friend/FriendListCell.h"
#include "farm/support/FarmWorld.h"
#include "framework/UI/UriImage.h"
#include "framework/Utils/DateUtils.h"
#include "TestPaths.h"

#include <algorithm>

using namespace QuenFarmTest;
using QuenGame::Farm::Friend::FriendListCell;

namespace {

std::string IconOf(TesselEngine::GameObject* cell) {
    auto* icon = cell != nullptr ? cell->transform()->Find("StatusImage") : nullptr;
    if (icon == nullptr || !icon->gameObject()->activeInHierarchy()) return "";
    return icon->GetComponent<QuenFramework::UI::UriImage>()->Uri();
}

std::string Texture(const char* name) { return QuenGame::PathUtils::FarmTexture(name); }

} // namespace

class FriendStripTest : public FarmSocialTest {
protected:
    [[nodiscard]] static ScrollView& List() { return StripList(); }
    // The module's requests since a frame index, each as "name payload" exactly as the host read it.
    [[nodiscard]] std::vector<std::string> Sent(size_t from) const {
        std::vector<std::string> sent;
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::CppRequest)) sent.push_back(frame.Name() + " " + frame.PayloadText());
        }
        return sent;
    }
    bool UserCardAsked(int32_t userID) {
        return Pump([&] {
            for (const auto& frame : host.Frames()) {
                if (frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "syncUserCard" && frame.Payload.value("user_id", 0) == userID) return true;
            }
            return false;
        });
    }
};

TEST_F(FriendStripTest, ListsTheHostsFriendsWithWhatTheirFarmsOfferAndCountsTheirCropsDown) {
    ASSERT_TRUE(OpenFarm());
    ASSERT_NE(Strip(), nullptr);

    // The signed-in user has the row above the list; the couple partner heads the friends.
    auto* own = Part(Strip(), "FriendCell");
    EXPECT_EQ(TextOf(own, "LevelText"), "Lv3");
    EXPECT_EQ(TextOf(own, "UserNameText"), Text("myself"));
    EXPECT_FALSE(Part(Strip(), "EmptyText")->activeSelf());
    ASSERT_EQ(List().numItems(), 2u);

    struct Row { int32_t id; const char* level; const char* icon; int countdown; bool couple; };
    const Row rows[] = {
        {Friend, "Lv5", "farm_img_friend_status_steal", 20, true},      // a ripe crop; the next in 20 s
        {Protected, "Lv2", "farm_img_friend_status_empty", 40, false},  // an empty land under protection
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].id);
        auto* cell = Cell(List(), i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(List().GetData<::Modules::Farm::FarmFriendItem>(i)->UserID, rows[i].id);
        EXPECT_EQ(TextOf(cell, "LevelText"), rows[i].level);
        EXPECT_EQ(IconOf(cell), Texture(rows[i].icon));
        EXPECT_EQ(TextOf(cell, "TimeText"), QuenFramework::Utils::DateUtils::ConvertToHMS(rows[i].countdown));
        EXPECT_EQ(Shown(cell, "CPImage"), rows[i].couple);
        EXPECT_FALSE(Shown(cell, "ArrowImage"));
    }

    // Names are the host's cards; mark-up in another user's name stays text.
    ASSERT_TRUE(UserCardAsked(Friend));
    ASSERT_TRUE(UserCardAsked(Protected));
    Operation("onSyncUserCard", {{"user_id", Friend}, {"user_name", "<color=red>Al</color>"}, {"remark", ""}});
    Operation("onSyncUserCard", {{"user_id", Protected}, {"user_name", "Bo"}, {"remark", "Bob"}});
    auto* name = Part(Cell(List(), 0), "UserNameText")->GetComponent<TesselEngine::Text>();
    EXPECT_TRUE(name->text().starts_with("<color=")) << name->text();  // as typed, cut to the label
    EXPECT_FALSE(name->supportRichText());
    EXPECT_EQ(TextOf(Cell(List(), 1), "UserNameText"), "Bob");

    // Every second of game time counts the rows down, without a word from the host.
    Advance(1, 0.25);
    const auto& protectedFarm = *FarmFriendManager::Get().FriendData().at(Protected);
    EXPECT_LT(protectedFarm.MatureLeftDT, 40);
    EXPECT_EQ(TextOf(Cell(List(), 1), "TimeText"), QuenFramework::Utils::DateUtils::ConvertToHMS(protectedFarm.MatureLeftDT));
    // At 0 the row empties its countdown and offers the ripe crop.
    Advance(40, 0.5);
    EXPECT_EQ(TextOf(Cell(List(), 1), "TimeText"), "");
    EXPECT_EQ(IconOf(Cell(List(), 1)), Texture("farm_img_friend_status_steal"));
}

TEST_F(FriendStripTest, ATapOnAFriendVisitsThatFarmAndSelectsItsRow) {
    ASSERT_TRUE(OpenFarm());
    const size_t from = host.FrameCount();
    Touch(Cell(List(), 1));
    ASSERT_TRUE(AnsweredRequests("queryPetState", 1, from));
    // The visit asks for that farm's data, byte for byte as the host reads it.
    std::vector<std::string> sent;
    for (const auto& frame : host.Frames()) {
        if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::CppRequest)) sent.push_back(frame.Name() + " " + frame.PayloadText());
    }
    EXPECT_EQ(sent, (std::vector<std::string>{R"(getFarmInfo {"_userID":20002})", R"(getFarmlandList {"_userID":20002})",
                                              R"(queryCouple {"_module":0,"_beQueryID":20002})", R"(queryPetState {"_peerID":20002})"}));
    EXPECT_EQ(Farm().UserID(), Protected);

    engine->RunFrames(2);
    auto* selected = Cell(List(), 1);
    EXPECT_TRUE(Shown(selected, "ArrowImage"));
    EXPECT_FALSE(Shown(selected, "TimeText"));
    EXPECT_FALSE(Shown(Cell(List(), 0), "ArrowImage"));

    // Once the switch curtain lets touches through, the own row goes home and clears the selection.
    Advance(0.5, 0.1);
    const size_t home = host.FrameCount();
    Touch(Part(Strip(), "FriendCell"));
    ASSERT_TRUE(AnsweredRequests("queryPetState", 1, home));
    EXPECT_EQ(Requests("getFarmInfo", home), (std::vector<Json>{Json{{"_userID", Master}}}));
    EXPECT_EQ(Farm().UserID(), Master);
    engine->RunFrames(2);
    EXPECT_FALSE(Shown(Cell(List(), 1), "ArrowImage"));
}

// A friend's row (no couple here: a partner's crops are collected, not stolen): the tap visits
// that farm; there a crop ripens on the farm's clock and a tap on it steals it; the host takes the
// crop and the thief's share shows.
TEST_F(FriendStripTest, AFriendVisitedFromTheStripHasItsRipeCropStolen) {
    auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
    scenario.Farm->erase("couple");
    UseScenario(std::move(scenario));
    ASSERT_TRUE(OpenFarm());
    ASSERT_EQ(List().GetData<::Modules::Farm::FarmFriendItem>(0)->UserID, Friend);
    size_t from = host.FrameCount();
    Touch(Cell(List(), 0));
    ASSERT_TRUE(AnsweredRequests("queryPetState", 1, from));
    EXPECT_EQ(Sent(from), (std::vector<std::string>{R"(getFarmInfo {"_userID":20001})", R"(getFarmlandList {"_userID":20001})",
                                                    R"(queryCouple {"_module":0,"_beQueryID":20001})", R"(queryPetState {"_peerID":20001})"}));
    ASSERT_EQ(Farm().UserID(), Friend);
    ASSERT_FALSE(Farm().ISVisitor());

    // Land 2 (in the middle of the screen, clear of the strip) ripens in 20 s on both clocks.
    ASSERT_EQ(Land(2).PlantStatus, LandItem::LandPlantStatus::Growing);
    AdvancePeer(21);
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return Land(2).PlantStatus == LandItem::LandPlantStatus::Mature; }, 0.25));
    ASSERT_NE(CropOf(2), nullptr);
    engine->RunFrames(2);
    from = host.FrameCount();
    TapAt(*engine, ScreenPointOf(*CropOf(2)));
    ASSERT_TRUE(AnsweredRequests("stealVegetables", 1, from));
    EXPECT_EQ(Sent(from), std::vector<std::string>{R"(stealVegetables {"_userID":20001,"_landID":2})"});
    const auto farms = host.Farm()->Snapshot().Farms;
    const auto partner = std::find_if(farms.begin(), farms.end(), [](const auto& farm) { return farm.UserID == Friend; });
    ASSERT_NE(partner, farms.end());
    EXPECT_EQ(partner->Lands[1].PlantStatus, 2) << "the host's crop is stolen";

    Advance(1, 0.1);  // the gain rises over the land, then the thief's share shows
    auto* stolen = Find("StealVegetablesUI");
    ASSERT_NE(stolen, nullptr);
    EXPECT_EQ(TextOf(stolen, "Content/GoldText"), "2");
    EXPECT_EQ(TextOf(stolen, "Content/StarText"), "1");
    EXPECT_EQ(Farm().UserID(), Friend);
}

// A row's state icon: a crop to steal first whatever the level, then a mole, then (from level 2)
// a land to plant or an empty land.
TEST_F(FriendStripTest, ARowsIconShowsWhatItsFarmOffersFirst) {
    enum Status { None = 0, Steal = 1, Plant = 2, HasEmptyLand = 3 };
    struct Case { const char* name; int level; int status; int mole; const char* icon; };
    const Case cases[] = {
        {"level 1, a land to plant", 1, Plant, 0, nullptr},
        {"level 1, a crop to steal", 1, Steal, 0, "farm_img_friend_status_steal"},
        {"a crop to steal and a mole", 3, Steal, 1, "farm_img_friend_status_steal"},
        {"a mole and a land to plant", 3, Plant, 1, "farm_img_farm_friend_hammer"},
        {"a mole and an empty land", 3, HasEmptyLand, 1, "farm_img_farm_friend_hammer"},
        {"a mole at level 1", 1, None, 1, "farm_img_farm_friend_hammer"},
        {"a land to plant", 2, Plant, 0, "farm_img_friend_status_plant"},
        {"an empty land", 2, HasEmptyLand, 0, "farm_img_friend_status_empty"},
        {"nothing", 3, None, 0, nullptr},
    };
    ASSERT_TRUE(OpenFarm());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("onGetFriendFarmList", {{"_list", Json::array({{{"_userID", Master}},
                                                              {{"_userID", 30001}, {"_farmLevel", c.level}, {"_status", c.status}, {"_moleState", c.mole}}})}});
        engine->RunFrames(2);
        EXPECT_EQ(IconOf(Cell(List(), 0)), c.icon == nullptr ? "" : Texture(c.icon));
    }
}

// A couple record about the signed-in user puts a listed partner first and marks it; a partner
// who is not listed moves nothing (the strip still hears of it); a record about someone else
// does nothing.
TEST_F(FriendStripTest, ACoupleRecordPutsAListedPartnerFirst) {
    ASSERT_TRUE(OpenFarm());
    Answer("onGetFriendFarmList", {{"_list", Json::array({{{"_userID", Master}}, {{"_userID", 30001}, {"_farmLevel", 2}},
                                                          {{"_userID", 30002}, {"_farmLevel", 2}}, {{"_userID", 30003}, {"_farmLevel", 2}}})}});
    engine->RunFrames(2);
    EventLog events{EventMsgTypes::Farm::OnGetFriendFarmList};
    const auto order = [] {
        std::vector<int32_t> ids;
        for (const auto& item : FarmFriendManager::Get().FriendList()) ids.push_back(item->UserID);
        return ids;
    };
    struct Case { const char* name; int32_t about; int32_t partner; size_t posted; std::vector<int32_t> order; };
    const Case cases[] = {
        {"a listed partner", Master, 30003, 1, {30003, 30001, 30002}},
        {"a partner not listed", Master, 39999, 2, {30003, 30001, 30002}},
        {"another user's partner", 30001, 30002, 2, {30003, 30001, 30002}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("onQueryCouple", {{"_beQueryID", c.about}, {"_peerID", c.partner}});
        engine->RunFrames(2);
        EXPECT_EQ(events.Count(EventMsgTypes::Farm::OnGetFriendFarmList), c.posted);
        EXPECT_EQ(order(), c.order);
    }
    EXPECT_TRUE(FarmFriendManager::Get().FriendData().at(30003)->IsCp);
    EXPECT_FALSE(FarmFriendManager::Get().FriendData().at(30002)->IsCp);
    EXPECT_TRUE(Shown(Cell(List(), 0), "CPImage"));
    EXPECT_FALSE(Shown(Cell(List(), 1), "CPImage"));
}

// The shown friend's lands tell its row what the farm offers now (a mole by a growing crop and
// its ripening, then only an empty land); the strip hears of a change, not of a repeat.
TEST_F(FriendStripTest, TheShownFriendsLandsUpdateItsRow) {
    ASSERT_TRUE(OpenFarm());
    const size_t from = host.FrameCount();
    Touch(Cell(List(), 0));
    ASSERT_TRUE(AnsweredRequests("queryPetState", 1, from));
    ASSERT_EQ(Farm().UserID(), Friend);
    EventLog events{EventMsgTypes::Farm::OnGetFriendFarmList};
    const auto& row = *FarmFriendManager::Get().FriendData().at(Friend);

    Json mole = LandJson(3, 3, 0, 90, Friend);
    mole["_moleState"] = 1;
    struct Case { const char* name; Json lands; int left; int status; int mole; const char* icon; size_t posted; };
    const Case cases[] = {
        {"a mole by a growing crop", Json::array({mole}), 90, 0, 1, "farm_img_farm_friend_hammer", 1},
        {"the same lands again", Json::array({mole}), 90, 0, 1, "farm_img_farm_friend_hammer", 1},
        {"an empty land", Json::array({LandJson(3, 2)}), 0, 3, 0, "farm_img_friend_status_empty", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("onGetFarmlandList", LandList(Friend, c.lands));
        engine->RunFrames(2);
        EXPECT_EQ(row.MatureLeftDT, c.left);
        EXPECT_EQ(static_cast<int>(row.Status), c.status);
        EXPECT_EQ(static_cast<int>(row.MoleState), c.mole);
        EXPECT_EQ(IconOf(Cell(List(), 0)), Texture(c.icon));
        EXPECT_EQ(events.Count(EventMsgTypes::Farm::OnGetFriendFarmList), c.posted);
    }
}

TEST_F(FriendStripTest, AnEmptyFriendListShowsTheEmptyText) {
    ASSERT_TRUE(OpenFarm());
    Answer("onGetFriendFarmList", {{"_list", Json::array({{{"_userID", Master}, {"_farmLevel", 3}}})}});
    engine->RunFrames(2);
    EXPECT_TRUE(Part(Strip(), "EmptyText")->activeInHierarchy());
    EXPECT_EQ(List().numItems(), 0u);
    EXPECT_EQ(Part(Strip(), "EmptyText")->GetComponent<TesselEngine::Text>()->text(), Text("farm_friend_list_empty"));
}

// Where the strip starts: the shown farm's row third in view, or the last five rows near the end.
TEST_F(FriendStripTest, StartsWithTheShownFarmsRowInView) {
    struct Case { int friends; int shownAt; int start; };
    const Case cases[] = {{10, 0, 0}, {10, 4, 2}, {10, 7, 5}, {10, 9, 5}, {3, 2, 0}, {10, -1, 0}};
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmInfo", "getFarmlandList", "queryCouple", "queryPetState"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.friends) + " friends, shown at " + std::to_string(c.shownAt));
        Json list = Json::array({{{"_userID", Master}}});
        for (int i = 0; i < c.friends; ++i) list.push_back({{"_userID", 30000 + i}, {"_farmLevel", 2}});
        Answer("onGetFriendFarmList", {{"_list", list}});
        FarmManager::Get().GetFarmData(c.shownAt < 0 ? 39999 : 30000 + c.shownAt);
        EXPECT_EQ(FarmFriendManager::Get().GetScrollToIndex(), c.start);
    }
}

// A farm opened on a friend's page scrolls the strip to that friend and selects it, once.
TEST_F(FriendStripTest, AFarmOpenedOnAFriendScrollsToThatFriendOnce) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    engine->RunFrames(3);
    EXPECT_EQ(List().DataContext->SelectedTag, Friend);
    EXPECT_EQ(FarmManager::FriendID(), 0);
    EXPECT_TRUE(Shown(Cell(List(), 0), "ArrowImage"));
}
