/*
 * Finds the widgets of a loading template through a map from field name to child name, which the
 * registered reader fills from the template's JSON. Lookups are not cached: each call searches
 * again, and the setters do nothing when the widget is not found.
 */
#include "comm/Scenes/Loading/LoadingPrefab.h"

#include "framework/Scenes/UI/SceneView.h"

namespace QuenGame {

namespace {

// These must match the names the accessors look up; a field left out here is never read from the
// template, so its accessor returns null.
constexpr const char* Fields[] = {"loadingBackground", "text",           "accidentPanelUI", "progressBar", "downloadUI",
                                  "cancelButton",      "downloadButton", "okButton",        "AccidentText"};

void SetActive(TesselEngine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

} // namespace

TesselEngine::GameObject* LoadingPrefab::FindObject(const std::string& field) const {
    const auto wired = _wiring.find(field);
    if (wired == _wiring.end()) return nullptr;
    return QuenFramework::Scenes::UI::SceneView::GetChild(gameObject(), wired->second);
}

void LoadingPrefab::ShowDownload(bool show) {
    SetActive(downloadUI(), show);
    // The button component is only the way to its object, which is what gets hidden.
    if (auto* ok = okButton()) ok->gameObject()->SetActive(!show);
}

void LoadingPrefab::SetStatus(const std::string& status) {
    if (auto* label = text()) label->SetText(status);
}

void LoadingPrefab::SetAccidentPanelActive(bool active) { SetActive(accidentPanelUI(), active); }

void LoadingPrefab::SetProgressBarActive(bool active) {
    if (auto* bar = progressBar()) bar->gameObject()->SetActive(active);
}

void LoadingPrefab::SetProgress(float value) {
    if (auto* bar = progressBar()) bar->SetValue(value);
}

void LoadingPrefab::Register(TesselEngine::ComponentRegistry& registry) {
    // Makes repeated calls harmless.
    if (registry.IsRegistered("LoadingPrefab")) return;
    registry.Register<LoadingPrefab>("LoadingPrefab", [](LoadingPrefab& prefab, const TesselEngine::ComponentRegistry::Json& json) {
        for (const char* field : Fields) {
            // A missing or non-string entry leaves the field unwired.
            if (json.contains(field) && json[field].is_string()) prefab._wiring[field] = json[field].get<std::string>();
        }
    });
}

} // namespace QuenGame
