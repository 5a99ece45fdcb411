/*
 * Subscribes to the engine's Tweens system and, each time that fires, moves the registered agents
 * by the frame's delta time. The destructor must unsubscribe, since the callback holds this.
 */
#include "engine/Navigation/NavMeshAgentSystem.h"

#include "engine/Engine.h"
#include "engine/Navigation/NavMeshAgent.h"

namespace TesselEngine {

NavMeshAgentSystem::NavMeshAgentSystem(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::Tweens).Subscribe([this] { MoveAll(); });
}

NavMeshAgentSystem::~NavMeshAgentSystem() { _engine.Builtin(BuiltinSystem::Tweens).Unsubscribe(_token); }

NavMeshAgentSystem& NavMeshAgentSystem::Current() { return Engine::Current().Service<NavMeshAgentSystem>(); }

void NavMeshAgentSystem::Add(NavMeshAgent& agent) {
    // Keeps one entry per agent; adding it again puts it last.
    Remove(agent);
    _agents.emplace_back(&agent);
}

void NavMeshAgentSystem::Remove(NavMeshAgent& agent) {
    std::erase_if(_agents, [&](const Ref<NavMeshAgent>& a) { return !a || a.Get() == &agent; });
}

void NavMeshAgentSystem::MoveAll() {
    const auto dt = static_cast<float>(_engine.DeltaTime());
    // Walks a copy, so agents enabled or disabled during a Move cannot invalidate the loop.
    const auto snapshot = _agents;
    for (const auto& agent : snapshot) {
        if (agent && agent->isActiveAndEnabled()) agent->Move(dt);
    }
}

} // namespace TesselEngine
