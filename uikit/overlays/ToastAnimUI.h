// The masked ball's full-screen animated toast: made from a built-in template, kept across scene
// loads while shown, destroyed when dismissed. On a tablet it takes the tablet canvas settings.
#pragma once

#include "engine/Objects/Behaviour.h"

namespace ToastAnimUI {

class ToastAnimUI final : public TesselEngine::Behaviour {
public:
    ToastAnimUI() = default;
    ToastAnimUI(const ToastAnimUI& other) : Behaviour(other) {}

    // true: the tablet layout, and kept across scene loads; false: Dismiss.
    void Show(bool isShow);
    void Dismiss();
    void UpdateIPadResolution();
};

class ToastAnim final {
public:
    static constexpr const char* TemplatePath = "MaskedBallToastAnim";
    static constexpr const char* ObjectName = "[ TOAST ANIM UI ]";

    static void PrepareAnim();
    static void ShowAnim(bool isShow);
    [[nodiscard]] static ToastAnimUI* toastAnim();
};

} // namespace ToastAnimUI
