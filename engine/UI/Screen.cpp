#include "engine/UI/Screen.h"

#include "engine/Engine.h"

#include <optional>

namespace TesselEngine {

namespace {

// The screen size once something changed it; unset, the launch settings hold.
struct ScreenState {
    std::optional<int> width;
    std::optional<int> height;
};

ScreenState& State() { return Engine::Current().Service<ScreenState>(); }

} // namespace

int Screen::width() { return State().width.value_or(Engine::Current().Settings().screenWidth); }
int Screen::height() { return State().height.value_or(Engine::Current().Settings().screenHeight); }
float Screen::dpi() { return Engine::Current().Settings().dpi; }

ScreenOrientation Screen::orientation() { return width() > height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait; }

void Screen::SetResolution(int width, int height) {
    auto& state = State();
    state.width = width;
    state.height = height;
}

} // namespace TesselEngine
