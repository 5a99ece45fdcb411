/*
 * Clones the live avatar in front of the record camera, plays its idle state on the clone, and
 * captures exactly the span between that state's start and end callbacks. Control runs from
 * StartRecording through the Record coroutine to OnAnimationStart and OnAnimaitonStop, and ends in
 * one of the two completion actions, which call the owner's std::function members. A few flags
 * share the progress of a run: _isEndRecord shuts out animation events, _awaitingCompletion lets
 * one result through, and _active marks the camera as taken. EndRecording undoes a run from those
 * flags, and each start calls it first.
 */
#include "character/avatar/CharacterRecorder.h"

#include "character/avatar/CaptureImageSequence.h"
#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterSceneController.h"
#include "engine/Animation/Animator.h"
#include "engine/Debug/Console.h"
#include "engine/Kits/VideoCapture/CaptureFromCamera.h"
#include "engine/Platform/Application.h"
#include "engine/Rendering/LayerMask.h"
#include "engine/Rendering/Renderer.h"
#include "framework/App.h"
#include "framework/DeviceInfo.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Model/AnimatorCallBack.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Utils/QualityUtils.h"

namespace Modules::Character {

using QuenFramework::Log::QuenLogger;
using TesselEngine::GameObject;
using TesselEngine::Ref;

namespace {

// Gives 0 when there is no device info, which on Android selects the image path.
int32_t AndroidSdkVersion() {
    const auto* info = QuenFramework::App::Current().DeviceInfo();
    return info != nullptr ? info->AndriodSDKVersion : 0;
}

// The recorder is no Behaviour itself, so its coroutine has to run on the scene's.
TesselEngine::Behaviour* SceneRoutineOwner() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<CharacterSceneController>();
    return controller != nullptr ? controller->SceneBehaviour() : nullptr;
}

// The live avatar's idle state; the avatar's own controller knows its name.
std::string IdleStateName() {
    try {
        auto* ctrl = CharacterCreatureManager::Get().AnimatorController.Get();
        return ctrl != nullptr ? ctrl->CutAnimName(AnimType::Show) : std::string();
    } catch (const std::exception&) {
        // StartRecording calls this when the clone already exists, so an exception passing through
        // would leave the run half set up.
        return {};
    }
}

} // namespace

CharacterRecorder::CharacterRecorder() {
    auto* object = GameObject::Find(RecordCameraName);
    // Every reference then stays empty, and StartRecording stops at its camera check.
    if (object == nullptr) return;
    _camera = Ref<TesselEngine::Camera>(object->GetComponent<TesselEngine::Camera>());
    // Both completions are heard: the path taken is chosen again at each start.
    const std::weak_ptr<bool> alive = _alive;
    if (auto* video = object->GetComponent<TesselEngine::Kits::CaptureFromCamera>()) {
        _videoCapture = Ref<TesselEngine::Kits::CaptureFromCamera>(video);
        // The handler holds a raw this, so it first asks the weak _alive, which expires together
        // with the recorder's own shared pointer.
        _videoToken = video->CompletedFileWritingAction().Subscribe([this, alive](const std::string& path) {
            if (!alive.expired()) CompletedVideoWritingAction(path);
        });
    }
    if (auto* images = object->GetComponent<CaptureImageSequence>()) {
        _imageSequence = Ref<CaptureImageSequence>(images);
        images->CompletedFileWritingAction = [this, alive](const std::string& dir, int32_t count) {
            if (!alive.expired()) CompletedImagesWritingAction(dir, count);
        };
    }
}

CharacterRecorder::~CharacterRecorder() {
    // Ends the run before the handlers are detached: a report made during the quiet stop finds
    // _awaitingCompletion false and is dropped.
    EndRecording();
    if (auto* video = _videoCapture.Get()) video->CompletedFileWritingAction().Unsubscribe(_videoToken);
    if (auto* images = _imageSequence.Get()) images->CompletedFileWritingAction = nullptr;
}

bool CharacterRecorder::IsSupportVideoCapture() {
    // SDK 25 records images and SDK 26 records video. StartCapture and StopCapture both ask this,
    // so the answer must stay the same during a run for the stop to reach the component that was
    // started.
    return TesselEngine::Application::Platform() != TesselEngine::RuntimePlatform::Android || AndroidSdkVersion() > 25;
}

