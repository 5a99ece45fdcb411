// The farm's home page over the farm host: switching farms behind the curtain, the host changing
// the shown farm, the bars' tool buttons and the way out of the module.
#include "tests/farm/support/FarmHomeFixture.h"

#include "comm/API/ToNative/RouteOpToNative.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/QuenGame/Farm/Common/AlertView.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/Home/FarmInfoView.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Utils/Format.h"
#include "tests/farm/support/FarmScreens.h"
#include "tests/farm/support/FarmWorld.h"

#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Application.h"
#include "engine/UI/Screen.h"
#include "TestPaths.h"

using namespace QuenFarmTest;
using QuenGame::Farm::SwitchAnimation::SwitchAnimationView;

namespace {

constexpr int32_t Stranger = 30001;  // no friend of the signed-in user

using TopButton = QuenGame::Farm::Home::HomeTopView::FuncBtnEnum;
using BottomButton = QuenGame::Farm::Home::HomeBottomView::FuncBtnEnum;
constexpr auto BtnReturn = TopButton::eFB_BtnReturn, BtnStrategy = TopButton::eFB_BtnStrategy, BtnGold = TopButton::eFB_BtnGold;
constexpr auto BtnFertil = BottomButton::eFB_BtnFertil, BtnPestic = BottomButton::eFB_BtnPestic, BtnShovel = BottomButton::eFB_BtnShovel;

TesselEngine::Vector2 ScreenMiddle() {
    return {static_cast<float>(TesselEngine::Screen::width()) / 2, static_cast<float>(TesselEngine::Screen::height()) / 2};
}

// The UI object a finger in the middle of the screen lands on first, or null.
TesselEngine::GameObject* TouchedInTheMiddle() {
    auto* events = TesselEngine::EventSystem::current();
    if (events == nullptr) return nullptr;
    TesselEngine::PointerEventData data;
    data.position = ScreenMiddle();
    std::vector<TesselEngine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

QuenGame::Farm::Common::AlertView* ShownDialog() {
    auto* dialog = TopScreen<QuenGame::Farm::Common::AlertViewController>();
    return dialog != nullptr ? dialog->GetContentView<QuenGame::Farm::Common::AlertView>() : nullptr;
}

float LocalX(const SwitchAnimationView& curtain, const char* child) { return curtain.GetChild(child)->transform()->localPosition().x; }

// The name the friend strip's row of a friend shows, empty when the row is not drawn.
std::string StripName(QuenGame::Farm::FarmViewController& home, int32_t userID) {
    const auto& friends = ::Modules::Farm::FarmFriendManager::Get().FriendList();
    for (size_t i = 0; i < friends.size(); ++i) {
        if (friends[i]->UserID != userID) continue;
        for (const auto& item : home.FriendStrip()->ScrollView()->cellsInUse()) {
            if (!item.active || item.actualIndex != static_cast<int>(i) || !item.transform) continue;
            auto* name = QuenFramework::Scenes::UI::SceneView::GetChild(item.transform->gameObject(), "UserNameText");
            return name != nullptr ? name->GetComponent<TesselEngine::Text>()->text() : std::string();
        }
    }
    return {};
}

} // namespace

// A friend-strip row switches farms behind the curtain: only the shown farm's data is asked for,
// the curtain swallows touches for 0.3 s (so no second row can be tapped) and cannot be
// restarted then; after it a switch restarts the halves from the middle, and 1 s after the last
// start the curtain is gone.
TEST_F(FarmHomeTest, SwitchingFarmsRunsBehindTheCurtainWithItsTouchBlockingStart) {
    ASSERT_TRUE(OpenFarm());
    auto& home = Home();
    auto& curtain = *home.AnimaitonView();
    EXPECT_FALSE(curtain.Visibility());

    size_t from = host.FrameCount();
    home.OnFarmSwitched(Master);  // the farm already shown
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Sent(from).empty());
    EXPECT_FALSE(curtain.Visibility());

