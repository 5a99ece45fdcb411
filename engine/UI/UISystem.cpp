#include "engine/UI/UISystem.h"

#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"

namespace TesselEngine {

UISystem::UISystem(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::CanvasLayout).Subscribe([this] { LayoutAll(); });
}

UISystem::~UISystem() { _engine.Builtin(BuiltinSystem::CanvasLayout).Unsubscribe(_token); }

UISystem& UISystem::Current() { return Engine::Current().Service<UISystem>(); }

void UISystem::Add(Canvas& canvas) {
    Remove(canvas);
    _canvases.emplace_back(&canvas);
}

void UISystem::Remove(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> live;
    for (const auto& canvas : _canvases) {
        if (canvas && canvas->isActiveAndEnabled()) live.push_back(canvas.Get());
    }
    return live;
}

void UISystem::LayoutAll() {
    for (auto* canvas : Canvases()) canvas->ApplyLayout();
    for (auto* canvas : Canvases()) {
        if (canvas->isRootCanvas()) Graphic::RebuildDirty(*canvas->gameObject());
    }
}

void UISystem::AddEventSystem(EventSystem& system) {
    RemoveEventSystem(system);
    _eventSystems.emplace_back(&system);
}

void UISystem::RemoveEventSystem(EventSystem& system) {
    std::erase_if(_eventSystems, [&](const Ref<EventSystem>& e) { return !e || e.Get() == &system; });
}

EventSystem* UISystem::CurrentEventSystem() const {
    for (auto it = _eventSystems.rbegin(); it != _eventSystems.rend(); ++it) {
        if (*it && (*it)->isActiveAndEnabled()) return it->Get();
    }
    return nullptr;
}

} // namespace TesselEngine
