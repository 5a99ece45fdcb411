// The toast kit: a short text shown over the screen for a moment. Headless, it keeps every text
// it was asked to show, in order, and tells listeners, so the demo prints them and tests read
// them back. Lives as long as the engine; main thread only.
//
//   TesselEngine::Kits::Toast::Show(LocalizedString::Get("buy_success"));
#pragma once

#include "engine/Core/Event.h"

#include <string>
#include <vector>

namespace TesselEngine::Kits {

class Toast final {
public:
    Toast() = default;

    // The running engine's kit.
    [[nodiscard]] static Toast& Current();

    static void Show(const std::string& text);

    // Every text shown since the engine started, oldest first.
    [[nodiscard]] const std::vector<std::string>& Shown() const { return _shown; }
    [[nodiscard]] Event<const std::string&>& ToastShown() { return _toastShown; }

private:
    std::vector<std::string> _shown;
    Event<const std::string&> _toastShown;
};

} // namespace TesselEngine::Kits
