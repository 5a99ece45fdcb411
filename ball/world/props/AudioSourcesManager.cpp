/*
 * Collects the scene's audio sources at start, then keeps a random stage track running until the
 * manager stops. The own avatar's init event leads through InitPlay to StageSoundCut, which picks
 * a clip, applies the stored switch and volume and starts a watching coroutine. That coroutine
 * calls StageSoundCut again when the track ends, so the two form a loop whose single handle is
 * _watch. OnStart has to run first, because it fills the source list and the audio table that the
 * loop reads.
 */
#include "ball/world/props/AudioSourcesManager.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "engine/Core/Random.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Storage/UserSpacePrefKey.h"
#include "framework/Storage/UserSpacePrefs.h"

#include <algorithm>

namespace Modules::MaskedBall {

using QuenFramework::Log::QuenLogger;
using QuenFramework::Storage::UserSpacePrefKey;
using QuenFramework::Storage::UserSpacePrefs;
using TesselEngine::AudioSource;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

// Gives null when the parent, the child or its AudioSource is absent, so callers need just one
// check.
AudioSource* SourceOf(TesselEngine::Transform* parent, const char* child) {
    auto* found = parent != nullptr ? parent->Find(child) : nullptr;
    return found != nullptr ? found->gameObject()->GetComponent<AudioSource>() : nullptr;
}

} // namespace

AudioSourcesManager& AudioSourcesManager::Get() { return MaskedBallSceneManager<AudioSourcesManager>(); }

void AudioSourcesManager::OnStart() {
    SceneBusinessManager::OnStart();
    _audioSources.clear();
    if (auto* sources = TesselEngine::GameObject::Find(SourcesObject)) {
        // The true argument takes in sources on inactive objects too, so the switch and volume
        // reach them as well.
        for (auto* source : sources->GetComponentsInChildren<AudioSource>(true)) _audioSources.emplace_back(source);
        _stageSound = SourceOf(sources->transform(), StageSoundChild);
        _audioSourceDice = SourceOf(sources->transform(), DiceSoundChild);
    }
    _audioInfo = MaskedBallConfigManager::Get().GetAudios();
    // The stage music waits for the own avatar's first appearance in the room.
    RegisterEventMessage(Events::OnMasterInitFinished);
}

void AudioSourcesManager::OnStop() {
    UnRegisterEventMessage(Events::OnMasterInitFinished);
    // The watch runs on the scene controller's behaviour, not on this manager, so it has to be
    // stopped there or it would go on after the stop. The handle is cleared even if the controller
    // has already gone.
    if (_watch.IsValid()) {
        if (auto* controller = MaskedBallSceneController(); controller != nullptr && controller->SceneBehaviour() != nullptr) {
            controller->SceneBehaviour()->StopCoroutine(_watch);
        }
        _watch = {};
    }
    SceneBusinessManager::OnStop();
}

void AudioSourcesManager::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    if (message.Type == Events::OnMasterInitFinished) InitPlay();
}

void AudioSourcesManager::InitPlay() {
    // A repeated init event must not cut off the track that is playing.
    if (_isInit) return;
    _isInit = true;
    StageSoundCut();
}

void AudioSourcesManager::StageSoundCut() {
    auto* stage = _stageSound.Get();
    if (stage != nullptr && !_audioInfo.empty()) {
        // The index relies on Range leaving out its upper bound: 3 rows give 0, 1 or 2. The
        // previous row is not excluded, so the same track can come twice in a row.
        const int row = TesselEngine::Random::Range(0, static_cast<int>(_audioInfo.size()));
        stage->SetClip(GetAudioClip(_audioInfo[static_cast<size_t>(row)]));
    }
    // Stopping comes before SetIsPlayer, which calls Play when the switch is on; the other way
    // round the new track would be silenced at once.
    if (stage != nullptr) stage->Stop();
    SetIsPlayer(VolumeToggle());
    SetVolume(VolumeSize());
    if (stage == nullptr || stage->clip() == nullptr) {
        QuenLogger::Error("Loss of audio.");
        return;
    }
    auto* controller = MaskedBallSceneController();
    auto* behaviour = controller != nullptr ? controller->SceneBehaviour() : nullptr;
    if (behaviour == nullptr) return;
    // Ends an earlier watch when the track is changed from outside, so that two watches never draw
    // tracks side by side.
    if (_watch.IsValid()) behaviour->StopCoroutine(_watch);
    _watch = behaviour->StartCoroutine(WatchStageTrack());
}

