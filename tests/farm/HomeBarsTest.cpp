// The home bars and the farm card's dialogs over the farm host: the figures the peer keeps and
// sends, their redraws on the currency and farm-info events, the buttons pressed by scripted
// touches, and the info, level-up and level-up success dialogs.
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmScreens.h"

#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Home/FarmInfoView.h"
#include "farm/QuenGame/Farm/Home/FarmUpgradeView.h"
#include "farm/QuenGame/Farm/Home/UpgradeSuccessUIView.h"
#include "farm/Modules/Farm/FarmTurntableManager.h"
#include "farm/QuenGame/Farm/Notice/NoticeViewController.h"

#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/NobleLevelTable.h"
#include "engine/Animation/Animator.h"
#include "engine/UI/RichTextTags.h"
#include "farm/Scenes/Farm/Home/FarmCommonConfig.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Utils/ConvertUtils.h"
#include "TestPaths.h"

#include <cmath>

using namespace QuenFarmTest;
using QuenGame::Farm::Home::HomeBottomView;
using QuenGame::Farm::Home::HomeTopView;
using Ui = HomeTopView::FuncUIEnum;

namespace {

constexpr int HomeOnly = 1;  // the home page alone, no dialog

Json InfoJson(int32_t user, int level, int64_t exp, int64_t maxExp, int64_t star, int unlockStar = 0, int fertilizer = 0, int coin = 0) {
    return {{"_userID", user},   {"_curLevel", level},         {"_curExp", exp},          {"_curLevelMaxExp", maxExp},
            {"_star", star},     {"_unLockStar", unlockStar}, {"_fertilizer", fertilizer}, {"_totalCoin", coin}};
}

std::string TextOf(const HomeTopView& top, Ui widget) {
    const auto* text = top.GetComponent<TesselEngine::Text>(widget);
    return text != nullptr ? text->text() : "<missing>";
}

// True when no tag of the rich text starts anywhere in the text.
bool HasNoTag(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        TesselEngine::RichTextTag tag;
        if (text[i] == '<' && TesselEngine::RichTextTags::Parse(text, i, tag)) return false;
    }
    return true;
}

class HomeBarsTest : public FarmSceneTest {
protected:
    // Boots into the farm and puts the bars up as the home page does.
    bool OpenBars() {
        if (!OpenFarm()) return false;
        _home = TopScreen<QuenGame::Farm::FarmViewController>();
        return _home != nullptr && _home->TopView() != nullptr && _home->BottomView() != nullptr;
    }
    [[nodiscard]] HomeTopView& Top() const { return *_home->TopView(); }
    [[nodiscard]] HomeBottomView& Bottom() const { return *_home->BottomView(); }
    [[nodiscard]] static QuenFramework::Scenes::UI::SceneViewController& Shown() { return Screens().Peek(); }

    // A finger on the widget.
    static void Press(const TesselEngine::Component* widget) { TapOn(*engine, widget); }
    TesselEngine::Button* TopButton(HomeTopView::FuncBtnEnum button) const {
        return Top().GetChild(HomeTopView::Name(button))->GetComponent<TesselEngine::Button>();
    }

    QuenGame::Farm::FarmViewController* _home = nullptr;  // the scene's home page
};

} // namespace

