// The room events of the given ids posted while it lives, in order, as the room's screens would
// hear them.
#pragma once

#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/Core/IEventMessageHandler.h"
#include "framework/EventBus.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace QuenBallTest {

// Subscribes to the app's event bus for the ids it is given and keeps a copy of each message
// delivered, in arrival order, for a test to query by type afterwards. The bus is handed the bare
// address of this object, so the destructor takes it off again and copying is deleted.
class RoomEvents final : public QuenFramework::Core::IEventMessageHandler {
public:
    // Needs a running app with a live event bus, as the pointer is used unchecked here; the
    // destructor does check it, so this object may outlive the bus.
    explicit RoomEvents(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) QuenFramework::App::Current().EventBus()->Register(id, this);
    }
    ~RoomEvents() override {
        if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Unregister(this);
    }
    RoomEvents(const RoomEvents&) = delete;
    RoomEvents& operator=(const RoomEvents&) = delete;

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { messages.push_back(message); }

    [[nodiscard]] int Count(int32_t type) const {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&](const auto& m) { return m.Type == type; }));
    }
    // The payloads of that type that hold a T.
    template <class T>
    [[nodiscard]] std::vector<T> All(int32_t type) const {
        std::vector<T> data;
        for (const auto& m : messages) {
            // The pointer form of any_cast gives null for another payload type instead of
            // throwing, so All can return fewer entries than Count for the same type.
            if (const auto* value = m.Type == type ? std::any_cast<T>(&m.Data) : nullptr) data.push_back(*value);
        }
        return data;
    }
    // Null when no such message came. The pointer leads into the vector, so the next message
    // delivered may leave it dangling.
    [[nodiscard]] const QuenFramework::Core::EventMessage* Last(int32_t type) const {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
            if (it->Type == type) return &*it;
        }
        return nullptr;
    }

    std::vector<QuenFramework::Core::EventMessage> messages;
};

} // namespace QuenBallTest
