#include "farm/QuenGame/Farm/Common/AlertViewController.h"

#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::Common {

AlertView::AlertView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _text = GetComponentInChild<TesselEngine::Text>("TitleText");
    _confirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    _cancelButton = GetComponentInChild<TesselEngine::Button>("CancelButton");
}

void AlertView::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(Template));
}

void AlertViewController::OnCreate(const std::any& param) {
    auto view = std::make_unique<AlertView>(*GameObjectCache());
    auto* shown = view.get();
    SetContentView(std::move(view));
    if (const auto* params = std::any_cast<AlertParams>(&param)) _alertParams = *params;
    if (_alertParams && shown->Text() != nullptr) shown->Text()->SetText(_alertParams->Text());
    if (auto* cancel = shown->CancelButton()) {
        cancel->onClick().AddListener([this] {
            if (_alertParams && _alertParams->CancelAction()) {
                _alertParams->CancelAction()();
                return;
            }
            Close();
        });
    }
    if (auto* confirm = shown->ConfirmButton()) {
        confirm->onClick().AddListener([this] {
            // The action may outlive the dialog (it may open the next popup).
            const auto action = _alertParams ? _alertParams->ConfirmAction() : std::function<void()>();
            Close();
            if (action) action();
        });
    }
}

} // namespace QuenGame::Farm::Common