// The counters show the signed-in user's balances as the host sent them and follow the
// currency notice; level, experience and stars follow the farm-info answers.
TEST_F(HomeBarsTest, BarsShowThePeersFiguresAndFollowChanges) {
    ASSERT_TRUE(OpenBars());
    using QuenFramework::Utils::ConvertUtils;
    const auto& info = Farm().Info();
    EXPECT_EQ(TextOf(Top(), Ui::eFB_GoldText), "520") << "gold and bound gold of the master data";
    EXPECT_EQ(TextOf(Top(), Ui::eFB_VoucherText), "3");
    EXPECT_EQ(TextOf(Top(), Ui::eFB_StarText), ConvertUtils::ChineseUnit(info.Star));
    EXPECT_EQ(TextOf(Top(), Ui::eFB_LevelText), "Lv" + std::to_string(info.CurrentLevel));
    EXPECT_EQ(TextOf(Top(), Ui::eFB_ExpText), std::to_string(info.CurrentExp) + "/" + std::to_string(info.CurrentLevelMaxExp));

    Answer("onCurrencyChg", {{"_currencyInfo", R"({"coin": 12000, "farm_stamp": 7})"}});
    EXPECT_EQ(TextOf(Top(), Ui::eFB_GoldText), ConvertUtils::ChineseUnit(12020));
    EXPECT_EQ(TextOf(Top(), Ui::eFB_VoucherText), "7");

    Answer("onGetFarmInfo", InfoJson(Master, 4, 30, 120, 88));
    EXPECT_EQ(TextOf(Top(), Ui::eFB_LevelText), "Lv4");
    EXPECT_EQ(TextOf(Top(), Ui::eFB_ExpText), "30/120");
    EXPECT_EQ(TextOf(Top(), Ui::eFB_StarText), "88");
    EXPECT_FLOAT_EQ(Top().GetComponent<TesselEngine::Slider>(Ui::eFB_ExpProgress)->value(), 0.25f);

    // While a reward animation holds the counters, new figures wait for the next refresh.
    Lands().VegAnimatorOver = true;
    Answer("onGetFarmInfo", InfoJson(Master, 4, 60, 120, 99));
    EXPECT_EQ(TextOf(Top(), Ui::eFB_StarText), "88");
    EXPECT_EQ(TextOf(Top(), Ui::eFB_ExpText), "30/120");
    Lands().VegAnimatorOver = false;
    Top().RefreshView();
    EXPECT_EQ(TextOf(Top(), Ui::eFB_StarText), "99");
    EXPECT_EQ(TextOf(Top(), Ui::eFB_ExpText), "60/120");
}

// The bar fills by experience over the level's maximum, never past full; a level without a
// maximum shows a full bar instead of dividing by zero.
TEST_F(HomeBarsTest, ExperienceBarFillsWithinItsBounds) {
    struct Case {
        const char* name;
        int64_t exp, maxExp;
        float fill;
    };
    const Case cases[] = {
        {"half way", 50, 100, 0.5f},
        {"above the maximum", 150, 100, 1.0f},
        {"no maximum, no experience", 0, 0, 1.0f},
        {"no maximum", 7, 0, 1.0f},
    };
    ASSERT_TRUE(OpenBars());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("onGetFarmInfo", InfoJson(Master, 2, c.exp, c.maxExp, 5));
        const float value = Top().GetComponent<TesselEngine::Slider>(Ui::eFB_ExpProgress)->value();
        EXPECT_FALSE(std::isnan(value));
        EXPECT_FLOAT_EQ(value, c.fill);
    }
}

// Each button reports its own value, through a finger on the screen (to a listener of the test's
// in place of the home page's, whose return button would unload the module).
TEST_F(HomeBarsTest, ButtonsReportTheirValues) {
    ASSERT_TRUE(OpenBars());
    using B = HomeTopView::FuncBtnEnum;
    using D = HomeBottomView::FuncBtnEnum;
    std::vector<B> topPresses;
    std::vector<D> bottomPresses;
    Top().FunctionButtonClicked = [&](B button) { topPresses.push_back(button); };
    Bottom().FunctionButtonClicked = [&](D button) { bottomPresses.push_back(button); };
    const B top[] = {B::eFB_BtnReturn, B::eFB_BtnNotify, B::eFB_BtnStrategy, B::eFB_BtnStar, B::eFB_BtnGold, B::eFB_BtnVoucher, B::eFB_BtnSetPanel};
    for (B button : top) Press(TopButton(button));
    EXPECT_EQ(topPresses, std::vector<B>(std::begin(top), std::end(top)));

    // The lottery and trade buttons are hidden below the level limit (no honour record yet).
    const D bottom[] = {D::eFB_BtnTask, D::eFB_BtnShop, D::eFB_BtnCrop, D::eFB_BtnBag, D::eFB_BtnFertil, D::eFB_BtnPestic, D::eFB_BtnShovel};
    for (D button : bottom) Press(Bottom().ButtonOf(button));
    EXPECT_EQ(bottomPresses, std::vector<D>(std::begin(bottom), std::end(bottom)));
}

