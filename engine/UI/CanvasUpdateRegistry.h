// The canvas layout rebuild: components that need their layout redone register for it, and in
// the frame's canvas-layout phase (after the canvases are sized for the screen) every registered
// element gets Rebuild(Prelayout), then Rebuild(Layout), then Rebuild(PostLayout), shallow
// objects first, and then LayoutComplete. An element registers at most once per rebuild; one
// that registers while the rebuild runs waits for the next.
//
//   class Panel : public Behaviour, public ICanvasElement { ... };
//   CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*panel);
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Component.h"

#include <vector>

namespace TesselEngine {

class Engine;

enum class CanvasUpdate { Prelayout, Layout, PostLayout };

class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() {}
};

class CanvasUpdateRegistry final {
public:
    explicit CanvasUpdateRegistry(Engine& engine);
    ~CanvasUpdateRegistry();
    CanvasUpdateRegistry(const CanvasUpdateRegistry&) = delete;
    CanvasUpdateRegistry& operator=(const CanvasUpdateRegistry&) = delete;

    [[nodiscard]] static CanvasUpdateRegistry& Current();

    // T is a Component and an ICanvasElement. False when it is already queued or the rebuild runs.
    template <typename T>
    static bool TryRegisterCanvasElementForLayoutRebuild(T& element) {
        return Current().Queue(static_cast<Component&>(element));
    }
    template <typename T>
    static void RegisterCanvasElementForLayoutRebuild(T& element) {
        (void)TryRegisterCanvasElementForLayoutRebuild(element);
    }
    static void UnRegisterCanvasElementForRebuild(const Component& element);
    [[nodiscard]] static bool IsRebuildingLayout();

    // Sizes the canvases and runs the queued rebuilds now (the frame does it in its layout phase).
    void PerformUpdate();

private:
    bool Queue(Component& element);

    Engine& _engine;
    std::vector<Ref<Component>> _queue;
    bool _rebuilding = false;
    EventToken _token;
};

} // namespace TesselEngine
