// The pet page over the farm host, opened by a tap on the pet badge: the pet's record on the page,
// the host operations its buttons send, the energy bar and feeding of an SVGA pet, the speech tip
// and the diary's badges, the refresh when the app comes back, and pets the configuration lacks.
#include "farm/support/PetDetailFixture.h"
#include "farm/support/BackKey.h"

#include "comm/API/Http/PetHttpAPI.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "engine/Platform/Application.h"
#include "engine/Time/Clock.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"
#include "support/TimeZoneOverride.h"
#include "support/WallClockOverride.h"

using namespace QuenFarmTest;
using Ids = QuenFramework::Modules::EventMsgTypes;
using Tips = ::Modules::Foundation::ConfigTables::Model::PetTipsConfig::TipsType;

namespace {

std::string TipOf(int petType, Tips type) {
    return QuenFramework::GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>()
        .Get<::Modules::Foundation::ConfigTables::PetConfigTable>()
        .GetTip(petType, type);
}

} // namespace

TEST_F(PetDetailTest, TheAvatarOpensThePageWithThePetsRecord) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    EXPECT_TRUE(PageShown("PetUI"));
    EXPECT_EQ(PageText("NameText"), "Rex");
    EXPECT_EQ(PageText("IDText"), "00042");
    EXPECT_EQ(PageText("Manifesto"), "Guarding the carrots");
    EXPECT_EQ(PageText("GiftValueText"), "3");
    EXPECT_EQ(PageText("LikeValueText"), "7");
    EXPECT_TRUE(PageShown("DailyButton"));
    EXPECT_EQ(PageImage("FoodImage"), "Assets/Bundles/Pet/Texture/Icon/pet_img_dog_food_01.png");
    EXPECT_EQ(PageImage("Levelicon"), "Assets/Bundles/Pet/Texture/Icon/farm_img_pet_lv1.png");
    EXPECT_EQ(PageImage("GroupTypeImage"), "Assets/Bundles/Pet/Texture/Icon/farm_pet_group_type_2.png");
}

// The id is zero-padded to five digits and never cut; the host's newer record of the same pet
// refreshes the texts of the open page.
TEST_F(PetDetailTest, TheIdShowsAtLeastFiveDigits) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    const std::pair<int64_t, const char*> cases[] = {{0, "00000"}, {42, "00042"}, {99999, "99999"}, {123456, "123456"}};
    for (const auto& [id, shown] : cases) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(HostChangesPet(PagePet(OwnPet, Master, DogType, {{"show_id", id}})));
        EXPECT_EQ(PageText("IDText"), shown);
        EXPECT_NE(Page(), nullptr);
    }
}

