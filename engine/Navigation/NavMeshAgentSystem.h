// Moves the enabled navigation agents of one engine (a service) once per frame, after Update
// and the routines and before LateUpdate, in the order they were enabled.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Object.h"

#include <vector>

namespace TesselEngine {

class Engine;
class NavMeshAgent;

class NavMeshAgentSystem final {
public:
    explicit NavMeshAgentSystem(Engine& engine);
    ~NavMeshAgentSystem();
    NavMeshAgentSystem(const NavMeshAgentSystem&) = delete;
    NavMeshAgentSystem& operator=(const NavMeshAgentSystem&) = delete;

    [[nodiscard]] static NavMeshAgentSystem& Current();
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

private:
    void MoveAll();

    Engine& _engine;
    std::vector<Ref<NavMeshAgent>> _agents;
    EventToken _token;
};

} // namespace TesselEngine
