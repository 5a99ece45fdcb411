// Pull-to-refresh on a real list screen: a paged list whose footer loads the next page from a
// route of the web peer over loopback, and a header pulled down beyond its threshold.
#include "uikit/support/ListScreen.h"

#include "engine/Web/WebRequest.h"
#include "engine/Web/WebRequestAsyncOperation.h"
#include "support/Wait.h"
#include "tools/web_peer/WebPeer.h"
#include "uikit/list/RefreshComponent.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace TesselEngine;
using namespace TesselTest;
using QuenFrameWrok::UI::RefreshControl::RefreshComponent;
using QuenFrameWrok::UI::RefreshControl::RefreshFooter;
using QuenFrameWrok::UI::RefreshControl::RefreshHeader;

namespace {

constexpr Vector2 Centre{540, 960};

nlohmann::json Page(int from, int count) {
    nlohmann::json ids = nlohmann::json::array();
    for (int i = from; i < from + count; ++i) ids.push_back(i);
    return {{"code", 0}, {"list", ids}};
}

QuenTools::Web::Route PageRoute(int after, const nlohmann::json& reply) {
    auto route = QuenTools::Web::Route::Json("/farm/notice", reply);
    route.JsonMatch = nlohmann::json{{"after", after}};
    return route;
}

std::string Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c)) out += static_cast<char>(c);
        else out += {'%', hex[c >> 4], hex[c & 15]};
    }
    return out;
}

// The screen side of a paged list, as the farm's notice screen does it.
struct PagedNotices {
    ListScreen& screen;
    QuenTools::Web::WebPeer& peer;
    RefreshFooter* footer = nullptr;
    std::vector<std::shared_ptr<Row>> rows;
    std::shared_ptr<WebRequest> pending;
    int refreshes = 0;

    PagedNotices(ListScreen& s, QuenTools::Web::WebPeer& p) : screen(s), peer(p) {
        footer = screen.list->gameObject()->AddComponent<RefreshFooter>();
        footer->OnRefresh().AddListener([this] {
            ++refreshes;
            Request(rows.empty() ? -1 : rows.back()->id);
        });
    }
    void Request(int after) {
        pending = WebRequest::Get(peer.BaseUrl() + "/farm/notice?json=" + Encode(nlohmann::json{{"after", after}}.dump()));
        pending->SendWebRequest();
    }
    // Waits for the answer over loopback without moving the clock, then applies it.
    void Answer() {
        ASSERT_TRUE(QuenTest::StepUntil(screen.engine, [&] { return pending->isDone(); }));
        const auto page = nlohmann::json::parse(pending->downloadHandler().text());
        pending.reset();
        if (page["list"].empty()) {
            footer->EndRefreshingWithNoMoreData();
            return;
        }
        for (int id : page["list"]) rows.push_back(std::make_shared<Row>(id));
        screen.list->ResetList(rows, 0);
        if (footer->IsRefreshing()) footer->EndRefreshing();
        screen.engine.RunFrames(3);
    }
    // Drags up the list until the footer asks for a page (or the guard runs out).
    bool DragUntilRefresh(int maxDrags) {
        const int before = refreshes;
        for (int i = 0; i < maxDrags && refreshes == before; ++i) {
            screen.Drag(Centre + Vector2{0, -480}, Centre + Vector2{0, 480}, 2, 60);
            screen.engine.RunFor(0.5);
        }
        return refreshes > before;
    }
};

} // namespace

// Dragging to the end of a paged list asks once for the next page; with the new page, dragging
// near the new end asks again; an empty page ends the asking however far the user drags.
TEST(RefreshFooter, LoadsTheNextPageFromTheServerNearTheEnd) {
    QuenTools::Web::WebPeer peer;
    peer.AddRoute(PageRoute(-1, Page(0, 30)));
    peer.AddRoute(PageRoute(29, Page(30, 30)));
    peer.AddRoute(PageRoute(59, Page(0, 0)));
    peer.Start();
    ListScreen screen;
    PagedNotices notices(screen, peer);
    notices.Request(-1);
    notices.Answer();
    ASSERT_EQ(notices.rows.size(), 30u);

    ASSERT_TRUE(notices.DragUntilRefresh(10));
    EXPECT_EQ(notices.refreshes, 1);
    EXPECT_TRUE(notices.footer->IsRefreshing());
    // While the page is on its way, further drags ask nothing more.
    screen.Drag(Centre + Vector2{0, -300}, Centre + Vector2{0, 300});
    EXPECT_EQ(notices.refreshes, 1);
    notices.Answer();
    EXPECT_EQ(notices.rows.size(), 60u);
    EXPECT_FALSE(notices.footer->IsRefreshing());
    EXPECT_EQ(screen.list->GetData<Row>(59)->id, 59);

    ASSERT_TRUE(notices.DragUntilRefresh(20));
    EXPECT_EQ(notices.refreshes, 2);
    notices.Answer();
    EXPECT_EQ(notices.footer->state(), RefreshComponent::State::NoMoreData);
    for (int i = 0; i < 3; ++i) screen.Drag(Centre + Vector2{0, -480}, Centre + Vector2{0, 480}, 2, 60);
    EXPECT_EQ(notices.refreshes, 2);
    EXPECT_EQ(notices.rows.size(), 60u);
    EXPECT_EQ(peer.Requests().size(), 3u);
}

// A header pulled beyond the threshold and held is in Pull; released while the list still
// reports an offset beyond it, it raises OnRefresh once; EndRefreshing pauses its animation.
TEST(RefreshHeader, PulledAndReleasedAsksForARefresh) {
    ListScreen screen;
    auto* header = screen.list->gameObject()->AddComponent<RefreshHeader>();
    int refreshes = 0;
    header->OnRefresh().AddListener([&] { ++refreshes; });
    auto rows = Rows(50);
    screen.Reset(rows);
    GameObject* image = screen.content()->gameObject()->FindDescendant("RefreshHeader");
    ASSERT_NE(image, nullptr);

    screen.DragExactly(Centre, {0, -100}, false);
    EXPECT_EQ(header->state(), RefreshComponent::State::Pull);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(header->player()->IsPlaying());
    EXPECT_EQ(dynamic_cast<RectTransform*>(image->transform())->anchoredPosition().y, 60 - 120);
    InputScript::QueueTouch(0, TouchPhase::Ended, Centre + Vector2{0, -110});
    screen.engine.RunFrames(3);
    EXPECT_EQ(header->state(), RefreshComponent::State::Refresh);
    EXPECT_EQ(refreshes, 1);
    screen.engine.RunFor(1);
    EXPECT_EQ(refreshes, 1);
    header->EndRefreshing();
    EXPECT_EQ(header->state(), RefreshComponent::State::Idle);
    EXPECT_FALSE(header->player()->IsPlaying());
}
