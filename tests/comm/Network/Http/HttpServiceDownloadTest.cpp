// Downloads of the HTTP service against the web peer: one transfer per URL however many wait,
// each waiter its own copy, per-frame progress, failures, and CancelAll.
#include "tests/comm/support/HttpTestSupport.h"

#include "engine/Platform/Application.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using namespace QuenFramework;
using QuenTest::Ran;
using QuenTools::Web::CapturedRequest;
using QuenTools::Web::WebPeer;
namespace fs = std::filesystem;

namespace {

// A missing file gives no value while an empty file gives an empty string, so a comparison with
// expected content fails differently for each.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the waiters were told, in the order they were told.
struct Waiters {
    struct Call {
        int waiter;
        Ran where;
        DownloadResponse response;
    };
    // Callbacks arrive on the main thread or on the HTTP event loop while the test polls from the
    // main thread, so the list is reached only under this lock.
    std::mutex mutex;
    std::vector<Call> calls;

    // The returned callback keeps a pointer to this object, which must therefore outlive every
    // call the service may still make. The response is copied into the list, so it can be checked
    // after the callback has returned.
    DownloadCallback For(int waiter) {
        return [this, waiter](const DownloadResponse& response) {
            std::lock_guard lock(mutex);
            calls.push_back({waiter, QuenTest::CurrentThreadKind(), response});
        };
    }
    std::size_t Count() {
        std::lock_guard lock(mutex);
        return calls.size();
    }
    // Returning a copy lets a test walk through the calls without holding the lock while a late
    // call may still be added.
    std::vector<Call> Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }
};

class HttpServiceDownloadTest : public QuenTest::HttpFixture {
protected:
    [[nodiscard]] static fs::path Folder() { return fs::path(TesselEngine::Application::TemporaryCachePath()); }
    // The name has to match the folder the service uses for unfinished transfers, because tests
    // count the files in it and also block it with a plain file.
    [[nodiscard]] static fs::path TempDir() { return Folder() / "InternalDownloadTemp"; }
    [[nodiscard]] static std::shared_ptr<HttpRequest> Request(const std::string& url) {
        return std::make_shared<HttpRequest>(url, std::nullopt);
    }
    // Requests are matched by path alone, so a query string does not affect the count.
    [[nodiscard]] std::size_t RequestsFor(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : peer.Requests()) n += r.Path == path ? 1 : 0;
        return n;
    }
    // A folder that does not exist counts as empty, so the checks hold whether or not the service
    // has created it.
    [[nodiscard]] static std::size_t FilesIn(const fs::path& folder) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

} // namespace

// Waiters that join a running transfer share it; each gets its own file and the one response,
// in call order, on its own schedule.
TEST_F(HttpServiceDownloadTest, WaitersOfOneUrlShareOneTransferAndEachGetsACopy) {
    for (const auto schedule : {CallbackSchedule::MainThread, CallbackSchedule::WorkerThread}) {
        SCOPED_TRACE(static_cast<int>(schedule));
        // The peer's record outlives a pass of the loop, and the check for one request must count
        // this pass only.
        peer.ClearRequests();
        const std::string path = "/large/4000";
        // Holding the route keeps the transfer open until all four waiters have joined.
        peer.HoldRoute(path);
        Waiters waiters;
        constexpr int N = 4;
        QuenTest::LogCapture log;
        for (int i = 0; i < N; ++i) {
            http->Download(Request(Url(path)), (Folder() / ("copy" + std::to_string(i))).string(), waiters.For(i), schedule);
            // The first request must have reached the peer before the others are added, so that
            // they join a transfer that is already running.
            if (i == 0) {
                ASSERT_TRUE(StepUntilHeld(path, 1));
            }
        }
        // A second transfer started by mistake would have these frames to show itself before the
        // tasks are counted.
        engine->RunFrames(3);
        EXPECT_EQ(http->DownloadTasksInFlight(), 1u);
        peer.Release(path);
        ASSERT_TRUE(StepUntil([&] { return waiters.Count() == N; }));
        // The wait above ends with the fourth call. Settling gives a surplus call the chance to
        // arrive before the list is read.
        Settle();
        EXPECT_EQ(RequestsFor(path), 1u);
        const auto calls = waiters.Calls();
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(N));
        for (int i = 0; i < N; ++i) {
            // The order of the calls is the order in which the waiters joined, for both schedules.
            EXPECT_EQ(calls[i].waiter, i);
            EXPECT_EQ(calls[i].where, schedule == CallbackSchedule::MainThread ? Ran::Main : Ran::HttpEventLoop);
            EXPECT_TRUE(calls[i].response.Successful);
            EXPECT_FALSE(calls[i].response.ErrMsg);
            ASSERT_TRUE(calls[i].response.Headers);
            EXPECT_EQ(calls[i].response.Headers, calls[0].response.Headers);  // one shared response
            // The second pass saves under the same names as the first, so each copy must also cope
            // with a target that already exists.
            EXPECT_EQ(ReadFile(Folder() / ("copy" + std::to_string(i))), WebPeer::LargeBody(4000));
        }
        EXPECT_EQ(http->DownloadTasksInFlight(), 0u);
        EXPECT_EQ(FilesIn(TempDir()), 0u);
        // No log line may show the host part of the URL.
        for (const auto& line : log.Messages()) EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
    }
}

