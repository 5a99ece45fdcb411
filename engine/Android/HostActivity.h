// The Android runtime's host activity, as the module reads it: the activity class's static
// instance, its launch intent, its window, the app's internal files folder, and the runtime
// permissions the user grants or refuses. Present only when the engine runs as Android; its
// values come from the launch settings, its window is changed through the UI thread, and the
// user's answers to permission requests are given by the test or the demo.
//
//   const std::string& files = TesselEngine::Android::HostActivity::Instance().InternalDir();
//   int port = TesselEngine::Android::HostActivity::Instance().GetIntent().GetIntExtra("ServerPort", 0);
//   auto& activity = TesselEngine::Android::HostActivity::Instance();
//   if (!activity.HasUserAuthorizedPermission(Permission::Microphone))
//       activity.RequestUserPermission(Permission::Microphone, callbacks);
//   activity.AnswerPermissionRequest(PermissionOutcome::Granted);   // the user taps "allow"
#pragma once

#include "engine/Android/Window.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace TesselEngine::Android {

struct Permission final {
    static constexpr const char* Microphone = "android.permission.RECORD_AUDIO";
};

// What the user answered to one permission request.
enum class PermissionOutcome { Denied, Granted, DeniedAndDontAskAgain };

// One callback per outcome, each given the permission's name; an empty one is skipped.
struct PermissionCallbacks final {
    std::function<void(const std::string&)> PermissionDenied;
    std::function<void(const std::string&)> PermissionGranted;
    std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
};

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

    // Runtime permissions (main thread). A request waits until the user answers it; answers
    // come in request order and run the outcome's callback on the answering thread.
    [[nodiscard]] bool HasUserAuthorizedPermission(const std::string& permission) const;
    void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks);

    // The user's side. Granting keeps the permission granted for the life of the engine.
    void GrantPermission(const std::string& permission) { _granted.insert(permission); }
    // Answers the oldest waiting request; false when none waits.
    bool AnswerPermissionRequest(PermissionOutcome outcome);
    [[nodiscard]] std::size_t PendingPermissionRequestCount() const { return _pending.size(); }
    // Every permission asked for, in request order.
    [[nodiscard]] const std::vector<std::string>& PermissionRequests() const { return _requests; }

    // "getWindow": the activity's window (its views are touched on the UI thread only).
    [[nodiscard]] Window& GetWindow();
    // "runOnUiThread": the runnable runs on the UI thread once the current frame has ended.
    void RunOnUiThread(std::function<void()> runnable);

private:
    struct PendingRequest {
        std::string permission;
        PermissionCallbacks callbacks;
    };

    std::string _internalDir;
    Intent _intent;
    std::set<std::string> _granted;
    std::deque<PendingRequest> _pending;
    std::vector<std::string> _requests;
};

} // namespace TesselEngine::Android
