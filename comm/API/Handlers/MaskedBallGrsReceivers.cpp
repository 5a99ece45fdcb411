/*
 * Keeps two unowned manager pointers in one function-local static, which the accessors read and
 * replace.
 */
#include "comm/API/Handlers/MaskedBallGrsReceivers.h"

namespace QuenFramework::API::Handlers {

namespace {

// The loaded scene's managers; set and read on the main thread only.
struct Receivers {
    IMaskedBallGrsReceiver* roomManager = nullptr;
    IActionGrsReceiver* actionManager = nullptr;
};

Receivers& Current() {
    // Created on first use with both pointers null.
    static Receivers receivers;
    return receivers;
}

} // namespace

IMaskedBallGrsReceiver* MaskedBallGrsReceivers::RoomManager() { return Current().roomManager; }
// Replaces without a check, unlike FeatureRegistry: the last call wins, and nullptr clears the
// slot whoever filled it.
void MaskedBallGrsReceivers::SetRoomManager(IMaskedBallGrsReceiver* receiver) { Current().roomManager = receiver; }
IActionGrsReceiver* MaskedBallGrsReceivers::ActionManager() { return Current().actionManager; }
void MaskedBallGrsReceivers::SetActionManager(IActionGrsReceiver* receiver) { Current().actionManager = receiver; }

} // namespace QuenFramework::API::Handlers
