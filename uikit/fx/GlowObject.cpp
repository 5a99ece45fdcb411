/*
 * Gathers the renderers of an object and its children once in Awake and lists the object with a
 * bloom while it is enabled. The bloom joined is remembered, so OnDisable leaves that one even if
 * another has since become the first active.
 */
#include "uikit/fx/GlowObject.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"
#include "uikit/fx/CustomBloom.h"

#include <algorithm>

using namespace TesselEngine;

void GlowObject::Awake() {
    meshlist.clear();
    for (auto* renderer : gameObject()->GetComponentsInChildren<Renderer>()) meshlist.emplace_back(renderer);
}

// The search happens only here: a bloom that becomes active later is not joined until this object
// is enabled again.
void GlowObject::OnEnable() {
    _bloom = CustomBloom::FirstActive();
    if (!_bloom) {
        Console::LogWarning("GlowObject \"" + name() + "\" found no active CustomBloom");
        return;
    }
    _bloom->drawRenderers.emplace_back(this);
}

void GlowObject::OnDisable() {
    if (!_bloom) return;
    auto& list = _bloom->drawRenderers;
    const auto it = std::find_if(list.begin(), list.end(), [&](const Ref<GlowObject>& g) { return g.Get() == this; });
    if (it != list.end()) list.erase(it);
    _bloom = nullptr;
}
