// The lottery wheel over the farm host, by taps: draws of one, ten and twelve with the wheel's
// whole turn, the result tiles and their flight home, every draw request in its envelope, the
// host's refusal, the confirmation asked once per option, the free draw and the top-up hint.
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/BackKey.h"
#include "farm/support/FarmScreens.h"

#include "comm/API/Http/FarmHttpAPI.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/Tween/Tweens.h"
#include "farm/Modules/Farm/FarmTurntableManager.h"
#include "farm/QuenGame/Farm/Common/AlertView.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Home/HomeBottomView.h"
#include "farm/Scenes/Farm/Home/FarmCommonConfig.h"
#include "farm/QuenGame/Farm/Turntable/HintPayViewContoller.h"
#include "farm/QuenGame/Farm/Turntable/TurntableView.h"
#include "farm/QuenGame/Farm/Turntable/TurntableViewContoller.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Utils/Format.h"
#include "TestPaths.h"

#include <cmath>
#include <set>

using namespace QuenFarmTest;
using QuenFramework::Modules::EventMsgTypes;
using QuenGame::Farm::Common::AlertViewController;
using QuenGame::Farm::Turntable::HintPayViewContoller;
using QuenGame::Farm::Turntable::TurntableView;
using QuenGame::Farm::Turntable::TurntableViewContoller;

namespace {

// Twelve rewards for a wheel of ten sectors; four options for three buttons.
Json Wheel(Json draws, Json extra = Json::object()) {
    Json rewards = Json::array();
    const int types[] = {0, 1, 2, 3, 4, 1, 6, 0, 0, 0, 0, 0};
    const int counts[] = {10, 100, 20, 40, 1, 50, 1, 5, 5, 5, 5, 5};
    for (int id = 0; id < 12; ++id) {
        rewards.push_back({{"reward_id", id}, {"reward_cnt", counts[id]}, {"reward_type", types[id]}, {"product_id", types[id] >= 5 ? 3001 : 0}});
    }
    Json wheel = {{"rewards", rewards},
                  {"options", Json::array({{{"draw_cnt", 1}, {"price", 20}},
                                           {{"draw_cnt", 10}, {"price", 180}, {"original_price", 200}},
                                           {{"draw_cnt", 12}, {"price", 100}},
                                           {{"draw_cnt", 50}, {"price", 900}}})},
                  {"draws", std::move(draws)}};
    wheel.update(extra);
    return wheel;
}

class LotteryTest : public FarmSceneTest {
protected:
    bool OpenWheelOn(const Json& lottery) {
        auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
        (*scenario.Farm)["lottery"] = lottery;
        UseScenario(std::move(scenario));
        if (!OpenFarm()) return false;
        log_ = std::make_unique<EventLog>(std::initializer_list<int>{EventMsgTypes::Farm::OnRefreshMasterExpShow, EventMsgTypes::Farm::OnFarmlotteryResultList});
        return OpenWheel();
    }
    // The wheel as the home screen opens it, with its six fly targets on the canvas.
    bool OpenWheel() {
        const size_t asked = Requests("getFarmLotteryDrawCfg").size();
        auto* canvas = TesselEngine::GameObject::Find("__UICanvas");
        ::Modules::Farm::AnimaitonParams gather;
        const float xs[] = {-400, -150, 100, 350, -300, 300};
        const float ys[] = {900, 900, 900, 900, -900, -900};
        for (int i = 0; i < 6; ++i) {
            const std::string json = R"({"name": "Target)" + std::to_string(i) + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
                                     std::to_string(xs[i]) + ", " + std::to_string(ys[i]) + "]}]}";
            targets[i] = TesselEngine::TemplateReader::Instantiate(json, canvas->transform())->transform();
        }
        gather.SetStar(targets[0]);
        gather.SetGold(targets[1]);
        gather.SetExp(targets[2]);
        gather.SetVoucher(targets[3]);
        gather.SetFertil(targets[4]);
        gather.SetBag(targets[5]);
        PopupOnTop<TurntableViewContoller>(gather);
        return TopScreen<TurntableViewContoller>() != nullptr && AnsweredRequests("getFarmLotteryDrawCfg", asked + 1);
    }