// Each button sends its host operation in its exact envelope and leaves the page open; a pet at
// home opens its diary when tapped.
TEST_F(PetDetailTest, ButtonsSendTheirHostOperations) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    struct Case {
        const char* button;
        Json op;
    };
    const Case cases[] = {
        {"PetStoreBtn", Op("OpenPetStore", Json::object())},
        {"ExplainBtn", Op("openBrowser", {{"url", QuenFramework::API::Http::PetHttpAPI::BuildPetHelpUrl(OwnPet, true)}})},
        {"DailyButton", Op("OpenPetDaily", {{"pet_id", OwnPet}, {"cp_id", 0}})},
        {"PetClickImage", Op("OpenPetDaily", {{"pet_id", OwnPet}, {"cp_id", 0}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const size_t from = host.FrameCount();
        TapPage(c.button);
        const std::string name = c.op["op_name"];
        ASSERT_TRUE(Pump([&] { return !Ops(name, from).empty(); }));
        Settle();
        EXPECT_EQ(Ops(name, from), std::vector<Json>{c.op});
        EXPECT_EQ(OpNames(from), std::vector<std::string>{name});
        EXPECT_NE(Page(), nullptr);
    }
    EXPECT_NE(QuenFramework::API::Http::PetHttpAPI::BuildPetHelpUrl(OwnPet, true).find("is_owner=1&pet_id=501"), std::string::npos);

    // The close button, a touch outside the page's content and the back key close it, back to
    // the farm home.
    TapPage("CloseButton");
    EXPECT_EQ(Page(), nullptr);
    EXPECT_FALSE(Shown("PetUI"));
    ASSERT_TRUE(OpenPage());
    TapAt(*engine, {20, 20});
    EXPECT_EQ(Page(), nullptr);
    ASSERT_TRUE(OpenPage());
    PressBack(*engine);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_NE(TopScreen<QuenGame::Farm::FarmViewController>(), nullptr);
}

// On a friend's farm the friend's pet has no diary for the user: no diary button, a tap on the
// pet sends nothing, the help page is the visitor's, no badge or finger. A couple's pet that the
// user owns with the friend opens its diary with the couple's id.
TEST_F(PetDetailTest, AFriendsPetHasNoDiaryAndACouplesPetSendsItsCoupleId) {
    UsePagePets(Json::array({PagePet(FriendPet, Friend, DogType, {{"unread", {{"has_unread", 1}, {"go_home", 1}}}})}), Friend);
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    EXPECT_FALSE(PageShown("DailyButton"));
    EXPECT_FALSE(PageShown("RedBadgeImage"));
    EXPECT_FALSE(PageShown("FingerAnimaitonImage"));
    size_t from = host.FrameCount();
    TapPage("PetClickImage");
    TapPage("ExplainBtn");
    ASSERT_TRUE(Pump([&] { return !Ops("openBrowser", from).empty(); }));
    EXPECT_EQ(Ops("openBrowser", from), std::vector<Json>{Op("openBrowser", {{"url", QuenFramework::API::Http::PetHttpAPI::BuildPetHelpUrl(FriendPet, false)}})});
    EXPECT_EQ(OpNames(from), std::vector<std::string>{"openBrowser"});

    ASSERT_TRUE(ReopenWith(PagePet(FriendPet, Friend, DogType, {{"owner_id2", Master}, {"owner_type", 1}, {"cp_id", 77}})));
    EXPECT_TRUE(PageShown("DailyButton"));
    from = host.FrameCount();
    TapPage("DailyButton");
    ASSERT_TRUE(Pump([&] { return !Ops("OpenPetDaily", from).empty(); }));
    EXPECT_EQ(Ops("OpenPetDaily", from), std::vector<Json>{Op("OpenPetDaily", {{"pet_id", FriendPet}, {"cp_id", 77}})});
    EXPECT_TRUE(Page()->IsOpenDaily());
}

// A pet travelling in a chat room is followed there by its id cut to 32 bits; travelling without
// a room, a tap opens the owner's diary instead.
TEST_F(PetDetailTest, ATapOnAPetInAChatRoomJoinsThatRoom) {
    constexpr int64_t WidePet = (int64_t{1} << 32) + 501;
    UsePagePets(Json::array({PagePet(WidePet, Master, DogType, {{"state", 1}, {"room_id", 7}})}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    size_t from = host.FrameCount();
    TapPage("PetClickImage");
    ASSERT_TRUE(Pump([&] { return !Ops("JoinChatRoom", from).empty(); }));
    EXPECT_EQ(Ops("JoinChatRoom", from),
              std::vector<Json>{Op("JoinChatRoom", {{"room_id", 7}, {"join_type", 42}, {"follow_user_id", 501}, {"follow_user_name", "Rex"}})});
    EXPECT_FALSE(Page()->IsOpenDaily());

    ASSERT_TRUE(ReopenWith(PagePet(WidePet, Master, DogType, {{"state", 1}, {"room_id", 0}})));
    from = host.FrameCount();
    TapPage("PetClickImage");
    ASSERT_TRUE(Pump([&] { return !Ops("OpenPetDaily", from).empty(); }));
    EXPECT_EQ(Ops("OpenPetDaily", from), std::vector<Json>{Op("OpenPetDaily", {{"pet_id", WidePet}, {"cp_id", 0}})});
    EXPECT_TRUE(Ops("JoinChatRoom", from).empty());
}

// The energy bar is an SVGA pet's at home only; its fill and the food's animation follow hunger
// (the food bounces for the owner only); without a maximum the text and bar stay as they were.
TEST_F(PetDetailTest, TheEnergyBarIsAnSvgaPetsAtHome) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, CatType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    const TesselEngine::Color hungry{1, 0.3529412f, 0, 1};
    const TesselEngine::Color fed{0, 0.7882353f, 0.043137256f, 1};
    struct Case {
        const char* name;
        Json pet;
        bool shown;
        const char* text = "";
        float value = 0;
        TesselEngine::Color fill{};
        const char* food = "Normal";
    };
    const Case cases[] = {
        {"fed", PagePet(OwnPet, Master, CatType, {{"energy", 45}}), true, "45%", 0.45f, fed},
        {"hungry", PagePet(OwnPet, Master, CatType, {{"energy", 25}}), true, "25%", 0.25f, hungry, "play"},
        {"hungry, the partner's", PagePet(OwnPet, Friend, CatType, {{"energy", 20}, {"owner_id2", Master}, {"owner_type", 1}}), true, "20%", 0.2f,
         hungry},
        {"travelling", PagePet(OwnPet, Master, CatType, {{"energy", 45}, {"state", 1}}), false},
        {"in foster care", PagePet(OwnPet, Master, CatType, {{"energy", 45}, {"state", 2}}), false},
        {"a 3D pet", PagePet(OwnPet, Master, DogType, {{"energy", 45}}), false},
        {"a 3D pet travelling", PagePet(OwnPet, Master, DogType, {{"energy", 45}, {"state", 1}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ReopenWith(c.pet));
        engine->Step(0);
        ASSERT_EQ(PageShown("EnergyView"), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(PageText("CoinText"), "10");
        EXPECT_EQ(PageText("EnergyText"), c.text);
        EXPECT_FLOAT_EQ(PageWidget("EnergyProgressSlider")->GetComponent<TesselEngine::Slider>()->value(), c.value);
        EXPECT_EQ(PageWidget("EnergyProgressImage")->GetComponent<TesselEngine::Image>()->color(), c.fill);
        EXPECT_TRUE(PageWidget("FoodImage")->GetComponent<TesselEngine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(c.food));
    }

    // A level whose SVGA show is not made yet: neither the bar nor the tip.
    ASSERT_TRUE(ReopenWith(PagePet(OwnPet, Master, CatType, {{"energy", 45}, {"level", 3}})));
    EXPECT_FALSE(PageShown("EnergyView"));
    EXPECT_FALSE(PageShown("PetMessageTipUI"));

    // No maximum: the bar shows, its text and value are the template's.
    ASSERT_TRUE(ReopenWith(PagePet(OwnPet, Master, CatType, {{"energy", 45}, {"max_energy", 0}})));
    EXPECT_TRUE(PageShown("EnergyView"));
    EXPECT_EQ(PageText("EnergyText"), "");
    EXPECT_FLOAT_EQ(PageWidget("EnergyProgressSlider")->GetComponent<TesselEngine::Slider>()->value(), 0);
}

// Feeding an SVGA pet from its page: asked once, one request per feed, the bar follows the host,
// and two feeds within 5 s leave one reset: the state tip returns 5 s after the first.
TEST_F(PetDetailTest, FeedingFromThePageAsksOnceAndTheTipReturnsFiveSecondsAfterTheFirstFeed) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, CatType, {{"energy", 20}})}));
    ASSERT_TRUE(OpenFarmWithPet());
    ResetFeedQuestion();
    ASSERT_TRUE(OpenPage());
    const auto hungryTip = TipOf(CatType, Tips::Hungry);
    ASSERT_FALSE(hungryTip.empty());
    ASSERT_TRUE(Pump([&] { return PageTip() == hungryTip; })) << PageTip();

    const size_t from = host.FrameCount();
    TapPage("EnergyView");
    ASSERT_NE(TopScreen<QuenGame::Farm::Common::AlertViewController>(), nullptr);  // the first feed asks
    EXPECT_EQ(TesselEngine::GameObject::Find("TitleText")->GetComponent<TesselEngine::Text>()->text(), Text("farm_first_feed_pet_tips"));
    EXPECT_TRUE(Requests("feedPet", from).empty());
    TapWidget("ConfirmButton");
    ASSERT_NE(Page(), nullptr);
    ASSERT_TRUE(AnsweredRequests("feedPet", 1, from));
    const Json expected = {{"_petID", OwnPet}, {"_userID", Master}, {"_userName", CardName}};
    EXPECT_EQ(Requests("feedPet", from), std::vector<Json>{expected});
    EXPECT_EQ(PageText("EnergyText"), "40%");
    EXPECT_EQ(PageTip(), Text("pet_feed_success_tips"));

    Advance(2, 1.0 / 30);
    TapPage("EnergyView");  // no second question
    EXPECT_EQ(TopScreen<QuenGame::Farm::Common::AlertViewController>(), nullptr);
    ASSERT_TRUE(AnsweredRequests("feedPet", 2, from));
    EXPECT_EQ(Requests("feedPet", from), (std::vector<Json>{expected, expected}));
    EXPECT_EQ(PageText("EnergyText"), "60%");
    EXPECT_EQ(Page()->MessageTipView()->Amount(), 1);
    Advance(2.9, 1.0 / 30);
    EXPECT_EQ(PageTip(), Text("pet_feed_success_tips"));
    Advance(0.2, 1.0 / 30);
    ASSERT_TRUE(Pump([&] { return PageTip() == hungryTip; })) << PageTip();
    EXPECT_EQ(Page()->MessageTipView()->Amount(), 0);
}

// A level without its SVGA show hides the tip only while it is shown: the next pet on the same
// open page brings the tip back, and it speaks and resets again.
TEST_F(PetDetailTest, TheTipComesBackWhenTheNextPetHasItsShow) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, CatType, {{"energy", 45}, {"level", 3}})}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    EXPECT_FALSE(PageShown("PetMessageTipUI"));

    ASSERT_TRUE(HostChangesPet(PagePet(OwnPet + 1, Master, CatType)));
    ASSERT_NE(Page(), nullptr);
    ASSERT_EQ(Page()->ShownPet()->PetID, OwnPet + 1);
    EXPECT_TRUE(PageShown("EnergyView"));
    EXPECT_TRUE(PageShown("PetMessageTipUI"));
    const auto homeTip = TipOf(CatType, Tips::NotUnreadMsg);
    ASSERT_FALSE(homeTip.empty());
    EXPECT_TRUE(Pump([&] { return PageTip() == homeTip; })) << PageTip();
    Answer("onFeedPet", {{"_vitalityCur", 100}});
    EXPECT_EQ(PageTip(), Text("pet_feed_success_tips"));
    EXPECT_EQ(Page()->MessageTipView()->Amount(), 1);  // the reset after the message is under way
    Advance(5.1, 1.0 / 30);
    EXPECT_TRUE(Pump([&] { return PageTip() == homeTip; })) << PageTip();
    EXPECT_EQ(Page()->MessageTipView()->Amount(), 0);
}

