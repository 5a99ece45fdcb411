// How the list re-binds and rebuilds its cells: forced passes go through the item-render event
// (so listeners placed on it hear them), an empty loop list hides its cells, and a rebuild that
// could not run while the list was inactive runs once it is enabled again.
#include "uikit/support/ListScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace TesselEngine;
using namespace TesselTest;

// A forced re-bind in place raises the item-render event once for every visible cell, so a
// persistent listener on it (a drop-down filling its option cells) hears it as the list's own
// binding does.
TEST(ScrollView, ForcedRebindRaisesTheItemRenderEvent) {
    struct Case {
        const char* name;
        std::function<void(ScrollView&)> rebind;
    };
    const Case cases[] = {
        {"RefreshList(true)", [](ScrollView& list) { list.RefreshList(true); }},
        {"SetSelectedTag", [](ScrollView& list) { list.SetSelectedTag(7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListScreen screen;
        auto rows = Rows(30);
        screen.Reset(rows);
        std::vector<int> heard;
        screen.list->onItemRender().AddPersistentListener([&](int index, RectTransform*) { heard.push_back(index); });
        screen.log->binds.clear();
        c.rebind(*screen.list);
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, screen.VisibleRecords());
        EXPECT_EQ(screen.log->binds.size(), screen.VisibleRecords().size());
    }
}

// A loop list reset with no records shows no cell: every pooled cell is hidden, none keeps
// the old records.
TEST(ScrollView, EmptyResetOfALoopListHidesEveryCell) {
    ListScreen screen(R"("loop": true, "movementType": "Unrestricted")");
    auto rows = Rows(20);
    screen.Reset(rows);
    ASSERT_EQ(screen.VisibleRecords().size(), static_cast<size_t>(screen.list->capacity()));

    screen.Reset(std::vector<std::shared_ptr<Row>>{});
    EXPECT_TRUE(screen.VisibleRecords().empty());
    EXPECT_FALSE(screen.list->IsUpdate);

    screen.Reset(rows);
    EXPECT_EQ(screen.VisibleRecords().front(), 0);
}

// A reset that an inactive list cannot rebuild, or whose rebuild a deactivation stopped before
// the frame ended, completes once the list is active again: the cells show the new records and
// the list steps again.
TEST(ScrollView, ResetOfAnInactiveListCompletesWhenActiveAgain) {
    struct Case {
        const char* name;
        bool deactivateFirst;  // else: reset, then deactivated in the same frame
    };
    const Case cases[] = {{"reset while inactive", true}, {"deactivated before the frame ends", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListScreen screen;
        auto first = Rows(5);
        screen.Reset(first);
        std::vector<std::shared_ptr<Row>> second;
        for (int id = 100; id < 140; ++id) second.push_back(std::make_shared<Row>(id));
        GameObject* object = screen.list->gameObject();
        if (c.deactivateFirst) {
            object->SetActive(false);
            screen.list->ResetList(second, 0);
        } else {
            screen.list->ResetList(second, 0);
            object->SetActive(false);
        }
        screen.engine.RunFrames(3);
        EXPECT_TRUE(screen.list->IsUpdate);

        screen.log->binds.clear();
        object->SetActive(true);
        screen.engine.RunFrames(3);
        EXPECT_FALSE(screen.list->IsUpdate);
        ASSERT_FALSE(screen.log->binds.empty());
        EXPECT_EQ(screen.log->binds.front(), (std::pair<int, int>{0, 100}));
        EXPECT_EQ(screen.VisibleRecords().size(), static_cast<size_t>(screen.list->capacity()));
        // Stepping again: a drag moves the content.
        screen.list->SetInertia(false);
        screen.DragExactly({540, 960}, {0, 150});
        EXPECT_NEAR(screen.offset().y, 150, 1e-3);
    }
}