    static TurntableView& View() { return *TopScreen<TurntableViewContoller>()->View(); }
    static bool Locked() { return !View().Gobtn->interactable() && !View().Btns->activeSelf() && !View().CloseButton->gameObject()->activeSelf(); }
    static bool Unlocked() { return View().Gobtn->interactable() && View().Btns->activeSelf() && View().CloseButton->gameObject()->activeSelf(); }
    static bool PanelShown() { return View().ReceiveAwardsUI->gameObject()->activeSelf(); }

    // Steps the spin in fine frames and answers the whole angle the wheel turned (its turns
    // counted, not only where it points) in the last frame before the result panel showed.
    float WatchSpin() {
        auto& wheel = *View().Turntable_bg;
        float turned = 0;
        float last = wheel.localEulerAngles().z;
        double passed = 0;
        // Frames short enough that none turns the wheel half a turn, and at the very end so short
        // that the last one seen stands within a few degrees of the end (where the in-circular
        // ease runs fastest; the tween's own float clock may run a little ahead of this one).
        for (int frames = 0; frames < 40000 && !PanelShown(); ++frames) {
            const double dt = passed < 4.995 ? 1.0 / 1200 : 1e-6;
            engine->Step(dt);
            passed += dt;
            if (PanelShown()) break;
            const float z = wheel.localEulerAngles().z;
            turned += std::remainder(z - last, 360.0f);
            last = z;
        }
        return turned;
    }
    // The shown tiles: value text and time text ("" when the count is hidden).
    static std::vector<std::string> Tiles() {
        std::vector<std::string> shown;
        for (auto* tile : View().AwardsItem) {
            if (!tile->gameObject()->activeSelf()) continue;
            const bool counted = tile->TimeTextBg()->activeSelf();
            shown.push_back(tile->ValueText()->text() + (counted ? " x" + tile->TimeText()->text() : ""));
        }
        return shown;
    }
    // Taps the receive button and lets the tiles fly; answers every "+n" the six labels showed.
    std::set<std::string> Collect() {
        TapOn(*engine, View().ReceiveBtn);
        std::set<std::string> labels;
        const size_t before = log_->Count(EventMsgTypes::Farm::OnRefreshMasterExpShow);
        for (int frames = 0; frames < 600 && log_->Count(EventMsgTypes::Farm::OnRefreshMasterExpShow) == before; ++frames) {
            engine->Step(1.0 / 60);
            for (auto* label : View().ValueTexts) {
                const std::string& text = label->text();
                if (!text.empty()) labels.insert(label->gameObject()->name() + text);
            }
        }
        return labels;
    }
    // Taps draw option k (the centre button for 0 when asked) and confirms when the dialog asks.
    void DrawWith(int k, bool centre = false) {
        TapOn(*engine, centre ? static_cast<const TesselEngine::Component*>(View().Gobtn) : View().DrawBtns[static_cast<size_t>(k)]);
        if (auto* alert = TopScreen<AlertViewController>()) TapOn(*engine, alert->GetContentView<QuenGame::Farm::Common::AlertView>()->ConfirmButton());
    }

    std::unique_ptr<EventLog> log_;  // made once the module runs: the event bus is the main thread's
    TesselEngine::Transform* targets[6]{};
};

} // namespace

