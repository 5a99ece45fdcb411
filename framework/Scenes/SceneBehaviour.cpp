#include "framework/Scenes/SceneBehaviour.h"

#include "engine/Input/Input.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/SceneDebugViews.h"

namespace QuenFramework::Scenes {

using Log::QuenLogger;

void SceneBehaviour::Awake() { SceneControllerManager::__SceneLoading(); }

void SceneBehaviour::Start() { SceneDebugViews::AddTo(*gameObject()); }

// The key-down frame only: a key held over several frames is one press, so one screen closes.
void SceneBehaviour::Update() {
    if (!TesselEngine::Input::GetKeyDown(TesselEngine::KeyCode::Escape)) return;
    QuenLogger::Info("OnAndroidBackButtonPressed");
    _backButtonPressed.Raise();
}

void SceneBehaviour::OnApplicationPause(bool paused) {
    QuenLogger::Info("OnApplicationPause, pauseStatus={0}", paused ? "True" : "False");
    _applicationPauseChanged.Raise(paused);
}

} // namespace QuenFramework::Scenes
