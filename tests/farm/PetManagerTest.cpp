// The pet's host records over the link: which state answers count, the info answer for the named
// pet only, feeding's refusals, the unread-state callbacks, the images of a pet away, the badge
// and bar of an SVGA pet, and the tips of a pet back from a trip timed in UTC.
#include "farm/support/PetFarmFixture.h"

#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "engine/Time/Clock.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"
#include "support/TimeZoneOverride.h"
#include "support/WallClockOverride.h"

using namespace QuenFarmTest;
using Ids = QuenFramework::Modules::EventMsgTypes;
using PetStateInfo = ::Modules::Farm::Pet::PetStateInfo;
using PetUnreadMsgState = ::Modules::Farm::Pet::PetUnreadMsgState;

namespace {

Json State(int32_t peer, int64_t pet, int type = 1, int state = 0, int room = 0) {
    return {{"_peerID", peer}, {"_petID", pet}, {"_petType", type}, {"_state", state}, {"_roomID", room}};
}

} // namespace

TEST_F(PetFarmTest, StateAnswersCountOnlyForTheShownFarm) {
    UsePets(Json::array({{{"pet_id", OwnPet}, {"owner_id", Master}}}));
    ASSERT_TRUE(OpenFarmWithPet());
    auto& pets = PetManager::Get();
    ASSERT_NE(pets.Info(), nullptr);
    EventLog events{Ids::Pet::OnQueryPetState, Ids::Pet::OnGetPetInfo};

    const size_t from = host.FrameCount();
    Answer("onQueryPetState", State(Friend, 9));  // another farm's
    EXPECT_TRUE(events.messages.empty());
    EXPECT_NE(pets.Info(), nullptr);

    Answer("onQueryPetState", State(Master, 777), 1);  // a failure keeps the pet but updates the state
    EXPECT_EQ(events.Count(Ids::Pet::OnQueryPetState), 1u);
    EXPECT_NE(pets.Info(), nullptr);
    EXPECT_EQ(pets.State()->PetID, 777);

    Answer("onQueryPetState", State(Master, 777), 1071003);  // taken like success: the pet changes
    EXPECT_EQ(pets.Info(), nullptr);
    ASSERT_TRUE(AnsweredRequests("queryPetInfo", 1, from));
    EXPECT_EQ(Requests("queryPetInfo", from), (std::vector<Json>{{{"_petID", 777}}}));
    EXPECT_EQ(pets.Info(), nullptr);  // the farm host knows no pet 777
    Answer("onQueryPetInfo", {{"_petID", 5}, {"_petType", 1}});  // not the named pet
    EXPECT_EQ(events.Count(Ids::Pet::OnGetPetInfo), 0u);
    Answer("onQueryPetInfo", {{"_petID", 777}, {"_petType", 1}, {"_vitalityCur", 100}, {"_vitalityMax", 100}});
    EXPECT_EQ(events.Count(Ids::Pet::OnGetPetInfo), 1u);
    ASSERT_NE(pets.Info(), nullptr);
    EXPECT_EQ(pets.Info()->PetID, 777);

    // No pet at all: the badge goes and the farm pet with it.
    Answer("onQueryPetState", State(Master, 0, 0));
    EXPECT_EQ(ShownPet(), nullptr);
    EXPECT_FALSE(Shown("PetAvatarView"));
}

