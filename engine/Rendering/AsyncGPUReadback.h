// Asynchronous read-back of a render texture's pixels, as a GPU gives them: the request takes
// the texture's content when it is made and completes on the main thread a few frames later
// (at the start of the frame FramesToComplete frames on), calling back with the pixels or with
// an error. Tests make requests fail with FailNextRequests, as a lost device or an evicted
// texture would.
//
//   AsyncGPUReadback::Request(texture, [](const AsyncGPUReadbackRequest& request) {
//       if (request.hasError()) return;
//       auto pixels = request.GetData();   // RGBA8, rows from the bottom up
//   });
#pragma once

#include "engine/Core/Event.h"
#include "engine/Rendering/RenderTexture.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace TesselEngine {

class Engine;

class AsyncGPUReadbackRequest final {
public:
    [[nodiscard]] bool done() const { return _done; }
    [[nodiscard]] bool hasError() const { return _hasError; }
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] RenderTextureFormat format() const { return _format; }
    // The pixels once done without error (RGBA8, rows from the bottom up); empty otherwise.
    [[nodiscard]] std::span<const uint8_t> GetData() const {
        if (!_done || _hasError) return {};
        return _data;
    }

private:
    friend class AsyncGPUReadback;
    bool _done = false;
    bool _hasError = false;
    int _width = 0;
    int _height = 0;
    RenderTextureFormat _format = RenderTextureFormat::Default;
    std::vector<uint8_t> _data;
};

class AsyncGPUReadback final {
public:
    using Callback = std::function<void(const AsyncGPUReadbackRequest& request)>;
    static constexpr int FramesToComplete = 2;

    explicit AsyncGPUReadback(Engine& engine);
    ~AsyncGPUReadback();
    AsyncGPUReadback(const AsyncGPUReadback&) = delete;
    AsyncGPUReadback& operator=(const AsyncGPUReadback&) = delete;

    // A request for the texture's whole content; a null texture completes with an error.
    static void Request(const std::shared_ptr<RenderTexture>& texture, Callback callback);
    // The next count requests complete with an error (tests).
    static void FailNextRequests(int count);
    // Requests made and not yet called back.
    [[nodiscard]] static int PendingCount();

private:
    struct Pending {
        int64_t dueFrame = 0;
        AsyncGPUReadbackRequest request;
        Callback callback;
    };
    [[nodiscard]] static AsyncGPUReadback& Current();
    void CompleteDue();

    Engine& _engine;
    std::deque<Pending> _pending;
    int _failNext = 0;
    EventToken _token;
};

} // namespace TesselEngine