TEST_F(HttpServiceDownloadTest, TwoWaitersWithOneSavePathAreBothCalled) {
    const std::string path = "/large/100";
    peer.HoldRoute(path);
    Waiters waiters;
    const auto target = (Folder() / "same").string();
    http->Download(Request(Url(path)), target, waiters.For(0), CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntilHeld(path, 1));
    // The second waiter joins with the same target, so its copy meets the file that the first
    // waiter's copy has just made. It has to succeed all the same, with the complete body in
    // place.
    http->Download(Request(Url(path)), target, waiters.For(1), CallbackSchedule::MainThread);
    peer.Release(path);
    ASSERT_TRUE(StepUntil([&] { return waiters.Count() == 2; }));
    EXPECT_TRUE(waiters.Calls()[0].response.Successful);
    EXPECT_TRUE(waiters.Calls()[1].response.Successful);
    EXPECT_EQ(ReadFile(target), WebPeer::LargeBody(100));
    EXPECT_EQ(RequestsFor(path), 1u);
}

TEST_F(HttpServiceDownloadTest, ADownloadAfterCompletionStartsANewTransfer) {
    const std::string path = "/large/10";
    Waiters waiters;
    http->Download(Request(Url(path)), (Folder() / "a").string(), waiters.For(0), CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntil([&] { return waiters.Count() == 1; }));
    http->Download(Request(Url(path)), (Folder() / "b").string(), waiters.For(1), CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntil([&] { return waiters.Count() == 2; }));
    // A finished transfer is not kept for later callers: the same URL asked for again produces a
    // second request.
    EXPECT_EQ(RequestsFor(path), 2u);
    EXPECT_EQ(ReadFile(Folder() / "b"), WebPeer::LargeBody(10));
}

// The query of a download URL is built from the parameters like a GET's.
TEST_F(HttpServiceDownloadTest, DownloadUrlCarriesTheQuery) {
    Waiters waiters;
    http->Download(std::make_shared<HttpRequest>(Url("/large/5"), std::nullopt, HttpParams{{"v", "1 2"}}, HttpRequestParamType::QueryString),
                   (Folder() / "q").string(), waiters.For(0), CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntil([&] { return waiters.Count() == 1; }));
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The space in the value is sent as a plus sign, and the peer still finds its route because
    // the query is not part of the path.
    EXPECT_EQ(requests[0].Target, "/large/5?v=1+2");
}

