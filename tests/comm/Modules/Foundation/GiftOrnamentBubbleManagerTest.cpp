// The gift, ornament and bubble catalogues against the web peer: one request per id however many
// ask, answers in call order and from the cache afterwards, failed fetches that leave nothing
// behind and may be retried only once their 5 s have passed, the ornament image digits, and where the three sit in the managers' creation order.
#include "tests/comm/support/HttpTestSupport.h"

#include "comm/Modules/Foundation/AppManager.h"
#include "comm/Modules/Foundation/BubbleManager.h"
#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/GiftManager.h"
#include "comm/Modules/Foundation/OrnamentManager.h"
#include "comm/Modules/Foundation/SensitiveWordManager.h"
#include "comm/Modules/Foundation/TaskQueueManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "framework/GlobalWheelTimer.h"
#include "support/LogCapture.h"
#include "tests/framework/support/TimerTestSupport.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

using namespace QuenFramework;
using namespace QuenFramework::Modules::Foundation;
using QuenTools::Web::Route;

namespace {

// One catalogue seen through the same three steps: ask for an id, the path it is fetched from,
// and a reply describing that id.
struct Catalogue {
    const char* name;
    // The same string serves as the peer's route and as the key for counting requests, so it has
    // to match the request's path exactly.
    std::string path;
    // Each reply describes id 11, the id the tests ask for. The gift's id sits one level down,
    // inside product_info, while the other two have theirs beside code.
    nlohmann::json reply;
    // Asks for `id`; the callback receives the result and the id the record carries.
    std::function<void(int32_t id, std::function<void(int32_t result, int32_t recordID)>)> get;
};

// Brings three differently typed callbacks into one shape, so that one test body can run for each
// catalogue. The manager is looked up when get is called, not when the table is built, and of the
// record only its own id is passed on.
std::vector<Catalogue> Catalogues() {
    return {
        {"gift", "/gift/item_info", {{"code", 0}, {"product_info", {{"product_id", 11}, {"static_m_ts", 77}}}},
         [](int32_t id, auto done) {
             // done is captured by copy because the answer may come long after this call has
             // returned.
             GlobalManagerCenter::Get<GiftManager>().GetGiftProductInfo(id, [done](int32_t r, const GiftManager::GiftInfo& info) { done(r, info.ProductID); });
         }},
        {"ornament", "/ornament/item_info", {{"code", 0}, {"ornament_id", 11}, {"bit_value", 5}},
         [](int32_t id, auto done) {
             GlobalManagerCenter::Get<OrnamentManager>().GetOrnamentInfo(id, [done](int32_t r, const OrnamentManager::OrnamentInfo& info) { done(r, info.OrnamentID); });
         }},
        {"bubble", "/bubble/item_info", {{"code", 0}, {"bubble_id", 11}, {"preview_timestamp", 3}},
         [](int32_t id, auto done) {
             GlobalManagerCenter::Get<BubbleManager>().GetBubbleInfo(id, [done](int32_t r, const BubbleManager::BubbleInfo& info) { done(r, info.BubbleID); });
         }},
    };
}

class CatalogueManagers : public QuenTest::HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        App::Current().SetState(App::AppState::AllInitialized);
        SetMaster(7, "sess", 12, 1);
    }

    // Counts over the peer's whole request list, so the number grows throughout a test. The loops
    // over the catalogues can still expect exact counts because each catalogue has a path of its
    // own.
    [[nodiscard]] std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : peer.Requests())
            if (request.Path == path) ++count;
        return count;
    }

    // Steps the engine `seconds` and returns once the global wheel has run every tick up to
    // 0.2 s before then: a probe due then has run, and the wheel expires its ticks in order.
    void AdvanceWheel(double seconds) {
        auto probe = std::make_shared<QuenTest::RecordingTask>();
        // The future is taken before the probe is handed to the wheel, so the run can be checked
        // once the engine has been stepped.
        auto ran = probe->Ran();
        (void)GlobalWheelTimer::Current().NewTimeout(probe, std::chrono::milliseconds(static_cast<int>(seconds * 1000) - 200));
        engine->RunFor(seconds);
        // A fatal assertion only returns from this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(QuenTest::Ready(ran));
    }
};

} // namespace