// One draw and ten: the request each sends, the wheel's whole turn to the drawn sector (or ten
// turns), one tile per draw without counts, and every reward flying to its own counter; the
// top bar is held from the request to the last arrival, which is announced once.
TEST_F(LotteryTest, DrawsOnceAndTenTimesTurningTheWheelToTheDrawnSector) {
    ASSERT_TRUE(OpenWheelOn(Wheel(Json::array({3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}))));
    ASSERT_EQ(View().DrawBtns.size(), 3u);
    EXPECT_EQ(View().DrawBtnValueText[1]->text(), "180");
    EXPECT_EQ(View().DrawBtnOldValueText[1]->text(), "200");
    EXPECT_EQ(View().DrawBtnOldValueText[0]->text(), "");
    EXPECT_EQ(View().AwardsText[1]->text(), "100");
    EXPECT_EQ(View().AwardsImage[3]->Uri(), "Assets/Bundles/Farm/UI/Texture/qmo_img_farm_nav_voucher.png");
    EXPECT_GE(IndexOf("TurntableViewContoller: 12 wheel rewards for 10 slots, the rest are not shown"), 0);
    EXPECT_GE(IndexOf("TurntableViewContoller: 4 draw options for 3 slots, the rest are not shown"), 0);

    struct Case { const char* name; int option; bool centre; int count; float angle; std::vector<std::string> tiles; std::set<std::string> labels; };
    const Case cases[] = {
        {"one draw of sector 3", 0, true, 1, -2286, {"40"}, {"Voucher+40"}},
        {"ten draws", 1, false, 10, -3600, {"10", "100", "20", "40", "1", "50", "1", "5", "5", "5"},
         {"Star+25", "Gold+150", "Exp+20", "Voucher+40", "Fertil+1", "Bag+1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t from = host.FrameCount();
        const size_t announced = log_->Count(EventMsgTypes::Farm::OnRefreshMasterExpShow);
        DrawWith(c.option, c.centre);
        ASSERT_TRUE(WaitForRequests("farmLotteryDraw", 1, from));
        EXPECT_EQ(Requests("farmLotteryDraw", from).front(), (Json{{"_count", c.count}}));
        EXPECT_TRUE(Locked());
        EXPECT_TRUE(Lands().VegAnimatorOver);
        ASSERT_TRUE(Pump([&] { return log_->Count(EventMsgTypes::Farm::OnFarmlotteryResultList) > 0 && TesselEngine::Tweening::Tweens::IsTweening(View().Turntable_bg); }));
        EXPECT_NEAR(WatchSpin(), c.angle, 4.0f);
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(View().Turntable_bg->localEulerAngles().z, 0);
        EXPECT_EQ(Tiles(), c.tiles);
        ASSERT_TRUE(AnsweredRequests("getFarmLotteryDrawCfg", 1, from));  // asked again after the draw
        EXPECT_EQ(Collect(), c.labels);
        EXPECT_EQ(log_->Count(EventMsgTypes::Farm::OnRefreshMasterExpShow), announced + 1);
        engine->RunFrames(30);
        EXPECT_EQ(log_->Count(EventMsgTypes::Farm::OnRefreshMasterExpShow), announced + 1) << "announced once per batch";
        EXPECT_FALSE(PanelShown());
        EXPECT_TRUE(Unlocked());
        EXPECT_FALSE(Lands().VegAnimatorOver);
    }
}

// The home page's bottom bar opens the wheel with the home bars' counters as the fly targets: a
// gold prize flies onto the top bar's gold counter.
TEST_F(LotteryTest, TheBottomBarOpensTheWheelAndItsPrizesFlyToTheHomeBars) {
    auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
    (*scenario.Farm)["lottery"] = Wheel(Json::array({1}));
    UseScenario(std::move(scenario));
    ASSERT_TRUE(OpenFarm());
    log_ = std::make_unique<EventLog>(std::initializer_list<int>{EventMsgTypes::Farm::OnRefreshMasterExpShow});
    auto* home = TopScreen<QuenGame::Farm::FarmViewController>();
    ASSERT_NE(home, nullptr);
    auto* gold = home->BuildAnimaitonParams().Gold();
    ASSERT_NE(gold, nullptr);
    // The wheel's button shows past the wealth threshold of a level the shipped tables reach.
    TesselEngine::GameObject::Find("__Config")->GetComponent<::Scenes::Farm::Home::FarmCommonConfig>()->wealthLevel = 3;
    Operation("onSyncUserHonor", {{"user_id", Master}, {"wealth", 10000}, {"online_minutes", 0}});
    home->BottomView()->RefreshView();

    size_t from = host.FrameCount();
    TapOn(*engine, home->BottomView()->ButtonOf(QuenGame::Farm::Home::HomeBottomView::FuncBtnEnum::eFB_BtnTurntable));
    ASSERT_NE(TopScreen<TurntableViewContoller>(), nullptr);
    ASSERT_TRUE(AnsweredRequests("getFarmLotteryDrawCfg", 1, from));
    EXPECT_EQ(View().AwardsText[1]->text(), "100");

    // The rules page opens in the host's browser, the wheel stays.
    from = host.FrameCount();
    TapOn(*engine, View().ExplainBtn);
    ASSERT_TRUE(Pump([&] { return !Ops("openBrowser", from).empty(); }));
    EXPECT_EQ(Ops("openBrowser", from),
              (std::vector<Json>{{{"op_name", "openBrowser"}, {"data", {{"url", QuenFramework::API::Http::FarmHttpAPI::BuildFarmTurntableUrl()}}}}}));
    EXPECT_TRUE(QuenFramework::API::Http::FarmHttpAPI::BuildFarmTurntableUrl().ends_with("/farm/lottery_intro"));
    EXPECT_NE(TopScreen<TurntableViewContoller>(), nullptr);

    from = host.FrameCount();
    DrawWith(0, true);
    ASSERT_TRUE(WaitForRequests("farmLotteryDraw", 1, from));
    EXPECT_EQ(Requests("farmLotteryDraw", from).front(), (Json{{"_count", 1}}));
    ASSERT_TRUE(Pump([&] { return TesselEngine::Tweening::Tweens::IsTweening(View().Turntable_bg); }));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, PanelShown));
    EXPECT_EQ(Tiles(), std::vector<std::string>{"100"});
    auto* tile = View().AwardsItem.front()->transform();
    const float away = TesselEngine::Vector3::Distance(tile->position(), gold->position());
    EXPECT_EQ(Collect(), std::set<std::string>{"Gold+100"});
    // The flight's path stops at its last sample, a step short of the counter itself.
    EXPECT_LT(TesselEngine::Vector3::Distance(tile->position(), gold->position()), away / 20) << "the tile came to rest on the gold counter";
    EXPECT_TRUE(Unlocked());
}

