// Base of every event receiver (global managers, scene controllers, business managers, view
// controllers, data preloaders): it registers itself on the application's bus by event id and
// remembers which ids it holds, so that it can let go of all of them at once.
//
//   class FarmView : public EventMessageHandler {
//       void HandleEventMessage(const EventMessage& m) override { ... }
//   };
//   view.RegisterEventMessage(EventMsgTypes::Farm::OnGetFarmInfo);
#pragma once

#include "framework/Core/IEventMessageHandler.h"

#include <optional>
#include <unordered_set>

namespace QuenFramework::Core {

class EventMessageHandler : public IEventMessageHandler {
public:
    EventMessageHandler() = default;
    // A handler that dies while registered takes itself off the bus, so the bus never calls a
    // dead object.
    ~EventMessageHandler() override;
    EventMessageHandler(const EventMessageHandler&) = delete;
    EventMessageHandler& operator=(const EventMessageHandler&) = delete;

    void RegisterEventMessage(int eventMsgType);
    void UnRegisterEventMessage(int eventMsgType);
    void UnRegisterAllEventMessage();

    void HandleEventMessage(const EventMessage& eventMsg) override;

private:
    std::optional<std::unordered_set<int>> _regEventMsgTypes;  // created on the first registration
};

} // namespace QuenFramework::Core
