/*
 * Runs a save or a buy as a chain in which each answer starts the next step. A buy waits for the
 * purchase answer before recording, while a save records at once; the clip or its frames then go
 * to the host, followed by the outfits if there are some to set, and finally the profile
 * background. The host and recorder handlers act only while _state is Uploading, so an answer that
 * arrives after the end of a run is dropped. Success, failure and timeout all meet in
 * FinishedCallback, which resets the shared run data and calls the caller back.
 */
#include "character/avatar/CharacterUploadManager.h"

#include "character/avatar/CharacterRecorder.h"
#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterSceneController.h"
#include "comm/API/CppRequest/CharacterCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "engine/Debug/Console.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Scenes/SceneControllerManager.h"

#include <algorithm>

namespace Modules::Character {

using QuenFramework::API::CppRequest::CharacterCppRequest;
using QuenFramework::API::Handlers::CharacterUploadManagerHandlers;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::ToNative::UserOpToNative;
using QuenFramework::Log::QuenLogger;

namespace {

constexpr int32_t MaxMergeFrameRate = 24;

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CharacterRecorder, and unique_ptr needs the complete type to delete it.
CharacterUploadManager::CharacterUploadManager() = default;

CharacterUploadManager::~CharacterUploadManager() = default;

CharacterUploadManager& CharacterUploadManager::Get() { return CharacterSceneManager<CharacterUploadManager>(); }

const char* CharacterUploadManager::ResultName(Result result) {
    switch (result) {
        case Result::Success: return "Success";
        case Result::BuyError: return "BuyError";
        case Result::SetError: return "SetError";
        case Result::AnimatorError: return "AnimatorError";
        case Result::AnimatorCallbackError: return "AnimatorCallbackError";
        case Result::MergeError: return "MergeError";
        case Result::RecorderError: return "RecorderError";
        case Result::SyncProfileError: return "SyncProfileError";
        case Result::TimeoutError: return "TimeoutError";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "Unknown";
}

void CharacterUploadManager::OnStart() {
    SceneBusinessManager::OnStart();
    // Built at start rather than in the constructor, because the recorder looks up the record
    // camera as it is constructed.
    _recorder = std::make_unique<CharacterRecorder>();
    _recorder->OnCompleteVideoRecorder = [this](const std::string& path) { OnCompleteVideoRecorder(path); };
    _recorder->OnCompleteImagesRecorder = [this](const std::string& folder, int32_t count, int32_t frameRate) {
        OnCompleteImagesRecorder(folder, count, frameRate);
    };
    _recorder->OnCompleteWithError = [this] { OnCompleteWithError(); };
    // Registered last, so the recorder and its callbacks are in place before host answers can come
    // in.
    FeatureRegistry<CharacterUploadManagerHandlers>::Register(this);
}

// Cuts off the host's answers first, then the timer and the recording. A run still under way ends
// here without its callback being called; the recorder object itself stays until OnDestroy.
void CharacterUploadManager::OnStop() {
    FeatureRegistry<CharacterUploadManagerHandlers>::Unregister(this);
    StopTimeout();
    if (_recorder != nullptr) _recorder->EndRecording();
    SceneBusinessManager::OnStop();
}

void CharacterUploadManager::OnDestroy() {
    // The recorder's destructor also detaches it from the camera's capture components.
    _recorder.reset();
    _callback = nullptr;
    _state = State::None;
    SceneBusinessManager::OnDestroy();
}

TesselEngine::Behaviour* CharacterUploadManager::SceneBehaviour() const {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<CharacterSceneController>();
    return controller != nullptr ? controller->SceneBehaviour() : nullptr;
}

void CharacterUploadManager::SaveCharacterOutfit(std::vector<OutfitInfo> saveInfos, Callback callback) {
    QuenLogger::Info("==Character== Begin Save");
    _saveInfos = std::move(saveInfos);
    _callback = std::move(callback);
    // Set before StartRecording, since an error from the recorder is ignored in any other state.
    _state = State::Uploading;
    StartRecording();
    StartTimeout();
}

// Only sends the purchase; recording waits for OnBuyCharacterOutfit. The timeout starts now, so
// the time the purchase takes counts towards the 40 seconds.
void CharacterUploadManager::BuyCharacterOutfit(std::vector<OutfitInfo> saveInfos, std::vector<OutfitConfig> buyInfos, Callback callback) {
    QuenLogger::Info("==Character== Begin Buy");
    _saveInfos = std::move(saveInfos);
    _buyInfos = std::move(buyInfos);
    _callback = std::move(callback);
    _state = State::Uploading;
    // Passes the member, because the parameter has been moved from.
    CharacterCppRequest::BuyCharacterOutfit(_buyInfos);
    StartTimeout();
}

void CharacterUploadManager::OnBuyCharacterOutfit(int32_t result, const OutfitInfoList&) {
    if (_state != State::Uploading) {
        QuenLogger::Info("==Character== OnBuyCharacterOutfit state != Uploading");
        return;
    }
    if (result != 0) {
        QuenLogger::Info("==Character== Buy Failure");
        FinishedCallback(Result::BuyError);
        return;
    }
    // Has to precede the recording: the recorder clones the avatar as it is dressed at that
    // moment, so items still not owned must be off by then.
    UpdateCurOutfits();
    StartRecording();
}

void CharacterUploadManager::UpdateCurOutfits() {
    auto& outfits = CharacterManager::Get();
    for (const auto& selected : outfits.GetSelectedOutfits()) {
        // Skips the background, which is not taken off here, and entries with outfit ID 0, which
        // name no outfit.
        if (selected.OutfitType == static_cast<int32_t>(OutfitType::Background) || selected.OutfitID == 0) continue;
        if (outfits.IsOutfitOwned(selected.OutfitID)) continue;
        // The outfit is taken off in two places, the avatar on screen and the selection data, so
        // that both agree before the status is read below.
        CharacterCreatureManager::Get().CancelOutfit(0, selected.OutfitType, selected.OutfitPart);
        outfits.UpdateWearOutfitSelectedData(selected.OutfitType, selected.OutfitPart, 0, true);
        QuenLogger::Info("==Character==  cancel id={0}  type ={1} part={2}", selected.OutfitID, selected.OutfitType, selected.OutfitPart);
    }
    outfits.GetCurSelectedOutfitStatus([this](CharacterManager::CurOutfitStatus, const std::vector<OutfitInfo>& save, const std::vector<int32_t>&) {
        // Replaces the list that BuyCharacterOutfit was given, so the later set request reflects
        // the selection after the removals.
        _saveInfos = save;
    });
}

void CharacterUploadManager::StartRecording() {
    if (_recorder != nullptr) _recorder->StartRecording();
}

void CharacterUploadManager::OnCompleteVideoRecorder(const std::string& path) {
    if (_state != State::Uploading) return;
    TesselEngine::Console::Log("Character OnStopRecording filePath=" + path);
    UserOpToNative::UploadCharacterVideo(path);
}

void CharacterUploadManager::OnCompleteImagesRecorder(const std::string& folder, int32_t count, int32_t frameRate) {
    if (_state != State::Uploading) return;
    // The measured rate is capped, not raised: 33 is sent as 24, while 15 stays 15.
    UserOpToNative::MergePNGsToVideoAnimate(folder, count, std::min(frameRate, MaxMergeFrameRate));
}

void CharacterUploadManager::OnCompleteWithError() {
    if (_state != State::Uploading) return;
    FinishedCallback(Result::RecorderError);
}

void CharacterUploadManager::OnUploadCharacterVideo(int32_t result) {
    if (_state != State::Uploading) {
        QuenLogger::Info("==Character== OnMergePNGsToVideoAnimate state != Uploading");
        return;
    }
    if (result != 0) {
        // Any nonzero result of this step is reported as MergeError, whether the run sent a video
        // or frames.
        FinishedCallback(Result::MergeError);
        return;
    }
    // Outfits to set go first and the profile background follows their answer; with nothing to
    // set the clip goes straight to the profile, whether or not the user had one before.
    if (!_saveInfos.empty()) {
        CharacterCppRequest::SetCharacterOutfit(_saveInfos);
        // Cleared once the request has been made, so an empty list means that nothing is left to
        // set.
        _saveInfos.clear();
        return;
    }
    // The flag decides only whether this line is logged; the sync follows either way.
    if (!CharacterManager::Get().IsMasterSaveVideoBg()) QuenLogger::Info("==Character== IsMasterSaveVideoBg First");
    SyncProfileCharacterBg();
}

void CharacterUploadManager::OnSetCharacterOutfit(int32_t result, const OutfitInfoList&) {
    if (_state != State::Uploading) {
        QuenLogger::Info("==Character== OnSetCharacterOutfit state != Uploading");
        return;
    }
    if (result != 0) {
        FinishedCallback(Result::SetError);
        return;
    }
    SyncProfileCharacterBg();
}

void CharacterUploadManager::SyncProfileCharacterBg() { UserOpToNative::SyncProfileCharacterBg(); }

void CharacterUploadManager::OnSyncProfileCharacterBg(int32_t result) {
    if (_state != State::Uploading) {
        QuenLogger::Info("==Character== OnSyncProfileCharacterBg state != Uploading");
        return;
    }
    if (result != 0) {
        FinishedCallback(Result::SyncProfileError);
        return;
    }
    FinishedCallback(Result::Success);
    // Only a successful run gets this far, and the worn outfits are then queried again for the
    // current user.
    HasSaved = true;
    auto& outfits = CharacterManager::Get();
    CharacterCppRequest::QueryCurCharacterOutfit(CharacterManager::GetCurUserID());
    if (outfits.FromModule == CharacterManager::FromModuleType::PubGuide) UserOpToNative::LogPubToCharacterSave();
}

void CharacterUploadManager::StartTimeout() {
    // Keeps a single timer, so one left from an earlier run cannot end the new one.
    StopTimeout();
    auto* owner = SceneBehaviour();
    if (owner == nullptr) return;
    // The manager is passed as a parameter and not captured: parameters are copied into the
    // coroutine frame, while captures live in the temporary lambda, which is gone by the time the
    // wait is over.
    _timeout = owner->StartCoroutine([](CharacterUploadManager* self) -> TesselEngine::Routine {
        co_await TesselEngine::WaitForSeconds(TimeoutSeconds);
        // Cleared before FinishedCallback, whose StopTimeout would otherwise try to stop the
        // coroutine that is calling it.
        self->_timeout = {};
        if (self->_state == State::Uploading) self->FinishedCallback(Result::TimeoutError);
    }(this));
}

void CharacterUploadManager::StopTimeout() {
    if (!_timeout.IsValid()) return;
    if (auto* owner = SceneBehaviour()) owner->StopCoroutine(_timeout);
    _timeout = {};
}

// Every end of a run also ends its recording, so that a run that failed or timed out leaves no
// copy of the avatar, running capture or raised frame rate behind for the next one. The
// caller's callback comes last, so that it may start the next run at once.
void CharacterUploadManager::FinishedCallback(Result result) {
    // Goes first, so whatever is reported while the recording is being ended finds the run already
    // over.
    _state = State::None;
    _saveInfos.clear();
    _buyInfos.clear();
    StopTimeout();
    if (_recorder != nullptr) _recorder->EndRecording();
    // Moved to a local and called from there: if the callback starts a new run, that run stores
    // its own _callback, and nothing afterwards wipes it. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    auto callback = std::move(_callback);
    _callback = nullptr;
    QuenLogger::Info("==Character== Upload Result={0}", ResultName(result));
    if (callback) callback(result);
}

} // namespace Modules::Character
