// The Android runtime's host activity, as the module reads it: the activity class's static
// instance and the app's internal files folder. Present only when the engine runs as Android;
// its values come from the launch settings. Its window is changed through the UI thread.
//
//   const std::string& files = TesselEngine::Android::HostActivity::Instance().InternalDir();
#pragma once

#include "engine/Android/Window.h"

#include <functional>
#include <string>

namespace TesselEngine::Android {

class HostActivity final {
public:
    // The Java class the host app launches the module from.
    static constexpr const char* ClassName = "cn.quenlabs.tessel.TesselBridgeActivity";

    // Made by the engine from its launch settings; reach it through Instance().
    HostActivity();

    // The running activity of the live engine; throws std::logic_error when the engine does not
    // run as Android (there is no Android runtime to ask).
    [[nodiscard]] static HostActivity& Instance();

    // The class's static field "internalDir": the host app's internal files folder.
    [[nodiscard]] const std::string& InternalDir() const { return _internalDir; }

    // "getWindow": the activity's window (its views are touched on the UI thread only).
    [[nodiscard]] Window& GetWindow();
    // "runOnUiThread": the runnable runs on the UI thread once the current frame has ended.
    void RunOnUiThread(std::function<void()> runnable);

private:
    std::string _internalDir;
};

} // namespace TesselEngine::Android