void CharacterRecorder::StartRecording() {
    // Must come before the flags are set below, because it clears them and destroys the previous
    // clone.
    EndRecording();
    auto* camera = _camera.Get();
    if (camera == nullptr) {
        QuenLogger::Info("==Character== StartRecording Camera null");
        return;
    }
    camera->SetEnabled(true);
    // Goes with the enabled camera: EndRecording gives back the camera and the frame rate only
    // while this is true.
    _active = true;
    auto* character = GameObject::Find(CharacterName);
    if (character == nullptr) {
        QuenLogger::Info("==Character== StartRecording character null");
        return;
    }
    auto* clone = TesselEngine::Object::Instantiate(*character);
    // Rotation and position are set outright, so the framing does not depend on how the live
    // avatar is turned or where it stands.
    clone->transform()->SetRotation(TesselEngine::Quaternion::identity());
    clone->transform()->SetPosition({-0.8f, 0, 0});
    const int layer = TesselEngine::LayerMask::NameToLayer("Character");
    // Only the objects that carry a skinned mesh change layer; other children of the clone keep
    // theirs.
    for (auto* mesh : clone->GetComponentsInChildren<TesselEngine::SkinnedMeshRenderer>(true)) mesh->gameObject()->SetLayer(layer);
    _character = Ref<GameObject>(clone);
    // Opens the gate for OnAnimationStart and OnAnimaitonStop, which ignore events while this is
    // true.
    _isEndRecord = false;

    auto* owner = SceneRoutineOwner();
    if (owner == nullptr) return;
    // Kept so that EndRecording stops the coroutine on the same behaviour that started it, even if
    // the scene's controller has changed since.
    _routineOwner = Ref<TesselEngine::Behaviour>(owner);
    _routine = owner->StartCoroutine(Record(_character, IdleStateName()));
}

// Plays the state once, waits a second, then hooks up the listeners and plays it again, so the
// capture covers the second pass. _inRoutine is true while the body executes and false while it is
// suspended or done, which tells EndRecording whether it is being called from inside this
// coroutine.
TesselEngine::Routine CharacterRecorder::Record(Ref<GameObject> clone, std::string stateName) {
    _inRoutine = true;
    auto* object = clone.Get();
    auto* animator = object != nullptr ? object->GetComponentInChildren<TesselEngine::Animator>(true) : nullptr;
    if (animator == nullptr) {
        // Reported while _inRoutine is still true: the error callback may lead back into
        // EndRecording, which must not stop the coroutine it is running in.
        ReportError();
        QuenLogger::Info(" ==Character== Animator NULL");
        _inRoutine = false;
        co_return;
    }
    const Ref<TesselEngine::Animator> animatorRef(animator);
    animator->Play(stateName);
    _inRoutine = false;
    co_await TesselEngine::WaitForSeconds(1);
    _inRoutine = true;
    // The clone may have been destroyed during the wait, so the raw pointer is fetched again
    // through the Ref. A missing animator here ends the routine without an error report.
    animator = animatorRef.Get();
    if (animator == nullptr) {
        _inRoutine = false;
        co_return;
    }
    auto* callback = animator->gameObject()->GetComponent<QuenFramework::Model::AnimatorCallBack>();
    if (callback == nullptr) {
        ReportError();
        QuenLogger::Info(" ==Character== Animator Callback NULL");
        _inRoutine = false;
        co_return;
    }
    TesselEngine::Application::SetTargetFrameRate(RecordFrameRate);
    const std::weak_ptr<bool> alive = _alive;
    callback->CleanAnimationListener(std::vector<std::string>{stateName});
    callback->AddAnimationStartListener(stateName, [this, alive](const std::string& name) {
        if (!alive.expired()) OnAnimationStart(name);
    });
    callback->AddAnimationEndListener(stateName, [this, alive](const std::string& name) {
        if (!alive.expired()) OnAnimaitonStop(name);
    });
    // Played only after both listeners are in place, so that the start of this pass is heard.
    animator->Play(stateName, 0, 0);
    _duration = callback->GetAnimaitonDuration(stateName);
    // From here the listeners drive the run and there is no coroutine left for EndRecording to
    // stop.
    _routine = {};
    _inRoutine = false;
}

void CharacterRecorder::ReportError() {
    if (OnCompleteWithError) OnCompleteWithError();
}