// Which tool buttons each role sees: the owner all of them (lottery and trade above the level
// limit), a friend only backpack, fertilizer, pesticide and shovel, a visitor the way home.
TEST_F(HomeBarsTest, BottomButtonsFollowTheRole) {
    using D = HomeBottomView::FuncBtnEnum;
    ASSERT_TRUE(OpenBars());
    auto active = [&](D button) { return Bottom().ButtonOf(button)->gameObject()->activeSelf(); };
    auto entry = [&] { return Bottom().EntryFarmButton()->gameObject()->activeSelf(); };
    EXPECT_TRUE(active(D::eFB_BtnTask));
    EXPECT_FALSE(active(D::eFB_BtnTurntable)) << "below the level limit";
    EXPECT_FALSE(active(D::eFB_BtnTrade));
    EXPECT_TRUE(active(D::eFB_BtnShovel));
    EXPECT_FALSE(entry());

    // Past the wealth threshold of a level the shipped tables reach.
    TesselEngine::GameObject::Find("__Config")->GetComponent<::Scenes::Farm::Home::FarmCommonConfig>()->wealthLevel = 3;
    Operation("onSyncUserHonor", {{"user_id", Master}, {"wealth", 10000}, {"online_minutes", 0}});
    Bottom().RefreshView();
    EXPECT_TRUE(active(D::eFB_BtnTurntable));
    EXPECT_TRUE(active(D::eFB_BtnTrade));

    Farm().ResetFarmer(Friend, false);
    Bottom().RefreshView();
    for (D hidden : {D::eFB_BtnTask, D::eFB_BtnTurntable, D::eFB_BtnShop, D::eFB_BtnTrade, D::eFB_BtnCrop}) EXPECT_FALSE(active(hidden));
    for (D kept : {D::eFB_BtnBag, D::eFB_BtnFertil, D::eFB_BtnPestic, D::eFB_BtnShovel}) EXPECT_TRUE(active(kept));
    EXPECT_FALSE(entry());

    Farm().ResetFarmer(Friend, true);
    Bottom().RefreshView();
    Top().RefreshVisitorView();
    for (D hidden : {D::eFB_BtnTask, D::eFB_BtnShop, D::eFB_BtnCrop, D::eFB_BtnShovel}) EXPECT_FALSE(active(hidden));
    EXPECT_TRUE(entry());
    EXPECT_TRUE(Top().GetChild("VisitorsImage")->activeSelf());
    EXPECT_FALSE(Top().GetChild("FriendImage")->activeSelf());
}

TEST_F(HomeBarsTest, FertilizerCountKeepsItsSpacesAndCapsAt999) {
    struct Case {
        int count;
        const char* shown;
    };
    const Case cases[] = {{0, " 0 "}, {999, " 999 "}, {1000, " 999+ "}, {25000, " 999+ "}};
    ASSERT_TRUE(OpenBars());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Answer("onGetFarmInfo", InfoJson(Master, 2, 0, 100, 5, 0, c.count));
        EXPECT_EQ(Bottom().GetComponentInChild<TesselEngine::Text>("FertilCntText")->text(), c.shown);
    }
}

// A remark wins over the name; what the user typed is shown as typed, never as mark-up.
TEST_F(HomeBarsTest, NameShowsTheRemarkOrTheEscapedName) {
    struct Case {
        const char* name;
        const char* remark;
        const char* userName;
        std::string plain;  // the shown text without its zero-width spaces
    };
    const Case cases[] = {
        {"remark", "Old pal", "Bob", "Old pal"},
        {"empty remark", "", "Bob", "Bob"},
        {"tags in the name", "", "<color=red>B[coin]", "<color=red>B[coin]"},
        {"a size tag", "", "<size=80>Bo</size>", "<size=80>Bo</size>"},
    };
    ASSERT_TRUE(OpenBars());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Operation("onSyncUserCard", {{"user_id", Master}, {"remark", c.remark}, {"user_name", c.userName}});
        Top().RefreshFarmInfo(Farm().Info());
        const std::string shown = TextOf(Top(), Ui::eFB_UserName);
        std::string plain = shown;
        for (size_t at; (at = plain.find("\xE2\x80\x8B")) != std::string::npos;) plain.erase(at, 3);
        EXPECT_EQ(plain, c.plain);
        EXPECT_TRUE(HasNoTag(shown)) << shown;
        EXPECT_EQ(shown.find("[coin]"), std::string::npos) << "no inline sprite";
    }
}

