// Walks its object across the navigation mesh toward a destination along the straight
// segments of its path: speeding up by its acceleration to its speed, braking into the end when
// auto braking is on, and turning toward where it goes when it updates the rotation itself.
// Agents move once per frame after Update and the routines, before LateUpdate.
//
// The agent walks a simulated point on the mesh; its object stands baseOffset above it.
// nextPosition is where the object belongs (that point raised by the base offset). With
// updatePosition off the agent walks without moving its object, and a script places the object
// (usually at nextPosition) itself. A disabled agent stays still: it drops its path, refuses new
// destinations, warps and next positions, reads as standing where its object is, and when
// enabled again starts from wherever its object was moved meanwhile.
//
//   auto* agent = pet->AddComponent<NavMeshAgent>();
//   agent->SetSpeed(1);
//   agent->SetDestination({3, 0, 2});   // hasPath() while it walks; stops on arrival
//
//   agent->SetUpdatePosition(false);     // root motion drives the object instead:
//   avatar->SetPosition(agent->nextPosition());
#pragma once

#include "engine/Navigation/NavMesh.h"
#include "engine/Objects/Behaviour.h"

namespace TesselEngine {

class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent() = default;
    // A copy has the settings, not the path.
    NavMeshAgent(const NavMeshAgent& other);

    [[nodiscard]] float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    [[nodiscard]] float acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    [[nodiscard]] float angularSpeed() const { return _angularSpeed; }  // degrees per second
    void SetAngularSpeed(float angularSpeed) { _angularSpeed = angularSpeed; }
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    [[nodiscard]] float height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    [[nodiscard]] float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    [[nodiscard]] bool autoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool autoBraking) { _autoBraking = autoBraking; }
    [[nodiscard]] bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool updateRotation) { _updateRotation = updateRotation; }
    // A stopped agent keeps its path and brakes; clearing the flag walks on.
    [[nodiscard]] bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped) { _isStopped = stopped; }
    // Height of the object above the agent's point on the mesh.
    [[nodiscard]] float baseOffset() const { return _baseOffset; }
    void SetBaseOffset(float offset);
    // Whether the agent moves its object (on by default). Turning it on puts the object at
    // nextPosition.
    [[nodiscard]] bool updatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool update);
    // Where the object belongs: the agent's point raised by the base offset. Setting it moves
    // the agent there (and the object too while updatePosition is on).
    [[nodiscard]] Vector3 nextPosition() const;
    void SetNextPosition(Vector3 position);

    // Plans a path from where the agent stands to the point (both snapped onto the mesh);
    // false, with no path, when there is none or the agent is not active and enabled (logged).
    bool SetDestination(Vector3 target);
    [[nodiscard]] Vector3 destination() const { return _destination; }
    void ResetPath();
    // Moves the agent to the point on the mesh nearest to position, dropping its path; false
    // off the mesh or while the agent is disabled.
    bool Warp(Vector3 position);

    [[nodiscard]] Vector3 velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    [[nodiscard]] bool hasPath() const { return _hasPath; }
    [[nodiscard]] bool pathPending() const { return false; }  // paths are planned at once
    // Along the rest of the path; 0 without one.
    [[nodiscard]] float remainingDistance() const;
    // The corner the agent heads for now; its own position without a path.
    [[nodiscard]] Vector3 steeringTarget() const;
    [[nodiscard]] const NavMeshPath& path() const { return _path; }
    [[nodiscard]] bool isOnNavMesh() const;

    // One movement step of dt seconds (the agent system calls it each frame).
    void Move(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _speed = 3.5f;
    float _acceleration = 8;
    float _angularSpeed = 120;
    float _radius = 0.5f;
    float _height = 2;
    float _stoppingDistance = 0;
    bool _autoBraking = true;
    bool _updateRotation = true;
    bool _isStopped = false;
    float _baseOffset = 0;
    bool _updatePosition = true;

    // The agent's point on the mesh. While the agent moves its object the object is the truth
    // (scripts may move it), otherwise this is.
    [[nodiscard]] Vector3 AgentPosition() const;
    void PlaceAt(Vector3 agentPosition);
    Vector3 _simulated;
    Vector3 _destination;
    Vector3 _velocity;
    NavMeshPath _path;
    size_t _corner = 0;  // index of the corner walked toward
    bool _hasPath = false;
};

} // namespace TesselEngine
