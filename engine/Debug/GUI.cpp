/*
 * Runs an immediate-mode GUI on the engine's camera-render event. Pass gathers the frame's
 * releases, then calls OnGUI on the registered drawers, whose Button calls are answered from those
 * releases. What collects in _drawing becomes _drawn only at the end, so LabelStartingWith
 * searches the last finished pass.
 */
#include "engine/Debug/GUI.h"

#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/UI/Screen.h"

#include <algorithm>

namespace TesselEngine {

void GUI::Label(Rect position, const std::string& text, const GUIStyle& style) {
    GUISystem::Current().Draw({GUIItem::Kind::Label, position, text, style, {}});
}

void GUI::DrawTexture(Rect position, ShaderTexture texture) {
    GUISystem::Current().Draw({GUIItem::Kind::Texture, position, "", {}, std::move(texture)});
}

bool GUI::Button(Rect position, const std::string& text) {
    auto& system = GUISystem::Current();
    system.Draw({GUIItem::Kind::Button, position, text, {}, {}});
    // True only in a pass where a release fell inside the rectangle.
    return system.ReleasedInside(position);
}

GUISystem::GUISystem(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::CameraRender).Subscribe([this] { Pass(); });
}

// The subscribed callback captures this, so it must not outlive the system.
GUISystem::~GUISystem() { _engine.Builtin(BuiltinSystem::CameraRender).Unsubscribe(_token); }

GUISystem& GUISystem::Current() { return Engine::Current().Service<GUISystem>(); }

void GUISystem::Add(Behaviour& owner, IOnGUI& drawer) {
    // Keeps an owner to one entry; adding it again replaces its drawer and moves it to the end.
    Remove(owner);
    _entries.push_back({Ref<Behaviour>(&owner), &drawer});
}

void GUISystem::Remove(const Behaviour& owner) {
    std::erase_if(_entries, [&](const Entry& e) { return !e.owner || e.owner.Get() == &owner; });
}

bool GUISystem::ReleasedInside(Rect position) const {
    return std::any_of(_releases.begin(), _releases.end(), [&](Vector2 p) { return position.Contains(p); });
}

std::string GUISystem::LabelStartingWith(const std::string& prefix) const {
    // Searched backwards, so the label drawn last wins.
    for (auto it = _drawn.rbegin(); it != _drawn.rend(); ++it) {
        if (it->kind == GUIItem::Kind::Label && it->text.rfind(prefix, 0) == 0) return it->text;
    }
    return "";
}

void GUISystem::Pass() {
    const auto height = static_cast<float>(Screen::height());
    _releases.clear();
    for (const Touch& touch : Input::touches()) {
        // Flips y to count from the top: on a screen 600 high, 100 becomes 500.
        if (touch.phase == TouchPhase::Ended) _releases.push_back({touch.position.x, height - touch.position.y});
    }
    if (Input::GetMouseButtonUp(0)) _releases.push_back({Input::mousePosition().x, height - Input::mousePosition().y});
    _drawing.clear();
    const auto entries = _entries;  // a pass may add or remove drawers
    for (const Entry& entry : entries) {
        Behaviour* owner = entry.owner.Get();
        // Tested before the drawer, a plain pointer, is used: an earlier drawer in this pass may
        // have destroyed or disabled this owner.
        if (owner == nullptr || !owner->isActiveAndEnabled()) continue;
        entry.drawer->OnGUI();
    }
    _drawn = std::move(_drawing);
    _drawing.clear();
    std::erase_if(_entries, [](const Entry& e) { return !e.owner; });
}

} // namespace TesselEngine
