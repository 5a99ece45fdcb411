/*
 * Plans a corner path once per destination, then walks it one step per Move call. The agent's
 * place goes through AgentPosition and PlaceAt, which hide whether the object or _simulated holds
 * it. While _hasPath is true, _corner is a valid index into the path's corners; SetDestination
 * sets both and ResetPath clears them. Enabling registers with NavMeshAgentSystem, which calls
 * Move; disabling unregisters and drops path and velocity.
 */
#include "engine/Navigation/NavMeshAgent.h"

#include "engine/Debug/Console.h"
#include "engine/Navigation/NavMeshAgentSystem.h"
#include "engine/Navigation/NavMeshWorld.h"
#include "engine/Objects/Transform.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

namespace {

// Floor for the arrival test, so a stopping distance of 0 does not wait for an exact float match.
constexpr float Arrived = 1e-4f;

} // namespace

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other), _speed(other._speed), _acceleration(other._acceleration), _angularSpeed(other._angularSpeed),
      _radius(other._radius), _height(other._height), _stoppingDistance(other._stoppingDistance), _autoBraking(other._autoBraking),
      _updateRotation(other._updateRotation), _isStopped(other._isStopped), _baseOffset(other._baseOffset),
      _updatePosition(other._updatePosition) {}

void NavMeshAgent::OnEnable() {
    _simulated = transform()->position() - Vector3::up() * _baseOffset;
    NavMeshAgentSystem::Current().Add(*this);
}

Vector3 NavMeshAgent::AgentPosition() const {
    // A disabled agent simulates nothing: it is where its object is.
    if (_updatePosition || !isActiveAndEnabled()) return transform()->position() - Vector3::up() * _baseOffset;
    return _simulated;
}

void NavMeshAgent::PlaceAt(Vector3 agentPosition) {
    _simulated = agentPosition;
    if (_updatePosition) transform()->SetPosition(agentPosition + Vector3::up() * _baseOffset);
}

void NavMeshAgent::SetBaseOffset(float offset) {
    // An agent not yet walking (a template being read, a disabled one) takes its point from
    // its object when enabled; a walking one keeps its point and its object rises or sinks.
    if (!isActiveAndEnabled()) {
        _baseOffset = offset;
        return;
    }
    // Read under the old offset. With the agent moving its object, the object at y 0 and the
    // offset going from 0 to 1, the point stays at y 0 and the object rises to y 1.
    const Vector3 at = AgentPosition();
    _baseOffset = offset;
    PlaceAt(at);
}

void NavMeshAgent::SetUpdatePosition(bool update) {
    if (update == _updatePosition) return;
    if (!isActiveAndEnabled()) {
        _updatePosition = update;
        return;
    }
    if (!update) {
        // Must come before the flag changes, because AgentPosition would then return the stale
        // _simulated instead of the object's place.
        _simulated = AgentPosition();
        _updatePosition = false;
        return;
    }
    _updatePosition = true;
    transform()->SetPosition(_simulated + Vector3::up() * _baseOffset);
}

Vector3 NavMeshAgent::nextPosition() const { return AgentPosition() + Vector3::up() * _baseOffset; }

void NavMeshAgent::SetNextPosition(Vector3 position) {
    if (!isActiveAndEnabled()) return;  // a disabled agent stays still
    PlaceAt(position - Vector3::up() * _baseOffset);
}

void NavMeshAgent::OnDisable() {
    NavMeshAgentSystem::Current().Remove(*this);
    ResetPath();
    _velocity = {};
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) {
        Console::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    _destination = target;
    NavMeshPath path;
    if (!NavMesh::CalculatePath(AgentPosition(), target, NavMesh::AllAreas, path)) {
        ResetPath();
        return false;
    }
    _path = std::move(path);
    // The last corner is the target snapped to the mesh, so destination() can differ from the
    // point asked for. Corner 0 is the start, and a found path has at least two corners, so index
    // 1 exists.
    _destination = _path.corners.back();
    _corner = 1;
    _hasPath = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    _path.ClearCorners();
    _corner = 0;
    _hasPath = false;
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) return false;
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, _height)) return false;
    ResetPath();
    _velocity = {};
    PlaceAt(hit.position);
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    NavMeshHit hit;
    return NavMesh::SamplePosition(AgentPosition(), hit, _height);
}

float NavMeshAgent::remainingDistance() const {
    if (!_hasPath) return 0;
    // With corners (0, 0, 0), (3, 0, 0), (3, 0, 4), _corner 1 and the agent at (1, 0, 0), the
    // result is 2 + 4 = 6.
    float distance = Vector3::Distance(AgentPosition(), _path.corners[_corner]);
    for (size_t i = _corner + 1; i < _path.corners.size(); ++i) distance += Vector3::Distance(_path.corners[i - 1], _path.corners[i]);
    return distance;
}

Vector3 NavMeshAgent::steeringTarget() const { return _hasPath ? _path.corners[_corner] : AgentPosition(); }

void NavMeshAgent::Move(float dt) {
    if (dt <= 0) return;
    const float current = _velocity.magnitude();
    if (!_hasPath || _isStopped) {
        const float slowed = std::max(0.0f, current - _acceleration * dt);
        _velocity = current > 0 ? _velocity * (slowed / current) : Vector3{};
        if (!_hasPath || slowed == 0) return;
        PlaceAt(AgentPosition() + _velocity * dt);
        return;
    }
    const float remaining = remainingDistance();
    if (remaining <= std::max(_stoppingDistance, Arrived)) {
        _velocity = {};
        ResetPath();
        return;
    }
    float wanted = _speed;
    // From v * v = 2 * a * d: the highest speed that the acceleration can still brake to zero in
    // the way left. At acceleration 8, 0.25 units left allow 2; 1 unit left allows 4, so the
    // default speed of 3.5 is not yet cut.
    if (_autoBraking) wanted = std::min(wanted, std::sqrt(2 * _acceleration * remaining));
    const float speed = current < wanted ? std::min(wanted, current + _acceleration * dt) : wanted;
    float step = speed * dt;
    Vector3 position = AgentPosition();
    Vector3 heading;
    // One step may pass several corners: with a step of 0.5 and a corner 0.2 away, the other 0.3
    // goes toward the next. The last corner stays current, so _corner never leaves the range.
    while (step > 0 && _corner < _path.corners.size()) {
        const Vector3 toCorner = _path.corners[_corner] - position;
        const float length = toCorner.magnitude();
        if (length > 0) heading = toCorner / length;
        if (length > step) {
            position = position + heading * step;
            step = 0;
            break;
        }
        position = _path.corners[_corner];
        step -= length;
        if (_corner + 1 == _path.corners.size()) break;
        ++_corner;
    }
    PlaceAt(position);
    _velocity = heading * speed;
    // Height is left out so the agent does not tilt on slopes; a purely vertical heading gives no
    // direction to face.
    if (_updateRotation && (heading.x != 0 || heading.z != 0)) {
        const auto facing = Quaternion::LookRotation({heading.x, 0, heading.z});
        transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), facing, _angularSpeed * dt));
    }
    if (remainingDistance() <= std::max(_stoppingDistance, Arrived)) {
        _velocity = {};
        ResetPath();
    }
}

} // namespace TesselEngine
