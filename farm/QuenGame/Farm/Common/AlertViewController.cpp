#include "farm/QuenGame/Farm/Common/AlertViewController.h"

#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::Common {

AlertView::AlertView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(PrefabName))) {
    _text = GetComponentInChild<TesselEngine::Text>("TitleText");
    _confirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    _cancelButton = GetComponentInChild<TesselEngine::Button>("CancelButton");
}

void AlertView::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(PrefabName));
}

void AlertViewController::OnCreate(const std::any& param) {
    SetContentView(std::make_unique<AlertView>(*GameObjectCache()));
    if (const auto* params = std::any_cast<AlertParams>(&param)) _alertParams = *params;
    auto& view = *GetContentView<AlertView>();
    if (view.Text() != nullptr && _alertParams) view.Text()->SetText(_alertParams->Text());
    if (view.CancelButton() != nullptr) {
        view.CancelButton()->onClick().AddListener([this] {
            if (_alertParams && _alertParams->CancelAction()) {
                _alertParams->CancelAction()();
                return;
            }
            Close();
        });
    }
    if (view.ConfirmButton() != nullptr) {
        view.ConfirmButton()->onClick().AddListener([this] {
            const auto confirm = _alertParams ? _alertParams->ConfirmAction() : nullptr;
            Close();
            if (confirm) confirm();
        });
    }
}

} // namespace QuenGame::Farm::Common
