// What the character scene's confirmation dialog shows and does: its text, whether it has a
// cancel button, and the actions of its two buttons (either may be empty).
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace QuenGame::Character::AlertView {

class AlertParams final {
public:
    using Action = std::function<void()>;

    explicit AlertParams(std::string text) : _text(std::move(text)) {}
    AlertParams(std::string text, Action cancelAction, Action confirmAction)
        : _cancelAction(std::move(cancelAction)), _confirmAction(std::move(confirmAction)), _text(std::move(text)) {}

    bool ShowCancel = true;

    [[nodiscard]] const std::string& Text() const { return _text; }
    [[nodiscard]] const Action& CancelAction() const { return _cancelAction; }
    [[nodiscard]] const Action& ConfirmAction() const { return _confirmAction; }

private:
    Action _cancelAction;
    Action _confirmAction;
    std::string _text;
};

} // namespace QuenGame::Character::AlertView