    TapFriend(Friend);
    EXPECT_TRUE(curtain.Visibility());
    EXPECT_EQ(curtain.GameObject()->transform()->parent(), home.GameObject()->transform());
    ASSERT_TRUE(Flush("queryPetState", 1, from));
    EXPECT_EQ(Sent(from), (std::vector<std::string>{
                              R"(getFarmInfo {"_userID":20001})",
                              R"(getFarmlandList {"_userID":20001})",
                              R"(queryCouple {"_module":0,"_beQueryID":20001})",
                              R"(queryPetState {"_peerID":20001})",
                          }));
    EXPECT_EQ(Farm().UserID(), Friend);
    EXPECT_FALSE(Farm().ISVisitor());
    EXPECT_EQ(TouchedInTheMiddle(), curtain.GameObject());

    Advance(0.2, 0.05);
    const float leftAtStart = LocalX(curtain, "LeftImage");
    from = host.FrameCount();
    TapFriend(Protected);  // inside the first 0.3 s: the curtain takes the touch
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Sent(from).empty());
    EXPECT_EQ(Farm().UserID(), Friend);
    curtain.StartAnimation(home.GameObject()->transform());  // nor does the curtain restart
    engine->Step(0.05);
    EXPECT_LT(LocalX(curtain, "LeftImage"), leftAtStart);
    EXPECT_GT(LocalX(curtain, "RightImage"), 0);
    EXPECT_EQ(TouchedInTheMiddle(), curtain.GameObject());

    Advance(0.1, 0.05);
    EXPECT_FALSE(curtain.IsAnimated());
    EXPECT_NE(TouchedInTheMiddle(), curtain.GameObject());  // touches reach the home page again
    const float leftBefore = LocalX(curtain, "LeftImage");

    from = host.FrameCount();
    TapFriend(Protected);
    ASSERT_TRUE(Flush("queryPetState", 1, from));
    EXPECT_EQ(Farm().UserID(), Protected);
    engine->Step(0.05);
    EXPECT_GT(LocalX(curtain, "LeftImage"), leftBefore);  // restarted from the middle
    EXPECT_EQ(TouchedInTheMiddle(), curtain.GameObject());

    Advance(0.9, 0.05);
    EXPECT_TRUE(curtain.Visibility());  // 1 s after the restart, not after the first start
    Advance(0.15, 0.05);
    EXPECT_FALSE(curtain.Visibility());
    EXPECT_EQ(curtain.GameObject()->transform()->parent(), nullptr);
    EXPECT_EQ(LocalX(curtain, "LeftImage"), 0);
    EXPECT_EQ(LocalX(curtain, "RightImage"), 0);
}

// The host's scene-parameter change shows another farm in the role it gives, asking for the
// shown farm's data only (and, on a friend's farm, the signed-in user's couple and friends).
TEST_F(FarmHomeTest, HostChangingTheSceneParametersShowsThatFarmInItsRole) {
    struct Case {
        const char* name;
        int32_t userID;
        bool isFriend;
        bool visitor;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"a friend's farm", Friend, true, false,
         {R"(queryCouple {"_module":0,"_beQueryID":10001})", R"(getFriendFarmList {})", R"(getFarmInfo {"_userID":20001})",
          R"(getFarmlandList {"_userID":20001})", R"(queryCouple {"_module":0,"_beQueryID":20001})", R"(queryPetState {"_peerID":20001})"}},
        {"a stranger's farm", Stranger, false, true,
         {R"(getFarmInfo {"_userID":30001})", R"(getFarmlandList {"_userID":30001})", R"(queryCouple {"_module":0,"_beQueryID":30001})",
          R"(queryPetState {"_peerID":30001})"}},
        {"the own farm", 0, false, false,
         {R"(getFarmInfo {"_userID":10001})", R"(getFarmlandList {"_userID":10001})", R"(queryCouple {"_module":0,"_beQueryID":10001})",
          R"(queryPetState {"_peerID":10001})"}},
    };
    ASSERT_TRUE(OpenFarm());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t from = host.FrameCount();
        Operation("changeScene", {{"user_id", c.userID}, {"is_friend", c.isFriend}, {"scene_type", 0}, {"from_module", 0}});
        ASSERT_TRUE(Flush("queryPetState", 1, from));
        EXPECT_EQ(Sent(from), c.sent);
        EXPECT_EQ(Farm().UserID(), c.userID == 0 ? Master : c.userID);
        EXPECT_EQ(Farm().ISVisitor(), c.visitor);
    }
}