// Fills an emptied type list through RegisterCommGlobalManagers and reads the order from it;
// CreateManagers is not called. The list is process-wide, so it is restored before the comparison
// and a mismatch leaves nothing changed for later tests.
TEST(CatalogueManagerRegistration, TheNineManagersAreCreatedInOrder) {
    const auto saved = GlobalManagerCenter::ManagerTypes;
    GlobalManagerCenter::ManagerTypes.clear();
    RegisterCommGlobalManagers();
    std::vector<std::type_index> order;
    for (const auto& type : GlobalManagerCenter::ManagerTypes) order.push_back(type.type);
    GlobalManagerCenter::ManagerTypes = saved;
    EXPECT_EQ(order, (std::vector<std::type_index>{typeid(MasterManager), typeid(::Modules::Foundation::ConfigTableManager),
                                                   typeid(AppManager), typeid(UserManager), typeid(GiftManager), typeid(OrnamentManager),
                                                   typeid(BubbleManager), typeid(::Modules::Foundation::SensitiveWordManager),
                                                   typeid(::Modules::Foundation::TaskQueueManager)}));
}

TEST_F(CatalogueManagers, ConcurrentAsksShareOneRequestAndLaterAsksComeFromTheCache) {
    for (const auto& catalogue : Catalogues()) {
        SCOPED_TRACE(catalogue.name);
        peer.AddRoute(Route::Json(catalogue.path, catalogue.reply));
        // The hold keeps the first request unanswered while all three callers ask. Without it an
        // early answer could fill the cache, and the test would no longer show that waiting
        // callers share a request.
        peer.HoldRoute(catalogue.path);
        std::vector<std::pair<int, int32_t>> answers;  // caller, record id
        for (int caller = 0; caller < 3; ++caller)
            catalogue.get(11, [&answers, caller](int32_t result, int32_t id) {
                EXPECT_EQ(result, 0);
                answers.push_back({caller, id});
            });
        ASSERT_TRUE(StepUntilHeld(catalogue.path, 1));
        peer.Release(catalogue.path);
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
        // The callers are numbered as they asked, so this checks their order along with the record
        // each one received.
        EXPECT_EQ(answers, (std::vector<std::pair<int, int32_t>>{{0, 11}, {1, 11}, {2, 11}}));
        EXPECT_EQ(RequestsTo(catalogue.path), 1U);

        bool cached = false;
        // No stepping happens between this call and the check, so cached can only be true if the
        // callback ran inside the call itself.
        catalogue.get(11, [&](int32_t result, int32_t id) { cached = result == 0 && id == 11; });
        EXPECT_TRUE(cached) << "answered at once on the main thread";
        // Gives a second request, if one was wrongly sent, time to reach the peer before the count
        // is taken again.
        Settle();
        EXPECT_EQ(RequestsTo(catalogue.path), 1U);
    }
}

TEST_F(CatalogueManagers, AFailedFetchCallsNoOne) {
    for (const auto& catalogue : Catalogues()) {
        SCOPED_TRACE(catalogue.name);
        // The answer fails twice over: the status becomes 500 and the body's code is 1, where the
        // good replies have 0.
        Route failing = Route::Json(catalogue.path, {{"code", 1}});
        failing.Status = 500;
        peer.AddRoute(failing);
        int calls = 0;
        catalogue.get(11, [&](int32_t, int32_t) { ++calls; });
        // The request must be seen at the peer first; otherwise zero calls could simply mean that
        // nothing had been sent yet.
        ASSERT_TRUE(StepUntil([&] { return RequestsTo(catalogue.path) == 1; }));
        Settle();
        EXPECT_EQ(calls, 0);
    }
}

