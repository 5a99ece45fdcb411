// Adding chat lines to the room's chat panel, at most 201 of them shown: the cost of the
// thousandth line (older line objects hidden and reused) against the tenth (every line a new
// object, nothing hidden yet). Each line is one room message as the chat manager posts it, and
// one frame that lays the list out and scrolls to it.
#include "tests/ball_ui/support/BallScreensFixture.h"

#include "ball/ui/chat/MaskedBallChatShowViewController.h"
#include "framework/Modules/EventMsgTypes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

// The ready room, booted once for the process as the scene tests boot it.
class Room final : public QuenBallTest::BallScreensTest {
public:
    Room() {
        SetUpTestSuite();
        SetUp();
        if (!OpenReadyRoom()) throw std::runtime_error("the room did not open");
    }
    ~Room() override { TearDown(); }
    void TestBody() override {}

    // One line from a member, and the frame that shows it.
    static void AddLine(int n) {
        ::Modules::MaskedBall::SmsMessage sms;
        sms.SenderID = 20001;
        sms.Gender = 2;
        sms.SendDt = 1767000000;
        sms.Content = "line " + std::to_string(n) + " [笑] hello";
        Raise(Events::OnRecvMessage, sms);
    }
    // Every line hidden for reuse, as a room switch leaves the list.
    static void Clear() { Raise(Events::OnRefreshSceneNotify); }
};

Room& TheRoom() {
    static auto room = std::make_unique<Room>();
    return *room;
}

// From the thousandth line on: the list runs at 201 shown lines, each new line reusing the
// oldest object. Lines keep coming, as in a busy room; each iteration times the next one.
void BM_Thousandth(benchmark::State& state) {
    auto& room = TheRoom();
    static int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (added < 999) room.AddLine(++added);
        state.ResumeTiming();
        room.AddLine(++added);
    }
}

// The tenth line after the list was cleared: nine shown, the new line a new object.
void BM_Tenth(benchmark::State& state) {
    auto& room = TheRoom();
    for (auto _ : state) {
        state.PauseTiming();
        room.Clear();
        for (int n = 1; n < 10; ++n) room.AddLine(n);
        state.ResumeTiming();
        room.AddLine(10);
    }
}

// The thousandth first: the tenth's clears leave hidden objects behind for later lines.
BENCHMARK(BM_Thousandth)->Name("ChatLine/Quen")->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tenth)->Name("ChatLine/TenthLine")->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
