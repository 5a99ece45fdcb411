// The frame loop as a tree of phases. Each node has a type (a phase, or the owner of a system),
// an update callback (systems) and an ordered list of sub-systems. The engine walks the tree
// depth first once per frame; code may read the tree, change it and hand it back.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace TesselEngine {

struct PlayerLoopSystem {
    std::type_index type = typeid(void);
    std::string typeName;                   // for printing the tree
    std::function<void()> updateDelegate;   // empty for pure phases
    std::vector<PlayerLoopSystem> subSystemList;

    template <typename T>
    static PlayerLoopSystem Of(std::string name, std::function<void()> update = {}) {
        PlayerLoopSystem system;
        system.type = typeid(T);
        system.typeName = std::move(name);
        system.updateDelegate = std::move(update);
        return system;
    }
};

// Phase and built-in system types of the default loop, in frame order.
namespace PlayerLoopPhases {
struct Root {};
struct EarlyUpdate { struct InputLatch {}; };
struct FixedUpdate {
    struct ScriptRunBehaviourFixedUpdate {};
    struct ScriptRunDelayedFixedFrameRate {};
};
struct Update {
    struct ScriptRunBehaviourUpdate {};
    struct ScriptRunDelayedDynamicFrameRate {};
};
struct PreLateUpdate {
    struct TweenUpdate {};
    struct ScriptRunBehaviourLateUpdate {};
};
struct PostLateUpdate {
    struct CanvasLayout {};
    struct CameraRender {};
    struct EndOfFrame {};
    struct DestroyDeferred {};
};
} // namespace PlayerLoopPhases

// The built-in systems the engine's own services hang on.
enum class BuiltinSystem {
    InputLatch,
    FixedUpdate,
    FixedRoutines,
    Update,
    UpdateRoutines,
    Tweens,
    LateUpdate,
    CanvasLayout,
    CameraRender,
    EndOfFrame,
    DestroyDeferred,
    Count,
};

class PlayerLoop final {
public:
    [[nodiscard]] static PlayerLoopSystem GetDefaultPlayerLoop();
    [[nodiscard]] static PlayerLoopSystem GetCurrentPlayerLoop();
    static void SetPlayerLoop(PlayerLoopSystem loop);
};

} // namespace TesselEngine