// A full pet only says so and its tip goes back after 5 s; too few coins offer the top-up.
TEST_F(PetDetailTest, AFullPetSaysSoAndTooFewCoinsOfferTheTopUp) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, CatType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ResetFeedQuestion();
    ASSERT_TRUE(OpenPage());
    const size_t from = host.FrameCount();
    TapPage("EnergyView");
    TapWidget("ConfirmButton");
    EXPECT_EQ(PageTip(), Text("pet_feed_not_hungry"));
    EXPECT_EQ(Page()->MessageTipView()->Amount(), 1);
    Advance(5.1, 1.0 / 30);
    ASSERT_TRUE(Pump([&] { return PageTip() != Text("pet_feed_not_hungry"); }));

    // 600 coins a feed, the user has 520.
    ASSERT_TRUE(ReopenWith(PagePet(OwnPet, Master, CatType, {{"energy", 20}, {"feed_coin", 600}})));
    EXPECT_EQ(PageText("CoinText"), "600");
    TapPage("EnergyView");
    ASSERT_NE(TopScreen<QuenGame::Farm::Common::AlertViewController>(), nullptr);
    EXPECT_EQ(TesselEngine::GameObject::Find("TitleText")->GetComponent<TesselEngine::Text>()->text(), Text("gold_not_enough_and_topup"));
    const size_t topUp = host.FrameCount();
    TapWidget("ConfirmButton");
    ASSERT_TRUE(Pump([&] { return !Ops("OpenBuyGolds", topUp).empty(); }));
    EXPECT_EQ(Ops("OpenBuyGolds", topUp), std::vector<Json>{Op("OpenBuyGolds", Json::object())});
    EXPECT_NE(Page(), nullptr);
    Settle();
    EXPECT_TRUE(Requests("feedPet", from).empty());
}