// The back key still closes the wheel while it spins; the top bar, held for the draw, refreshes
// again and the spin's end finds no wheel to open a panel in.
TEST_F(LotteryTest, TheBackKeyClosesASpinningWheelAndFreesTheTopBar) {
    ASSERT_TRUE(OpenWheelOn(Wheel(Json::array({2}))));
    const size_t from = host.FrameCount();
    DrawWith(0, true);
    ASSERT_TRUE(AnsweredRequests("farmLotteryDraw", 1, from));
    ASSERT_TRUE(Pump([&] { return TesselEngine::Tweening::Tweens::IsTweening(View().Turntable_bg); }));
    EXPECT_TRUE(Lands().VegAnimatorOver);
    Advance(1, 0.1);
    PressBack(*engine);
    EXPECT_FALSE(Screens().Contains<TurntableViewContoller>());
    EXPECT_FALSE(Lands().VegAnimatorOver);
    Advance(6, 0.1);  // past the spin's end
    EXPECT_FALSE(Screens().Contains<TurntableViewContoller>());
    EXPECT_FALSE(Lands().VegAnimatorOver);
}

// The back key closing the wheel in the very frame its spin or a prize's "+n" label ends: the
// popup is freed in that frame's update, before the tween that ends calls back into it.
TEST_F(LotteryTest, TheBackKeyInTheFrameASpinOrALabelEndsClosesTheWheel) {
    ASSERT_TRUE(OpenWheelOn(Wheel(Json::array({2}))));
    // Steps game time up to just before the end, then presses back in a frame that crosses it.
    const auto closeAcross = [&](float before, float frame) {
        Advance(before, 0.05);
        TesselEngine::InputScript::TapKey(TesselEngine::KeyCode::Escape);
        engine->Step(frame);
        EXPECT_FALSE(Screens().Contains<TurntableViewContoller>());
        engine->RunFrames(3);
        EXPECT_FALSE(Screens().Contains<TurntableViewContoller>());
        EXPECT_FALSE(Lands().VegAnimatorOver);
    };
    {
        SCOPED_TRACE("the spin's end");
        const size_t from = host.FrameCount();
        DrawWith(0, true);
        ASSERT_TRUE(AnsweredRequests("farmLotteryDraw", 1, from));
        ASSERT_TRUE(Pump([&] { return TesselEngine::Tweening::Tweens::IsTweening(View().Turntable_bg); }));
        closeAcross(4.9f, 0.2f);  // the spin lasts 5 s
    }
    {
        SCOPED_TRACE("the label's end");
        ASSERT_TRUE(OpenWheel());
        const size_t from = host.FrameCount();
        DrawWith(0, true);
        ASSERT_TRUE(AnsweredRequests("farmLotteryDraw", 1, from));
        ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, PanelShown));
        TapOn(*engine, View().ReceiveBtn);
        const auto* label = View().ValueTexts[2]->transform();  // reward 2 is experience
        ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return TesselEngine::Tweening::Tweens::IsTweening(label); }));
        closeAcross(0.45f, 0.1f);  // the label grows for 0.5 s
    }
}