// Each second: a track with more than a second left keeps playing; otherwise, a second later,
// the next one is drawn. A track that stopped by itself at its end has ended too (a stopped
// source reads time 0, which would otherwise look like a track just begun), unless the sound is
// switched off and nothing was meant to play.
TesselEngine::Routine AudioSourcesManager::WatchStageTrack() {
    while (true) {
        co_await TesselEngine::WaitForSeconds(1);
        const auto* stage = _stageSound.Get();
        if (stage == nullptr || stage->clip() == nullptr) co_return;
        // For a 180 second clip, time 178.5 leaves 1.5 and the loop goes on; time 179.5 leaves 0.5
        // and counts as ended.
        const bool ended = stage->isPlaying() ? stage->clip()->length() - stage->time() <= 1 : _isPlayer && stage->enabled();
        if (ended) break;
    }
    co_await TesselEngine::WaitForSeconds(1);
    // The handle is dropped before the call because StageSoundCut stops a valid _watch, which here
    // would be the very coroutine making the call.
    _watch = {};
    StageSoundCut();
}

// A missing bundle gives null silently, while a failed load is logged and turned into null.
// StageSoundCut then reports the loss instead of an exception leaving the event handler or the
// coroutine.
std::shared_ptr<TesselEngine::AudioClip> AudioSourcesManager::GetAudioClip(const AudioInfo& info) const {
    const auto bundle = LoadedBundle(MaskedBallConfigBundle);
    if (bundle == nullptr) return nullptr;
    try {
        return bundle->LoadAsset<TesselEngine::AudioClip>(QuenGame::PathUtils::MaskedBallAudioClip(info.Name));
    } catch (const std::exception& e) {
        QuenLogger::Warn("AudioSourcesManager: no clip {0}: {1}", info.Name, e.what());
        return nullptr;
    }
}

bool AudioSourcesManager::VolumeToggle() const {
    return UserSpacePrefs::Get().GetBool(QuenFramework::Storage::ToString(UserSpacePrefKey::MaskedBallVolumeToggle), true);
}

// Only stores the choice; sources that are playing change with SetIsPlayer or at the next
// StageSoundCut, which reads the preference again.
void AudioSourcesManager::SetVolumeToggle(bool on) const {
    UserSpacePrefs::Get().SetBool(QuenFramework::Storage::ToString(UserSpacePrefKey::MaskedBallVolumeToggle), on);
}

float AudioSourcesManager::VolumeSize() const {
    return UserSpacePrefs::Get().GetFloat(QuenFramework::Storage::ToString(UserSpacePrefKey::MaskedBallVolume), 1.0f);
}

void AudioSourcesManager::SetVolumeSize(float volume) const {
    UserSpacePrefs::Get().SetFloat(QuenFramework::Storage::ToString(UserSpacePrefKey::MaskedBallVolume), volume);
}

void AudioSourcesManager::SetIsPlayer(bool isPlayer) {
    _isPlayer = isPlayer;
    for (const auto& ref : _audioSources) {
        auto* source = ref.Get();
        if (source == nullptr) continue;
        // The source is enabled before Play is called on it. The dice source is enabled too but
        // left silent, since its sound belongs to the game and not to the room.
        source->SetEnabled(isPlayer);
        if (isPlayer && source != _audioSourceDice.Get()) source->Play();
    }
}

void AudioSourcesManager::SetVolume(float volume) {
    // A volume of 1.3 becomes 1 and -0.2 becomes 0. Unlike Play, the volume goes to the dice
    // source as well.
    _volume = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& ref : _audioSources) {
        if (auto* source = ref.Get()) source->SetVolume(_volume);
    }
}

} // namespace Modules::MaskedBall
