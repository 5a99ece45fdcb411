// The dice game's host requests as their parameter texts.
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "tests/comm/support/HostCallTestSupport.h"

#include <gtest/gtest.h>

using QuenFramework::API::CppResponse::DiceGameCppRequest;
using namespace HostCallTest;

// Each row holds the host's function name, the built request and the expected parameter text. The
// texts are written out in full, so a renamed key shows up: joining must give _type first and then
// _userName. Requests without parameters still carry an empty object, {}, and not an empty text.
TEST(HostRequestDiceGame, EachRequestCarriesItsKeysInOrder) {
    ExpectCalls({
        {"crossDiceGameBounds", DiceGameCppRequest::BuildCrossDiceGameBounds(1), R"({"_type":1})"},
        {"enterDiceGame", DiceGameCppRequest::BuildEnterDiceGame(3), R"({"_seatID":3})"},
        {"startDiceGame", DiceGameCppRequest::BuildStartDiceGame("Fox"), R"({"_userName":"Fox"})"},
        {"joinDiceGame", DiceGameCppRequest::BuildJoinDiceGame(1, "Fox"), R"({"_type":1,"_userName":"Fox"})"},
        {"shakeDiceGame", DiceGameCppRequest::BuildShakeDiceGame(0), R"({"_type":0})"},
        {"lookDiceGame", DiceGameCppRequest::BuildLookDiceGameResult(), "{}"},
        {"openDiceGame", DiceGameCppRequest::BuildOpenDiceGame(), "{}"},
        {"exitDiceGame", DiceGameCppRequest::BuildExitDiceGame(), "{}"},
        {"kickoutDiceGame", DiceGameCppRequest::BuildKickoutDiceGame(17), R"({"_peerID":17})"},
    });
}