// A draw answered after its wheel closed and another opened leaves the new wheel as it is: no
// spin, no panel, its buttons live and the top bar free.
TEST_F(LotteryTest, ADrawAnsweredAfterItsWheelClosedLeavesTheNextWheelAlone) {
    ASSERT_TRUE(OpenWheelOn(Wheel(Json::array({2}))));
    Unanswered({"farmLotteryDraw"});
    size_t from = host.FrameCount();
    DrawWith(0, true);
    ASSERT_TRUE(AnsweredRequests("farmLotteryDraw", 1, from));
    PressBack(*engine);
    ASSERT_FALSE(Screens().Contains<TurntableViewContoller>());
    ASSERT_TRUE(OpenWheel());
    from = host.FrameCount();
    Answer("onFarmLotteryDraw", {{"_list", Json::array({{{"_rewardID", 2}, {"_rewardCnt", 20}, {"_rewardType", 2}, {"_rewardWeight", 0}, {"_productID", 0}}})}});
    EXPECT_FALSE(TesselEngine::Tweening::Tweens::IsTweening(View().Turntable_bg));
    EXPECT_TRUE(Unlocked());
    EXPECT_FALSE(Lands().VegAnimatorOver);
    Advance(6, 0.1);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(WaitForRequests("getFarmLotteryDrawCfg", 1, from)) << "the wheel's configuration is asked again after a draw";
}

// A batch of more than ten draws shows one tile per distinct reward with how often it was drawn;
// gifts fly to the backpack. More distinct rewards than tiles are cut to the tiles with a warning.
TEST_F(LotteryTest, BatchesOfMoreThanTenAreGroupedByRewardAndCutToTheTiles) {
    ASSERT_TRUE(OpenWheelOn(Wheel(Json::array({1, 5, 1, 5, 1, 5, 1, 5, 1, 5, 6, 6, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}))));
    for (int batch = 0; batch < 2; ++batch) {
        SCOPED_TRACE(batch);
        const size_t from = host.FrameCount();
        DrawWith(2);
        ASSERT_TRUE(WaitForRequests("farmLotteryDraw", 1, from));
        EXPECT_EQ(Requests("farmLotteryDraw", from).front(), (Json{{"_count", 12}}));
        ASSERT_TRUE(Pump([&] { return TesselEngine::Tweening::Tweens::IsTweening(View().Turntable_bg); }));
        ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, PanelShown));
        if (batch == 0) {
            EXPECT_EQ(Tiles(), (std::vector<std::string>{"100 x5 draws", "50 x5 draws", "1 x2 draws"}));
            EXPECT_EQ(Collect(), (std::set<std::string>{"Gold+750", "Bag+2"}));
            continue;
        }
        EXPECT_EQ(Tiles().size(), 10u);
        EXPECT_GE(IndexOf("TurntableViewContoller: 12 result tiles for 10 slots, the rest are not shown"), 0);
        (void)Collect();
        EXPECT_TRUE(Unlocked());
    }
}