TEST_F(HttpServiceDownloadTest, AFailedTransferFailsEveryWaiter) {
    Waiters waiters;
    peer.HoldRoute("/status/404");
    http->Download(Request(Url("/status/404")), (Folder() / "x").string(), waiters.For(0), CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntilHeld("/status/404", 1));
    // The second waiter asks for the worker thread, so the failure has to be delivered by both
    // schedules.
    http->Download(Request(Url("/status/404")), (Folder() / "y").string(), waiters.For(1), CallbackSchedule::WorkerThread);
    engine->Step();
    peer.Release("/status/404");
    ASSERT_TRUE(StepUntil([&] { return waiters.Count() == 2; }));
    Settle();
    for (const auto& call : waiters.Calls()) {
        EXPECT_FALSE(call.response.Successful);
        // The peer did answer, but a failed transfer passes no headers on, only the error text
        // with the status in it.
        EXPECT_FALSE(call.response.Headers);
        ASSERT_TRUE(call.response.ErrMsg);
        EXPECT_NE(call.response.ErrMsg->find("404"), std::string::npos);
    }
    // After settling, the count is still two, so neither waiter was told twice.
    EXPECT_EQ(waiters.Count(), 2u);
    EXPECT_FALSE(fs::exists(Folder() / "x"));
    EXPECT_FALSE(fs::exists(Folder() / "y"));
}

// A transfer that cannot start answers its waiters at once instead of keeping them forever;
// the next download of the URL starts afresh.
TEST_F(HttpServiceDownloadTest, WaitersOfATransferThatCannotStartAreToldOfTheFailure) {
    // A plain file at this path keeps the folder from being created, so the transfer fails before
    // anything is sent. The temporary stream closes at the end of the statement, so the file is in
    // place for the call below.
    std::ofstream(TempDir()) << "a file where the temporary folder belongs";
    QuenTest::LogCapture log;
    Waiters waiters;
    http->Download(Request(Url("/large/10")), (Folder() / "f").string(), [](const std::string&, float) {}, waiters.For(0),
                   CallbackSchedule::MainThread);
    // A single frame has to be enough for the answer, since there is no network exchange to wait
    // for.
    engine->Step();
    ASSERT_EQ(waiters.Count(), 1u);
    const auto call = waiters.Calls()[0];
    EXPECT_FALSE(call.response.Successful);
    ASSERT_TRUE(call.response.ErrMsg);
    // A reverse find limited to position 0 tests whether the message starts with this text.
    EXPECT_EQ(call.response.ErrMsg->rfind("Download Error:Message:", 0), 0u);
    EXPECT_TRUE(log.Contains(*call.response.ErrMsg));
    EXPECT_EQ(http->DownloadTasksInFlight(), 0u);
    // The progress callback must be dropped along with the failed task. If it stayed, the progress
    // step would remain attached with nothing to report.
    EXPECT_EQ(http->TotalProgressCallbackCount(), 0);
    EXPECT_FALSE(http->IsProgressStepAttached());
    EXPECT_TRUE(peer.Requests().empty());

    // With the obstacle gone, the same URL must work. Had the failed task stayed registered, this
    // call would join it and never be answered.
    fs::remove(TempDir());
    http->Download(Request(Url("/large/10")), (Folder() / "f").string(), waiters.For(1), CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntil([&] { return waiters.Count() == 2; }));
    EXPECT_TRUE(waiters.Calls()[1].response.Successful);
    EXPECT_EQ(waiters.Count(), 2u);
}

