// The room's web wine list fetched from the web peer, and the wine rows the signed-in client's
// version supports.
#include "ball/world/config/MaskedBallConfigManager.h"
#include "comm/support/HttpTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using Modules::MaskedBall::MaskedBallConfigManager;

namespace {

// Runs the manager's wine list fetch against a local web peer and checks what reaches the
// callback, the lookup by id and the peer's request record. A list with wines in it is cached; a
// failed fetch or an empty list is not, so the next call asks the peer again. Replies arrive only
// as the engine steps, so a test waits through Answered before it checks a fetch's result. The
// last test takes its wine from the XML table instead and varies the client version.
constexpr const char* WineRoute = "/masked_ball/wine_config_list";

// Builds one row of the reply; the charm, the points and the action count are the same for each
// wine, hence the 2 expected for PlayActionCnt.
nlohmann::json Wine(int id, const char* name, int price) {
    return {{"wine_id", id}, {"wine_name", name}, {"wine_price", price}, {"reward_charm", 3}, {"reward_point", 4}, {"play_action_cnt", 2}};
}

class WineListTest : public QuenTest::HttpFixture {
protected:
    [[nodiscard]] size_t Fetches() const {
        size_t count = 0;
        // Adds 1 for a matching path and 0 otherwise. The total covers the peer's whole record, so
        // it grows through a test and is never a count since the last check.
        for (const auto& request : peer.Requests()) count += request.Path == WineRoute;
        return count;
    }
    // Waits until the peer has the fetch the manager started and its reply has been handled.
    void Answered(size_t fetches) {
        auto& service = *QuenFramework::App::Current().Http();
        // The peer counts a request as soon as it arrives, before the client has its reply, so the
        // in-flight count must fall to zero too. A failed assertion here leaves only this helper,
        // and the calling test runs on.
        ASSERT_TRUE(StepUntil([&] { return Fetches() == fetches && service.WebRequestsInFlight() == 0; }));
        Settle();
    }

    MaskedBallConfigManager manager;
};

TEST_F(WineListTest, AFetchedListIsKeptInReplyOrderAndAnsweredFromMemoryAfterwards) {
    // Wine 5 appears twice: the list keeps all three rows, while the lookup by id holds one row
    // for it.
    peer.AddRoute(QuenTools::Web::Route::Json(WineRoute, {{"code", 0}, {"list", {Wine(5, "mojito", 30), Wine(2, "beer", 10), Wine(5, "mojito2", 31)}}}));
    int calls = 0;
    manager.LoadWineConfigList([&](const auto& list) {
        ++calls;
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].WineId, 5);
        EXPECT_EQ(list[1].WineName, "beer");
    });
    Answered(1);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(manager.TryGetWineWebConfig(5), nullptr);
    EXPECT_EQ(manager.TryGetWineWebConfig(5)->WinePrice, 31);  // a later duplicate replaces
    EXPECT_EQ(manager.TryGetWineWebConfig(2)->PlayActionCnt, 2);
    EXPECT_EQ(manager.TryGetWineWebConfig(9), nullptr);

    // Cached: answered before the call returns, nothing fetched.
    bool answered = false;
    manager.LoadWineConfigList([&](const auto& list) { answered = list.size() == 3; });
    EXPECT_TRUE(answered);
    // Gives a fetch started by mistake time to reach the peer before the count is checked.
    engine->RunFrames(3);
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(WineListTest, AFailedFetchIsLoggedAndTheNextCallFetchesAgain) {
    struct Case {
        const char* what;
        QuenTools::Web::Route route;
    };
    // The refused reply still carries wine 1, so the null lookup below shows that its rows are
    // ignored when the code is not 0.
    auto refused = QuenTools::Web::Route::Json(WineRoute, {{"code", 7}, {"list", {Wine(1, "beer", 10)}}});
    auto broken = QuenTools::Web::Route::Json(WineRoute, {{"code", 0}});
    broken.Status = 500;
    const Case cases[] = {{"refused by its code", refused}, {"server error", broken}};
    // Both cases use the same manager and the count runs on, so waiting for 2 in the second case
    // proves that the first failure was not remembered as an answer.
    size_t fetches = 0;
    for (const auto& c : cases) {
        QuenTools::Web::Scenario only;
        only.Routes.push_back(c.route);
        peer.SetScenario(only);
        QuenTest::LogCapture log;
        int calls = 0;
        manager.LoadWineConfigList([&](const auto&) { ++calls; });
        Answered(++fetches);
        EXPECT_EQ(calls, 0) << c.what;
        // The colon in this text is the full-width character; an ASCII colon would not match.
        EXPECT_TRUE(log.Contains("WineListViewController：Pull failure")) << c.what;
        EXPECT_EQ(manager.TryGetWineWebConfig(1), nullptr) << c.what;
    }
}

TEST_F(WineListTest, AnEmptyListIsAnsweredAndFetchedAgainNextTime) {
    peer.AddRoute(QuenTools::Web::Route::Json(WineRoute, {{"code", 0}, {"list", nlohmann::json::array()}}));
    int calls = 0;
    // Starts at a value the reply cannot give, so 0 afterwards must have come from the callback.
    size_t seen = 99;
    manager.LoadWineConfigList([&](const auto& list) {
        ++calls;
        seen = list.size();
    });
    Answered(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 0u);
    // The callback may be left out. If the empty list had been cached, no second request would
    // arrive and Answered(2) would fail.
    manager.LoadWineConfigList();
    Answered(2);
}

// The reply of a fetch that a room started reaches nothing once that room's manager is gone.
TEST_F(WineListTest, AReplyAfterTheManagerIsGoneIsDropped) {
    peer.AddRoute(QuenTools::Web::Route::Json(WineRoute, {{"code", 0}, {"list", {Wine(1, "beer", 10)}}}));
    peer.HoldRoute(WineRoute);
    int calls = 0;
    {
        auto leaving = std::make_unique<MaskedBallConfigManager>();
        leaving->LoadWineConfigList([&](const auto&) { ++calls; });
        // Waits until the peer holds the request, so the manager is destroyed at the end of this
        // block with its fetch still open.
        ASSERT_TRUE(StepUntilHeld(WineRoute, 1));
    }
    peer.Release(WineRoute);
    // Waits for the released reply to be handled; without this, calls could be 0 merely because
    // nothing had arrived yet.
    Answered(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(WineListTest, AWineIsSupportedFromItsLowestClientVersionOn) {
    manager.LoadConfig([](const std::string&) {
        return std::make_shared<const TesselEngine::TextAsset>(
            "configs", R"(<conifgs><wines><w id="1" image="" drink_image="" prefab="" animator="" min-ver="300"/></wines></conifgs>)");
    });
    struct Case {
        int version;
        bool supported;
    };
    // The limit is inclusive: with min-ver 300, version 299 is refused and 300 accepted. The table
    // is loaded once and the version changed afterwards, so IsSupportWine has to compare at the
    // time of the call.
    for (const Case c : {Case{299, false}, Case{300, true}, Case{301, true}}) {
        SetMaster(7, "s", c.version, 1);
        EXPECT_EQ(manager.IsSupportWine(1), c.supported) << "version " << c.version;
        EXPECT_FALSE(manager.IsSupportWine(2)) << "not configured";
    }
}

} // namespace
