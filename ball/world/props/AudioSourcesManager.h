// The room's sound: every audio source on the scene object "AudioSources" and below it, a stage
// track drawn at random from the room's audio table and replaced by another when it ends, the
// user's sound switch and volume (preferences "MaskedBallVolumeToggle" and "MaskedBallVolume"),
// and the dice game's shaking sound, which this manager never starts. A business manager of the
// masked-ball scene.
//
//   auto& sound = AudioSourcesManager::Get();
//   sound.InitPlay();                 // once the own avatar is in the room
//   sound.SetIsPlayer(false);         // every source off
#pragma once

#include "ball/world/config/MaskedBallConfigRecords.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Objects/Object.h"
#include "engine/Routines/Routine.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <memory>
#include <vector>

namespace Modules::MaskedBall {

class AudioSourcesManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    static constexpr const char* SourcesObject = "AudioSources";
    static constexpr const char* StageSoundChild = "StageSound";
    static constexpr const char* DiceSoundChild = "AudioSourceDice";

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static AudioSourcesManager& Get();

    // Takes the sources and the audio table.
    void OnStart() override;
    void OnStop() override;
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

    // Starts the stage music, once per scene.
    void InitPlay();
    // A new random stage track (when the table has rows), the sound switch and volume applied,
    // and the track watched until it ends.
    void StageSoundCut();
    // The table row's clip from the room's configuration bundle; null when it is not there.
    [[nodiscard]] std::shared_ptr<TesselEngine::AudioClip> GetAudioClip(const AudioInfo& info) const;

    // The stored preferences; reading and storing only.
    [[nodiscard]] bool VolumeToggle() const;
    void SetVolumeToggle(bool on) const;
    [[nodiscard]] float VolumeSize() const;
    void SetVolumeSize(float volume) const;

    [[nodiscard]] bool IsPlayer() const { return _isPlayer; }
    // Enables or disables every source; enabling plays every source but the dice source.
    void SetIsPlayer(bool isPlayer);
    [[nodiscard]] float Volume() const { return _volume; }
    // Clamped to 0 ... 1, on every source.
    void SetVolume(float volume);

    [[nodiscard]] TesselEngine::AudioSource* AudioSourceDice() const { return _audioSourceDice.Get(); }
    [[nodiscard]] TesselEngine::AudioSource* StageSound() const { return _stageSound.Get(); }

private:
    TesselEngine::Routine WatchStageTrack();

    std::vector<TesselEngine::Ref<TesselEngine::AudioSource>> _audioSources;
    TesselEngine::Ref<TesselEngine::AudioSource> _stageSound;
    TesselEngine::Ref<TesselEngine::AudioSource> _audioSourceDice;
    bool _isPlayer = false;
    float _volume = 1;
    std::vector<AudioInfo> _audioInfo;
    bool _isInit = false;
    TesselEngine::Coroutine _watch;  // the stage track's watch on the scene controller's object
};

} // namespace Modules::MaskedBall
