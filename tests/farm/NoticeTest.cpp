// The notice and star-record popups on the web peer: pages asked for with the last mark until an
// empty page, every GET's query checked; a failed page lets the user try again; notice rows
// name the actor (escaped) in orange before what happened.
#include "tests/farm/support/FarmPopupFixture.h"

#include "farm/QuenGame/Farm/Notice/NoticeViewController.h"
#include "farm/QuenGame/Farm/Notice/StarsDetailViewController.h"
#include "support/TimeZoneOverride.h"
#include "uikit/list/RefreshComponent.h"

#include <gtest/gtest.h>

namespace QuenFarmTest {
namespace {

using QuenGame::Farm::Notice::NoticeViewController;
using QuenGame::Farm::Notice::StarsDetailViewController;
using FooterState = QuenFrameWrok::UI::RefreshControl::RefreshComponent::State;

class NoticeTest : public FarmPopupTest {
protected:
    static QuenFrameWrok::UI::RefreshControl::RefreshFooter* Footer() {
        return List()->gameObject()->GetComponent<QuenFrameWrok::UI::RefreshControl::RefreshFooter>();
    }
    // Drags until the footer asks for a page and lets go; the page is answered only after the
    // finger is up, so that one drag asks for one page.
    void DragToLoad(const std::string& path = "/farm/event") {
        web.HoldRoute(path);
        DragListUp([] { return Footer()->state() != FooterState::Idle; });
        web.Release(path);
    }
    std::vector<int> LastIDs(const std::string& path) const {
        std::vector<int> ids;
        for (const auto& query : Gets(path)) ids.push_back(query.value("last_id", -1));
        return ids;
    }
    // Lets the module send whatever it would; nothing it sends goes unseen.
    void Idle() {
        for (int i = 0; i < 5; ++i) engine->Step(0);
        (void)Settle();
    }
};

TEST_F(NoticeTest, PagesUntilAnEmptyPageThenAsksNoMore) {
    ASSERT_TRUE(OpenFarm());
    auto& notices = Open<NoticeViewController>();
    EXPECT_EQ(Widget<TesselEngine::Text>("Background/TitleText")->text(), Text("farm_notice_Title"));
    ASSERT_TRUE(Pump([] { return List()->numItems() == 2; }));
    EXPECT_EQ(LastIDs("/farm/event"), (std::vector<int>{0}));
    EXPECT_EQ(Footer()->state(), FooterState::Idle);

    DragToLoad();
    ASSERT_TRUE(Pump([] { return List()->numItems() == 3; }));
    EXPECT_EQ(LastIDs("/farm/event"), (std::vector<int>{0, 12}));
    EXPECT_EQ(notices.LastID(), 13);
    EXPECT_EQ(Footer()->state(), FooterState::Idle);

    DragToLoad();
    ASSERT_TRUE(Pump([] { return Footer()->state() == FooterState::NoMoreData; }));
    EXPECT_EQ(LastIDs("/farm/event"), (std::vector<int>{0, 12, 13}));
    EXPECT_EQ(List()->numItems(), 3u) << "an empty page adds nothing";

    DragToLoad();
    Idle();
    EXPECT_EQ(Gets("/farm/event").size(), 3u) << "no page after the empty one";
}

// A failed later page leaves what is shown and an idle footer: the next drag asks for the same page.
TEST_F(NoticeTest, AFailedPageCanBeAskedForAgain) {
    ASSERT_TRUE(OpenFarm());
    Web::Route failing = Web::Route::Json("/farm/event", {{"code", -1}});
    failing.JsonMatch = Json{{"last_id", 12}};
    failing.Status = 500;
    web.SetScenario({{failing}, {}});
    AddFarmRoutes();
    Open<NoticeViewController>();
    ASSERT_TRUE(Pump([] { return List()->numItems() == 2; }));
    DragToLoad();
    ASSERT_TRUE(WaitForGets("/farm/event", 2));
    ASSERT_TRUE(Pump([] { return Footer()->state() == FooterState::Idle; }));
    EXPECT_EQ(List()->numItems(), 2u);

    web.SetScenario({});
    AddFarmRoutes();
    DragToLoad();
    ASSERT_TRUE(Pump([] { return List()->numItems() == 3; }));
    EXPECT_EQ(LastIDs("/farm/event"), (std::vector<int>{0, 12, 12}));
}

// The actor's name (escaped: a name that looks like mark-up stays text), then what happened; a
// theft lists what was taken; the mole needs no name.
TEST_F(NoticeTest, RowsNameTheActorBeforeWhatHappened) {
    const QuenTest::TimeZoneOverride zone("CST-8");  // the record's time is shown in local time
    ASSERT_TRUE(OpenFarm());
    Open<NoticeViewController>();
    ASSERT_TRUE(Pump([] { return Cells().size() == 2; }));
    const std::string name = "</Color><size=90>Bo";
    Operation("onSyncUserCard", {{"user_id", Friend}, {"user_name", name}, {"remark", ""}});
    ASSERT_TRUE(Pump([&] { return TextOf(Cells()[0], "Group/ReasonText").starts_with("<Color=orange>"); }));

    auto* theft = Cells()[0];
    EXPECT_EQ(TextOf(theft, "Group/ReasonText"),
              "<Color=orange><\u200B/Color><\u200Bsize=90>Bo</Color>" + Text("farm_notice_steal_crop"))
        << "the name's own tags are broken so that they show as text";
    EXPECT_TRUE(theft->transform()->Find("Group/Items")->gameObject()->activeSelf());
    EXPECT_TRUE(theft->transform()->Find("Group/Items/Coin_Item")->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(theft, "Group/Items/Coin_Item/Text"), "2");
    EXPECT_FALSE(theft->transform()->Find("Group/Items/Exp_Item")->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(theft, "Group/Items/Star_Item/Text"), "1");
    EXPECT_EQ(TextOf(theft, "Group/TimeText"), "2025-12-29 17:20:00") << "1767000000 is 09:20 UTC";

    auto* mole = Cells()[1];
    EXPECT_EQ(TextOf(mole, "Group/ReasonText"), Text("farm_notice_ratappear"));
    EXPECT_FALSE(mole->transform()->Find("Group/Items")->gameObject()->activeSelf());
}

TEST_F(NoticeTest, StarRecordsShowEachChangeAndTheBalance) {
    ASSERT_TRUE(OpenFarm());
    Open<StarsDetailViewController>();
    EXPECT_EQ(Widget<TesselEngine::Text>("TitleText")->text(), Text("farm_start_detail_title"));
    ASSERT_TRUE(Pump([] { return Cells().size() == 3; }));
    EXPECT_EQ(Gets("/farm/star_detail").at(0).value("last_id", -1), 0);
    struct Row { const char* count; const char* reason; const char* remain; };
    const Row rows[] = {{"+5", "harvest", "25"}, {"-3", "seed", "20"}, {"0", "lottery", "20"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].count);
        EXPECT_EQ(TextOf(Cells()[i], "CountText"), rows[i].count);
        EXPECT_EQ(TextOf(Cells()[i], "ReasonText"), rows[i].reason);
        EXPECT_EQ(TextOf(Cells()[i], "RemainStarText"), Text("farm_start_detail_remain") + rows[i].remain);
    }
    DragToLoad("/farm/star_detail");
    ASSERT_TRUE(Pump([] { return Footer()->state() == FooterState::NoMoreData; }));
    EXPECT_EQ(Gets("/farm/star_detail").at(1).value("last_id", -1), 7);
}

} // namespace
} // namespace QuenFarmTest
