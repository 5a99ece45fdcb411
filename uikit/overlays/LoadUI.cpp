/*
 * Shows and hides one loading overlay that is built from a template on first use and then reused.
 * Show goes through Prepare, which creates the overlay if no live one is held, and then Init turns
 * it on; Hidden makes it invisible and leaves the object in place. The reference to the overlay
 * lives in a slot kept by the current engine, which the Load functions share.
 */
#include "uikit/overlays/LoadUI.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Resources/Resources.h"
#include "engine/Templates/TemplateReader.h"

namespace QuenFrameWrok::UI::LoadUI {

namespace {

struct LoadSlot {
    TesselEngine::Ref<LoadUI> overlay;
};

LoadSlot& Slot() { return TesselEngine::Engine::Current().Service<LoadSlot>(); }

} // namespace

void LoadUI::Awake() {
    _canvasGroup = GetComponent<TesselEngine::CanvasGroup>();
    if (TesselEngine::Transform* download = transform()->Find("DownloadUI")) _anim = download->GetComponent<TesselEngine::Animator>();
}

void LoadUI::Init() {
    // Both parts are optional here, as Awake may have found neither.
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    if (auto* anim = _anim.Get()) {
        anim->SetEnabled(true);
        const auto state = anim->GetCurrentAnimatorStateInfo(0);
        // A hash of 0 is taken as no current state, so nothing is played then.
        if (state.shortNameHash != 0) anim->Play(state.shortNameHash);
    }
}

void LoadUI::Hidden() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        // At alpha 0 the group would still catch clicks, so raycasts are turned off too and input
        // can reach what lies underneath.
        group->SetBlocksRaycasts(false);
    }
    if (auto* anim = _anim.Get()) anim->SetEnabled(false);
}

// An overlay whose destruction is pending (its object destroyed this frame, its scene going)
// is no longer the live one: the next Show makes a new overlay instead of showing the dying one.
LoadUI* Load::loadUI() {
    LoadUI* overlay = Slot().overlay.Get();
    if (overlay == nullptr || overlay->IsDestroyPending()) return nullptr;
    const TesselEngine::GameObject* object = overlay->gameObject();
    return object != nullptr && !object->IsDestroyPending() ? overlay : nullptr;
}

void Load::Prepare() {
    if (loadUI() != nullptr) return;
    const auto resource = TesselEngine::Resources::Load(TemplatePath);
    if (resource == nullptr) {
        TesselEngine::Console::LogError(std::string("Load: the overlay template ") + TemplatePath + " is missing");
        return;
    }
    TesselEngine::GameObject* overlay = TesselEngine::TemplateReader::Instantiate(resource->Text());
    overlay->SetName(ObjectName);
    Slot().overlay = overlay->GetComponent<LoadUI>();
}

void Load::Show() {
    Prepare();
    // Asked again because Prepare may have failed on a missing template; Show then does nothing
    // more.
    if (LoadUI* overlay = loadUI()) overlay->Init();
}

void Load::Hidden() {
    LoadUI* overlay = loadUI();
    if (overlay == nullptr) {
        TesselEngine::Console::Log("The Load screen you turned off does not exist.");
        return;
    }
    overlay->Hidden();
}

} // namespace QuenFrameWrok::UI::LoadUI
