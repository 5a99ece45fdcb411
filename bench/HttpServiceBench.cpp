// The HTTP service against what it adds to: a GET through the service (main-thread hop, engine
// transfer pump, completion, callback) against a plain libcurl easy GET of the same peer route;
// and eight callers sharing one download of a URL against eight separate downloads.
#include "comm/Network/Http/TesselHttpService.h"
#include "engine/Engine.h"
#include "engine/Platform/Application.h"
#include "framework/PlayerLoopHooker.h"
#include "tools/web_peer/WebPeer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace QuenFramework;

// Times each operation from issuing the request until its callback has run on the thread that
// steps the engine. All the benchmarks share one Rig, built on first use and before any timed
// loop. Service requests complete while that thread calls Step, so a timed body starts its work
// and then stays in StepUntil until a captured flag or counter shows the end. The curl side blocks
// in a single reused handle and leaves the engine unstepped.
constexpr int Waiters = 8;
constexpr int DownloadBytes = 64 * 1024;

// One peer, one real-time engine and one service for the whole run.
struct Rig {
    // Members are destroyed in reverse order: the rig lets go of the service first, then the
    // engine, and the peer goes last.
    QuenTools::Web::WebPeer peer;
    std::unique_ptr<TesselEngine::Engine> engine;
    std::shared_ptr<TesselHttpService> http;

    Rig() {
        peer.AddRoute(QuenTools::Web::Route::Json("/ping", {{"code", 0}}));
        peer.KeepConnections(true);  // steady traffic: no connect in the measured round trips
        peer.Start();
        TesselEngine::LaunchSettings settings;
        settings.virtualClock = false;
        engine = std::make_unique<TesselEngine::Engine>(settings);
        PlayerLoopHooker::Init();
        http = std::make_shared<TesselHttpService>();
    }
    static Rig& Get() {
        static Rig rig;
        return rig;
    }
    // Tests before stepping, so a condition that already holds costs no frame.
    template <class Done>
    void StepUntil(Done done) {
        while (!done()) engine->Step();
    }
};

void GetQuen(benchmark::State& state) {
    auto& rig = Rig::Get();
    // Built once outside the loop, so only the call and its round trip are timed.
    auto request = std::make_shared<HttpRequest>(rig.peer.BaseUrl() + "/ping", std::nullopt);
    for (auto _ : state) {
        // The callback writes this local by reference, so the iteration may not end before the
        // callback has run.
        bool done = false;
        rig.http->GetString(request, [&](bool ok, const HttpResponseHeaders&, std::optional<std::string> text, auto) {
            if (!ok || !text) throw std::runtime_error("GET failed");
            benchmark::DoNotOptimize(text->data());
            done = true;
        }, CallbackSchedule::MainThread);
        rig.StepUntil([&] { return done; });
    }
}

// libcurl may hand over a body in several pieces, hence the append. The return value must equal
// the bytes offered, or libcurl fails the transfer with a write error.
std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

void GetCurlEasy(benchmark::State& state) {
    auto& rig = Rig::Get();
    const std::string url = rig.peer.BaseUrl() + "/ping";
    // Keeping one handle for the whole run lets libcurl reuse its connection between iterations.
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 10L);
    for (auto _ : state) {
        body.clear();
        if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("GET failed");
        benchmark::DoNotOptimize(body.data());
    }
    curl_easy_cleanup(easy);
}

void Downloads(benchmark::State& state, bool shared) {
    auto& rig = Rig::Get();
    const auto folder = std::filesystem::path(TesselEngine::Application::TemporaryCachePath()) / "bench";
    std::filesystem::create_directories(folder);
    const std::string url = rig.peer.BaseUrl() + "/large/" + std::to_string(DownloadBytes);
    // Forms the query entry with the waiter's index: in round 3 the sixth separate download asks
    // for n=3-5.
    int round = 0;
    for (auto _ : state) {
        int done = 0;
        ++round;
        for (int i = 0; i < Waiters; ++i) {
            // Separate downloads differ by a query entry, so each is a transfer of its own.
            auto request = shared ? std::make_shared<HttpRequest>(url, std::nullopt)
                                  : std::make_shared<HttpRequest>(url, std::nullopt,
                                                                  HttpParams{{"n", std::to_string(round) + "-" + std::to_string(i)}},
                                                                  HttpRequestParamType::QueryString);
            // concat appends without a separator, giving w0 to w7: one target file per waiter,
            // reused each round.
            rig.http->Download(request, (folder / "w").concat(std::to_string(i)).string(), [&](const DownloadResponse& response) {
                if (!response.Successful) throw std::runtime_error("download failed");
                ++done;
            }, CallbackSchedule::MainThread);
        }
        rig.StepUntil([&] { return done == Waiters; });
    }
    // Counts bytes delivered to callers, not bytes transferred: 8 * 65536 = 524288 per iteration
    // in both variants.
    state.SetBytesProcessed(state.iterations() * Waiters * DownloadBytes);
}

} // namespace

BENCHMARK(GetQuen)->Name("HttpService/Get/Quen")->UseRealTime();
BENCHMARK(GetCurlEasy)->Name("HttpService/Get/CurlEasy")->UseRealTime();
BENCHMARK_CAPTURE(Downloads, shared, true)->Name("HttpService/SharedDownload8/Quen")->UseRealTime();
BENCHMARK_CAPTURE(Downloads, separate, false)->Name("HttpService/SharedDownload8/SeparateDownloads")->UseRealTime();
