// The life of a running web request: time-outs on the engine clock, abort, downloads into a
// file with their progress, and completions raised only in the frame's pump on the main thread.
#include "tests/web_peer/support/WebRequestFixture.h"

#include "engine/Web/DownloadHandlerFile.h"
#include "engine/Web/WebRequestPump.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace WebRequestTest {
namespace {

using namespace TesselEngine;
using QuenTools::Web::CapturedRequest;
using QuenTools::Web::WebPeer;
namespace fs = std::filesystem;

// Reads the whole file in binary mode, so that no line ending is converted. A file that cannot be
// opened yields an empty text, which the comparisons with a non-empty LargeBody then catch.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class WebRequestLifecycle : public WebRequestFixture {
protected:
    [[nodiscard]] fs::path Target(const std::string& name) const { return fs::path(engine.Settings().temporaryCachePath) / "downloads" / name; }

    std::shared_ptr<WebRequest> FileDownload(const std::string& path, const fs::path& target) {
        auto request = WebRequest::Get(Url(path));
        request->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target.string()));
        return request;
    }
    // Throws std::bad_cast for a request with another kind of handler. The reference is good only
    // as long as the request keeps that handler.
    static const DownloadHandlerFile& FileHandler(const WebRequest& request) {
        return dynamic_cast<const DownloadHandlerFile&>(request.downloadHandler());
    }
};

TEST_F(WebRequestLifecycle, TimeOutFollowsTheEngineClock) {
    peer.HoldRoute("/held");
    auto request = WebRequest::Get(Url("/held"));
    request->SetTimeout(2);
    const auto sent = Send(request);

    engine.RunFor(1.9);  // time enough for the request to reach the peer
    // This waits in real time without stepping frames, so the engine clock stays at 1.9 s, short
    // of the 2 s limit.
    EXPECT_TRUE(peer.WaitUntilHeld("/held", 1, PeerWait));
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(*sent.completions, 0);

    // 1.9 s + 0.2 s = 2.1 s, just past the limit, although the peer still holds its answer.
    engine.RunFor(0.2);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(*sent.completions, 1);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), WebRequest::TimeoutError);
    EXPECT_EQ(WebRequestPump::Current().RunningCount(), 0u);
    peer.Release("/held");
}

TEST_F(WebRequestLifecycle, WithoutTimeOutAHeldAnswerIsAwaited) {
    // Must be set before the send, or the peer could answer at once.
    peer.HoldRoute("/held");
    auto request = WebRequest::Get(Url("/held"));
    const auto sent = Send(request);
    ASSERT_TRUE(StepUntilHeld("/held", 1));

    // With no time-out set, 120 frames of 0.5 s must pass without ending the request.
    engine.RunFor(60, 0.5);  // a minute of engine time in long frames
    EXPECT_FALSE(request->isDone());

    peer.Release("/held");
    ASSERT_TRUE(StepUntil([&] { return *sent.completions > 0; }));
    EXPECT_EQ(request->responseCode(), 404);  // the held path has no route
    EXPECT_EQ(*sent.completions, 1);
}

TEST_F(WebRequestLifecycle, DownloadIntoFileWithClimbingProgress) {
    constexpr std::size_t Size = 4 * 1024 * 1024;
    const std::string path = "/large/" + std::to_string(Size);
    const fs::path target = Target("big.bin");
    peer.HoldRoute(path);

    auto request = FileDownload(path, target);
    const auto sent = Send(request);
    std::vector<float> seen;
    // Returns false so that in record() || condition the sample is taken on every check and the
    // condition alone ends the wait.
    const auto record = [&] {
        seen.push_back(sent.operation->progress());
        return false;
    };
    // The peer sends 2097152 of the 4194304 bytes and parks the rest, so the wait ends at half and
    // progress stands still there.
    ASSERT_TRUE(StepUntil([&] { return record() || request->downloadedBytes() >= Size / 2; }));
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->downloadProgress(), 0.5f);  // the peer holds the second half
    EXPECT_TRUE(fs::exists(FileHandler(*request).temporaryPath()));  // written buffered, so its size lags
    EXPECT_FALSE(fs::exists(target));

    peer.Release(path);
    ASSERT_TRUE(StepUntil([&] { return record() || *sent.completions > 0; }));
    seen.push_back(sent.operation->progress());

    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    // Equal neighbours are allowed: progress may stand still between frames but must not fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(ReadFile(target), WebPeer::LargeBody(Size));
    EXPECT_FALSE(fs::exists(FileHandler(*request).temporaryPath()));
    EXPECT_EQ(request->downloadHandler().data(), "");  // nothing kept in memory
}

TEST_F(WebRequestLifecycle, AbortFailsAndDeletesThePartialFile) {
    const std::string path = "/large/1000000";
    const fs::path target = Target("aborted.bin");
    peer.HoldRoute(path);
    auto request = FileDownload(path, target);
    const auto sent = Send(request);
    ASSERT_TRUE(StepUntil([&] { return request->downloadedBytes() >= 500000; }));
    // Copied before the abort, to look for the same file afterwards. Half of the 1000000 bytes has
    // arrived by then, so there is a partial file to delete.
    const std::string temporary = FileHandler(*request).temporaryPath();
    ASSERT_TRUE(fs::exists(temporary));

    // State, error text and file removal take effect inside the call; just the completion waits
    // for the next frame.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), WebRequest::AbortedError);
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(*sent.completions, 0);  // reported in the next pump, not inside Abort

    engine.Step();
    EXPECT_EQ(*sent.completions, 1);
    request->Abort();  // done: nothing more happens
    engine.RunFrames(3);
    EXPECT_EQ(*sent.completions, 1);
    peer.Release(path);
}

