/*
 * Passes the dice-game callbacks coming over the bridge on to the masked ball's dice-game manager.
 * Methods pairs callback names with the static functions here; a call then brings a result code
 * and an optional record, and ForwardInScene gets the scene name, that record and a small lambda
 * that picks the manager method. The exit answer has no record and goes through CallInScene
 * instead. Nothing is stored between calls, so the functions here rely on no order among
 * themselves.
 */
#include "comm/API/CppResponse/DiceGameCppResponse.h"

#include "comm/API/Handlers/DiceGameManagerHandlers.h"
#include "comm/API/Handlers/SceneCheck.h"
#include "comm/Bridge/BridgeDataClasses.h"

namespace QuenFramework::API::CppResponse {

using API::Handlers::ForwardInScene;
using API::Handlers::DiceGameManagerHandlers;
using namespace Model::MaskedBall;

namespace {

// Points at the shared scene constant, so the handlers below can't drift apart in which scene they
// name.
constexpr const char* Ball = API::Handlers::SceneNames::MaskedBallScene;

} // namespace

// The template argument chooses the handler interface that arrives as dice, and model is the
// record taken out of data. Capturing result by value leaves the lambda with no reference to this
// function's parameters.
void DiceGameCppResponse::onNotifyDiceGameState(int32_t result, const std::optional<DiceGameSyncState>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnNotifyDiceGameState(result, model); });
}

// The parameters are unnamed because the body reads neither; the entry in Methods still gives the
// bridge a function to call under this name.
void DiceGameCppResponse::onCrossDiceGameBounds(int32_t, const std::optional<CppNullData>&) {}

void DiceGameCppResponse::onEnterDiceGame(int32_t result, const std::optional<DiceGameEnterInfo>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnEnterDiceGame(result, model); });
}

void DiceGameCppResponse::onMemberMaskedBallDiceGameAction(int32_t result, const std::optional<DiceGameActionInfo>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnMemberMaskedBallDiceGameAction(result, model); });
}

// CppNullData is forwarded like any other record, because OnStartDiceGame takes the model as its
// second argument.
void DiceGameCppResponse::onStartDiceGame(int32_t result, const std::optional<CppNullData>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnStartDiceGame(result, model); });
}

void DiceGameCppResponse::onNotifyDiceGameJoin(int32_t result, const std::optional<DiceGameReadyInfo>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnNotifyDiceGameJoin(result, model); });
}

void DiceGameCppResponse::onJoinDiceGame(int32_t result, const std::optional<DiceGameJoinInfo>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnJoinDiceGame(result, model); });
}

void DiceGameCppResponse::onNotifyDiceGameStart(int32_t result, const std::optional<DiceGameStartInfo>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnNotifyDiceGameStart(result, model); });
}

void DiceGameCppResponse::onLookDiceGame(int32_t result, const std::optional<CppNullData>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnLookDiceGame(result, model); });
}

void DiceGameCppResponse::onShakeDiceGame(int32_t, const std::optional<CppNullData>&) {}

void DiceGameCppResponse::onOpenDiceGame(int32_t, const std::optional<CppNullData>&) {}

void DiceGameCppResponse::onNotifyDiceGameResult(int32_t result, const std::optional<DiceGameResultInfo>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnNotifyDiceGameResult(result, model); });
}

// The text is taken by value and dropped. With no record to hand over, the lambda receives the
// manager alone: a result of 0 becomes OnExitDiceGame(0).
void DiceGameCppResponse::onExitDiceGame(int32_t result, std::string) {
    API::Handlers::CallInScene<DiceGameManagerHandlers>(Ball, [result](auto& dice) { dice.OnExitDiceGame(result); });
}

void DiceGameCppResponse::onKickoutDiceGame(int32_t result, const std::optional<CppNullData>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnKickoutDiceGame(result, model); });
}

void DiceGameCppResponse::onNotifyDiceGameKickout(int32_t result, const std::optional<DiceGameKickoutInfo>& data) {
    ForwardInScene<DiceGameManagerHandlers>(Ball, data, [result](auto& dice, const auto& model) { dice.OnNotifyDiceGameKickout(result, model); });
}

// A new callback needs three edits: the declaration, the definition and an entry here. Without the
// entry the code still compiles, but the bridge isn't told of the function.
std::vector<Bridge::MethodInfo> DiceGameCppResponse::Methods() {
    using Bridge::RecordMethod;
    // The string is what the bridge is given, and the compiler doesn't compare it with the
    // function beside it, so rename both together. RecordMethod fits the functions that take an
    // optional record; onExitDiceGame takes a string and so goes through MethodInfo::Of.
    return {
        RecordMethod("onNotifyDiceGameState", &onNotifyDiceGameState),
        RecordMethod("onCrossDiceGameBounds", &onCrossDiceGameBounds),
        RecordMethod("onEnterDiceGame", &onEnterDiceGame),
        RecordMethod("onMemberMaskedBallDiceGameAction", &onMemberMaskedBallDiceGameAction),
        RecordMethod("onStartDiceGame", &onStartDiceGame),
        RecordMethod("onNotifyDiceGameJoin", &onNotifyDiceGameJoin),
        RecordMethod("onJoinDiceGame", &onJoinDiceGame),
        RecordMethod("onNotifyDiceGameStart", &onNotifyDiceGameStart),
        RecordMethod("onLookDiceGame", &onLookDiceGame),
        RecordMethod("onShakeDiceGame", &onShakeDiceGame),
        RecordMethod("onOpenDiceGame", &onOpenDiceGame),
        RecordMethod("onNotifyDiceGameResult", &onNotifyDiceGameResult),
        Bridge::MethodInfo::Of("onExitDiceGame", &onExitDiceGame),
        RecordMethod("onKickoutDiceGame", &onKickoutDiceGame),
        RecordMethod("onNotifyDiceGameKickout", &onNotifyDiceGameKickout),
    };
}

} // namespace QuenFramework::API::CppResponse
