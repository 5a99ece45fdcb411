// One message on the event bus: its event id and a payload whose type the poster fixes per id.
#pragma once

#include <any>
#include <cstdint>
#include <utility>

namespace QuenFramework::Core {

class EventMessage final {
public:
    EventMessage(int32_t type, std::any data) : Type(type), Data(std::move(data)) {}

    int32_t Type;
    std::any Data;
};

} // namespace QuenFramework::Core
