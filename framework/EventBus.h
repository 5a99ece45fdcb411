// The application's event bus: handlers register by event id on the main thread; a message
// posted from any thread is delivered on the main thread to the handlers of its id, in
// registration order. A post made on the main thread is delivered before Post returns (nested
// inside a delivery in progress, if any); one made elsewhere is delivered in the per-frame
// hook's next pass, in the order the posts were made.
#pragma once

#include "framework/Core/EventMessage.h"
#include "framework/Core/IEventMessageHandler.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace QuenFramework {

class EventBus final {
public:
    EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    void Register(int evtMsgType, Core::IEventMessageHandler* handler);
    void Unregister(int evtMsgType, Core::IEventMessageHandler* handler);
    void Unregister(Core::IEventMessageHandler* handler);
    void UnregisterAll();

    // Any thread.
    void Post(Core::EventMessage evtMsg);

private:
    void Deliver(const Core::EventMessage& evtMsg) const;

    // A list, once made for an id, stays (possibly empty) until UnregisterAll.
    std::unordered_map<int32_t, std::vector<Core::IEventMessageHandler*>> _handlerDict;
};

} // namespace QuenFramework