// The bottom bar's tools ask the host only when there is something to do; otherwise a toast
// says why.
TEST_F(FarmHomeTest, ToolButtonsAskTheHostOrSayWhyNot) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"applyFertilizer", "sprinklePesticide"});
    struct Case {
        const char* name;
        Json landList;  // the shown farm's lands as the host then sends them
        int32_t fertilizer;
        BottomButton button;
        std::string sent;   // the request, or empty
        std::string toast;  // the toast's key, or empty
    };
    const Case cases[] = {
        {"fertilizer during a speed-up", LandList(Master, {LandJson(1, 2)}, 0, 2, 120), 3, BtnFertil, "", "farm_props_fertilizer_count_down_tip"},
        {"fertilizer with none left", LandList(Master, {LandJson(1, 2)}), 0, BtnFertil, "", "farm_props_fertilizer_not_enough_tip"},
        {"fertilizer", LandList(Master, {LandJson(1, 2)}), 2, BtnFertil, R"(applyFertilizer {"_farmID":10001})", ""},
        {"pesticide without a pest", LandList(Master, {LandJson(1, 3, 0, 60)}), 0, BtnPestic, "", "farm_props_Pesticides_tip"},
        {"pesticide", LandList(Master, {[] { auto land = LandJson(1, 3, 0, 60); land["_pestState"] = 1; return land; }()}), 0, BtnPestic,
         R"(sprinklePesticide {"_farmID":10001})", ""},
        {"shovel without a crop of the user", LandList(Master, {LandJson(1, 3, 0, 60, Friend)}), 0, BtnShovel, "", "farm_not_has_remove_veg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("onGetFarmlandList", c.landList);
        Answer("onGetFarmInfo", {{"_userID", Master}, {"_fertilizer", c.fertilizer}, {"_curLevel", 3}});
        const size_t from = host.FrameCount();
        const size_t toasts = Toasts().size();
        Tap(c.button);
        ASSERT_TRUE(Settle());
        if (!c.sent.empty()) {
            ASSERT_TRUE(WaitForRequests(c.sent.substr(0, c.sent.find(' ')), 1, from));
        }
        EXPECT_EQ(Sent(from), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
        const auto shown = Toasts();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(toasts), shown.end()),
                  c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{Text(c.toast.c_str())});
    }
}

// The shovel toggles the remove mode while the user has a growing crop here; a second press or a
// farm switch leaves it with its toast.
TEST_F(FarmHomeTest, ShovelTogglesTheRemoveModeAndAFarmSwitchLeavesIt) {
    ASSERT_TRUE(OpenFarm());
    Answer("onGetFarmlandList", LandList(Master, {LandJson(1, 3, 0, 60), LandJson(2, 2)}));
    Tap(BtnShovel);
    EXPECT_TRUE(Lands().CancelPlanting);
    Tap(BtnShovel);
    EXPECT_FALSE(Lands().CancelPlanting);
    EXPECT_EQ(Toasts().back(), Text("farm_exit_remove_veg"));

    Tap(BtnShovel);
    ASSERT_TRUE(Lands().CancelPlanting);
    const size_t toasts = Toasts().size();
    Home().OnFarmSwitched(Friend);
    EXPECT_FALSE(Lands().CancelPlanting);
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), Text("farm_exit_remove_veg"));
}

// The top bar's links to the host's own pages.
TEST_F(FarmHomeTest, TopBarLinksOpenTheHostsPages) {
    ASSERT_TRUE(OpenFarm());
    struct Case {
        const char* name;
        std::function<void()> tap;
        std::string op;
    };
    const Case cases[] = {
        {"farm guide page", [] { Tap(BtnStrategy); }, "openBrowser"},
        {"gold detail", [] { Tap(BtnGold); }, "openGoldDetail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t from = host.FrameCount();
        c.tap();
        ASSERT_TRUE(Pump([&] {
            for (const auto& frame : host.Frames()) {
                if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == c.op) return true;
            }
            return false;
        }));
    }
}