// The tip says what the pet is up to; news in the diary comes first, also for a pet away, and
// lights the badge; the finger points at a pet that has come home.
TEST_F(PetDetailTest, TheTipAndBadgesFollowThePetAndItsDiary) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    const auto unread = [](int hasUnread, int goHome) { return Json{{"has_unread", hasUnread}, {"go_home", goHome}, {"send_dt", 0}}; };
    struct Case {
        const char* name;
        Json pet;
        std::string tip;
        bool badge;
        bool finger;
    };
    const Case cases[] = {
        {"3D pet at home", PagePet(OwnPet, Master, DogType), "Nice and quiet here.", false, false},
        {"3D pet hungry", PagePet(OwnPet, Master, DogType, {{"energy", 99}}), "I'm so hungry...", false, false},
        {"SVGA pet at home", PagePet(OwnPet, Master, CatType), TipOf(CatType, Tips::NotUnreadMsg), false, false},
        {"travelling", PagePet(OwnPet, Master, DogType, {{"state", 1}}), TipOf(DogType, Tips::Travelling), false, false},
        {"in foster care", PagePet(OwnPet, Master, DogType, {{"state", 2}}), TipOf(DogType, Tips::FosterCare), false, false},
        {"news while travelling", PagePet(OwnPet, Master, DogType, {{"state", 1}, {"unread", unread(1, 0)}}), Text("pet_has_new_moment"), true, false},
        {"news at home, back home", PagePet(OwnPet, Master, DogType, {{"unread", unread(1, 1)}}), Text("pet_has_new_moment"), true, true},
        {"back home hungry", PagePet(OwnPet, Master, DogType, {{"energy", 60}, {"unread", unread(0, 1)}}), "I'm so hungry...", false, true},
        {"SVGA pet back home hungry", PagePet(OwnPet, Master, CatType, {{"energy", 60}, {"unread", unread(0, 1)}}), TipOf(CatType, Tips::Hungry),
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.tip.empty());
        ASSERT_TRUE(ReopenWith(c.pet));
        EXPECT_TRUE(Pump([&] { return PageTip() == c.tip; })) << PageTip();
        EXPECT_EQ(PageShown("RedBadgeImage"), c.badge);
        EXPECT_EQ(PageShown("FingerAnimaitonImage"), c.finger);
        EXPECT_TRUE(PageShown("PetMessageTipUI"));
    }
    // The host's word that the pet is back asks again.
    const size_t from = host.FrameCount();
    ASSERT_TRUE(HostChangesPet(PagePet(OwnPet, Master, DogType)));
    Answer("onNotifyPetBack", {{"_petID", OwnPet}, {"_petType", DogType}, {"_reason", 3}});
    EXPECT_TRUE(Pump([&] { return !PageShown("RedBadgeImage") && !PageShown("FingerAnimaitonImage"); }));
    EXPECT_FALSE(Ops("syncPetUnreadMsgState", from).empty());
}

