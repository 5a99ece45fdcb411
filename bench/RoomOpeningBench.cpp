// The party room's opening: from the host's open-scene request, as the module handles it, to the
// room's ready notice (the own avatar set up, 1600107), against the farm's boot over the same
// span (from the open-scene request to the farm scene shown with its lands). Each opening is a
// whole load of the module over the host peer and the web peer (and the room peer for the room),
// with every bundle already in the module's storage: one boot before the timed ones downloads
// them, and a timed boot that asks to download fails the run.
#include "tests/ball_ui/support/BallScreensFixture.h"
#include "tests/farm/support/FarmSceneFixture.h"

#include "framework/Core/EventMessageHandler.h"
#include "framework/FrameworkMessageTypes.h"
#include "framework/Modules/EventMsgTypes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;
using QuenFramework::App;

// When the module handled the open-scene request and, for the room, its ready notice.
class Stamps final : public QuenFramework::Core::EventMessageHandler {
public:
    Stamps() {
        RegisterEventMessage(QuenFramework::FrameworkMessageTypes::InitDone);
        RegisterEventMessage(QuenFramework::Modules::EventMsgTypes::MaskedBall::OnMasterInitFinished);
    }
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        auto& stamp = message.Type == QuenFramework::FrameworkMessageTypes::InitDone ? opened : ready;
        if (!stamp) stamp = Clock::now();
    }
    std::optional<Clock::time_point> opened;
    std::optional<Clock::time_point> ready;
};

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// One timed opening on a fixture already booted once: unload, load again, step until ready holds.
// Nothing (with the reason) when the opening did not come to its end with every bundle local.
template <class Fixture>
std::optional<double> Reopen(Fixture& fixture, const std::function<bool(const Stamps&)>& ready, std::string& failure) {
    App::Current().Unload();
    if (!fixture.StepUntil([] { return App::Current().State() == App::AppState::Unloaded; })) {
        failure = "the module did not unload";
        return std::nullopt;
    }
    if (!fixture.StepUntilLinkEnded()) {
        failure = "the host link did not end";
        return std::nullopt;
    }
    fixture.LoadModule();
    Stamps stamps;
    bool asked = false;
    std::optional<Clock::time_point> at;
    const bool done = fixture.StepUntil([&] {
        asked = asked || Fixture::QuestionShown();
        if (!ready(stamps)) return asked;
        at = stamps.ready.value_or(Clock::now());
        return true;
    });
    if (asked) {
        failure = "a bundle was not local: the download question came";
        return std::nullopt;
    }
    if (!done || !stamps.opened || !at) {
        failure = "the opening did not end";
        return std::nullopt;
    }
    return Seconds(*stamps.opened, *at);
}

class Room final : public QuenBallTest::BallScreensTest {
public:
    Room() {
        SetUpTestSuite();
        SetUp();
        if (!OpenReadyRoom()) throw std::runtime_error("the room did not open");
        if (!StepUntil([] { return TesselEngine::AssetBundleSystem::Get().PendingRecompressions() == 0; })) {
            throw std::runtime_error("the bundles were not stored");
        }
    }
    ~Room() override { TearDown(); }
    void TestBody() override {}
    using BallScreensTest::LoadModule;
    using BallScreensTest::QuestionShown;
    using BallScreensTest::StepUntil;
    using BallScreensTest::StepUntilLinkEnded;

    static bool Ready(const Stamps& stamps) { return stamps.ready.has_value() && InRoom(); }
};

class Farm final : public QuenFarmTest::FarmSceneTest {
public:
    Farm() {
        SetUpTestSuite();
        SetUp();
        if (!OpenFarm()) throw std::runtime_error("the farm did not open");
        if (!StepUntil([] { return TesselEngine::AssetBundleSystem::Get().PendingRecompressions() == 0; })) {
            throw std::runtime_error("the bundles were not stored");
        }
    }
    ~Farm() override { TearDown(); }
    void TestBody() override {}
    using FarmSceneTest::LoadModule;
    using FarmSceneTest::QuestionShown;
    using FarmSceneTest::StepUntil;
    using FarmSceneTest::StepUntilLinkEnded;

    // The farm has no ready notice: the frame its scene shows with the owner's nine lands.
    static bool Ready(const Stamps&) { return InFarm() && Lands().LandData().size() == 9; }
};

// The host's intent names one host peer at a time, so each benchmark boots its own fixture
// and lets it go before the next.
template <class Fixture>
void Openings(benchmark::State& state) {
    auto fixture = std::make_unique<Fixture>();
    std::string failure;
    for (auto _ : state) {
        const auto seconds = Reopen(*fixture, &Fixture::Ready, failure);
        if (!seconds) {
            state.SkipWithError(failure.c_str());
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

void BM_Room(benchmark::State& state) { Openings<Room>(state); }
void BM_Farm(benchmark::State& state) { Openings<Farm>(state); }

BENCHMARK(BM_Room)->Name("Opening/Quen")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Farm)->Name("Opening/FarmBoot")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
