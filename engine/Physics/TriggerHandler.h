// What a behaviour implements to hear its object's trigger contacts. Each physics step, after
// the behaviours' FixedUpdate, the physics world compares the pairs of a trigger collider and a
// character controller that overlap with those of the step before and tells both objects: first
// every pair that came apart (OnTriggerExit), then every new one (OnTriggerEnter), each list in
// the order the colliders were enabled. The argument is the other object's collider. A collider
// that is disabled (or whose object is deactivated) leaves its pairs at the next step, so a
// controller switched off inside an area and on again hears exit and enter; a destroyed
// collider's pairs end without a call. Delivered to every live behaviour of the object that
// implements it, enabled or not.
//
//   class Gate : public Behaviour, public ITriggerHandler {
//       void OnTriggerEnter(Collider& other) override { if (other.CompareTag("Player")) Open(); }
//       void OnTriggerExit(Collider& other) override { ... }
//   };
#pragma once

namespace TesselEngine {

class Collider;

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;
};

} // namespace TesselEngine
