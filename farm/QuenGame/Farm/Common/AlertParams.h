// What the farm's confirmation dialog says and does: its text, and what cancel and confirm run.
#pragma once

#include <functional>
#include <string>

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

} // namespace QuenGame::Farm::Common
