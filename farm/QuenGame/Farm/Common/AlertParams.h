// What the farm's confirmation dialog shows and does: its text and the actions of its two buttons.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace QuenGame::Farm::Common {

class AlertParams final {
public:
    using Action = std::function<void()>;

    AlertParams(std::string text, Action cancelAction, Action confirmAction)
        : _cancelAction(std::move(cancelAction)), _confirmAction(std::move(confirmAction)), _text(std::move(text)) {}
    explicit AlertParams(std::string text) : _text(std::move(text)) {}

    [[nodiscard]] const std::string& Text() const { return _text; }
    [[nodiscard]] const Action& CancelAction() const { return _cancelAction; }
    [[nodiscard]] const Action& ConfirmAction() const { return _confirmAction; }

private:
    Action _cancelAction;   // none: cancel closes the dialog
    Action _confirmAction;  // runs after the dialog has closed
    std::string _text;
};

} // namespace QuenGame::Farm::Common