// The host refusing a draw opens the wheel again at once with a toast; the next draw goes on.
TEST_F(LotteryTest, ARefusedDrawUnlocksTheWheelAndSaysSo) {
    ASSERT_TRUE(OpenWheelOn(Wheel(Json::array({4}), {{"refuse", {{"code", 1020099}, {"count", 1}}}})));
    const size_t from = host.FrameCount();
    DrawWith(0);
    ASSERT_TRUE(AnsweredRequests("farmLotteryDraw", 1, from));
    EXPECT_TRUE(Unlocked());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Lands().VegAnimatorOver);
    EXPECT_FALSE(TesselEngine::Tweening::Tweens::IsTweening(View().Turntable_bg));
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Text("farm_lottery_draw_fail"));

    DrawWith(0);  // asked once already: no dialog
    ASSERT_TRUE(WaitForRequests("farmLotteryDraw", 2, from));
    EXPECT_TRUE(Locked());
    ASSERT_TRUE(Pump([&] { return TesselEngine::Tweening::Tweens::IsTweening(View().Turntable_bg); }));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, PanelShown));
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"1"}));
}

// A draw answered with nothing won spins nothing and opens the wheel again at once, asking for
// the wheel's configuration as after every draw.
TEST_F(LotteryTest, ADrawThatWinsNothingUnlocksTheWheel) {
    ASSERT_TRUE(OpenWheelOn(Wheel(Json::array({4}))));
    Unanswered({"farmLotteryDraw"});
    const size_t from = host.FrameCount();
    DrawWith(0);
    ASSERT_TRUE(AnsweredRequests("farmLotteryDraw", 1, from));
    EXPECT_TRUE(Locked());
    Answer("onFarmLotteryDraw", {{"_list", Json::array()}});
    EXPECT_TRUE(Unlocked());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Lands().VegAnimatorOver);
    EXPECT_FALSE(TesselEngine::Tweening::Tweens::IsTweening(View().Turntable_bg));
    EXPECT_TRUE(WaitForRequests("getFarmLotteryDrawCfg", 1, from));
}

