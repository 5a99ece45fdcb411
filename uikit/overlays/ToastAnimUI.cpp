/*
 * Builds the toast from its template on demand and remembers it in one slot held by the current
 * engine's services. ShowAnim first makes sure a toast is alive, then fetches it through
 * toastAnim, which filters out one already marked for destruction. A shown toast gets the tablet
 * sizes and survives scene loads; dismissing destroys its whole object, so the next show builds a
 * fresh one.
 */
#include "uikit/overlays/ToastAnimUI.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Resources/Resources.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Screen.h"
#include "framework/Utils/DeviceUtils.h"
#include "uikit/adapt/CanvasAdapt.h"

namespace ToastAnimUI {

namespace {

struct ToastSlot {
    TesselEngine::Ref<ToastAnimUI> toast;
};

// The slot belongs to the engine rather than to a static variable, so a toast is looked up in the
// engine that is current at the call.
ToastSlot& Slot() { return TesselEngine::Engine::Current().Service<ToastSlot>(); }

} // namespace

void ToastAnimUI::Show(bool isShow) {
    if (!isShow) {
        Dismiss();
        return;
    }
    UpdateIPadResolution();
    TesselEngine::Object::DontDestroyOnLoad(gameObject());
}

void ToastAnimUI::Dismiss() { TesselEngine::Object::Destroy(gameObject()); }

void ToastAnimUI::UpdateIPadResolution() {
    if (!QuenFramework::Utils::DeviceUtils::IsIpad()) return;
    if (auto* adapt = GetComponent<ScreenAdapt::CanvasAdapt>()) {
        adapt->LandscapeConfig = ScreenAdapt::CanvasAdaptConfig{{2160, 1620}, 1};
        adapt->PortraitConfig = ScreenAdapt::CanvasAdaptConfig{{1620, 2160}, 0};
    }
    if (auto* scaler = GetComponent<TesselEngine::CanvasScaler>()) scaler->SetReferenceResolution({1620, 2160});
    // Keeps the width at 1620 and scales the height by the screen's proportions: a 1536 by 2048
    // screen gives 1620 / 1536 * 2048 = 2160. Width and height are floats, so the division keeps
    // its fraction.
    if (auto* rect = dynamic_cast<TesselEngine::RectTransform*>(transform())) {
        const auto width = static_cast<float>(TesselEngine::Screen::width());
        const auto height = static_cast<float>(TesselEngine::Screen::height());
        rect->SetSizeDelta({1620, 1620 / width * height});
    }
}

ToastAnimUI* ToastAnim::toastAnim() {
    ToastAnimUI* toast = Slot().toast.Get();
    // A pending destroy counts as gone already, which lets PrepareAnim build a replacement in the
    // same frame as a dismissal.
    if (toast == nullptr || toast->IsDestroyPending()) return nullptr;
    // Dismiss destroys the toast's object, not the behaviour itself.
    const TesselEngine::GameObject* object = toast->gameObject();
    return object != nullptr && !object->IsDestroyPending() ? toast : nullptr;
}

void ToastAnim::PrepareAnim() {
    if (toastAnim() != nullptr) return;
    const auto resource = TesselEngine::Resources::Load(TemplatePath);
    if (resource == nullptr) {
        TesselEngine::Console::LogError(std::string("ToastAnim: the toast template ") + TemplatePath + " is missing");
        return;
    }
    TesselEngine::GameObject* toast = TesselEngine::TemplateReader::Instantiate(resource->Text());
    toast->SetName(ObjectName);
    // If the template's root carries no ToastAnimUI, the slot stays empty and ShowAnim then does
    // nothing.
    Slot().toast = toast->GetComponent<ToastAnimUI>();
}

void ToastAnim::ShowAnim(bool isShow) {
    PrepareAnim();
    if (ToastAnimUI* toast = toastAnim()) toast->Show(isShow);
}

} // namespace ToastAnimUI
