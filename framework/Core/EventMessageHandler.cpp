#include "framework/Core/EventMessageHandler.h"

#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"

namespace QuenFramework::Core {

using Log::QuenLogger;

EventMessageHandler::~EventMessageHandler() {
    if (!_regEventMsgTypes || _regEventMsgTypes->empty()) return;
    auto* bus = App::Current().EventBus();
    if (bus == nullptr || !MainThreadDispatcher::IsMainThread()) return;
    bus->Unregister(this);
}

void EventMessageHandler::RegisterEventMessage(int eventMsgType) {
    QuenLogger::Debug("RegisterEventMessage, eventMsgType={0}", eventMsgType);
    if (!_regEventMsgTypes) _regEventMsgTypes.emplace();
    if (_regEventMsgTypes->contains(eventMsgType)) return;
    // Registered on the bus first, so that a refused registration leaves no id behind here.
    App::Current().EventBus()->Register(eventMsgType, this);
    _regEventMsgTypes->insert(eventMsgType);
}

void EventMessageHandler::UnRegisterEventMessage(int eventMsgType) {
    if (!_regEventMsgTypes || !_regEventMsgTypes->contains(eventMsgType)) return;
    App::Current().EventBus()->Unregister(eventMsgType, this);
    _regEventMsgTypes->erase(eventMsgType);
}

void EventMessageHandler::UnRegisterAllEventMessage() {
    if (!_regEventMsgTypes || _regEventMsgTypes->empty()) return;
    App::Current().EventBus()->Unregister(this);
    _regEventMsgTypes->clear();
}

void EventMessageHandler::HandleEventMessage(const EventMessage& /*eventMsg*/) {}

} // namespace QuenFramework::Core
