/*
 * Collects components that want a layout rebuild and runs them in one batch when the engine's
 * CanvasLayout event fires. PerformUpdate first lays out the canvases, then takes the queue, sorts
 * it by depth and drives each element through the steps. The _rebuilding flag keeps the queue
 * closed and PerformUpdate from nesting while the steps run.
 */
#include "engine/UI/CanvasUpdateRegistry.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/UI/UISystem.h"

#include <algorithm>

namespace TesselEngine {

namespace {

// Counts the object itself, so a root object has depth 1 and a component without an object has 0.
int Depth(const Component& component) {
    int depth = 0;
    for (const GameObject* at = component.gameObject(); at != nullptr; at = at->parentObject()) ++depth;
    return depth;
}

} // namespace

CanvasUpdateRegistry::CanvasUpdateRegistry(Engine& engine) : _engine(engine) {
    // The subscription captures this, so the destructor has to give the token back.
    _token = engine.Builtin(BuiltinSystem::CanvasLayout).Subscribe([this] { PerformUpdate(); });
}

CanvasUpdateRegistry::~CanvasUpdateRegistry() { _engine.Builtin(BuiltinSystem::CanvasLayout).Unsubscribe(_token); }

CanvasUpdateRegistry& CanvasUpdateRegistry::Current() { return Engine::Current().Service<CanvasUpdateRegistry>(); }

bool CanvasUpdateRegistry::Queue(Component& element) {
    if (_rebuilding) return false;
    // Entries are weak references; dead ones are dropped here so that they do not pile up between
    // updates.
    std::erase_if(_queue, [](const Ref<Component>& c) { return !c; });
    const bool queued = std::any_of(_queue.begin(), _queue.end(), [&](const Ref<Component>& c) { return c.Get() == &element; });
    if (queued) return false;
    _queue.emplace_back(&element);
    return true;
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(const Component& element) {
    // Current() goes through the engine, so this has to be checked first; without an engine there
    // is no queue to clean.
    if (!Engine::Exists()) return;
    auto& self = Current();
    // PerformUpdate has already moved the queue into its batch by now, so there is nothing to
    // remove.
    if (self._rebuilding) return;
    std::erase_if(self._queue, [&](const Ref<Component>& c) { return !c || c.Get() == &element; });
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return Current()._rebuilding; }

void CanvasUpdateRegistry::PerformUpdate() {
    if (_rebuilding) return;
    // Comes before the empty check, so the canvases follow the screen size even when no element is
    // queued.
    UISystem::Current().LayoutAll();
    if (_queue.empty()) return;
    std::vector<Ref<Component>> batch = std::move(_queue);
    _queue.clear();
    // Parents go before their children, and the stable sort keeps registration order among
    // elements of equal depth. Dead references count as depth 0.
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return (a ? Depth(*a) : 0) < (b ? Depth(*b) : 0);
    });
    _rebuilding = true;
    // The step is the outer loop: every element finishes Prelayout before the first one gets
    // Layout, so sizes set in Prelayout are in place when children are positioned.
    for (CanvasUpdate step : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}) {
        for (const auto& element : batch) {
            if (auto* canvasElement = dynamic_cast<ICanvasElement*>(element.Get())) canvasElement->Rebuild(step);
        }
    }
    // Cleared before the LayoutComplete calls, so an element can register from there for the next
    // update.
    _rebuilding = false;
    for (const auto& element : batch) {
        if (auto* canvasElement = dynamic_cast<ICanvasElement*>(element.Get())) canvasElement->LayoutComplete();
    }
}

} // namespace TesselEngine