// The host stamps a pet's return in seconds since 1970 UTC: the page measures its age in UTC, so
// a device eight hours east of UTC picks the same tips at the same boundaries.
TEST_F(PetDetailTest, TheHomeComingTipIsTimedInUtc) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    QuenTest::WallClockOverride wall;
    const QuenTest::TimeZoneOverride zone("CST-8");  // eight hours east of UTC
    constexpr int64_t Now = 1'767'000'000;
    const std::pair<int64_t, Tips> cases[] = {{0, Tips::UnreadMsg6Hours}, {21600, Tips::UnreadMsg6Hours}, {21601, Tips::UnreadMsg24Hours},
                                              {86400, Tips::UnreadMsg24Hours}, {86401, Tips::UnreadMsg1Day}};
    for (const auto& [age, type] : cases) {
        SCOPED_TRACE(age);
        const auto expected = TipOf(DogType, type);
        ASSERT_FALSE(expected.empty());
        // Mid-second, so that the time the answers take never reaches the next second.
        TesselEngine::Clock::SetWallClock(Now * 1000 + 100);
        ASSERT_TRUE(ReopenWith(PagePet(OwnPet, Master, DogType, {{"unread", {{"has_unread", 0}, {"go_home", 1}, {"send_dt", Now - age}}}})));
        EXPECT_TRUE(Pump([&] { return PageTip() == expected; })) << PageTip();
        EXPECT_TRUE(PageShown("FingerAnimaitonImage"));
    }
}

