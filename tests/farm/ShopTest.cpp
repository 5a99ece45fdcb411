// The farm shop on the peers: the catalogue from the web peer's "/farm/shop", purchases sent to
// the farm host after the balance check, fertilizer asked about once, the tablet grid, the
// purchase-success popup, and a profile decoration's leaves falling under gravity.
#include "tests/farm/support/FarmPopupFixture.h"

#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/UI/Image.h"
#include "farm/QuenGame/Farm/Backpack/BackpackViewController.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Notice/NoticeViewController.h"
#include "farm/QuenGame/Farm/Notice/StarsDetailViewController.h"
#include "farm/QuenGame/Farm/Shop/LeavesLife.h"
#include "farm/QuenGame/Farm/Shop/LeavesSpwan.h"
#include "farm/QuenGame/Farm/Shop/ShopBuySuccessViewController.h"
#include "farm/QuenGame/Farm/Shop/ShopProductPreviewController.h"
#include "farm/QuenGame/Farm/Shop/ShopViewController.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Storage/GlobalSpacePrefs.h"
#include "framework/Utils/Format.h"

#include <gtest/gtest.h>

namespace QuenFarmTest {
namespace {

using QuenFramework::Modules::EventMsgTypes;
using QuenGame::Farm::Shop::ShopViewController;
using MasterMgr = QuenFramework::Modules::Foundation::MasterManager;

class ShopTest : public FarmPopupTest {
protected:
    // Opens the shop and waits for its six products.
    bool OpenShop() {
        Open<ShopViewController>();
        return WaitForGets("/farm/shop", 1) && Pump([] { return List() != nullptr && List()->numItems() == 6 && Cells().size() == 6; });
    }
    void TapBuy(size_t row) { TapOn(Cells()[row]->transform()->Find("Buybtn")->gameObject()); }
    static bool Shown(TesselEngine::GameObject* cell, const char* path) { return cell->transform()->Find(path)->gameObject()->activeSelf(); }
    // The home screen opens the success popup on the host's success; the user closes it.
    bool CloseSuccess() {
        using QuenGame::Farm::Shop::ShopBuySuccessViewController;
        if (!Pump([] { return Top<ShopBuySuccessViewController>() != nullptr; })) return false;
        TapOn(Widget("CloseButton"));
        return Top<ShopViewController>() != nullptr;
    }
};

// The signed-in user has 500 gold and 20 bound gold: a 521-gold frame is refused, a 520-gold one
// is bought, and the host's debit comes back as the balance the module shows.
TEST_F(ShopTest, BuysAtExactlyTheBalanceAndRefusesOneCoinMore) {
    ASSERT_TRUE(OpenFarm());
    auto& master = QuenFramework::GlobalManagerCenter::Get<MasterMgr>();
    ASSERT_EQ(master.TotalGoldCoinCount(), 520);
    EventLog events({EventMsgTypes::Farm::OnShopBuySuccess, EventMsgTypes::Currency::CurrencyChg});
    ASSERT_TRUE(OpenShop());
    const auto query = Gets("/farm/shop").at(0);
    EXPECT_TRUE(query.is_object());
    EXPECT_FALSE(query.contains("last_id")) << "the shop sends the common parameters only";

    const auto cells = Cells();
    EXPECT_EQ(TextOf(cells[0], "NameText"), "Golden frame");
    EXPECT_EQ(TextOf(cells[0], "Buybtn/PriceText"), "520/7" + Text("farm_shop_timeunit_day"));
    EXPECT_EQ(TextOf(cells[1], "Buybtn/PriceText"), "521");
    EXPECT_TRUE(Shown(cells[0], "Buybtn/PriceText/GoldIcon"));
    EXPECT_FALSE(Shown(cells[0], "Buybtn/PriceText/ExcIcon"));
    EXPECT_TRUE(Shown(cells[2], "Buybtn/PriceText/ExcIcon"));
    EXPECT_FALSE(Shown(cells[2], "Buybtn/PriceText/GoldIcon"));

    const size_t from = host.FrameCount();
    const size_t toasts = Toasts().size();
    TapBuy(1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Requests("buyOrnament", from).empty()) << "nothing is sent without the balance";
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), Text("coin_not_enough"));

