/*
 * Reads the loading screen and the boot-failure panel from the live object tree and taps their
 * buttons through scripted input. The objects are looked up afresh on each call and no pointer is
 * kept, so a scene change between calls leaves nothing stale here. What is missing or inactive
 * counts as not shown, and a tap on it does nothing, which lets a caller tap the OK of both
 * failure panels without knowing which one is up.
 */
#include "tools/demo/ScreenWatch.h"

#include "comm/Scenes/Loading/LoadingPrefab.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

#include <cmath>
#include <cstdio>

namespace QuenDemo {

namespace {

QuenGame::LoadingPrefab* Screen() {
    for (auto* root : TesselEngine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (auto* prefab = root->GetComponentInChildren<QuenGame::LoadingPrefab>()) return prefab;
    }
    return nullptr;
}

bool Shown(const TesselEngine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
bool Shown(const TesselEngine::Component* component) { return component != nullptr && Shown(component->gameObject()); }

TesselEngine::GameObject* BootFailPanel() { return TesselEngine::GameObject::Find("AccidentPanelUI"); }

// The mean of corners 0 and 2, taken as opposite ones, is the middle: (100, 40) and (300, 100)
// give a tap at (200, 70).
void TapOn(const TesselEngine::Component* widget) {
    if (!Shown(widget)) return;
    const auto* rect = widget->gameObject()->GetComponent<TesselEngine::RectTransform>();
    if (rect == nullptr) return;
    const auto corners = rect->GetWorldCorners();
    TesselEngine::InputScript::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

std::string OneLine(std::string text) {
    for (auto& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

} // namespace

std::string DescribeScreen() {
    std::string line = TesselEngine::SceneManager::GetActiveScene().name();
    if (auto* screen = Screen()) {
        if (auto* status = screen->text(); Shown(status) && !status->text().empty()) line += " | status \"" + OneLine(status->text()) + "\"";
        if (auto* bar = screen->progressBar(); Shown(bar)) {
            char figure[16];
            // Rounded down to tens, 0.57 giving 50%, so a caller that prints the line when it
            // changes gets one per tenth and not one per frame.
            std::snprintf(figure, sizeof figure, "%.0f%%", std::floor(bar->value() * 10) * 10);
            line += std::string(" | progress ") + figure;
        }
        if (Shown(screen->accidentPanelUI())) {
            const auto* text = screen->AccidentText();
            line += " | panel \"" + OneLine(text != nullptr ? text->text() : "") + "\"";
            if (Shown(screen->downloadButton())) line += " [Download]";
            if (Shown(screen->cancelButton())) line += " [Cancel]";
            if (Shown(screen->okButton())) line += " [OK]";
        }
    }
    if (Shown(BootFailPanel())) line += " | boot-failure panel [OK]";
    return line;
}

// The question and the failure share one panel; the button visible on it tells them apart.
bool QuestionShown() {
    auto* screen = Screen();
    return screen != nullptr && Shown(screen->accidentPanelUI()) && Shown(screen->downloadButton());
}

bool FailureShown() {
    auto* screen = Screen();
    return screen != nullptr && Shown(screen->accidentPanelUI()) && Shown(screen->okButton());
}

bool BootFailShown() { return Shown(BootFailPanel()); }

void TapDownload() {
    if (auto* screen = Screen()) TapOn(screen->downloadButton());
}

void TapFailureOk() {
    if (auto* screen = Screen()) TapOn(screen->okButton());
}

void TapBootFailOk() {
    auto* panel = BootFailPanel();
    if (!Shown(panel)) return;
    TapOn(panel->GetComponentInChildren<TesselEngine::Button>());
}

} // namespace QuenDemo
