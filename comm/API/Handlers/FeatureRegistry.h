// Where a manager that lives above comm/ makes itself reachable to the host handlers: comm/
// defines the interface a handler calls, the feature implements it and registers its instance
// while it exists (a scene's business manager from its start to its stop). One implementation
// per interface at a time, main thread only; the slots live with the engine, so nothing a test
// registered outlives its engine.
//
//   class FarmLandManager final : public BusinessManager, public FarmLandManagerHandlers { ... };
//   FeatureRegistry<FarmLandManagerHandlers>::Register(this);     // OnStart
//   FeatureRegistry<FarmLandManagerHandlers>::Unregister(this);   // OnStop
//   if (auto* land = FeatureRegistry<FarmLandManagerHandlers>::Get()) land->OnUnlockLand(result, item);
#pragma once

#include "engine/Engine.h"
#include "engine/Threading/Thread.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/TypeName.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/PlayerLoopHooker.h"

namespace QuenFramework::API::Handlers {

namespace detail {

// The thread the registry's engine first used it on; the main thread stands in for it once
// the module has named one.
struct FeatureRegistryThread {
    int managedId = TesselEngine::Thread::CurrentManagedThreadId();
};

[[nodiscard]] inline bool OnFeatureRegistryThread() {
    if (PlayerLoopHooker::MainThreadID() != 0) return MainThreadDispatcher::IsMainThread();
    if (!TesselEngine::Engine::Exists()) return true;
    return TesselEngine::Engine::Current().Service<FeatureRegistryThread>().managedId == TesselEngine::Thread::CurrentManagedThreadId();
}

} // namespace detail

template <class Interface>
class FeatureRegistry final {
public:
    FeatureRegistry() = delete;

    // The registered implementation, or null while there is none (or no engine runs).
    [[nodiscard]] static Interface* Get() {
        RequireMainThread();
        auto* slot = Find();
        return slot == nullptr ? nullptr : slot->current;
    }
    // Throws while another implementation is registered: two live managers for one interface
    // would leave the handlers calling whichever came last. Without an engine there is no frame
    // loop to call handlers from, and nothing is kept.
    static void Register(Interface* implementation) {
        if (implementation == nullptr) throw ArgumentNullException("implementation");
        RequireMainThread();
        auto* slot = Find();
        if (slot == nullptr) return;
        if (slot->current == implementation) return;
        if (slot->current != nullptr) {
            throw InvalidOperationException("FeatureRegistry<" + Core::TypeName(typeid(Interface)) + "> already has a registered implementation");
        }
        slot->current = implementation;
    }
    // Only the registered instance can take itself off, so a late stop of an old manager leaves
    // its successor in place; after the engine is gone there is nothing to take off. Called from
    // destructors, so it never throws.
    static void Unregister(const Interface* implementation) noexcept {
        auto* slot = Find();
        if (slot != nullptr && slot->current == implementation) slot->current = nullptr;
    }

private:
    struct Slot {
        Interface* current = nullptr;
    };
    static Slot* Find() { return TesselEngine::Engine::Exists() ? &TesselEngine::Engine::Current().Service<Slot>() : nullptr; }
    static void RequireMainThread() {
        if (!detail::OnFeatureRegistryThread()) throw InvalidOperationException("MUST be called from MainThread");
    }
};

} // namespace QuenFramework::API::Handlers