// The card opens the information dialog, or the level-up dialog once the bar is full on the
// owner's farm; the level-up asks the host only with the stars for it, and the host's answer
// opens the success dialog with the new level.
TEST_F(HomeBarsTest, FarmCardOpensTheInfoAndLevelUpDialogs) {
    ASSERT_TRUE(OpenBars());
    Unanswered({"unlockFarmLevel"});
    Answer("onGetFarmInfo", InfoJson(Master, 3, 40, 100, 5, 20, 0, 12345));
    Press(TopButton(HomeTopView::FuncBtnEnum::eFB_BtnFarmInfo));
    auto* info = dynamic_cast<QuenGame::Farm::Home::FarmInfoViewController*>(&Shown());
    ASSERT_NE(info, nullptr);
    auto* infoView = info->GetContentView<QuenGame::Farm::Home::FarmInfoView>();
    EXPECT_EQ(infoView->LevelText->text(), "3");
    EXPECT_EQ(infoView->ExpText->text(), "40/100");
    EXPECT_EQ(infoView->RewardGoldText->agoText, Text("farm_gold_total_reward") + "[coin]" + QuenFramework::Utils::ConvertUtils::ChineseUnit(12345));
    EXPECT_TRUE(infoView->RewardGoldText->gameObject()->activeSelf()) << "the owner's farm";
    Press(infoView->CloseButton.Get());
    EXPECT_EQ(Screens().Count(), HomeOnly);

    Answer("onGetFarmInfo", InfoJson(Master, 3, 100, 100, 5, 20, 0, 12345));
    EXPECT_TRUE(Top().GetChild("UpgradeImage")->activeSelf() == false) << "full, but not enough stars for the mark";
    Press(TopButton(HomeTopView::FuncBtnEnum::eFB_BtnFarmInfo));
    auto* upgrade = dynamic_cast<QuenGame::Farm::Home::FarmUpgradeViewController*>(&Shown());
    ASSERT_NE(upgrade, nullptr);
    auto* upgradeView = upgrade->GetContentView<QuenGame::Farm::Home::FarmUpgradeView>();
    EXPECT_EQ(upgradeView->LevelText->text(), Text("farm_info_cur_level") + "3");
    EXPECT_EQ(upgradeView->NextLevelText->text(), Text("farm_info_upgrade_next_level") + "4");
    EXPECT_EQ(upgradeView->CostStarValueText->text(), "20");
    EXPECT_EQ(upgradeView->RewardGoldText->agoText, Text("farm_gold_total_reward") + Text("farm_text_icon_coin") + "12345") << "the plain total";

    const size_t from = host.FrameCount();
    Press(upgradeView->UpgradeButton.Get());
    EXPECT_EQ(Toasts().back(), Text("farm_unlock_level_star_not_enough"));
    EXPECT_EQ(&Shown(), upgrade) << "the dialog stays";
    Settle();
    EXPECT_TRUE(Requests("unlockFarmLevel", from).empty());

    Answer("onGetFarmInfo", InfoJson(Master, 3, 100, 100, 25, 20, 0, 12345));
    EXPECT_TRUE(Top().GetChild("UpgradeImage")->activeSelf());
    Press(upgradeView->UpgradeButton.Get());
    ASSERT_TRUE(WaitForRequests("unlockFarmLevel", 1, from));
    EXPECT_EQ(Requests("unlockFarmLevel", from).front(), Json::object());
    EXPECT_EQ(Screens().Count(), HomeOnly) << "the dialog closed";

    Answer("onUnlockFarmLevel", {{"_curLevel", 4}});
    auto* success = dynamic_cast<QuenGame::Farm::Home::UpgradeSuccessUIViewController*>(&Shown());
    ASSERT_NE(success, nullptr);
    auto* successView = success->GetContentView<QuenGame::Farm::Home::UpgradeSuccessUIView>();
    EXPECT_EQ(successView->Info.CurLevel, 4);
    EXPECT_EQ(successView->LevelText->text(), "Lv4");
    Press(successView->CloseButton.Get());
    EXPECT_EQ(Screens().Count(), HomeOnly);
}

