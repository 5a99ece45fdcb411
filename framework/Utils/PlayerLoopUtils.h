// Reading and changing the engine's frame-loop tree: add a system to a phase, find a system's
// place in a phase, print the tree.
//
//   auto loop = PlayerLoop::GetCurrentPlayerLoop();
//   PlayerLoopUtils::AddToPlayerLoop(&Hook::OnUpdate, typeid(Hook), loop, typeid(PlayerLoopPhases::Update),
//                                    PlayerLoopUtils::AddMode::End);
//   PlayerLoop::SetPlayerLoop(loop);
#pragma once

#include "engine/Loop/PlayerLoop.h"

#include <functional>
#include <typeindex>

namespace QuenFramework::Utils {

class PlayerLoopUtils final {
public:
    enum class AddMode { Beginning = 0, End = 1 };
    using UpdateFunction = std::function<void()>;

    PlayerLoopUtils() = delete;

    // Adds the system (owner type, callback) to the first phase of playerLoopSystemType found
    // depth first; false, with the tree unchanged, when there is no such phase.
    static bool AddToPlayerLoop(UpdateFunction function, std::type_index ownerType, TesselEngine::PlayerLoopSystem& playerLoop,
                                std::type_index playerLoopSystemType, AddMode addMode);

    // The index of the system calling function inside the first phase of playerLoopSystemType
    // found depth first; -1 when it is not there. Callbacks compare equal when they are the same
    // plain function.
    [[nodiscard]] static int FindPlayerLoopEntryIndex(const UpdateFunction& function, const TesselEngine::PlayerLoopSystem& playerLoop,
                                                      std::type_index playerLoopSystemType);

    // Writes the engine's current loop tree to the engine console.
    static void PrintPlayerLoopForDebug();
};

} // namespace QuenFramework::Utils
