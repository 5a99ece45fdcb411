// Stand-in of the farm's confirmation dialog until its own screen lands: it keeps its
// parameters and shows nothing. Replaced whole by the dialog's real version.
#pragma once

#include "framework/Scenes/UI/SceneViewController.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace QuenGame::Farm::Common {

class AlertParams final {
public:
    explicit AlertParams(std::string text) : _text(std::move(text)) {}
    AlertParams(std::string text, std::function<void()> cancelAction, std::function<void()> confirmAction)
        : _cancelAction(std::move(cancelAction)), _confirmAction(std::move(confirmAction)), _text(std::move(text)) {}

    [[nodiscard]] const std::string& Text() const { return _text; }
    [[nodiscard]] const std::function<void()>& CancelAction() const { return _cancelAction; }
    [[nodiscard]] const std::function<void()>& ConfirmAction() const { return _confirmAction; }

private:
    std::function<void()> _cancelAction;
    std::function<void()> _confirmAction;
    std::string _text;
};

class AlertViewController final : public QuenFramework::Scenes::UI::SceneViewController {
protected:
    void OnCreate(const std::any& param) override {
        if (const auto* params = std::any_cast<AlertParams>(&param)) _alertParams = *params;
    }

private:
    std::optional<AlertParams> _alertParams;
};

} // namespace QuenGame::Farm::Common
