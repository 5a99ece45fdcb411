// The list's item-render event: (record index, cell). Listeners come in two kinds: persistent
// ones, placed by the screen's template or by the widget that owns the list (a drop-down filling
// its option cells), which stay; and run-time ones, which the list replaces with its own
// cell-binding handler before each layout pass. Persistent listeners run first.
#pragma once

#include "engine/Objects/RectTransform.h"
#include "engine/UI/UIEvent.h"

#include <cstdint>

namespace QuenFramework::UI::RecyclerView {

class ScrollRenderEvent final {
public:
    using Listener = TesselEngine::UIEvent<int, TesselEngine::RectTransform*>::Listener;

    uint64_t AddPersistentListener(Listener listener) { return _persistent.AddListener(std::move(listener)); }
    void RemovePersistentListener(uint64_t token) { _persistent.RemoveListener(token); }
    uint64_t AddListener(Listener listener) { return _runtime.AddListener(std::move(listener)); }
    void RemoveListener(uint64_t token) { _runtime.RemoveListener(token); }
    // Run-time listeners only.
    void RemoveAllListeners() { _runtime.RemoveAllListeners(); }

    void Invoke(int index, TesselEngine::RectTransform* cell) const {
        _persistent.Invoke(index, cell);
        _runtime.Invoke(index, cell);
    }

private:
    TesselEngine::UIEvent<int, TesselEngine::RectTransform*> _persistent;
    TesselEngine::UIEvent<int, TesselEngine::RectTransform*> _runtime;
};

} // namespace QuenFramework::UI::RecyclerView