// The back key on the home page and the return button on a phone leave the module.
TEST_F(FarmHomeTest, BackKeyAndReturnButtonUnloadTheModule) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        const char* line;
    };
    const Case cases[] = {
        {"back key", [] { TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape); }, "App.Unload OnAndroidBackButtonPressed"},
        {"return button", [] { Tap(BtnReturn); }, "App.Unload Home BtnReturn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenFarm());
        c.leave();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
        EXPECT_GE(IndexOf(c.line), 0);
    }
}

// Back from the background the home page asks for the shown farm's lands again and, when the host
// was asked to open a user's profile meanwhile, for that user's card; a new login reloads the
// shown farm.
TEST_F(FarmHomeTest, ReturningToTheAppAndANewLoginRefreshTheShownFarm) {
    ASSERT_TRUE(OpenFarm());
    // The friend strip's rows asked for their users' cards; once answered, none is still pending.
    for (int32_t user : {Master, Friend, Protected}) Operation("onSyncUserCard", {{"user_id", user}, {"user_name", "u"}});
    size_t from = host.FrameCount();
    TesselEngine::Application::SimulateApplicationPause(true);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Sent(from).empty());

    QuenFramework::API::ToNative::RouteOpToNative::OpenUserProfile(Stranger);  // as a farm card's avatar does
    EXPECT_EQ(Farm().ToProfileUserID(), Stranger);
    TesselEngine::Application::SimulateApplicationPause(false);
    ASSERT_TRUE(Flush("getFarmlandList", 1, from));
    EXPECT_EQ(Sent(from), std::vector<std::string>{R"(getFarmlandList {"_userID":10001})"});
    ASSERT_TRUE(Pump([&] {
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "syncUserCard") {
                return frame.PayloadText() == R"({"user_id":30001})";
            }
        }
        return false;
    }));
    EXPECT_EQ(Farm().ToProfileUserID(), 0);

    from = host.FrameCount();
    Answer("onLogin", {{"_session", "s-10001-2"}});
    ASSERT_TRUE(Flush("queryPetState", 1, from));
    EXPECT_EQ(Sent(from), (std::vector<std::string>{R"(getFarmInfo {"_userID":10001})", R"(getFarmlandList {"_userID":10001})",
                                                    R"(queryCouple {"_module":0,"_beQueryID":10001})", R"(queryPetState {"_peerID":10001})"}));
}

// The first remove-crop tap asks; the question is kept as asked on the device whatever the answer,
// so every later tap, also in a later run of the module, removes the crop at once.
TEST_F(FarmHomeTest, RemovingACropAsksOncePerDevice) {
    const auto& prefs = QuenFramework::Storage::GlobalSpacePrefs::Default();
    const std::string key = QuenFramework::Storage::ToString(QuenFramework::Storage::GlobalSpacePrefKey::CancelPlant);
    prefs.SetBool(key, false);
    const auto tapRemove = [](int32_t landID) { TapOn(*engine, Home().CropCancelList()[static_cast<size_t>(landID - 1)]->RemoveButton()); };
    ASSERT_TRUE(OpenFarm());
    Unanswered({"cancelPlant"});
    Answer("onGetFarmlandList", LandList(Master, {LandJson(5, 3, 0, 60), LandJson(6, 3, 0, 60)}));
    Tap(BtnShovel);
    ASSERT_TRUE(Lands().CancelPlanting);

    size_t from = host.FrameCount();
    tapRemove(5);
    auto* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Text()->agoText, Text("farm_cancel_plant_alert_tip"));
    EXPECT_TRUE(prefs.GetBool(key, false));  // kept as the dialog opens
    TapOn(*engine, dialog->CancelButton());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ShownDialog(), nullptr);
    EXPECT_TRUE(Sent(from).empty());

    tapRemove(6);
    EXPECT_EQ(ShownDialog(), nullptr);
    ASSERT_TRUE(WaitForRequests("cancelPlant", 1, from));
    EXPECT_EQ(Sent(from), std::vector<std::string>{R"(cancelPlant {"_farmID":10001,"_landID":6})"});

    App::Current().Unload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    ASSERT_TRUE(OpenFarm());
    Unanswered({"cancelPlant"});
    Answer("onGetFarmlandList", LandList(Master, {LandJson(5, 3, 0, 60)}));
    Tap(BtnShovel);
    from = host.FrameCount();
    tapRemove(5);
    EXPECT_EQ(ShownDialog(), nullptr);
    ASSERT_TRUE(WaitForRequests("cancelPlant", 1, from));
    EXPECT_EQ(Sent(from), std::vector<std::string>{R"(cancelPlant {"_farmID":10001,"_landID":5})"});
}

