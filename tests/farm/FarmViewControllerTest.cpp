// The farm's home page over the farm host: switching farms behind the curtain, the host changing
// the shown farm, the bars' tool buttons and the way out of the module.
#include "tests/farm/support/FarmHomeFixture.h"

#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/UI/Screen.h"

using namespace QuenFarmTest;
using QuenGame::Farm::SwitchAnimation::SwitchAnimationView;

namespace {

constexpr int32_t Stranger = 30001;  // no friend of the signed-in user

// The bars' button values as the bars raise them.
constexpr int32_t BtnReturn = 0, BtnStrategy = 2, BtnGold = 4;
constexpr int32_t BtnTrade = 3, BtnFertil = 6, BtnPestic = 7, BtnShovel = 8;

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

float LocalX(const SwitchAnimationView& curtain, const char* child) { return curtain.GetChild(child)->transform()->localPosition().x; }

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

    home.OnFarmSwitched(Friend);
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
    curtain.StartAnimation(home.GameObject()->transform());  // inside the first 0.3 s: no restart
    engine->Step(0.05);
    EXPECT_LT(LocalX(curtain, "LeftImage"), leftAtStart);
    EXPECT_GT(LocalX(curtain, "RightImage"), 0);
    EXPECT_EQ(TouchedInTheMiddle(), curtain.GameObject());

    Advance(0.1, 0.05);
    EXPECT_FALSE(curtain.IsAnimated());
    EXPECT_NE(TouchedInTheMiddle(), curtain.GameObject());  // touches reach the home page again
    const float leftBefore = LocalX(curtain, "LeftImage");

    from = host.FrameCount();
    home.OnFarmSwitched(Protected);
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
        int32_t button;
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
        Home().OnBottomUIButtonClicked(c.button);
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
    Home().OnBottomUIButtonClicked(BtnShovel);
    EXPECT_TRUE(Lands().CancelPlanting);
    Home().OnBottomUIButtonClicked(BtnShovel);
    EXPECT_FALSE(Lands().CancelPlanting);
    EXPECT_EQ(Toasts().back(), Text("farm_exit_remove_veg"));

    Home().OnBottomUIButtonClicked(BtnShovel);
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
        int32_t button;
        bool top;
        std::string op;
    };
    const Case cases[] = {
        {"farm guide page", BtnStrategy, true, "openBrowser"},
        {"gold detail", BtnGold, true, "openGoldDetail"},
        {"trade line", BtnTrade, false, "openTradeLine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t from = host.FrameCount();
        if (c.top) Home().OnTopUIButtonClicked(c.button);
        else Home().OnBottomUIButtonClicked(c.button);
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
        {"return button", [] { Home().OnTopUIButtonClicked(BtnReturn); }, "App.Unload Home BtnReturn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenFarm());
        c.leave();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
        EXPECT_GE(IndexOf(c.line), 0);
    }
}
