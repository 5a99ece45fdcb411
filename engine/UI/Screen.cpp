/*
 * Keeps the simulated screen's size and orientation in a ScreenState service of the current
 * engine, falling back to the launch settings until a size is set. Requests and device turns are
 * stored first; Show then applies a fixed orientation, while FollowDevice applies the device's one
 * if automatic rotation is on and allows it. Reads compute their result from this state each time,
 * so a change is visible at once.
 */
#include "engine/UI/Screen.h"

#include "engine/Engine.h"

#include <array>
#include <optional>

namespace TesselEngine {

namespace {

bool IsLandscape(ScreenOrientation o) { return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight; }

// A square screen counts as portrait.
ScreenOrientation FromSize(int width, int height) { return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait; }

// The screen once something changed it; unset, the launch settings hold.
// The device starts held as the screen shows at launch.
struct ScreenState {
    // The device value is copied from requested, which works because requested is declared before
    // it and members are initialised in declaration order.
    explicit ScreenState(Engine& engine)
        : requested(FromSize(engine.Settings().screenWidth, engine.Settings().screenHeight)), device(requested) {}

    std::optional<int> width;
    std::optional<int> height;
    std::optional<ScreenOrientation> shown;  // unset: read from the size
    ScreenOrientation requested;
    ScreenOrientation device;
    std::array<bool, 4> autorotate{true, true, true, true};  // by orientation value 1..4
};

ScreenState& State() { return Engine::Current().Service<ScreenState>(); }

// Orientation values 1 to 4 map to indices 0 to 3. AutoRotation would index past the end, so
// callers pass fixed orientations only.
bool& Autorotate(ScreenOrientation o) { return State().autorotate[static_cast<size_t>(o) - 1]; }

// Shows o (a fixed orientation), swapping the sides when it turns between portrait and landscape.
void Show(ScreenOrientation o) {
    const ScreenOrientation before = Screen::orientation();
    auto& state = State();
    if (IsLandscape(before) != IsLandscape(o)) {
        // Both sides are read before either is written, since width() and height() read the same
        // state. Turning 1080 x 2400 to landscape gives 2400 x 1080; a turn from one landscape to
        // the other keeps the size.
        const int w = Screen::width();
        const int h = Screen::height();
        state.width = h;
        state.height = w;
    }
    state.shown = o;
}

// Relies on the enum keeping the four fixed orientations contiguous, with AutoRotation after them.
bool IsFixed(ScreenOrientation o) { return o >= ScreenOrientation::Portrait && o <= ScreenOrientation::LandscapeRight; }

void FollowDevice() {
    const ScreenOrientation device = Screen::deviceOrientation();
    if (Screen::requestedOrientation() == ScreenOrientation::AutoRotation && Autorotate(device)) Show(device);
}

} // namespace

int Screen::width() { return State().width.value_or(Engine::Current().Settings().screenWidth); }
int Screen::height() { return State().height.value_or(Engine::Current().Settings().screenHeight); }
float Screen::dpi() { return Engine::Current().Settings().dpi; }

ScreenOrientation Screen::orientation() {
    const auto& shown = State().shown;
    return shown ? *shown : FromSize(width(), height());
}

ScreenOrientation Screen::requestedOrientation() { return State().requested; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::AutoRotation) {
        // Must be set before FollowDevice, which does nothing unless AutoRotation is the request.
        State().requested = orientation;
        FollowDevice();
        return;
    }
    if (!IsFixed(orientation)) return;
    State().requested = orientation;
    Show(orientation);
}

bool Screen::autorotateToPortrait() { return Autorotate(ScreenOrientation::Portrait); }
bool Screen::autorotateToPortraitUpsideDown() { return Autorotate(ScreenOrientation::PortraitUpsideDown); }
bool Screen::autorotateToLandscapeLeft() { return Autorotate(ScreenOrientation::LandscapeLeft); }
bool Screen::autorotateToLandscapeRight() { return Autorotate(ScreenOrientation::LandscapeRight); }
// Changes the permission only. The screen does not turn until the next device turn or AutoRotation
// request.
void Screen::SetAutorotateToPortrait(bool allowed) { Autorotate(ScreenOrientation::Portrait) = allowed; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { Autorotate(ScreenOrientation::PortraitUpsideDown) = allowed; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { Autorotate(ScreenOrientation::LandscapeLeft) = allowed; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { Autorotate(ScreenOrientation::LandscapeRight) = allowed; }

void Screen::SetResolution(int width, int height) {
    auto& state = State();
    state.width = width;
    state.height = height;
    // Forgets the shown orientation so that it is read from the new size; the requested and device
    // orientations stay as they were.
    state.shown.reset();
}

void Screen::TurnDevice(ScreenOrientation deviceOrientation) {
    if (!IsFixed(deviceOrientation)) return;
    // Stored even while the screen is held fixed, so that a later switch to AutoRotation turns to
    // how the device is held by then.
    State().device = deviceOrientation;
    FollowDevice();
}

ScreenOrientation Screen::deviceOrientation() { return State().device; }

} // namespace TesselEngine
