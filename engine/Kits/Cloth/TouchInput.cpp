/*
 * Turns each frame's touches into move, pinch and tap events, and keeps a per-engine list of
 * enabled inputs from which scripts share the first. Update records presses, gathers the
 * unfiltered fingers that are down, raises the gestures, then settles the lifted fingers against
 * their recorded presses. Listeners run in the middle of Update.
 */
#include "engine/Kits/Cloth/TouchInput.h"

#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/UI/Screen.h"

#include <vector>

namespace TesselEngine::Kits::Cloth {

namespace {

float PixelsPerCm() {
    const float dpi = Screen::dpi();
    // A screen that reports no dpi counts as 160, about 63 pixels per centimetre.
    return (dpi > 0 ? dpi : 160.0f) / 2.54f;
}

// The enabled touch inputs of one engine, in the order they were enabled.
struct EnabledInputs {
    std::vector<Ref<TouchInput>> enabled;
};

EnabledInputs& Inputs() { return Engine::Current().Service<EnabledInputs>(); }

bool IsDown(const Touch& t) { return t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary; }

} // namespace

void TouchInput::OnEnable() {
    auto& inputs = Inputs().enabled;
    // Dropping its own entry first keeps one entry per input; an input enabled again goes to the
    // back of the list.
    std::erase_if(inputs, [&](const Ref<TouchInput>& i) { return !i || i.Get() == this; });
    inputs.emplace_back(this);
}

void TouchInput::OnDisable() {
    std::erase_if(Inputs().enabled, [&](const Ref<TouchInput>& i) { return !i || i.Get() == this; });
}

TouchInput* TouchInput::active() {
    auto& inputs = Inputs().enabled;
    std::erase_if(inputs, [](const Ref<TouchInput>& i) { return !i; });
    return inputs.empty() ? nullptr : inputs.front().Get();
}

void TouchInput::Update() {
    const Engine& engine = Engine::Current();
    const auto dt = static_cast<float>(engine.DeltaTime());
    const double now = engine.UnscaledTimeSeconds();
    const std::vector<Touch> touches = Input::touches();
    const int filtered = _filteredFingerId;  // listeners may change it; this frame keeps one

    std::vector<Touch> down;
    for (const Touch& t : touches) {
        // Filtered fingers are recorded too, so one that is no longer filtered when it lifts can
        // still count as a tap.
        if (t.phase == TouchPhase::Began) _downs[t.fingerId] = {t.position, now};
        if (t.fingerId != filtered && IsDown(t)) down.push_back(t);
    }
    _touchCount = static_cast<int>(down.size());
    // A listener may destroy this component, so the reference is checked after each event before
    // any member is touched again.
    Ref<TouchInput> self(this);

    if (down.size() == 1 && down[0].phase == TouchPhase::Moved) {
        const Touch& t = down[0];
        OnOneFingerMove.Raise(t.fingerId, t.position, dt > 0 ? t.deltaPosition / dt : Vector2{});
        if (!self) return;
    }
    if (down.size() == 2 && (down[0].phase == TouchPhase::Moved || down[1].phase == TouchPhase::Moved) && dt > 0) {
        const Vector2 p0 = down[0].position;
        const Vector2 p1 = down[1].position;
        const float now01 = (p0 - p1).magnitude();
        // Undoing each finger's delta gives the old distance: fingers now at x 100 and 300 that
        // moved by -10 and +10 were 180 apart and are 200, so change is +20, fingers spreading.
        const float before01 = ((p0 - down[0].deltaPosition) - (p1 - down[1].deltaPosition)).magnitude();
        const float change = now01 - before01;
        if (change != 0) {
            const auto span = static_cast<float>(Screen::width() + Screen::height());
            OnPinch.Raise(change / span * 0.5f / dt, change / PixelsPerCm() / dt);
            if (!self) return;
        }
    }
    for (const Touch& t : touches) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
        const auto pressed = _downs.find(t.fingerId);
        if (pressed == _downs.end()) continue;
        const Down press = pressed->second;
        // Erased before the tap checks, so cancelled and filtered fingers leave no press behind,
        // and before the event, so no iterator is held while listeners run.
        _downs.erase(pressed);
        if (t.phase != TouchPhase::Ended || t.fingerId == filtered) continue;
        // At 160 dpi the default radius of 0.5 cm allows about 31 pixels of travel.
        if ((t.position - press.position).magnitude() / PixelsPerCm() > _tapRadiusCm || now - press.time > _tapSeconds) continue;
        OnTap.Raise(t.fingerId, t.position);
        if (!self) return;
    }
}

void TouchInput::Register(ComponentRegistry& registry) {
    registry.Register<TouchInput>("TouchInput", [](TouchInput& input, const nlohmann::json& j) {
        namespace TJ = TemplateJson;
        input.SetTapRadiusCm(TJ::Float(j, "tapRadiusCm", input.tapRadiusCm()));
        input.SetTapSeconds(TJ::Float(j, "tapSeconds", input.tapSeconds()));
    });
}

} // namespace TesselEngine::Kits::Cloth
