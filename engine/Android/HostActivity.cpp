#include "engine/Android/HostActivity.h"

#include "engine/Android/UiThread.h"
#include "engine/Engine.h"

#include <stdexcept>

namespace TesselEngine::Android {

HostActivity::HostActivity() : _internalDir(Engine::Current().Settings().androidFilesDir) {}

HostActivity& HostActivity::Instance() {
    auto& engine = Engine::Current();
    if (engine.Settings().platform != RuntimePlatform::Android) {
        throw std::logic_error(std::string("no Android runtime on this platform: ") + ClassName + " is not available");
    }
    return engine.Service<HostActivity>();
}

Window& HostActivity::GetWindow() { return Engine::Current().Service<Window>(); }

void HostActivity::RunOnUiThread(std::function<void()> runnable) { UiThread::Current().Post(std::move(runnable)); }

} // namespace TesselEngine::Android