TEST_F(PetFarmTest, FeedingRefusalsShowTheirToastsAndChangeNothing) {
    UsePets(Json::array({{{"pet_id", OwnPet}, {"owner_id", Master}, {"energy", 40}}}));
    ASSERT_TRUE(OpenFarmWithPet());
    EventLog fed{Ids::Pet::OnFeedPet};
    const struct {
        int result;
        const char* toast;
    } cases[] = {{1020056, "farm_pet_feed_in_travel"}, {1040006, "user_limit_function"}, {7, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        const auto toasts = Toasts().size();
        Answer("onFeedPet", {{"_vitalityCur", 99}}, c.result);
        EXPECT_EQ(Toasts().size(), toasts + (c.toast != nullptr ? 1 : 0));
        if (c.toast != nullptr) {
            EXPECT_EQ(Toasts().back(), Text(c.toast));
        }
    }
    EXPECT_EQ(PetManager::Get().Info()->PetEnergy, 40);
    EXPECT_TRUE(fed.messages.empty());
    Answer("onFeedPet", {{"_vitalityCur", 60}});
    EXPECT_EQ(PetManager::Get().Info()->PetEnergy, 60);
    EXPECT_EQ(fed.Count(Ids::Pet::OnFeedPet), 1u);
}

TEST_F(PetFarmTest, UnreadStateAnswersGoToEveryCallerWaiting) {
    UsePets(Json::array({{{"pet_id", OwnPet}, {"owner_id", Master}}}), Master, true, -1);  // the host leaves it unanswered
    ASSERT_TRUE(OpenFarmWithPet());
    auto& pets = PetManager::Get();
    const size_t from = host.FrameCount();
    std::vector<std::string> called;
    pets.GetPetUnreadState([&](const PetUnreadMsgState& s) { called.push_back("first " + std::to_string(static_cast<int>(s.HasUnread))); });
    pets.GetPetUnreadState([&](const PetUnreadMsgState& s) { called.push_back("second " + std::to_string(static_cast<int>(s.HasUnread))); });
    ASSERT_TRUE(Pump([&] {
        size_t ops = 0;
        for (const auto& frame : host.Frames()) ops += frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "syncPetUnreadMsgState";
        return ops >= 2;
    }));
    // The views' own questions from start-up wait too; the answer reaches all, in order.
    Operation("onSyncPetUnreadMsgState", {{"pet_id", OwnPet}, {"has_unread", 1}});
    EXPECT_EQ(called, (std::vector<std::string>{"first 1", "second 1"}));
    EXPECT_EQ(TipText(), Text("pet_has_new_moment"));
    EXPECT_TRUE(Shown("RedBadgeImage"));  // the tip's diary badge, asked at start-up
    Operation("onSyncPetUnreadMsgState", {{"pet_id", OwnPet}, {"has_unread", 0}});
    EXPECT_EQ(called.size(), 2u);
}

TEST_F(PetFarmTest, APetAwayShowsWhereItIs) {
    UsePets(Json::array({{{"pet_id", OwnPet}, {"owner_id", Master}, {"state", 1}}}));
    ASSERT_TRUE(OpenFarmWithPet());
    auto& pets = PetManager::Get();
    EXPECT_EQ(ShownPet(), nullptr);  // away: no pet on the farm
    const auto& state = *pets.State();
    struct Case {
        const char* name;
        PetStateInfo::PetState where;
        int room;
        std::string image;
    };
    const Case cases[] = {
        {"travelling", PetStateInfo::PetState::InTravel, 0, "pet_img_dog_traveling_01.png"},
        {"in a chat room", PetStateInfo::PetState::InTravel, 5, "pet_img_avatar_in_room.png"},
        {"in foster care", PetStateInfo::PetState::InFosterCare, 0, "pet_img_avatar_fosterCare_image.png"},
        {"at home", PetStateInfo::PetState::InProfile, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto asked = state;
        asked.State = c.where;
        asked.RoomID = c.room;
        EXPECT_EQ(pets.GetStateResName(1, 1, asked), c.image);
    }
    EXPECT_EQ(pets.GetStateResName(1, 7, {.State = PetStateInfo::PetState::InTravel}), "pet_img_dog_traveling_02.png");
}

TEST_F(PetFarmTest, AnSvgaPetHasItsEnergyBarButNoViewsThatFollowAModel) {
    UsePets(Json::array({{{"pet_id", OwnPet}, {"owner_id", Master}, {"type", 2}, {"energy", 20}, {"lower_energy", 30}}}));
    ASSERT_TRUE(OpenFarmWithPet());
    EXPECT_EQ(ShownPet(), nullptr);
    EXPECT_TRUE(Shown("PetAvatarView"));
    ASSERT_TRUE(Shown("EnergyProgressSlider"));
    EXPECT_EQ(TesselEngine::GameObject::Find("EnergyText")->GetComponent<TesselEngine::Text>()->text(), "20%");
    const auto fill = TesselEngine::GameObject::Find("EnergyProgressImage")->GetComponent<TesselEngine::Image>()->color();
    EXPECT_FLOAT_EQ(fill.g, 0.3529412f);  // hungry: below its lower energy
    EXPECT_FALSE(Shown("PetHungerUI"));
    EXPECT_FALSE(Shown("PetMessageTipUI"));
    EXPECT_FALSE(Shown("PetFeedUI"));
}

// The host stamps a pet's return in seconds since 1970 UTC; the tip's age is measured in UTC,
// so a device eight hours east of UTC picks the same tips at the same boundaries.
TEST_F(PetFarmTest, TheReturnTipIsTimedInUtc) {
    UsePets(Json::array({{{"pet_id", OwnPet}, {"owner_id", Master}}}));
    ASSERT_TRUE(OpenFarmWithPet());
    QuenTest::WallClockOverride wall;
    const QuenTest::TimeZoneOverride zone("CST-8");  // eight hours east of UTC
    const auto& tips = QuenFramework::GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>()
                           .Get<::Modules::Foundation::ConfigTables::PetConfigTable>();
    using Tips = ::Modules::Foundation::ConfigTables::Model::PetTipsConfig::TipsType;
    constexpr int64_t Now = 1'767'000'000;
    const std::pair<int64_t, Tips> cases[] = {{0, Tips::UnreadMsg6Hours}, {21600, Tips::UnreadMsg6Hours}, {21601, Tips::UnreadMsg24Hours},
                                              {86400, Tips::UnreadMsg24Hours}, {86401, Tips::UnreadMsg1Day}};
    for (const auto& [age, type] : cases) {
        SCOPED_TRACE(age);
        const auto expected = tips.GetTip(1, type);
        ASSERT_FALSE(expected.empty());
        UsePets(Json::array({{{"pet_id", OwnPet}, {"owner_id", Master}}}), Master, true, 0, {{"go_home", 1}, {"_sendDT", Now - age}});
        // Mid-second, so that the time the answers take never reaches the next second.
        TesselEngine::Clock::SetWallClock(Now * 1000 + 100);
        Answer("onQueryPetInfo", {{"_petID", OwnPet}, {"_petType", 1}, {"_gradeLevel", 1}, {"_ownerID", Master}, {"_vitalityCur", 100},
                                  {"_vitalityMax", 100}, {"_tripMinVitality", 30}});
        EXPECT_TRUE(Pump([&] { return TipText() == expected; })) << TipText();
    }
}

TEST_F(PetFarmTest, ATipWithNewsOpensThePetsDiaryOnTheOwnersFarm) {
    UsePets(Json::array({{{"pet_id", OwnPet}, {"owner_id", Master}}}), Master, true, 1);
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(Pump([] { return TipText() == Text("pet_has_new_moment") && Shown("RedBadgeImage"); }));
    const size_t from = host.FrameCount();
    TapWidget("PetMessageTipUI");
    ASSERT_TRUE(Pump([&] {
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "OpenPetDaily") return true;
        }
        return false;
    }));
    for (const auto& frame : host.Frames()) {
        if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "OpenPetDaily") {
            EXPECT_EQ(frame.Payload, (Json{{"pet_id", OwnPet}, {"cp_id", 0}}));
        }
    }
    EXPECT_FALSE(Shown("RedBadgeImage"));
    EXPECT_FALSE(Shown("PetMessageTipUI"));
}