// On the couple partner's farm the couple's fertilizer counts when the couple has the privilege,
// even with none of the user's own left.
TEST_F(FarmHomeTest, CoupleFertilizerCountsOnThePartnersFarm) {
    struct Case {
        const char* name;
        int privilege;
        int cpFertilizer;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"with the privilege", 1, 2, {R"(applyFertilizer {"_farmID":20001})"}},
        {"without the privilege", 0, 2, {}},
        {"none left", 1, 0, {}},
    };
    ASSERT_TRUE(OpenFarm());
    Unanswered({"applyFertilizer", "queryCouple"});
    Home().OnFarmSwitched(Friend);
    ASSERT_TRUE(Settle());
    Advance(1.1, 0.05);  // the curtain has gone
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("onGetFarmInfo", {{"_userID", Master}, {"_fertilizer", 0}, {"_curLevel", 3}});
        Answer("onQueryCouple", {{"_beQueryID", Master}, {"_coupleID", 1}, {"_privilegeID", c.privilege}, {"_cpFertilizer", c.cpFertilizer}, {"_peerID", Friend}});
        const size_t from = host.FrameCount();
        const size_t toasts = Toasts().size();
        Tap(BtnFertil);
        if (!c.sent.empty()) {
            ASSERT_TRUE(WaitForRequests("applyFertilizer", 1, from));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(from), c.sent);
        EXPECT_EQ(Toasts().size(), toasts + (c.sent.empty() ? 1 : 0));
    }
}

// The host asking for the character scene leaves the farm for it through the loading scene, with
// the host's parameters in the character scene's preloader.
TEST_F(FarmHomeTest, HostAskingForTheCharacterSceneLeavesTheFarm) {
    struct Data final : QuenFramework::Scenes::Splash::IDataPreloader {
        void LoadData(std::function<void(int32_t)> done) override { done(Success); }
        void OnTimeout() override {}
    };
    std::optional<QuenFramework::API::FromNative::Model::Init::OpenSceneParams> asked;
    SceneFeatureRegistry::Register(SceneType::Character, SceneFeature::Of<E2eSceneController>([&asked](const auto& params) {
                                       asked = params;
                                       return std::make_shared<Data>();
                                   }));
    ASSERT_TRUE(OpenFarm());
    host.SendFromNativeOp("changeScene", 0, {{"user_id", 0}, {"is_friend", true}, {"scene_type", 1}, {"from_module", 2}});
    const bool left = StepUntil([] { return SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>() == nullptr; });
    SceneFeatureRegistry::Unregister(SceneType::Character);
    ASSERT_TRUE(left);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Type, SceneType::Character);
    EXPECT_EQ(asked->UserID, Master);
}

