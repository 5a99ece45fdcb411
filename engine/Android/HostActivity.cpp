/*
 * Serves launch values copied from the engine settings and runs permission requests as a first-in,
 * first-out queue. RequestUserPermission only enqueues; AnswerPermissionRequest later takes the
 * oldest entry, records a grant and calls back. Window access and UI-thread work are passed on to
 * other services of the current engine.
 */
#include "engine/Android/HostActivity.h"

#include "engine/Android/UiThread.h"
#include "engine/Engine.h"

#include <stdexcept>
#include <utility>

namespace TesselEngine::Android {

int Intent::GetIntExtra(const std::string& name, int defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto found = _intExtras.find(name);
    return found == _intExtras.end() ? defaultValue : found->second;
}

void Intent::PutExtra(const std::string& name, int value) {
    std::lock_guard lock(_mutex);
    _intExtras[name] = value;
}

// Both values are copied, so settings changed after construction do not show here.
HostActivity::HostActivity()
    : _internalDir(Engine::Current().Settings().androidFilesDir), _intent(Engine::Current().Settings().androidIntentIntExtras) {}

HostActivity& HostActivity::Instance() {
    auto& engine = Engine::Current();
    // Checked before the service is asked for, so no activity is obtained on another platform.
    if (engine.Settings().platform != RuntimePlatform::Android) {
        throw std::logic_error(std::string("no Android runtime on this platform: ") + ClassName + " is not available");
    }
    return engine.Service<HostActivity>();
}

bool HostActivity::HasUserAuthorizedPermission(const std::string& permission) const { return _granted.contains(permission); }

// Grants are not consulted: asking for a permission already held still queues a request. _requests
// keeps the full history, while _pending shrinks with each answer.
void HostActivity::RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks) {
    _requests.push_back(permission);
    _pending.push_back({permission, std::move(callbacks)});
}

bool HostActivity::AnswerPermissionRequest(PermissionOutcome outcome) {
    if (_pending.empty()) return false;
    // Taken off the queue before the callback runs, which may ask again.
    PendingRequest request = std::move(_pending.front());
    _pending.pop_front();
    // Recorded before the callback, which can therefore already see the permission as granted. A
    // refusal does not withdraw an earlier grant.
    if (outcome == PermissionOutcome::Granted) _granted.insert(request.permission);

    const auto& callback = outcome == PermissionOutcome::Granted  ? request.callbacks.PermissionGranted
                           : outcome == PermissionOutcome::Denied ? request.callbacks.PermissionDenied
                                                                  : request.callbacks.PermissionDeniedAndDontAskAgain;
    if (callback) callback(request.permission);
    // True means that a request was consumed, even if its callback was empty.
    return true;
}

Window& HostActivity::GetWindow() { return Engine::Current().Service<Window>(); }

void HostActivity::RunOnUiThread(std::function<void()> runnable) { UiThread::Current().Post(std::move(runnable)); }

} // namespace TesselEngine::Android