    TapBuy(0);
    ASSERT_TRUE(AnsweredRequests("buyOrnament", 1, from));
    EXPECT_EQ(Requests("buyOrnament", from)[0], (Json{{"_ornamentID", 31}, {"_ornamentType", 1}, {"_payType", 1}, {"_peerID", Master}, {"_duration", 7}}));
    EXPECT_EQ(events.Count(EventMsgTypes::Farm::OnShopBuySuccess), 1u);
    const auto own = host.Farm()->Snapshot().Farms.front();
    EXPECT_EQ(own.Gold + own.BindGold, 0) << "the host took the whole balance";
    EXPECT_EQ(events.Count(EventMsgTypes::Currency::CurrencyChg), 1u) << "and told the module";
    EXPECT_EQ(master.TotalGoldCoinCount(), 0);
    ASSERT_TRUE(CloseSuccess()) << "the purchase-success popup opens over the shop";
}

// Each product type goes to its own purchase; vouchers are checked against the farm stamps, and
// the host's debits are what the next checks see.
TEST_F(ShopTest, SendsEachProductTypeItsOwnPurchase) {
    ASSERT_TRUE(OpenFarm());
    auto& master = QuenFramework::GlobalManagerCenter::Get<MasterMgr>();
    ASSERT_TRUE(OpenShop());
    const size_t from = host.FrameCount();
    TapBuy(2);  // a bubble for 3 vouchers, and the user has 3 farm stamps
    ASSERT_TRUE(AnsweredRequests("buyMsgBubble", 1, from));
    EXPECT_EQ(Requests("buyMsgBubble", from)[0], (Json{{"_bubbleID", 41}, {"_isPayGold", 0}, {"_peerID", Master}, {"_duration", 30}}));
    EXPECT_EQ(host.Farm()->Snapshot().Farms.front().Vouchers, 0);
    EXPECT_EQ(master.FarmStamp(), 0) << "the host's debit reached the module";
    ASSERT_TRUE(CloseSuccess());
    TapBuy(5);  // a rose for 4 vouchers: none left
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Requests("buyBackpackProduct", from).empty());
    EXPECT_EQ(Toasts().back(), Text("farm_stamp_not_enough"));
    TapBuy(3);  // a profile decoration for 100 of the 520 gold
    ASSERT_TRUE(AnsweredRequests("buyOrnament", 1, from));
    EXPECT_EQ(Requests("buyOrnament", from)[0]["_ornamentType"], 3);
    EXPECT_EQ(master.TotalGoldCoinCount(), 420);
    ASSERT_TRUE(CloseSuccess());
    TapBuy(1);  // the 521-gold frame: refused now as before
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests("buyOrnament", from).size(), 1u);
    EXPECT_EQ(Toasts().back(), Text("coin_not_enough"));
}

TEST_F(ShopTest, AsksOnceBeforeTheFirstFertilizer) {
    auto& prefs = QuenFramework::Storage::GlobalSpacePrefs::Default();
    prefs.SetBool("BuyFertilizer", false);
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(OpenShop());
    const size_t from = host.FrameCount();
    TapBuy(4);
    ASSERT_NE(Top<QuenGame::Farm::Common::AlertViewController>(), nullptr) << "the question opens";
    EXPECT_TRUE(prefs.GetBool("BuyFertilizer", false));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Requests("buyFertilizer", from).empty());
    Top<QuenGame::Farm::Common::AlertViewController>()->Close();  // the user cancels
    engine->Step(0);
    ASSERT_NE(Top<ShopViewController>(), nullptr);
    TapBuy(4);
    ASSERT_TRUE(AnsweredRequests("buyFertilizer", 1, from));
    EXPECT_EQ(Top<QuenGame::Farm::Common::AlertViewController>(), nullptr);
}

