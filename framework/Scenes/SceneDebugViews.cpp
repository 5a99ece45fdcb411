/*
 * Keeps one installer function per engine and calls it for a scene's controller object. The switch
 * is read at each call, so turning it on affects only controllers that start afterwards.
 */
#include "framework/Scenes/SceneDebugViews.h"

#include "engine/Engine.h"
#include "framework/Utils/EnvUtils.h"

namespace QuenFramework::Scenes {

namespace {

struct InstallerSlot {
    SceneDebugViews::Installer installer;
};

InstallerSlot& Slot() { return TesselEngine::Engine::Current().Service<InstallerSlot>(); }

} // namespace

void SceneDebugViews::SetInstaller(Installer installer) { Slot().installer = std::move(installer); }

void SceneDebugViews::AddTo(TesselEngine::GameObject& controller) {
    if (!Utils::EnvUtils::IsShowFps.load()) return;
    if (const auto& installer = Slot().installer) installer(controller);
}

} // namespace QuenFramework::Scenes