// Progress reaches the callbacks on the main thread, at most once a frame and only after it
// moved by more than 0.009; a callback given on joining hears from the next frame on.
TEST_F(HttpServiceDownloadTest, ProgressIsReportedPerFrameAfterAChange) {
    const std::string path = "/large/200000";
    peer.HoldRoute(path);
    struct Report {
        std::string uri;
        float progress;
        int frame;
        bool main;
    };
    std::vector<Report> first;
    std::vector<Report> joined;
    int frame = 0;
    // The counter stamps each report with its frame. The subscription holds a reference to a local
    // variable, so it is removed again below, before the test ends.
    const auto frameToken = PlayerLoopHooker::PlayerLoopUpdateEvent.Subscribe([&] { ++frame; });
    // Each recorder writes into the vector passed by reference, so both vectors must live until
    // the last report has come.
    const auto recorder = [&](std::vector<Report>& into) {
        return [&into, &frame](const std::string& uri, float p) { into.push_back({uri, p, frame, MainThreadDispatcher::IsMainThread()}); };
    };
    Waiters waiters;
    http->Download(Request(Url(path)), (Folder() / "p1").string(), recorder(first), waiters.For(0), CallbackSchedule::MainThread);
    EXPECT_TRUE(http->IsProgressStepAttached());
    EXPECT_EQ(http->TotalProgressCallbackCount(), 1);
    ASSERT_TRUE(StepUntilHeld(path, 1));
    // The route is still held here, yet progress gets to at least one half, so the peer sends part
    // of the body before it stops. That gives the test a steady value to check against.
    ASSERT_TRUE(StepUntil([&] { return !first.empty() && first.back().progress >= 0.5f; }));
    const std::size_t beforeJoin = first.size();
    engine->RunFrames(5);
    EXPECT_EQ(first.size(), beforeJoin);  // no change, no report

    http->Download(Request(Url(path)), (Folder() / "p2").string(), recorder(joined), waiters.For(1), CallbackSchedule::MainThread);
    // The total counts callbacks, not transfers: two callbacks share this one task.
    EXPECT_EQ(http->TotalProgressCallbackCount(), 2);
    engine->RunFrames(3);
    EXPECT_TRUE(joined.empty());  // the task's progress has not moved since its last report
    peer.Release(path);
    ASSERT_TRUE(StepUntil([&] { return waiters.Count() == 2; }));
    PlayerLoopHooker::PlayerLoopUpdateEvent.Unsubscribe(frameToken);

    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].uri, Url(path));
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i].main);
        if (i == 0) continue;
        // Strictly rising frame numbers mean that no frame carried two reports.
        EXPECT_GT(first[i].frame, first[i - 1].frame);
        // The step between neighbouring reports must exceed the threshold: going from 0.500 to
        // 0.505 would be held back, going on to 0.510 would be reported. The difference is widened
        // to double so that it is compared with 0.009 itself and not with its float rounding.
        EXPECT_GT(static_cast<double>(first[i].progress - first[i - 1].progress), 0.009);
    }
    // The entry before the join is the last value seen while the peer was holding, so the joined
    // callback heard only of progress made after the release.
    for (const auto& report : joined) EXPECT_GT(report.progress, first[beforeJoin - 1].progress);
    EXPECT_EQ(http->TotalProgressCallbackCount(), 0);
    EXPECT_FALSE(http->IsProgressStepAttached());
    EXPECT_EQ(ReadFile(Folder() / "p2"), WebPeer::LargeBody(200000));
}

// CancelAll while a GET and a download run: the GET fails, the download's waiters are never
// called, its temporary file is gone and the progress step is detached.
TEST_F(HttpServiceDownloadTest, CancelAllDropsDownloadsWithoutCallingTheirWaiters) {
    const std::string path = "/large/50000";
    peer.HoldRoute(path);
    peer.HoldRoute("/delay/0");
    Waiters waiters;
    int progressCalls = 0;
    http->Download(Request(Url(path)), (Folder() / "c").string(), [&](const std::string&, float) { ++progressCalls; }, waiters.For(0),
                   CallbackSchedule::MainThread);
    std::atomic<int> getCalls{0};
    // The flag starts as true, so the check for failure passes only if the callback really changed
    // it. The callback sets it before raising the count, so it is settled once the count is seen.
    bool getSucceeded = true;
    http->GetString(Request(Url("/delay/0")), [&](bool ok, auto&, auto, auto) { getSucceeded = ok, ++getCalls; }, CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntilHeld(path, 1));
    ASSERT_TRUE(StepUntilHeld("/delay/0", 1));
    // The cancel needs a temporary file to remove, so the test waits until one exists.
    ASSERT_TRUE(StepUntil([&] { return FilesIn(TempDir()) == 1; }));

    http->CancelAll();
    // The download state must be empty as soon as CancelAll returns, with no frame run in between.
    EXPECT_EQ(http->DownloadTasksInFlight(), 0u);
    EXPECT_EQ(http->TotalProgressCallbackCount(), 0);
    EXPECT_FALSE(http->IsProgressStepAttached());
    ASSERT_TRUE(StepUntil([&] { return getCalls.load() > 0; }));
    engine->RunFrames(5);
    // The peer answers only after the cancel, which gives a late completion the chance to call a
    // waiter or write a file.
    peer.Release(path);
    peer.Release("/delay/0");
    Settle();
    EXPECT_EQ(getCalls.load(), 1);
    EXPECT_FALSE(getSucceeded);
    EXPECT_EQ(waiters.Count(), 0u);
    EXPECT_EQ(FilesIn(TempDir()), 0u);
    EXPECT_FALSE(fs::exists(Folder() / "c"));
}

