// A harvest completes once whatever reaches its crop while the crop shrinks: a land list that
// arrives inside the shrink (asked for directly, or after a farm-event notice) removes the crop,
// and the harvest still ends, once, with the top bar freed and its event posted; the bar then
// shows what the host told of the harvest.
#include "farm/support/FarmSceneFixture.h"
#include "farm/support/FarmScreens.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "engine/UI/Text.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Home/HomeTopView.h"
#include "framework/Modules/EventMsgTypes.h"
#include "tests/support/Wait.h"

using namespace QuenFarmTest;
using QuenFramework::API::CppRequest::FarmCppRequest;
using Ids = QuenFramework::Modules::EventMsgTypes::Farm;

TEST_F(FarmSceneTest, AHarvestCompletesOnceWhenALandListArrivesInsideItsShrink) {
    struct Case {
        const char* name;
        std::function<void()> deliver;  // brings the farm host's land list in
    };
    const Case cases[] = {
        {"the land list asked for", [] { FarmCppRequest::GetFarmlandList(Master); }},
        {"a farm-event notice", [this] { host.SendCppResponse("onNotifyFarmEvent", 0, Json{{"_eventType", 1}}); }},
    };
    ASSERT_TRUE(OpenFarm());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A ripe crop on land 3 for each case: planted by the host and ripe on its clock.
        auto farm = host.Farm();
        ASSERT_NE(farm, nullptr);
        if (!Land(3).Matured()) {
            const size_t planting = host.FrameCount();
            FarmCppRequest::PlantVegetables(Master, 3, 1);
            ASSERT_TRUE(AnsweredRequests("plantVegetables", 1, planting));
            AdvancePeer(600);
            const size_t listing = host.FrameCount();
            FarmCppRequest::GetFarmlandList(Master);
            ASSERT_TRUE(AnsweredRequests("getFarmlandList", 1, listing));
            ASSERT_TRUE(Land(3).Matured());
        }
        EventLog events{Ids::OnHarvestVegetables};
        const size_t from = host.FrameCount();
        FarmCppRequest::HarvestVegetables(Master, 3);
        ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
        ASSERT_TRUE(Lands().VegAnimatorOver);
        Advance(0.1, 0.02);  // a third of the way into the 0.3 s shrink
        ASSERT_EQ(events.Count(Ids::OnHarvestVegetables), 0u) << "the shrink is still running";

        const size_t listFrom = host.FrameCount();
        c.deliver();
        ASSERT_TRUE(AnsweredRequests("getFarmlandList", 1, listFrom));
        Advance(1.0, 0.02);
        EXPECT_EQ(events.Count(Ids::OnHarvestVegetables), 1u) << "the harvest completed exactly once";
        EXPECT_FALSE(Lands().VegAnimatorOver) << "the top bar refreshes again";
        EXPECT_EQ(Land(3).LandStatus, LandItem::Status::Empty);
    }
}

// The host tells of the harvest's new figures while the crop still shrinks; the top bar keeps its
// old ones until the harvest completes, and then shows the host's: the own farm's harvest
// refreshes the bar from within its completion, which must already find the bar free.
TEST_F(FarmSceneTest, TheTopBarShowsTheHostsFiguresOnceAHarvestCompletes) {
    ASSERT_TRUE(OpenFarm());
    auto* home = TopScreen<QuenGame::Farm::FarmViewController>();
    ASSERT_NE(home, nullptr);
    using Widget = QuenGame::Farm::Home::HomeTopView::FuncUIEnum;
    const auto shown = [&](Widget widget) { return home->TopView()->template GetComponent<TesselEngine::Text>(widget)->text(); };
    ASSERT_EQ(shown(Widget::eFB_StarText), "25");
    ASSERT_EQ(shown(Widget::eFB_GoldText), "520");
    EventLog events{Ids::OnHarvestVegetables};
    const size_t from = host.FrameCount();
    FarmCppRequest::HarvestVegetables(Master, 3);  // seed 3: 9 gold, 6 stars, 15 experience
    ASSERT_TRUE(AnsweredRequests("harvestVegetables", 1, from));
    EXPECT_EQ(FarmManager::Get().Info().Star, 31) << "the host's notice came with the answer";
    EXPECT_EQ(shown(Widget::eFB_StarText), "25") << "the bar waits while the crop shrinks";
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return events.Count(Ids::OnHarvestVegetables) == 1; }, 0.05));
    EXPECT_EQ(shown(Widget::eFB_StarText), "31");
    EXPECT_EQ(shown(Widget::eFB_GoldText), "529");
    EXPECT_EQ(shown(Widget::eFB_ExpText), "55/120");
}
