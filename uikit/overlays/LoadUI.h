// The global loading overlay: a full-screen canvas that blocks every touch while shown, with a
// spinning download animation. Screens show it while they wait for an answer; one Hidden hides it
// however many Show calls came before. It lives in the scene that was active when it was made.
//
//   Load::Show();
//   ... the answer arrives ...
//   Load::Hidden();
#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Objects/Behaviour.h"
#include "engine/UI/CanvasGroup.h"

namespace QuenFrameWrok::UI::LoadUI {

class LoadUI final : public TesselEngine::Behaviour {
public:
    LoadUI() = default;
    LoadUI(const LoadUI& other) : Behaviour(other) {}

    // Shown: opaque, blocking touches, animating.
    void Init();
    // Hidden: transparent, touches pass through, animation off.
    void Hidden();

protected:
    void Awake() override;

private:
    TesselEngine::Ref<TesselEngine::Animator> _anim;
    TesselEngine::Ref<TesselEngine::CanvasGroup> _canvasGroup;
};

class Load final {
public:
    static constexpr const char* TemplatePath = "UI/Character/LoadCanvas";
    static constexpr const char* ObjectName = "[ LOAD UI ]";

    // Makes the overlay when there is none alive.
    static void Prepare();
    static void Show();
    static void Hidden();
    // The live overlay, or null.
    [[nodiscard]] static LoadUI* loadUI();
};

} // namespace QuenFrameWrok::UI::LoadUI
