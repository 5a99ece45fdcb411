// The kinds of entity: a creature's model (with a click event), an attachment hung on a
// model's node, and a one-shot effect.
#pragma once

#include "engine/Core/Event.h"
#include "framework/Model/Entity.h"

#include <functional>

namespace QuenFramework::Model {

class Model final : public Entity {
public:
    Model() = default;

    // Listeners of a click on the model; the list is replaced whole on every change.
    [[nodiscard]] TesselEngine::Event<Model&>& OnPointerClickEvent() { return _onPointerClickEvent; }
    // Raises the click event with this model (the scene's tap handling calls it).
    void TriggerPointerClickEvent() {
        if (_onPointerClickEvent.HasSubscribers()) _onPointerClickEvent.Raise(*this);
    }
    // Makes action the model's only click listener.
    void AddClickEventListener(std::function<void(Model&)> action) {
        _onPointerClickEvent.Clear();
        if (action) _onPointerClickEvent.Subscribe(std::move(action));
    }

private:
    TesselEngine::Event<Model&> _onPointerClickEvent;
};

class Attach final : public Entity {
public:
    Attach() = default;
};

class Effect final : public Entity {
public:
    Effect() = default;
};

} // namespace QuenFramework::Model