// A touch beside the information dialog closes it; its avatar opens the owner's profile page.
TEST_F(HomeBarsTest, InfoDialogClosesOutsideAndOpensTheProfile) {
    ASSERT_TRUE(OpenBars());
    Press(TopButton(HomeTopView::FuncBtnEnum::eFB_BtnFarmInfo));
    ASSERT_NE(dynamic_cast<QuenGame::Farm::Home::FarmInfoViewController*>(&Shown()), nullptr);
    TapAt(*engine, {20, 960});
    EXPECT_EQ(Screens().Count(), HomeOnly);

    Press(TopButton(HomeTopView::FuncBtnEnum::eFB_BtnFarmInfo));
    auto* view = Shown().GetContentView<QuenGame::Farm::Home::FarmInfoView>();
    ASSERT_NE(view, nullptr);
    const size_t from = host.FrameCount();
    Press(view->AvatarButton.Get());
    EXPECT_EQ(Screens().Count(), HomeOnly);
    ASSERT_TRUE(Pump([&] {
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "openUserProfile") return true;
        }
        return false;
    }));
    EXPECT_EQ(Farm().ToProfileUserID(), Master);

    // Off the owner's farm the dialog leaves out the coin total.
    Farm().ResetFarmer(Friend, false);
    Press(TopButton(HomeTopView::FuncBtnEnum::eFB_BtnFarmInfo));
    auto* friendView = Shown().GetContentView<QuenGame::Farm::Home::FarmInfoView>();
    ASSERT_NE(friendView, nullptr);
    EXPECT_FALSE(friendView->RewardGoldText->gameObject()->activeSelf());
}

// The noble background follows the shown user's noble value: the skin of the level when it has
// the farm privilege, the plain card otherwise.
TEST_F(HomeBarsTest, NobleBackgroundFollowsTheHonour) {
    struct Case {
        const char* name;
        int noble;
        bool nobleShown;
        const char* sprite;  // of the noble background when shown, else of the card
    };
    const Case cases[] = {
        {"no noble", 0, false, "farm_img_noble_info_bg_0"},
        {"a level without the privilege", 1500, false, "farm_img_noble_info_bg_0"},
        {"a level with it", 60000, true, "farm_img_noble_info_bg_5"},
        {"the open top level", 2000000000, true, "farm_img_noble_info_bg_7"},
    };
    ASSERT_TRUE(OpenBars());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Operation("onSyncUserHonor", {{"user_id", Master}, {"noble", c.noble}, {"wealth", 0}, {"online_minutes", 0}});
        Top().RefreshFarmInfo(Farm().Info());
        auto* noble = Top().GetComponentInChild<QuenFramework::UI::UriImage>("NobleBGImage");
        auto* card = Top().GetComponentInChild<QuenFramework::UI::UriImage>("BtnFarmInfo");
        EXPECT_EQ(noble->gameObject()->activeSelf(), c.nobleShown);
        EXPECT_EQ((c.nobleShown ? noble : card)->Uri(), ::QuenGame::PathUtils::FarmTexture(c.sprite));
    }
}

// The voucher hint shows for 2.5 s of game time.
TEST_F(HomeBarsTest, VoucherBubbleShowsForTwoAndAHalfSeconds) {
    ASSERT_TRUE(OpenBars());
    auto* bubble = Top().GetChild("VoucherBubbleUI");
    Top().ShowVoucherBubble();
    EXPECT_TRUE(bubble->activeSelf());
    Advance(2.4, 0.1);
    EXPECT_TRUE(bubble->activeSelf());
    Advance(0.2, 0.1);
    EXPECT_FALSE(bubble->activeSelf());
}

