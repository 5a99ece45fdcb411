// The Android runtime's host activity, as the module reads it: the activity class's static
// instance, its launch intent, its window and the app's internal files folder. Present only when
// the engine runs as Android; its values come from the launch settings. Its window is changed
// through the UI thread.
//
//   const std::string& files = TesselEngine::Android::HostActivity::Instance().InternalDir();
//   int port = TesselEngine::Android::HostActivity::Instance().GetIntent().GetIntExtra("ServerPort", 0);
#pragma once

#include "engine/Android/Window.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace TesselEngine::Android {

// The intent the activity was launched with; only its integer extras are modelled.
class Intent final {
public:
    Intent() = default;
    explicit Intent(std::map<std::string, int> intExtras) : _intExtras(std::move(intExtras)) {}

    // The extra's value, or defaultValue when the intent has none of that name.
    [[nodiscard]] int GetIntExtra(const std::string& name, int defaultValue) const;
    // As the host app fills an intent before it launches the activity.
    void PutExtra(const std::string& name, int value);

private:
    mutable std::mutex _mutex;
    std::map<std::string, int> _intExtras;  // guarded by _mutex
};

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
    // "getIntent": the launch intent, its extras from the launch settings.
    [[nodiscard]] Intent& GetIntent() { return _intent; }

    // "getWindow": the activity's window (its views are touched on the UI thread only).
    [[nodiscard]] Window& GetWindow();
    // "runOnUiThread": the runnable runs on the UI thread once the current frame has ended.
    void RunOnUiThread(std::function<void()> runnable);

private:
    std::string _internalDir;
    Intent _intent;
};

} // namespace TesselEngine::Android