// On a visitor's view the bottom bar's way home shows the signed-in user's own farm, asking for
// everything its home page shows, and tells the log server.
TEST_F(FarmHomeTest, VisitorsEntryButtonLeadsToTheOwnFarm) {
    OpenSceneFor(Friend, false);
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(Farm().ISVisitor());
    const size_t from = host.FrameCount();
    const size_t logs = web.Requests().size();
    TapOn(*engine, Home().BottomView()->EntryFarmButton());
    ASSERT_TRUE(Flush("getFarmLotteryDrawCfg", 1, from));
    EXPECT_EQ(Sent(from), (std::vector<std::string>{
                              R"(getFarmInfo {"_userID":10001})",
                              R"(getFarmlandList {"_userID":10001})",
                              R"(queryCouple {"_module":0,"_beQueryID":10001})",
                              R"(queryPetState {"_peerID":10001})",
                              R"(getFriendFarmList {})",
                              R"(getFarmTaskList {})",
                              R"(getVegetables {"_farmID":10001,"_orderType":0})",
                              R"(getFarmLotteryDrawCfg {})",
                          }));
    EXPECT_TRUE(Farm().IsOwner());
    EXPECT_FALSE(Farm().ISVisitor());
    ASSERT_TRUE(Pump([&] {
        const auto requests = web.Requests();
        for (size_t i = logs; i < requests.size(); ++i) {
            if (requests[i].Path.ends_with("/trace/temp") && requests[i].Query.find("%22tag_id%22%3A214") != std::string::npos) return true;
        }
        return false;
    }));
}

// A remark given on a friend's profile page shows in the top bar and in the friend strip once the
// user is back: the home page redraws both when the host has sent the card again.
TEST_F(FarmHomeTest, ReturningFromAFriendsProfileRedrawsTheStripWithTheNewRemark) {
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    for (int32_t user : {Master, Friend, Protected}) Operation("onSyncUserCard", {{"user_id", user}, {"user_name", "u" + std::to_string(user)}});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(StripName(Home(), Friend), "u20001");

    const size_t from = host.FrameCount();
    TapOn(*engine, Home().TopView()->GetChild(QuenGame::Farm::Home::HomeTopView::Name(TopButton::eFB_BtnFarmInfo))->GetComponent<TesselEngine::Button>());
    auto* info = TopScreen<QuenGame::Farm::Home::FarmInfoViewController>();
    ASSERT_NE(info, nullptr);
    TapOn(*engine, info->GetContentView<QuenGame::Farm::Home::FarmInfoView>()->AvatarButton.Get());
    EXPECT_EQ(Farm().ToProfileUserID(), Friend);
    TesselEngine::Application::SimulateApplicationPause(true);
    TesselEngine::Application::SimulateApplicationPause(false);
    ASSERT_TRUE(Pump([&] {
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "syncUserCard") return true;
        }
        return false;
    }));
    Operation("onSyncUserCard", {{"user_id", Friend}, {"user_name", "u20001"}, {"remark", "Buddy"}});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StripName(Home(), Friend), "Buddy");
    EXPECT_EQ(Home().TopView()->GetComponent<TesselEngine::Text>(QuenGame::Farm::Home::HomeTopView::FuncUIEnum::eFB_UserName)->text(), "Buddy");
}

