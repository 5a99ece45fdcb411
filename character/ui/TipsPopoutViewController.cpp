/*
 * Fills a popup with one button per entry by cloning a hidden template object. OnSceneLoading has
 * to run first, because it adds the prefab that the view's constructor fetches from the scene's
 * object cache. OnCreate then copies the entries, hands the view to the framework and ties each
 * clone to its entry by index.
 */
#include "character/ui/TipsPopoutViewController.h"

#include "character/ui/CharacterUIComponents.h"
#include "engine/Objects/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

#include <string>

namespace QuenGame::Character {

// BtnTemplate stays null when "bg" or "Btn" is absent, and OnCreate then shows no buttons.
TipsPopoutView::TipsPopoutView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::CharacterUI(Template))) {
    if (auto* bg = GetChild("bg")) {
        if (auto* btn = bg->transform()->Find("Btn")) BtnTemplate = btn->gameObject();
    }
    if (BtnTemplate != nullptr) BtnTemplate->SetActive(false);
}

void TipsPopoutViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterCharacterUIComponents();
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::CharacterUI(TipsPopoutView::Template));
}

void TipsPopoutViewController::OnCreate(const std::any& param) {
    auto view = std::make_unique<TipsPopoutView>(*GameObjectCache());
    // Taken before the move below, which leaves the local pointer empty.
    _view = view.get();
    SetContentView(std::move(view));
    // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
    // param leaves an empty sheet that a touch can still close.
    if (const auto* tips = std::any_cast<TipsPoPout>(&param)) {
        _tips = *tips;
    } else {
        QuenFramework::Log::QuenLogger::Warn("TipsPopoutViewController opened without TipsPoPout");
    }
    _view->AddTouchEmptyCloseListener([this] { Close(); });
    auto* btnTemplate = _view->BtnTemplate;
    if (btnTemplate == nullptr) return;
    for (size_t i = 0; i < _tips.info.size(); ++i) {
        const auto& entry = _tips.info[i];
        auto* copy = TesselEngine::Object::Instantiate(*btnTemplate, btnTemplate->transform()->parent());
        // The template was deactivated by the view, so the copy is switched on explicitly.
        copy->SetActive(true);
        copy->SetName(std::to_string(i));
        if (auto* textObject = copy->transform()->Find("Text")) {
            if (auto* text = textObject->gameObject()->GetComponent<TesselEngine::Text>()) {
                text->SetText(entry._btnText);
                text->SetColor(entry._btnTextColor);
            }
        }
        if (auto* button = copy->GetComponent<TesselEngine::Button>()) {
            button->onClick().AddListener([this, i] {
                // Copied out before Close, so running the action does not depend on _tips
                // afterwards.
                const auto action = _tips.info[i]._btnAction;
                Close();
                if (action) action();
            });
        }
        _view->Buttons.push_back(copy);
    }
    // With no entries there is no last button, and back() on an empty vector is undefined.
    if (!_view->Buttons.empty()) {
        if (auto* line = _view->Buttons.back()->transform()->Find("Line")) line->gameObject()->SetActive(false);
    }
}

} // namespace QuenGame::Character
