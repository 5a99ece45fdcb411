// What a room dialog shows and does: its text, whether it has a cancel button and a "don't ask
// again" toggle, and the actions of its buttons and toggle (each may be empty).
//
//   AlertParams params(text, nullptr, [] { MaskedBallManager::Get().Unload(reason, false); });
//   params.IsShowCancel = false;
//   Popup<AlertViewController>(params);
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace QuenFramework::Scenes::MaskedBall::AlertView {

class AlertParams final {
public:
    using Action = std::function<void()>;
    using ToggleAction = std::function<void(bool)>;

    explicit AlertParams(std::string text) : _text(std::move(text)) {}
    AlertParams(std::string text, Action cancelAction, Action confirmAction)
        : _cancelAction(std::move(cancelAction)), _confirmAction(std::move(confirmAction)), _text(std::move(text)) {}

    bool IsShowCancel = true;
    bool IsShowPrompt = false;
    ToggleAction PromptAction;  // every change of the toggle, with its new state

    [[nodiscard]] const std::string& Text() const { return _text; }
    [[nodiscard]] const Action& CancelAction() const { return _cancelAction; }
    [[nodiscard]] const Action& ConfirmAction() const { return _confirmAction; }

private:
    Action _cancelAction;
    Action _confirmAction;
    std::string _text;
};

} // namespace QuenFramework::Scenes::MaskedBall::AlertView
