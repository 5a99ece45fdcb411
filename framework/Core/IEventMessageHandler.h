// What the event bus delivers to.
#pragma once

#include "framework/Core/EventMessage.h"

namespace QuenFramework::Core {

class IEventMessageHandler {
public:
    virtual ~IEventMessageHandler() = default;
    virtual void HandleEventMessage(const EventMessage& eventMsg) = 0;
};

} // namespace QuenFramework::Core