// A tap on a row (not its buy button) opens the product's preview, laid out by its type.
TEST_F(ShopTest, ATappedRowOpensItsPreviewLaidOutByType) {
    using QuenGame::Farm::Shop::ShopProductPreviewController;
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(OpenShop());
    struct Case { size_t row; float closeY; float bodyHeight; std::string text; };
    const Case cases[] = {{2, 150, 380, ""},
                          {4, 187, 470, Text("farm_fer_intro_tip")},
                          {5, 193, 470, QuenFramework::Utils::Format(Text("farm_shop_gift_intro_tip"), 4)},  // once the rose's price arrives
                          {0, 190, 470, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const size_t from = host.FrameCount();
        TapOn(Cells()[c.row]->transform()->Find("NameText")->gameObject());
        ASSERT_NE(Top<ShopProductPreviewController>(), nullptr);
        EXPECT_FLOAT_EQ(Widget<TesselEngine::RectTransform>("LayoutGroup/CloseButton")->anchoredPosition().y, c.closeY);
        EXPECT_EQ(Widget<TesselEngine::RectTransform>("LayoutGroup")->sizeDelta(), (TesselEngine::Vector2{720, c.bodyHeight}));
        EXPECT_EQ(Widget("DesText")->activeSelf(), !c.text.empty());
        if (!c.text.empty()) {
            EXPECT_TRUE(Pump([&] { return Widget<TesselEngine::Text>("DesText")->text() == c.text; }));
        }
        TapOn(Widget("LayoutGroup/CloseButton"));
        ASSERT_NE(Top<ShopViewController>(), nullptr);
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(RequestNames(from).empty()) << "a preview buys nothing";
    }
}

TEST_F(ShopTest, ShowsThreeProductsPerLineOnATablet) {
    ASSERT_TRUE(OpenFarm());
    SetTablet(true);
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(List()->fixedCount(), 3u);
    EXPECT_EQ(List()->space(), (TesselEngine::Vector2{45, 29}));
    const auto cells = Cells();
    const auto y = [&](size_t i) { return cells[i]->GetComponent<TesselEngine::RectTransform>()->anchoredPosition().y; };
    EXPECT_EQ(y(0), y(2));
    EXPECT_NE(y(2), y(3)) << "the fourth product starts the second line";
}

// The success popup of a bought frame opens the user's ornament page on confirm; a gift's only closes.
TEST_F(ShopTest, PurchaseSuccessConfirmOpensTheOrnamentPageForDecorations) {
    using QuenGame::Farm::Shop::ShopBuySuccessViewController;
    ASSERT_TRUE(OpenFarm());
    struct Case { const char* name; ShopBuySuccessViewController::FarmBuyProductInfo::Type type; size_t opens; };
    const Case cases[] = {{"frame", ShopBuySuccessViewController::FarmBuyProductInfo::Type::Ornament, 1},
                          {"gift", ShopBuySuccessViewController::FarmBuyProductInfo::Type::Gift, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopBuySuccessViewController::FarmBuyProductInfo info;
        info.BuyType = c.type;
        info.OrnamentID = 31;
        info.ProductID = 7001;
        const size_t from = host.FrameCount();
        const size_t toasts = Toasts().size();
        Open<ShopBuySuccessViewController>(info);
        ASSERT_EQ(Toasts().size(), toasts + 1);
        EXPECT_EQ(Toasts().back(), Text("buy_success"));
        if (c.type == ShopBuySuccessViewController::FarmBuyProductInfo::Type::Gift) {
            EXPECT_EQ(Widget<TesselEngine::Text>("TitleText")->text(), Text("farm_shop_buy_gift_success"));
        }
        TapOn(Widget("ConfirmButton"));
        EXPECT_EQ(Top<ShopBuySuccessViewController>(), nullptr);
        const auto opens = [&] {
            size_t count = 0;
            for (const auto& frame : host.Frames()) {
                count += frame.Index >= from && frame.IsBridgeData(Host::BridgeType::ToNativeOp) && frame.Name() == "OpenMyOrnament" ? 1 : 0;
            }
            return count;
        };
        if (c.opens > 0) {
            ASSERT_TRUE(Pump([&] { return opens() >= c.opens; }));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(opens(), c.opens);
    }
}

// The preview's leaf templates as the template has them: registered leaves that loaded fall
// under gravity from height 200, a failed one is never spawned, and a leaf that falls below the
// preview comes back to the top.
TEST_F(ShopTest, LoadedLeavesFallUnderGravityAndComeBackToTheTop) {
    ASSERT_TRUE(OpenFarm());
    auto* cache = &SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>()->GameObjectCache();
    const auto* preview = cache->GetUIPrefab(QuenGame::PathUtils::FarmUI("Shop/ShopProductPreviewUI"));
    ASSERT_NE(preview, nullptr);
    auto* copy = TesselEngine::Object::Instantiate(*preview);
    auto* spawner = copy->GetComponentInChildren<LeavesSpwan>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->LeafTemplateCount(), 4u);
    for (int i : {0, 2, 3}) ASSERT_NE(spawner->GetUriImage(i), nullptr);
    spawner->CtrlUriImageState(0, true);
    spawner->CtrlUriImageState(2, false);
    spawner->CtrlUriImageState(3, true);
    spawner->StartFlutter();
    Advance(0.4, 0.02);
    ASSERT_EQ(spawner->Spawned().size(), 1u);
    auto* leaf = spawner->Spawned()[0].Get();
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->activeSelf());
    const std::string name = leaf->name();
    EXPECT_TRUE(name.starts_with("Leaf1") || name.starts_with("Leaf4")) << name << ": only loaded leaves are spawned";
    auto* rect = leaf->GetComponent<TesselEngine::RectTransform>();
    auto* body = leaf->GetComponent<TesselEngine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    const float startY = rect->anchoredPosition().y;
    EXPECT_NEAR(startY, 200, 5);
    EXPECT_LE(std::fabs(rect->anchoredPosition().x), 801);

    Advance(1.0, 0.02);
    EXPECT_LT(body->velocity().y, -100) << "gravity speeds the fall";
    EXPECT_LT(rect->anchoredPosition().y, startY - 50);

    bool cameBack = false;
    float lowest = rect->anchoredPosition().y;
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] {
        const float y = rect->anchoredPosition().y;
        if (y < lowest) lowest = y;
        cameBack = lowest < -2000 && y > 150;
        return cameBack;
    }));
    EXPECT_GT(body->velocity().y, -1) << "the drift starts again from rest";
    TesselEngine::Object::Destroy(copy);
    engine->Step(0);
}

} // namespace
} // namespace QuenFarmTest

namespace QuenFarmTest {
namespace {

// The home screen's bar buttons open the shop, the backpack, the notices and the star records.
TEST_F(ShopTest, HomeBarButtonsOpenTheirPopups) {
    using namespace QuenGame::Farm;
    ASSERT_TRUE(OpenFarm());
    struct Case { const char* button; std::function<bool()> opened; };
    const Case cases[] = {
        {"BtnShop", [] { return Top<Shop::ShopViewController>() != nullptr; }},
        {"BtnBag", [] { return Top<BackpackViewController>() != nullptr; }},
        {"BtnNotify", [] { return Top<Notice::NoticeViewController>() != nullptr; }},
        {"BtnStar", [] { return Top<Notice::StarsDetailViewController>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(Top<FarmViewController>(), nullptr);
        auto* button = Widget(c.button);
        ASSERT_NE(button, nullptr);
        TapOn(button);
        ASSERT_TRUE(c.opened());
        TapOn(Widget("CloseButton"));
        ASSERT_TRUE(Settle());
    }
    EXPECT_NE(Top<FarmViewController>(), nullptr);
}

} // namespace
} // namespace QuenFarmTest