// The fertilizer cover and its countdown follow the speed-up's time left; the shovel's label
// follows the remove mode; the couple button shows on the partner's farm only.
TEST_F(HomeBarsTest, BottomBarShowsCountdownShovelAndCoupleFertilizer) {
    ASSERT_TRUE(OpenBars());
    auto* cover = Bottom().GetChild("FerMaskImage");
    auto* countdown = Bottom().GetComponentInChild<TesselEngine::Text>("FerTimeText");
    Lands().SpeedState().SpeedLeftDT = 75;
    Bottom().RefreshFertilView();
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_EQ(countdown->text(), "01:15");
    Lands().SpeedState().SpeedLeftDT = 0;
    Bottom().RefreshFertilView();
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(countdown->text(), "00:00");

    auto* label = Bottom().GetComponentInChild<QuenFramework::UI::UriImage>("CancelPlantText");
    auto* shovel = Bottom().GetComponentInChild<TesselEngine::Animator>("CancelPlantImage");
    Bottom().RefreshCancelPlant(true);
    EXPECT_EQ(label->Uri(), ::QuenGame::PathUtils::FarmTexture("farm_img_cancel_planting_text"));
    engine->Step(0);
    EXPECT_TRUE(shovel->GetCurrentAnimatorStateInfo(0).IsName("Move"));
    Bottom().RefreshCancelPlant(false);
    EXPECT_EQ(label->Uri(), ::QuenGame::PathUtils::FarmTexture("farm_img_cancel_plant_text"));
    engine->Step(0);
    EXPECT_TRUE(shovel->GetCurrentAnimatorStateInfo(0).IsName("Normal"));

    auto* couple = Bottom().GetChild("CPFerButton");
    Answer("onQueryCouple", {{"_beQueryID", Master}, {"_peerID", Friend}, {"_privilegeID", 2}, {"_cpFertilizer", 6}});
    ASSERT_TRUE(Farm().MasterCouleInfo().has_value());
    Bottom().RefreshCPFertilView();
    EXPECT_FALSE(couple->activeSelf()) << "the own farm is not the partner's";
    Farm().ResetFarmer(Friend, false);
    Bottom().RefreshCPFertilView();
    EXPECT_TRUE(couple->activeSelf());
    EXPECT_EQ(couple->GetComponentInChildren<TesselEngine::Text>(true)->text(), "6");
}

// With a table whose top row stops short and whose first level has the farm skin: a value past
// the top row shows the top row's skin; the first level shows its skin on the plain card.
TEST_F(HomeBarsTest, NobleValuePastTheTableShowsTheTopRow) {
    struct Case {
        const char* name;
        int noble;
        bool nobleShown;
        const char* sprite;
    };
    const Case cases[] = {
        {"the first level", 10, false, "farm_img_noble_info_bg_1"},
        {"the top row", 2500, true, "farm_img_noble_info_bg_3"},
        {"past the top row", 900000, true, "farm_img_noble_info_bg_3"},
        {"below every row", 0, false, "farm_img_noble_info_bg_0"},
    };
    ASSERT_TRUE(OpenBars());
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(R"(<noble-levels>
        <level level="1" title="a" startInclude="1" endNotInclude="1000" guaranteed="0" privilege="4096"/>
        <level level="2" title="b" startInclude="1000" endNotInclude="2000" guaranteed="0" privilege="0"/>
        <level level="3" title="c" startInclude="2000" endNotInclude="3000" guaranteed="0" privilege="4096"/>
    </noble-levels>)"));
    auto& table = QuenFramework::GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>().Get<::Modules::Foundation::ConfigTables::NobleLevelTable>();
    table.Clear();
    table.OnInitData(xml.child("noble-levels"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Operation("onSyncUserHonor", {{"user_id", Master}, {"noble", c.noble}, {"wealth", 0}, {"online_minutes", 0}});
        Top().RefreshFarmInfo(Farm().Info());
        auto* noble = Top().GetComponentInChild<QuenFramework::UI::UriImage>("NobleBGImage");
        auto* card = Top().GetComponentInChild<QuenFramework::UI::UriImage>("BtnFarmInfo");
        EXPECT_EQ(noble->gameObject()->activeSelf(), c.nobleShown);
        EXPECT_EQ((c.nobleShown ? noble : card)->Uri(), ::QuenGame::PathUtils::FarmTexture(c.sprite));
    }
}

// A land list with speed time left shows the countdown at once, and the farm timer's ticks count
// it down on the bar.
TEST_F(HomeBarsTest, FertilizerCountdownFollowsTheTimer) {
    ASSERT_TRUE(OpenBars());
    auto* countdown = Bottom().GetComponentInChild<TesselEngine::Text>("FerTimeText");
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(4, 2)}), 0, 2, 65));
    EXPECT_TRUE(Bottom().GetChild("FerMaskImage")->activeSelf());
    EXPECT_EQ(countdown->text(), "01:05");
    Advance(3, 0.25);
    EXPECT_EQ(countdown->text(), "01:02");
}