// Each option asks once per device, whatever the answer, also across a reload; the free draw
// never asks nor checks coins; too few coins opens the top-up hint and sends nothing.
TEST_F(LotteryTest, EachOptionAsksOnceTheFreeDrawNeverAndTooFewCoinsOpenTheTopUpHint) {
    auto& prefs = QuenFramework::Storage::GlobalSpacePrefs::Default();
    for (const char* key : {"CancelPlant0", "CancelPlant1", "CancelPlant2"}) prefs.DeleteKey(key);
    prefs.SetBool("CancelPlant", true);  // the shovel's question is another one
    ASSERT_TRUE(OpenWheelOn(Wheel(Json::array({2}), {{"has_free", true}})));
    EXPECT_EQ(View().DrawBtnValueText[0]->text(), Text("farm_Turntable_fofree"));
    auto* freeBadge = QuenFramework::Scenes::UI::SceneView::GetChild(TesselEngine::GameObject::Find("__UICanvas"), "TurntableBadge");
    ASSERT_NE(freeBadge, nullptr);
    EXPECT_TRUE(freeBadge->activeSelf()) << "the bottom bar shows the free draw";

    // Free: draws at once.
    size_t from = host.FrameCount();
    TapOn(*engine, View().Gobtn);
    EXPECT_EQ(TopScreen<AlertViewController>(), nullptr);
    ASSERT_TRUE(AnsweredRequests("farmLotteryDraw", 1, from));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, PanelShown));
    (void)Collect();
    ASSERT_TRUE(AnsweredRequests("getFarmLotteryDrawCfg", 1, from));
    EXPECT_FALSE(::Modules::Farm::FarmTurntableManager::Get().HasFree());
    EXPECT_FALSE(freeBadge->activeSelf());
    EXPECT_FALSE(prefs.GetBool("CancelPlant0", false));

    // Option 2 asks; declining sends nothing and leaves the top bar free, but the flag is set.
    from = host.FrameCount();
    TapOn(*engine, View().DrawBtns[2]);
    auto* alert = TopScreen<AlertViewController>();
    ASSERT_NE(alert, nullptr);
    const auto& dialog = *alert->GetContentView<QuenGame::Farm::Common::AlertView>();
    EXPECT_EQ(dialog.Text()->text(), QuenFramework::Utils::Format(Text("farm_lottery_hint"), 100, 12));
    EXPECT_TRUE(prefs.GetBool("CancelPlant2", false));
    TapOn(*engine, dialog.CancelButton());
    EXPECT_EQ(TopScreen<AlertViewController>(), nullptr);
    EXPECT_TRUE(Unlocked());
    EXPECT_FALSE(Lands().VegAnimatorOver);
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(Requests("farmLotteryDraw", from).empty());

    // Asked once: every later tap draws at once.
    TapOn(*engine, View().DrawBtns[2]);
    EXPECT_EQ(TopScreen<AlertViewController>(), nullptr);
    ASSERT_TRUE(AnsweredRequests("farmLotteryDraw", 1, from));
    EXPECT_EQ(Requests("farmLotteryDraw", from).front(), (Json{{"_count", 12}}));
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, PanelShown));
    (void)Collect();

    // Too few coins: the hint, no request, no confirmation asked.
    Answer("onCurrencyChg", {{"_currencyInfo", R"({"coin":50,"bind_coin":0})"}});
    from = host.FrameCount();
    TapOn(*engine, View().DrawBtns[1]);
    auto* hint = TopScreen<HintPayViewContoller>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetContentView<QuenGame::Farm::Turntable::HintPayView>()->Title->text(), Text("farm_Turntable_hint_pay"));
    EXPECT_FALSE(prefs.GetBool("CancelPlant1", false));
    TapOn(*engine, hint->GetContentView<QuenGame::Farm::Turntable::HintPayView>()->OKButton);
    ASSERT_TRUE(Pump([&] { return !Ops("OpenBuyGolds", from).empty(); }));
    EXPECT_EQ(Ops("OpenBuyGolds", from), (std::vector<Json>{{{"op_name", "OpenBuyGolds"}, {"data", Json::object()}}}));
    EXPECT_NE(TopScreen<HintPayViewContoller>(), nullptr) << "the hint stays open over the coin shop";
    PressBack(*engine);
    EXPECT_NE(TopScreen<TurntableViewContoller>(), nullptr);
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(Requests("farmLotteryDraw", from).empty());
    EXPECT_FALSE(Lands().VegAnimatorOver);

    // The flags outlive the module: after a reload option 2 still draws at once.
    App::Current().Unload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    ASSERT_TRUE(StepUntilLinkEnded());
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(OpenWheel());
    from = host.FrameCount();
    TapOn(*engine, View().DrawBtns[2]);
    EXPECT_EQ(TopScreen<AlertViewController>(), nullptr);
    ASSERT_TRUE(WaitForRequests("farmLotteryDraw", 1, from));
    EXPECT_TRUE(prefs.GetBool("CancelPlant", false));
}
