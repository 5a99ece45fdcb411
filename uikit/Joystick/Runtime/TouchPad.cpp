/*
 * Each frame first brings the list of followed touches up to date from the input, then reports
 * movement from that list. A touch joins when it begins and leaves when it ends or is cancelled.
 */
#include "uikit/Joystick/Runtime/TouchPad.h"

#include "engine/Input/Input.h"
#include "engine/UI/Screen.h"
#include "uikit/InputExtension.h"

#include <algorithm>

namespace Joystick::Runtime {

using namespace TesselEngine;

void TouchPad::Update() {
    if (Input::touchCount() == 0) return;
    for (const Touch& touch : Input::touches()) {
        auto tracked = std::find_if(_fingerIds.begin(), _fingerIds.end(), [&](const Touch& t) { return t.fingerId == touch.fingerId; });
        if (tracked != _fingerIds.end()) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                _fingerIds.erase(tracked);
            } else {
                *tracked = touch;
            }
            continue;
        }
        if (touch.phase != TouchPhase::Began) continue;
        // Where a touch counts is settled once, as it begins: on a screen 1920 wide, x must exceed
        // 960. A followed touch may later cross to the left half or over the interface and is
        // still reported.
        if (touch.position.x > static_cast<float>(Screen::width()) / 2 && !InputExtension::IsRaycastUI(touch, filterPrefix)) _fingerIds.push_back(touch);
    }
    const auto moved = _fingerIds;  // a listener may not change what this frame reports
    for (const Touch& touch : moved) {
        if (touch.phase == TouchPhase::Moved) touchPadValueChanged.Invoke(touch.deltaPosition);
    }
}

} // namespace Joystick::Runtime