// If the state starts again during a capture, StartCapture returns at its _capturing check and the
// first capture goes on.
void CharacterRecorder::OnAnimationStart(const std::string&) {
    if (_isEndRecord) return;
    TesselEngine::Console::Log("OnAnimationStart App.Current.DeviceInfo.AndriodSDKVersion =" + std::to_string(AndroidSdkVersion()));
    StartCapture();
    QuenLogger::Info("==Character== Record start");
}

void CharacterRecorder::OnAnimaitonStop(const std::string&) {
    if (_isEndRecord) return;
    _isEndRecord = true;
    // Set before StopCapture, because a completion reported from within that call would otherwise
    // be dropped.
    _awaitingCompletion = true;
    StopCapture(false);
    if (auto* clone = _character.Get()) TesselEngine::Object::Destroy(clone);
    _character = nullptr;
    if (auto* camera = _camera.Get()) camera->SetEnabled(false);
    TesselEngine::Application::SetTargetFrameRate(QuenFramework::Utils::QualityUtils::DefaultQuality().Fps);
    _active = false;
    QuenLogger::Info("==Character== Record stop");
}

void CharacterRecorder::StartCapture() {
    if (_capturing) return;
    if (IsSupportVideoCapture()) {
        auto* video = _videoCapture.Get();
        if (video == nullptr) return;
        video->StartCapture();
    } else {
        auto* images = _imageSequence.Get();
        if (images == nullptr) return;
        images->StartCapture();
    }
    // Reached only after a component was started, so StopCapture does nothing when there was none.
    _capturing = true;
}

// quietly: the run is over, so whatever the capture still reports is dropped.
void CharacterRecorder::StopCapture(bool quietly) {
    if (!_capturing) return;
    // Lowered before the component is stopped, so a completion handler that calls EndRecording
    // from inside the stop does not stop it a second time.
    _capturing = false;
    if (IsSupportVideoCapture()) {
        if (auto* video = _videoCapture.Get()) video->StopCapture(quietly, quietly);
    } else if (auto* images = _imageSequence.Get()) {
        // This stop takes no quiet flag. A late report of frames is dropped by
        // CompletedImagesWritingAction instead, since EndRecording has cleared
        // _awaitingCompletion.
        images->StopCapture();
    }
}

void CharacterRecorder::CompletedImagesWritingAction(const std::string& dir, int32_t count) {
    if (!_awaitingCompletion) return;
    // Cleared before the callbacks run, so a repeated report is ignored and a callback may begin a
    // new recording.
    _awaitingCompletion = false;
    // A clip of no length gives no frame rate: the run fails rather than divide by zero.
    if (!(_duration > 0)) {
        QuenLogger::Info("==Character== Record duration={0}", _duration);
        ReportError();
        return;
    }
    // The rate actually reached, cut to a whole number: 100 frames over 3 seconds give 33.3 and
    // are reported as 33.
    const auto frameRate = static_cast<int32_t>(static_cast<float>(count) / _duration);
    if (OnCompleteImagesRecorder) OnCompleteImagesRecorder(dir, count, frameRate);
}

void CharacterRecorder::CompletedVideoWritingAction(const std::string& path) {
    if (!_awaitingCompletion) return;
    _awaitingCompletion = false;
    if (OnCompleteVideoRecorder) OnCompleteVideoRecorder(path);
}

// Can be called in any phase, also with nothing running. After OnAnimaitonStop but before the
// result has arrived, it discards that result.
void CharacterRecorder::EndRecording() {
    _awaitingCompletion = false;
    if (_routine.IsValid() && !_inRoutine) {
        if (auto* owner = _routineOwner.Get()) owner->StopCoroutine(_routine);
    }
    _routine = {};
    StopCapture(true);
    if (auto* clone = _character.Get()) TesselEngine::Object::Destroy(clone);
    _character = nullptr;
    _isEndRecord = true;
    // After a normal stop the camera and the frame rate have already been given back, so they are
    // left alone here.
    if (!_active) return;
    _active = false;
    if (auto* camera = _camera.Get()) camera->SetEnabled(false);
    TesselEngine::Application::SetTargetFrameRate(QuenFramework::Utils::QualityUtils::DefaultQuality().Fps);
}

} // namespace Modules::Character