TEST_F(WebRequestLifecycle, FailedDownloadLeavesNoFile) {
    struct Case {
        const char* path;
        WebRequestResult result;
    };
    const Case cases[] = {
        {"/status/404", WebRequestResult::ProtocolError},
        {"/status/500", WebRequestResult::ProtocolError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Both cases use one target name, so a file left by the first would also fail the second.
        const fs::path target = Target("failed.bin");
        auto request = FileDownload(c.path, target);
        SendAndWait(request);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_FALSE(fs::exists(target));
        EXPECT_FALSE(fs::exists(FileHandler(*request).temporaryPath()));
    }
}

TEST_F(WebRequestLifecycle, TwoDownloadsToOnePathNeverShareATemporaryFile) {
    const fs::path target = Target("shared.bin");
    auto small = FileDownload("/large/1000", target);
    auto large = FileDownload("/large/300000", target);
    // Checked before either is sent: the names must differ from the moment the handlers exist, not
    // just while both run.
    EXPECT_NE(FileHandler(*small).temporaryPath(), FileHandler(*large).temporaryPath());

    const auto first = SendAndWait(small);
    EXPECT_EQ(ReadFile(target), WebPeer::LargeBody(1000));
    const auto second = SendAndWait(large);
    EXPECT_EQ(small->result(), WebRequestResult::Success);
    EXPECT_EQ(large->result(), WebRequestResult::Success);
    EXPECT_EQ(ReadFile(target), WebPeer::LargeBody(300000));  // replaced whole
}

TEST_F(WebRequestLifecycle, CompletionsComeOnceOnTheMainThreadInsideTheFrame) {
    peer.HoldRoute("/held");
    const auto mainThread = std::this_thread::get_id();
    bool inFrame = false;  // from the frame's first built-in to its last
    engine.Builtin(BuiltinSystem::InputLatch).Subscribe([&] { inFrame = true; });
    engine.Builtin(BuiltinSystem::DestroyDeferred).Subscribe([&] { inFrame = false; });
    // The flags start true and are combined with every call, so one bad call leaves them false for
    // good. They would stay true with no call at all, which is why calls is checked too.
    struct Outcome {
        int calls = 0;
        bool onMainThread = true;
        bool insideFrame = true;
    };
    // The last two share the held route and end without an answer: number 4 by Abort, number 5 by
    // its time-out. The checks at the end rely on these positions.
    std::vector<std::shared_ptr<WebRequest>> requests = {
        WebRequest::Get(Url("/status/200")), WebRequest::PostForm(Url("/status/201"), {{"a", "1"}}),
        WebRequest::Get(Url("/status/404")), WebRequest::Get(Url("/large/200000")), WebRequest::Get(Url("/held")),
        WebRequest::Get(Url("/held"))};
    requests[5]->SetTimeout(1);
    std::vector<Outcome> outcomes(requests.size());
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> operations;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        operations.push_back(requests[i]->SendWebRequest());
        // i is captured by value because the handler runs after the loop has moved on; the rest
        // are locals that outlive the loop.
        operations.back()->completed().Subscribe([&, i](WebRequestAsyncOperation&) {
            ++outcomes[i].calls;
            outcomes[i].onMainThread = outcomes[i].onMainThread && std::this_thread::get_id() == mainThread;
            outcomes[i].insideFrame = outcomes[i].insideFrame && inFrame;
        });
    }
    operations.clear();  // the pump keeps running requests alive
    // Both held requests must have reached the peer first, so that the abort hits one in flight.
    ASSERT_TRUE(StepUntilHeld("/held", 2));
    requests[4]->Abort();

    // The last held request ends by its 1 s time-out: game time passes.
    ASSERT_TRUE(QuenTest::AdvanceUntil(engine, [] { return WebRequestPump::Current().RunningCount() == 0; }));
    // Extra frames give a second completion the chance to show up.
    engine.RunFrames(5);

    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(requests[i]->url());
        EXPECT_TRUE(requests[i]->isDone());
        EXPECT_EQ(outcomes[i].calls, 1);
        EXPECT_TRUE(outcomes[i].onMainThread);
        EXPECT_TRUE(outcomes[i].insideFrame);
    }
    EXPECT_EQ(requests[4]->error(), WebRequest::AbortedError);
    EXPECT_EQ(requests[5]->error(), WebRequest::TimeoutError);
    peer.Release("/held");
}

TEST_F(WebRequestLifecycle, EngineShutdownEndsRunningRequestsWithoutCompletion) {
    const std::string path = "/large/100000";
    peer.HoldRoute(path);
    auto request = FileDownload(path, Target("shutdown.bin"));
    // Shared with the handler by value, so the counter lives as long as either side needs it.
    auto calls = std::make_shared<int>(0);
    request->SendWebRequest()->completed().Subscribe([calls](WebRequestAsyncOperation&) { ++*calls; });
    ASSERT_TRUE(StepUntil([&] { return request->downloadedBytes() > 0; }));
    const std::string temporary = FileHandler(*request).temporaryPath();
    ASSERT_TRUE(fs::exists(temporary));

    // Destroys the engine. The fixture's engine reference is dead from here on, so nothing below
    // may step frames; the request and the peer are still usable.
    engineSlot.reset();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), WebRequest::AbortedError);
    // A running request is ended as if aborted, but its completion is not raised during shutdown.
    EXPECT_EQ(*calls, 0);
    EXPECT_FALSE(fs::exists(temporary));
    peer.Release(path);
}

} // namespace
} // namespace WebRequestTest