// Leaving the app and coming back refreshes the page from the host and tells the farm's badges;
// coming back from the diary the page opened skips it, once, unless the app paused in between
// (as it usually does), which refreshes and clears the diary flag.
TEST_F(PetDetailTest, ComingBackToTheAppRefreshesThePageUnlessFromItsDiary) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    UsePagePets(Json::array({PagePet(OwnPet, Master, DogType, {{"name", "Rex II"}, {"show_id", 7}})}));
    EventLog badges{Ids::Pet::OnNotifyRefreshPetRedBadge};
    size_t from = host.FrameCount();
    TesselEngine::Application::SimulateApplicationPause(true);
    ASSERT_TRUE(AnsweredRequests("queryPetInfo", 1, from));
    EXPECT_EQ(Requests("queryPetInfo", from), (std::vector<Json>{{{"_petID", OwnPet}}}));
    EXPECT_EQ(badges.Count(Ids::Pet::OnNotifyRefreshPetRedBadge), 1u);
    EXPECT_GE(Ops("syncPetUnreadMsgState", from).size(), 2u);  // the tip's and the badge's questions
    EXPECT_EQ(PageText("NameText"), "Rex II");
    EXPECT_EQ(PageText("IDText"), "00007");

    // The diary: the resume that follows it skips the refresh; the next pause refreshes again.
    TapPage("DailyButton");
    ASSERT_TRUE(Page()->IsOpenDaily());
    from = host.FrameCount();
    TesselEngine::Application::SimulateApplicationPause(false);
    Settle();
    EXPECT_TRUE(Requests("queryPetInfo", from).empty());
    EXPECT_EQ(badges.Count(Ids::Pet::OnNotifyRefreshPetRedBadge), 1u);
    EXPECT_TRUE(Page()->IsOpenDaily());
    TesselEngine::Application::SimulateApplicationPause(true);
    ASSERT_TRUE(AnsweredRequests("queryPetInfo", 1, from));
    EXPECT_FALSE(Page()->IsOpenDaily());
    EXPECT_EQ(badges.Count(Ids::Pet::OnNotifyRefreshPetRedBadge), 2u);
    from = host.FrameCount();
    TesselEngine::Application::SimulateApplicationPause(false);
    ASSERT_TRUE(AnsweredRequests("queryPetInfo", 1, from));
    EXPECT_EQ(badges.Count(Ids::Pet::OnNotifyRefreshPetRedBadge), 3u);

    // The usual order, the diary then the app's pause then the return: the pause refreshes and
    // clears the diary flag, so the return refreshes as well.
    TapPage("DailyButton");
    ASSERT_TRUE(Page()->IsOpenDaily());
    from = host.FrameCount();
    TesselEngine::Application::SimulateApplicationPause(true);
    ASSERT_TRUE(AnsweredRequests("queryPetInfo", 1, from));
    EXPECT_FALSE(Page()->IsOpenDaily());
    EXPECT_EQ(badges.Count(Ids::Pet::OnNotifyRefreshPetRedBadge), 4u);
    from = host.FrameCount();
    TesselEngine::Application::SimulateApplicationPause(false);
    ASSERT_TRUE(AnsweredRequests("queryPetInfo", 1, from));
    EXPECT_EQ(badges.Count(Ids::Pet::OnNotifyRefreshPetRedBadge), 5u);
}