// A download of the URL started right after a cancel is not ended by the cancelled
// transfer's late completion.
TEST_F(HttpServiceDownloadTest, ANewTransferAfterCancelIsNotEndedByTheOldOne) {
    const std::string path = "/large/3000";
    peer.HoldRoute(path);
    Waiters waiters;
    http->Download(Request(Url(path)), (Folder() / "old").string(), waiters.For(0), CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntilHeld(path, 1));
    http->CancelAll();
    // The new download starts before any frame has run, so the end of the cancelled transfer may
    // still be pending under the same URL.
    http->Download(Request(Url(path)), (Folder() / "new").string(), waiters.For(1), CallbackSchedule::MainThread);
    // The count of two includes the cancelled request, which the peer had already taken.
    ASSERT_TRUE(StepUntilHeld(path, 2));
    // These frames let the old transfer's end come through while the new one is still held.
    engine->RunFrames(3);
    EXPECT_EQ(waiters.Count(), 0u);
    peer.Release(path);
    ASSERT_TRUE(StepUntil([&] { return waiters.Count() == 1; }));
    // The one call is the new waiter's; the old one was dropped by the cancel.
    EXPECT_EQ(waiters.Calls()[0].waiter, 1);
    EXPECT_TRUE(waiters.Calls()[0].response.Successful);
    EXPECT_EQ(ReadFile(Folder() / "new"), WebPeer::LargeBody(3000));
}

// A second transfer of a URL that completes while the first one's copies still wait on
// "HttpEventLoop" leaves the first one's file intact: each has a temporary file of its own.
TEST_F(HttpServiceDownloadTest, TransfersOfOneUrlNeverShareATemporaryFile) {
    const auto served = Folder() / "served";
    fs::create_directories(served);
    std::ofstream(served / "cfg.xml") << "first";
    peer.ServeFolder("/cdn", served.string());

    std::promise<void> unblock;
    std::promise<void> blocked;
    // This task occupies the HTTP event loop until the test releases it, so worker-thread copies
    // and callbacks queue up behind it. Waiting on the other promise makes sure the loop is really
    // blocked before the first download starts.
    http->EventLoop().Run([&] {
        blocked.set_value();
        unblock.get_future().wait();
    });
    blocked.get_future().wait();

    Waiters waiters;
    http->Download(Request(Url("/cdn/cfg.xml")), (Folder() / "one").string(), waiters.For(0), CallbackSchedule::WorkerThread);
    // The task count falls to zero when the transfer ends, although its waiter has not been called
    // because the copy is still queued.
    ASSERT_TRUE(StepUntil([&] { return http->DownloadTasksInFlight() == 0; }));
    // New content under the same URL gives the two transfers different bodies, so a mix-up would
    // show in the saved files.
    std::ofstream(served / "cfg.xml", std::ios::trunc) << "second";
    http->Download(Request(Url("/cdn/cfg.xml")), (Folder() / "two").string(), waiters.For(1), CallbackSchedule::WorkerThread);
    // Both conditions are needed: the second request must have been made and its transfer must
    // have ended before the loop is released.
    ASSERT_TRUE(StepUntil([&] { return RequestsFor("/cdn/cfg.xml") == 2 && http->DownloadTasksInFlight() == 0; }));
    unblock.set_value();
    ASSERT_TRUE(StepUntil([&] { return waiters.Count() == 2; }));
    for (const auto& call : waiters.Calls()) EXPECT_TRUE(call.response.Successful) << call.response.ErrMsg.value_or("");
    // With one shared temporary file, the second transfer would have replaced its content before
    // this copy was made, and the file would read "second".
    EXPECT_EQ(ReadFile(Folder() / "one"), std::optional<std::string>("first"));
    EXPECT_EQ(ReadFile(Folder() / "two"), std::optional<std::string>("second"));
    // This is checked straight after the last call, so the temporary files must already be gone
    // when the waiters are told.
    EXPECT_EQ(FilesIn(TempDir()), 0u);
}
