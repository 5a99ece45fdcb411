// GPU read-back: a request gives the texture's content as it was when asked, on the main thread
// FramesToComplete frames later, in request order; forced failures and a missing texture come
// back as errors without pixels.
#include "engine/Rendering/AsyncGPUReadback.h"

#include "engine/Engine.h"
#include "engine/UI/Color.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TesselEngine;

namespace {

// Holds a copy of the bytes, so the checks can run after the callback has returned.
struct Seen {
    int64_t frame = 0;
    bool error = false;
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
};

// The callback keeps a reference to the list, so the list must live until the request has
// completed.
AsyncGPUReadback::Callback Into(std::vector<Seen>& seen) {
    return [&seen](const AsyncGPUReadbackRequest& request) {
        const auto data = request.GetData();
        seen.push_back({Engine::Current().FrameCount(), request.hasError(), {data.begin(), data.end()}, request.width(), request.height()});
    };
}

TEST(AsyncGPUReadback, GivesThePixelsOfTheMomentOfAskingAFewFramesLater) {
    Engine engine;
    auto texture = std::make_shared<RenderTexture>(2, 1, 0);
    texture->Fill(Color{1, 0, 0, 1});
    std::vector<Seen> seen;
    engine.Step();
    // The expected frame is counted from here, the moment of asking, and not from the start of the
    // engine.
    const int64_t asked = engine.FrameCount();
    AsyncGPUReadback::Request(texture, Into(seen));
    texture->Fill(Color{0, 0, 1, 1});  // drawn over after the request: not what it reads
    // Runs one step fewer than FramesToComplete, and each must stay silent; the step after the
    // loop delivers. With a value of 3, steps 1 and 2 would be silent and step 3 would call back.
    for (int i = 1; i < AsyncGPUReadback::FramesToComplete; ++i) {
        engine.Step();
        EXPECT_TRUE(seen.empty()) << "completed in frame " << engine.FrameCount();
    }
    engine.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].frame, asked + AsyncGPUReadback::FramesToComplete);
    EXPECT_FALSE(seen[0].error);
    EXPECT_EQ(seen[0].width, 2);
    EXPECT_EQ(seen[0].height, 1);
    // Two pixels of four bytes each, both red. A read made at completion would give the blue of
    // the second Fill.
    EXPECT_EQ(seen[0].pixels, (std::vector<uint8_t>{255, 0, 0, 255, 255, 0, 0, 255}));
    EXPECT_EQ(AsyncGPUReadback::PendingCount(), 0);
}

TEST(AsyncGPUReadback, FailuresComeBackAsErrorsInRequestOrder) {
    Engine engine;
    auto texture = std::make_shared<RenderTexture>(1, 1, 0);
    std::vector<Seen> seen;
    // Spoils one request only; the third, for the same texture, succeeds.
    AsyncGPUReadback::FailNextRequests(1);
    AsyncGPUReadback::Request(texture, Into(seen));   // forced failure
    AsyncGPUReadback::Request(nullptr, Into(seen));   // nothing to read
    AsyncGPUReadback::Request(texture, Into(seen));   // fine again
    // Requests bound to fail wait in the queue like the good one. Answering them at once would
    // break the request order.
    EXPECT_EQ(AsyncGPUReadback::PendingCount(), 3);
    engine.RunFrames(AsyncGPUReadback::FramesToComplete);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_TRUE(seen[0].pixels.empty());
    EXPECT_TRUE(seen[1].error);
    EXPECT_FALSE(seen[2].error);
    // One pixel of four bytes.
    EXPECT_EQ(seen[2].pixels.size(), 4u);
}

TEST(AsyncGPUReadback, ARequestMadeInACallbackWaitsForItsOwnFrames) {
    Engine engine;
    auto texture = std::make_shared<RenderTexture>(1, 1, 0);
    std::vector<int64_t> frames;
    AsyncGPUReadback::Request(texture, [&](const AsyncGPUReadbackRequest&) {
        frames.push_back(Engine::Current().FrameCount());
        // Asked while a finished request is being handed out. It must not complete in that same
        // pass, and its wait starts at the current frame, not at the frame of the outer request.
        AsyncGPUReadback::Request(texture, [&](const AsyncGPUReadbackRequest&) { frames.push_back(Engine::Current().FrameCount()); });
    });
    // The second answer is due after twice FramesToComplete; the extra frame leaves slack, while
    // the check on the difference stays exact.
    engine.RunFrames(2 * AsyncGPUReadback::FramesToComplete + 1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1] - frames[0], AsyncGPUReadback::FramesToComplete);
}

} // namespace
