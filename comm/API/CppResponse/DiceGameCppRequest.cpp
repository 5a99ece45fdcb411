/*
 * Builds the dice game's requests as named host calls and sends them through HostLink. Each Build
 * function only assembles a value, and the function of the same name without "Build" passes its
 * arguments on and sends the result at once. No state is kept and no argument is checked, so a
 * caller must supply valid seats, ids and operation types, and the order of the game's steps is up
 * to it as well.
 */
#include "comm/API/CppResponse/DiceGameCppRequest.h"

#include "comm/API/HostLink.h"

namespace QuenFramework::API::CppResponse {

using Bridge::Json;

HostCall DiceGameCppRequest::BuildCrossDiceGameBounds(int32_t opType) { return {"crossDiceGameBounds", Json{{"_type", opType}}}; }
// The seat number travels under "_seatID", unchanged.
HostCall DiceGameCppRequest::BuildEnterDiceGame(int32_t seatNum) { return {"enterDiceGame", Json{{"_seatID", seatNum}}}; }
HostCall DiceGameCppRequest::BuildStartDiceGame(const std::string& userName) { return {"startDiceGame", Json{{"_userName", userName}}}; }
// The operation type and the name go together in one request, whereas starting a game sends only
// the name.
HostCall DiceGameCppRequest::BuildJoinDiceGame(int32_t opType, const std::string& userName) {
    return {"joinDiceGame", Json{{"_type", opType}, {"_userName", userName}}};
}
HostCall DiceGameCppRequest::BuildShakeDiceGame(int32_t opType) { return {"shakeDiceGame", Json{{"_type", opType}}}; }
// The host's name for this call is "lookDiceGame", without "Result". Like opening and exiting, it
// has no arguments and passes null instead of a JSON object.
HostCall DiceGameCppRequest::BuildLookDiceGameResult() { return {"lookDiceGame", nullptr}; }
HostCall DiceGameCppRequest::BuildOpenDiceGame() { return {"openDiceGame", nullptr}; }
HostCall DiceGameCppRequest::BuildExitDiceGame() { return {"exitDiceGame", nullptr}; }
// The id is that of the player to remove, which is why it is sent as "_peerID" and not as a user
// id.
HostCall DiceGameCppRequest::BuildKickoutDiceGame(int32_t userID) { return {"kickoutDiceGame", Json{{"_peerID", userID}}}; }

// From here on each function sends what its builder returns and gives nothing back, so an answer
// from the host does not come through these calls.
void DiceGameCppRequest::CrossDiceGameBounds(int32_t opType) { HostLink::SendCppRequest(BuildCrossDiceGameBounds(opType)); }
void DiceGameCppRequest::EnterDiceGame(int32_t seatNum) { HostLink::SendCppRequest(BuildEnterDiceGame(seatNum)); }
void DiceGameCppRequest::StartDiceGame(const std::string& userName) { HostLink::SendCppRequest(BuildStartDiceGame(userName)); }
void DiceGameCppRequest::JoinDiceGame(int32_t opType, const std::string& userName) {
    HostLink::SendCppRequest(BuildJoinDiceGame(opType, userName));
}
void DiceGameCppRequest::ShakeDiceGame(int32_t opType) { HostLink::SendCppRequest(BuildShakeDiceGame(opType)); }
void DiceGameCppRequest::LookDiceGameResult() { HostLink::SendCppRequest(BuildLookDiceGameResult()); }
void DiceGameCppRequest::OpenDiceGame() { HostLink::SendCppRequest(BuildOpenDiceGame()); }
void DiceGameCppRequest::ExitDiceGame() { HostLink::SendCppRequest(BuildExitDiceGame()); }
void DiceGameCppRequest::KickoutDiceGame(int32_t userID) { HostLink::SendCppRequest(BuildKickoutDiceGame(userID)); }

} // namespace QuenFramework::API::CppResponse
