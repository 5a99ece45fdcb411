/*
 * Keeps a list of handlers per event id and carries posted messages to them on the main thread.
 * Changing the lists off that thread throws, which is why the map needs no lock. Handlers are held
 * as plain pointers, so each must unregister before it is destroyed.
 */
#include "framework/EventBus.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"

#include <algorithm>

namespace QuenFramework {

namespace {

void EnsureMainThread() {
    if (!MainThreadDispatcher::IsMainThread()) throw InvalidOperationException("MUST be called from MainThread");
}

} // namespace

EventBus::EventBus() { Log::QuenLogger::Info("EventBus()"); }

void EventBus::Register(int evtMsgType, Core::IEventMessageHandler* handler) {
    if (handler == nullptr) throw ArgumentNullException("handler");
    EnsureMainThread();

    auto& handlers = _handlerDict[evtMsgType];
    // A second registration for the same id is ignored, so a handler gets each message once.
    if (std::find(handlers.begin(), handlers.end(), handler) != handlers.end()) return;
    handlers.push_back(handler);
}

void EventBus::Unregister(int evtMsgType, Core::IEventMessageHandler* handler) {
    if (handler == nullptr) throw ArgumentNullException("handler");
    EnsureMainThread();

    const auto found = _handlerDict.find(evtMsgType);
    if (found == _handlerDict.end()) return;
    std::erase(found->second, handler);
}

void EventBus::Unregister(Core::IEventMessageHandler* handler) {
    EnsureMainThread();
    for (auto& [type, handlers] : _handlerDict) std::erase(handlers, handler);
}

void EventBus::UnregisterAll() {
    EnsureMainThread();
    _handlerDict.clear();
}

void EventBus::Post(Core::EventMessage evtMsg) {
    // The queued call holds this, so the bus must outlive posts still waiting.
    MainThreadDispatcher::Run([this, evtMsg = std::move(evtMsg)] { Deliver(evtMsg); });
}

void EventBus::Deliver(const Core::EventMessage& evtMsg) const {
    const auto found = _handlerDict.find(evtMsg.Type);
    if (found == _handlerDict.end()) return;
    // Handlers may (un)register while they run; they see this message as the list stood.
    const std::vector<Core::IEventMessageHandler*> snapshot = found->second;
    // A handler removed by an earlier one in this pass is still called, so it must stay alive
    // until the loop ends.
    for (auto* handler : snapshot) handler->HandleEventMessage(evtMsg);
}

} // namespace QuenFramework