// The bottom bar's badges follow what the farm host has for the user: a task to claim, a free
// lottery draw, a seed the next level unlocks; with none of them every badge stays hidden.
TEST_F(HomeBarsTest, BottomBadgesFollowTheHostsTasksLotteryAndSeeds) {
    struct Case {
        const char* name;
        int taskStatus;
        bool freeDraw;
        int seedLevel;  // the unlock level of the farm's one extra seed; the farm is at level 3
        bool shown;
    };
    const Case cases[] = {
        {"something to claim, draw and unlock", 1, true, 4, true},
        {"nothing waiting", 0, false, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
        (*scenario.Farm)["tasks"] = Json::array({{{"task_id", 1}, {"status", c.taskStatus}, {"text", "Harvest"}, {"reward_cnt", 5}}});
        (*scenario.Farm)["lottery"] = {{"has_free", c.freeDraw}};
        (*scenario.Farm)["vegetables"] = Json::array({{{"veg_id", 1}, {"unlock_level", 1}}, {{"veg_id", 2}, {"unlock_level", c.seedLevel}}});
        UseScenario(std::move(scenario));
        ASSERT_TRUE(OpenBars());
        ASSERT_TRUE(Pump([] { return ::Modules::Farm::FarmTurntableManager::Get().IsCanLottery(); }));
        EXPECT_EQ(Bottom().TaskBadge()->activeSelf(), c.shown);
        EXPECT_EQ(Bottom().TurntableBadge()->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(Bottom().GetChild("VegetablesBadge")->activeSelf(), c.shown);
        App::Current().Unload();
        ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    }
}

// The bars ask the host for the unread state of the farm's notices as they open; its answer is what
// the badge shows (the template starts with the badge hidden, so only an unread answer shows it).
TEST_F(HomeBarsTest, NoticeBadgeShowsTheHostsUnreadAnswer) {
    ASSERT_TRUE(OpenBars());
    auto* badge = Top().GetComponent<TesselEngine::Image>(Ui::eFB_NotifyRedBadge)->gameObject();
    EXPECT_FALSE(badge->activeSelf());
    Operation("onSyncFarmEventRedBadgeState", {{"has_unread", 1}});
    EXPECT_TRUE(badge->activeSelf());
}

// The notice badge shows what the host says is unread, comes up at once on a new farm notice, and
// goes as the user opens the notices, telling the host they are read.
TEST_F(HomeBarsTest, NoticeBadgeFollowsTheHostAndGoesWhenTheNoticesOpen) {
    ASSERT_TRUE(OpenBars());
    auto* badge = Top().GetComponent<TesselEngine::Image>(Ui::eFB_NotifyRedBadge)->gameObject();
    Operation("onSyncFarmEventRedBadgeState", {{"has_unread", 0}});
    EXPECT_FALSE(badge->activeSelf());
    Answer("onNotifyFarmEvent", {{"_eventType", 4}});
    EXPECT_TRUE(badge->activeSelf());

    const size_t from = host.FrameCount();
    Press(TopButton(HomeTopView::FuncBtnEnum::eFB_BtnNotify));
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_NE(TopScreen<QuenGame::Farm::Notice::NoticeViewController>(), nullptr);
    ASSERT_TRUE(Pump([&] {
        for (const auto& frame : host.Frames()) {
            if (frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "setFarmEventHasRead") return true;
        }
        return false;
    }));
}
