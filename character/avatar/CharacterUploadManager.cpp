#include "character/avatar/CharacterUploadManager.h"

#include "character/avatar/CharacterRecorder.h"
#include "character/scene/CharacterSceneController.h"
#include "comm/API/Handlers/FeatureRegistry.h"

namespace Modules::Character {

using QuenFramework::API::Handlers::CharacterUploadManagerHandlers;
using QuenFramework::API::Handlers::FeatureRegistry;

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
    return "Unknown";
}

void CharacterUploadManager::OnStart() {
    SceneBusinessManager::OnStart();
    _recorder = std::make_unique<CharacterRecorder>();
    FeatureRegistry<CharacterUploadManagerHandlers>::Register(this);
}

void CharacterUploadManager::OnStop() {
    FeatureRegistry<CharacterUploadManagerHandlers>::Unregister(this);
    SceneBusinessManager::OnStop();
}

void CharacterUploadManager::OnDestroy() {
    _recorder.reset();
    SceneBusinessManager::OnDestroy();
}

void CharacterUploadManager::SaveCharacterOutfit(std::vector<OutfitInfo> saveInfos, Callback callback) {
    _saveInfos = std::move(saveInfos);
    _callback = std::move(callback);
    _state = State::Uploading;
}

void CharacterUploadManager::BuyCharacterOutfit(std::vector<OutfitInfo> saveInfos, std::vector<OutfitConfig> buyInfos, Callback callback) {
    _saveInfos = std::move(saveInfos);
    _buyInfos = std::move(buyInfos);
    _callback = std::move(callback);
    _state = State::Uploading;
}

void CharacterUploadManager::OnBuyCharacterOutfit(int32_t, const OutfitInfoList&) {}
void CharacterUploadManager::OnSetCharacterOutfit(int32_t, const OutfitInfoList&) {}
void CharacterUploadManager::OnUploadCharacterVideo(int32_t) {}
void CharacterUploadManager::OnSyncProfileCharacterBg(int32_t) {}
void CharacterUploadManager::UpdateCurOutfits() {}
void CharacterUploadManager::SyncProfileCharacterBg() {}
void CharacterUploadManager::StartRecording() {}
void CharacterUploadManager::StartTimeout() {}
void CharacterUploadManager::StopTimeout() {}
void CharacterUploadManager::FinishedCallback(Result) {}
void CharacterUploadManager::OnCompleteVideoRecorder(const std::string&) {}
void CharacterUploadManager::OnCompleteImagesRecorder(const std::string&, int32_t, int32_t) {}
void CharacterUploadManager::OnCompleteWithError() {}
TesselEngine::Behaviour* CharacterUploadManager::SceneBehaviour() const { return nullptr; }

} // namespace Modules::Character