// Two asks come at the start and a third after 4.5 s, all covered by the first request. Another
// 0.8 s brings the total to 5.3 s, past the 5 s limit, so the fourth ask sends the second request.
// Both fetches fail, so no callback runs.
TEST_F(CatalogueManagers, AFailedFetchIsAskedAgainOnlyOnceItsTimeOutHasPassed) {
    for (const auto& catalogue : Catalogues()) {
        SCOPED_TRACE(catalogue.name);
        Route failing = Route::Json(catalogue.path, {{"code", 1}});
        failing.Status = 500;
        peer.AddRoute(failing);
        int calls = 0;
        const auto ask = [&] { catalogue.get(11, [&](int32_t, int32_t) { ++calls; }); };
        ask();
        ASSERT_TRUE(StepUntil([&] { return RequestsTo(catalogue.path) == 1; }));
        Settle();

        ask();  // the failed wait still stands: this one joins it
        Settle();
        // Stops short of the 5 s on purpose, so the next ask still falls inside the wait.
        ASSERT_NO_FATAL_FAILURE(AdvanceWheel(4.5));
        ask();
        Settle();
        EXPECT_EQ(RequestsTo(catalogue.path), 1U) << "nothing is sent again within the time-out";

        ASSERT_NO_FATAL_FAILURE(AdvanceWheel(0.8));  // the wheel is past 5.1 s
        ask();
        ASSERT_TRUE(StepUntil([&] { return RequestsTo(catalogue.path) == 2; })) << "the time-out ended the wait: a new request";
        Settle();
        EXPECT_EQ(RequestsTo(catalogue.path), 2U);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(CatalogueManagers, AGiftReplyWithoutItsProductLogsAndCachesNothing) {
    QuenTest::LogCapture log;
    // The code reports success but product_info is absent, so this is a failure in the content and
    // not in the transport.
    peer.AddRoute(Route::Json("/gift/item_info", {{"code", 0}}));
    int calls = 0;
    GlobalManagerCenter::Get<GiftManager>().GetGiftProductInfo(11, [&](int32_t, const auto&) { ++calls; });
    // The log line marks the moment the reply has been handled, so calls can be checked straight
    // after it.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("GiftManager OnGetGiftProductInfo Error"); }));
    EXPECT_EQ(calls, 0);
}

TEST_F(CatalogueManagers, AnswersOffTheMainThreadAreRefused) {
    // Looked up here, before the worker starts, so that the handler is the one thing called on the
    // other thread.
    auto& gifts = GlobalManagerCenter::Get<GiftManager>();
    auto refused = std::async(std::launch::async, [&] {
        try {
            // The arguments are empty because the thread check is expected to throw before they
            // matter. If nothing is thrown, the lambda returns an empty string and the search for
            // the message fails.
            gifts.OnGetGiftProductInfo(false, nullptr, std::nullopt, std::nullopt);
        } catch (const InvalidOperationException& e) {
            return std::string(e.what());
        }
        return std::string();
    });
    // get() would block for as long as the worker runs, so it is called only after this bounded
    // wait has succeeded.
    ASSERT_EQ(refused.wait_for(QuenTest::HttpPeerWait), std::future_status::ready);
    EXPECT_NE(refused.get().find("MUST be called from MainThread"), std::string::npos);
}

// The lowest bit comes first and short values are filled up with zeros. 5 is 101 in binary and
// gives 1, 0, 1 plus one filling 0; 12 is 1100 and gives 0, 0, 1, 1; 16 needs five bits and so
// gives five digits.
TEST(OrnamentImageDigits, BitValueGivesAtLeastFourDigitsFromTheLowestBit) {
    struct Case {
        int32_t bitValue;
        std::vector<char> digits;
    };
    const Case cases[] = {
        {5, {'1', '0', '1', '0'}},
        {0, {'0', '0', '0', '0'}},
        {12, {'0', '0', '1', '1'}},
        {16, {'0', '0', '0', '0', '1'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bitValue);
        EXPECT_EQ(OrnamentManager::BitDigits(c.bitValue), c.digits);
    }
}