// The shovel's whole road on the farm host: the first remove button asks, the confirmation has
// the host take the user's crop off the land, and the next removal goes without a question.
TEST_F(FarmHomeTest, ShovelRemovesTheUsersCropOnTheHostAfterAskingOnce) {
    QuenFramework::Storage::GlobalSpacePrefs::Default().SetBool(
        QuenFramework::Storage::ToString(QuenFramework::Storage::GlobalSpacePrefKey::CancelPlant), false);
    auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
    const auto crop = [](int32_t land, int32_t farmer, int plant, int left) {
        return Json{{"land_id", land}, {"status", 3}, {"veg_id", 2}, {"plant_status", plant}, {"grow_left", left}, {"farmer_id", farmer}};
    };
    (*scenario.Farm)["farms"] = Json::array({{{"user_id", Master}, {"level", 3}, {"exp", 40}, {"max_exp", 120}, {"lands", Json::array({crop(2, Master, 0, 90), crop(3, Master, 1, 0),
                                                                                           crop(4, Friend, 0, 60), crop(5, Master, 0, 30)})}}});
    UseScenario(std::move(scenario));
    ASSERT_TRUE(OpenFarm());
    ASSERT_NE(CropOf(2), nullptr);
    Tap(BtnShovel);
    ASSERT_TRUE(Lands().CancelPlanting);
    const auto& buttons = Home().CropCancelList();
    for (int32_t land : {2, 5}) EXPECT_TRUE(buttons[static_cast<size_t>(land - 1)]->Visibility()) << "land " << land;
    EXPECT_FALSE(buttons[2]->Visibility()) << "a ripe crop cannot be removed";
    EXPECT_FALSE(buttons[3]->Visibility()) << "a crop someone else planted";

    size_t from = host.FrameCount();
    TapOn(*engine, buttons[1]->RemoveButton());
    auto* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Text()->agoText, Text("farm_cancel_plant_alert_tip"));
    EXPECT_TRUE(Sent(from).empty());
    TapOn(*engine, dialog->ConfirmButton());
    ASSERT_TRUE(Flush("cancelPlant", 1, from));
    EXPECT_EQ(Sent(from), std::vector<std::string>{R"(cancelPlant {"_farmID":10001,"_landID":2})"});
    EXPECT_EQ(ShownDialog(), nullptr);
    EXPECT_EQ(Land(2).LandStatus, LandItem::Status::Empty);
    EXPECT_FALSE(buttons[1]->Visibility());
    EXPECT_FALSE(Home().ProgressList()[1]->Visibility());
    EXPECT_TRUE(Lands().CancelPlanting) << "other crops can still go";
    // The shovel's effect ends by asking for the lands again: the host's list has the land empty.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return !Requests("getFarmlandList", from).empty(); }, 0.05));
    ASSERT_TRUE(Flush("getFarmlandList", 1, from));
    EXPECT_EQ(Land(2).LandStatus, LandItem::Status::Empty);
    EXPECT_EQ(CropOf(2), nullptr);

    from = host.FrameCount();
    TapOn(*engine, buttons[4]->RemoveButton());
    EXPECT_EQ(ShownDialog(), nullptr);
    ASSERT_TRUE(Flush("cancelPlant", 1, from));
    EXPECT_EQ(Sent(from), std::vector<std::string>{R"(cancelPlant {"_farmID":10001,"_landID":5})"});
    EXPECT_EQ(Land(5).LandStatus, LandItem::Status::Empty);
    EXPECT_FALSE(buttons[4]->Visibility());
    EXPECT_FALSE(Lands().CancelPlanting) << "the last remove button is gone";
}

// The return button leaves the module on a phone only: on an iPhone as on Android, never in the
// engine's editor or on a desktop player.
TEST_F(FarmHomeTest, ReturnButtonLeavesOnPhonesOnly) {
    const auto launched = engine->Settings();
    // The engine outlives this test: the launch platform comes back however the test ends.
    struct Restore {
        TesselEngine::LaunchSettings settings;
        ~Restore() { engine->SimulateDevice(settings.platform, settings.systemMemorySize, settings.graphicsDeviceName); }
    } restore{launched};
    struct Case {
        const char* name;
        TesselEngine::RuntimePlatform platform;
        bool leaves;
    };
    const Case cases[] = {
        {"editor", TesselEngine::RuntimePlatform::Editor, false},
        {"desktop player", TesselEngine::RuntimePlatform::LinuxPlayer, false},
        {"iPhone", TesselEngine::RuntimePlatform::IPhonePlayer, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenFarm());
        engine->SimulateDevice(c.platform, launched.systemMemorySize, launched.graphicsDeviceName);
        Tap(BtnReturn);
        engine->SimulateDevice(launched.platform, launched.systemMemorySize, launched.graphicsDeviceName);
        if (c.leaves) {
            ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
            EXPECT_GE(IndexOf("App.Unload Home BtnReturn"), 0);
            continue;
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(App::Current().State(), App::AppState::AllInitialized);
        EXPECT_NE(TopScreen<QuenGame::Farm::FarmViewController>(), nullptr);
        EXPECT_LT(IndexOf("App.Unload Home BtnReturn"), 0);
        App::Current().Unload();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    }
}
