// What a behaviour implements to take part in its object's animator pass, once per frame after
// the animator advanced: OnAnimatorMove with the root motion of the frame (read the animator's
// deltaPosition and velocity; while any behaviour of the object implements it, the animator
// moves nothing itself), then OnAnimatorIK for each layer whose IK pass is on, where the
// behaviour sets the animator's IK goals. Only active and enabled behaviours take part.
//
//   class Walker : public Behaviour, public IAnimatorMoveHandler {
//       void OnAnimatorMove() override { _cc->SimpleMove(_animator->velocity()); }
//   };
#pragma once

namespace TesselEngine {

class IAnimatorMoveHandler {
public:
    virtual ~IAnimatorMoveHandler() = default;
    virtual void OnAnimatorMove() = 0;
};

class IAnimatorIKHandler {
public:
    virtual ~IAnimatorIKHandler() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

} // namespace TesselEngine
