// The dress-up scene's save and buy runs, one at a time: buy through the host (when buying),
// record a clip of the dressed avatar, have the host upload it (or merge its frames), set the
// worn outfits, make the clip the profile background, and report one Result. A 40 s timeout
// bounds the whole run; every end of a run also ends its recording.
//
//   CharacterUploadManager::Get().SaveCharacterOutfit(save, [](auto result) { ... });
#pragma once

#include "character/outfits/CharacterConfigManager.h"
#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/API/Handlers/CharacterHandlers.h"
#include "engine/Routines/Routine.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {
class Behaviour;
}

namespace Modules::Character {

class CharacterRecorder;

class CharacterUploadManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                     public QuenFramework::API::Handlers::CharacterUploadManagerHandlers {
public:
    using OutfitInfo = QuenFramework::API::CppResponse::Model::Character::OutfitInfo;
    using OutfitInfoList = QuenFramework::API::CppResponse::Model::Character::OutfitInfoList;

    enum class State : int32_t { None = 0, Uploading = 1 };
    enum class Result : int32_t {
        Success = 0,
        BuyError = 1,
        SetError = 2,
        AnimatorError = 3,
        AnimatorCallbackError = 4,
        MergeError = 5,
        RecorderError = 6,
        SyncProfileError = 7,
        TimeoutError = 8,
    };
    using Callback = std::function<void(Result result)>;

    static constexpr float TimeoutSeconds = 40.0f;

    CharacterUploadManager();
    ~CharacterUploadManager() override;

    // The manager of the dress-up scene's controller.
    [[nodiscard]] static CharacterUploadManager& Get();
    // "Success", "BuyError", ...: the names the log lines use.
    [[nodiscard]] static const char* ResultName(Result result);

    bool HasSaved = false;  // a run has ended with Success in this scene

    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override;

    void SaveCharacterOutfit(std::vector<OutfitInfo> saveInfos, Callback callback);
    void BuyCharacterOutfit(std::vector<OutfitInfo> saveInfos, std::vector<OutfitConfig> buyInfos, Callback callback);

    // The host's answers; the character manager forwards the buy and set answers.
    void OnBuyCharacterOutfit(int32_t result, const OutfitInfoList& list);
    void OnSetCharacterOutfit(int32_t result, const OutfitInfoList& list);
    void OnUploadCharacterVideo(int32_t result) override;
    void OnSyncProfileCharacterBg(int32_t result) override;

    // After a purchase: takes off what is still not owned and collects the outfits to set.
    void UpdateCurOutfits();
    void SyncProfileCharacterBg();

    [[nodiscard]] State UploadState() const { return _state; }
    // The recorder of this manager; null before the manager starts.
    [[nodiscard]] CharacterRecorder* Recorder() const { return _recorder.get(); }

private:
    void StartRecording();
    void StartTimeout();
    void StopTimeout();
    void FinishedCallback(Result result);
    void OnCompleteVideoRecorder(const std::string& path);
    void OnCompleteImagesRecorder(const std::string& folder, int32_t count, int32_t frameRate);
    void OnCompleteWithError();
    [[nodiscard]] TesselEngine::Behaviour* SceneBehaviour() const;

    std::vector<OutfitInfo> _saveInfos;    // the outfits to set once the clip is uploaded
    std::vector<OutfitConfig> _buyInfos;   // the outfits being bought
    Callback _callback;
    State _state = State::None;
    TesselEngine::Coroutine _timeout;      // the running timeout routine; empty when none
    std::unique_ptr<CharacterRecorder> _recorder;
};

} // namespace Modules::Character
