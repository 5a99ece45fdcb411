// The host peer's scenario files, which tests and users write by hand: any text either reads as
// a scenario or is refused with a ScenarioError naming what is wrong, and every envelope of a
// scenario that reads can be written out; so does its farm host's starting state, and its ball
// host's room with its dice table plays a round.
#include "tools/host_peer/BallHost.h"
#include "tools/host_peer/FarmHost.h"
#include "tools/host_peer/Scenario.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace QuenTools::Host;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Scenario scenario;
    try {
        scenario = Scenario::Parse(text);
    } catch (const ScenarioError& error) {
        if (std::string_view(error.what()).empty()) __builtin_trap();
        return 0;
    }
    for (const auto& op : scenario.Init) (void)op.EnvelopeText();
    for (const auto& [func, answer] : scenario.Answers) {
        if (scenario.AnswerFor(func) != &answer) __builtin_trap();
        (void)answer.EnvelopeText();
    }
    for (const auto& notice : scenario.Notices) {
        (void)notice.Envelope.EnvelopeText();
        (void)scenario.NoticesAfter(notice.After);
    }
    if (scenario.Ball) {
        // The ball host's room and dice table read, or are refused with a reason; a round runs.
        try {
            BallHost ball(BallHost::Parse(&*scenario.Ball, scenario.MasterID()));
            (void)ball.Answer("joinMaskedBall", Json::object());
            (void)ball.Answer("enterDiceGame", {{"_seatID", 1}});
            (void)ball.Answer("startDiceGame", Json::object());
            (void)ball.DiceRoundStarts();
            (void)ball.Answer("openDiceGame", Json::object());
            (void)ball.Answer("exitDiceGame", Json::object());
        } catch (const ScenarioError& error) {
            if (std::string_view(error.what()).empty()) __builtin_trap();
        }
    }
    if (!scenario.Farm) return 0;
    try {
        FarmHost farm(FarmHost::Parse(&*scenario.Farm, scenario.MasterID()));
        farm.SetClock([] { return 0.0; });
        (void)farm.Answer("getFriendFarmList", Json::object());
        (void)farm.Answer("getFarmTaskList", Json::object());
        (void)farm.Answer("getFarmTaskReward", {{"_taskID", 1}});
    } catch (const ScenarioError& error) {
        if (std::string_view(error.what()).empty()) __builtin_trap();
    }
    return 0;
}