// A pet type the configuration lacks: the page shows what it can, each step that needs the
// configuration stops with a logged error, and the host's answers keep being handled. When the
// host then names a known pet, the whole page turns to it.
TEST_F(PetDetailTest, APetTheConfigurationLacksShowsWhatItCan) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, 99)}));
    ASSERT_TRUE(OpenFarmWithPet());
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(PageText("NameText"), "Rex");
    EXPECT_EQ(PageText("IDText"), "00042");
    EXPECT_EQ(PageImage("FoodImage"), "");
    EXPECT_FALSE(Matching("PetDetailViewController.RefreshPetInfo stopped: GetConfigRes Please check pet config type=99").empty());
    const auto energyErrors = Matching("PetDetailViewController.RefreshEnergyView stopped: IsSvgaPet Please check pet config type=99").size();
    EXPECT_EQ(energyErrors, 1u);

    // A feed answer for it: the page takes the energy and says so; the bar's step stops again.
    Answer("onFeedPet", {{"_vitalityCur", 60}});
    EXPECT_EQ(Page()->ShownPet()->PetEnergy, 60);
    EXPECT_EQ(PageTip(), Text("pet_feed_success_tips"));
    EXPECT_EQ(Matching("PetDetailViewController.RefreshEnergyView stopped: IsSvgaPet Please check pet config type=99").size(), energyErrors + 1);

    ASSERT_TRUE(HostChangesPet(PagePet(OwnPet + 1, Master, CatType, {{"name", "Tom"}, {"energy", 50}})));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->ShownPet()->PetID, OwnPet + 1);
    EXPECT_EQ(PageText("NameText"), "Tom");
    EXPECT_EQ(PageImage("FoodImage"), "Assets/Bundles/Pet/Texture/Icon/pet_img_cat_food_01.png");
    EXPECT_TRUE(PageShown("EnergyView"));
    EXPECT_EQ(PageText("EnergyText"), "50%");
    TapPage("CloseButton");
    EXPECT_EQ(Page(), nullptr);
}

// Opened with anything but a pet record, the page has no pet to show: its texts stay the
// template's and only the pet store, which needs no pet, answers.
TEST_F(PetDetailTest, APageWithoutAPetRecordShowsNone) {
    UsePagePets(Json::array({PagePet(OwnPet, Master, CatType, {{"energy", 20}})}));
    ASSERT_TRUE(OpenFarmWithPet());
    ResetFeedQuestion();
    QuenFramework::Storage::UserSpacePrefs::Current().SetBool("MasterFeedPet", true);
    PopupOnTop<PetDetailViewController>(std::any(OwnPet));
    engine->Step(0);
    ASSERT_NE(Page(), nullptr);
    Settle();
    EXPECT_FALSE(Page()->ShownPet().has_value());
    EXPECT_EQ(PageText("NameText"), "");
    EXPECT_EQ(PageText("IDText"), "");
    const size_t from = host.FrameCount();
    for (const char* button : {"ExplainBtn", "DailyButton", "PetClickImage", "EnergyView", "PetStoreBtn"}) TapPage(button);
    ASSERT_TRUE(Pump([&] { return !Ops("OpenPetStore", from).empty(); }));
    Settle();
    EXPECT_EQ(OpNames(from), std::vector<std::string>{"OpenPetStore"});
    EXPECT_TRUE(Requests("feedPet", from).empty());
    EXPECT_EQ(TopScreen<QuenGame::Farm::Common::AlertViewController>(), nullptr);
}
