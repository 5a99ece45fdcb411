// The UI canvases of one engine (a service): the enabled canvases in enable order, laid out
// once per frame in the canvas-layout phase and on demand before hit tests.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Object.h"

#include <vector>

namespace TesselEngine {

class Canvas;
class EventSystem;
class Engine;

class UISystem final {
public:
    explicit UISystem(Engine& engine);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    [[nodiscard]] static UISystem& Current();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    [[nodiscard]] std::vector<Canvas*> Canvases() const;
    void LayoutAll();

    void AddEventSystem(EventSystem& system);
    void RemoveEventSystem(EventSystem& system);
    [[nodiscard]] EventSystem* CurrentEventSystem() const;

private:
    Engine& _engine;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<EventSystem>> _eventSystems;
    EventToken _token;
};

} // namespace TesselEngine
