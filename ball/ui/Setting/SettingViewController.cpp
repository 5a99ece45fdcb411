/*
 * Keeps the popup's controls, the running sound, frame rate and quality, and the stored settings
 * in step. Creation wires the listeners, then loads the stored values through SettingInit; after
 * that the handlers apply each change live and keep the chosen rate and quality in _fps and
 * _qualityLevel. OnConfirm stores those two fields and the sound controls, while OnCancel runs
 * SettingInit again to go back. Both end by closing the top of the room's popup stack.
 */
#include "ball/ui/Setting/SettingViewController.h"

#include "ball/ui/MaskedBallSceneController.h"
#include "ball/ui/Setting/SettingView.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "ball/world/props/MaskedBallSettingManager.h"
#include "comm/API/Http/LogHttpAPI.h"
#include "engine/Platform/Application.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"

namespace QuenFramework::Scenes::MaskedBall::Setting {

using ::Modules::MaskedBall::AudioSourcesManager;
using ::Modules::MaskedBall::MaskedBallSettingManager;
using QuenFramework::API::Http::LogHttpAPI;
using QuenFramework::API::Http::RecordSettingType;
using QuenFramework::Storage::GlobalSpacePrefKey;

namespace {

constexpr int Fps30 = 30;
constexpr int Fps60 = 60;
// This table and LevelOfToggle are indexed by toggle position, in the order of the view's FpsTogs
// and QualityTogs; reordering one side alone would apply the wrong setting.
constexpr int FpsOfToggle[] = {Fps30, Fps60};
constexpr SettingViewController::QualityLevel LevelOfToggle[] = {SettingViewController::QualityLevel::Low,
                                                                 SettingViewController::QualityLevel::Middle,
                                                                 SettingViewController::QualityLevel::Height};

// Closes whatever is on top of the room's stack, so it relies on this popup being there. Without a
// room scene or with an empty stack it does nothing.
void CloseTop() {
    auto* scene = SceneControllerManager::Get<::Modules::MaskedBall::MaskedBallSceneController>();
    if (scene == nullptr || scene->ViewControllerStack() == nullptr || scene->ViewControllerStack()->IsEmpty()) return;
    scene->ViewControllerStack()->Peek().Close();
}

} // namespace

void SettingViewController::OnSceneLoading(SceneController& controller) { controller.GameObjectCache().TryAddUIPrefab(SettingView::Path()); }

void SettingViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<SettingView>(*GameObjectCache());
    _settingView = view.get();
    SetContentView(std::move(view));
    auto& v = *_settingView;
    if (v.SoundEffectTogs != nullptr) v.SoundEffectTogs->onValueChanged().AddListener([this](bool isOn) { OnSoundChanged(isOn); });
    if (v.SliderAudio != nullptr) v.SliderAudio->onValueChanged().AddListener([](float value) { AudioSourcesManager::Get().SetVolume(value); });
    for (std::size_t i = 0; i < v.FpsTogs.size(); ++i) {
        if (v.FpsTogs[i] != nullptr) v.FpsTogs[i]->onValueChanged().AddListener([this, i](bool isOn) { OnFpsChanged(i, isOn); });
    }
    for (std::size_t i = 0; i < v.QualityTogs.size(); ++i) {
        if (v.QualityTogs[i] != nullptr) v.QualityTogs[i]->onValueChanged().AddListener([this, i](bool isOn) { OnQualityChanged(i, isOn); });
    }
    if (v.OkBtn != nullptr) v.OkBtn->onClick().AddListener([this] { OnConfirm(); });
    if (v.QuitBtn != nullptr) v.QuitBtn->onClick().AddListener([this] { OnCancel(); });
    // Runs after the listeners are attached, so that toggles it switches on go through the
    // handlers, which also lock the chosen one.
    SettingInit();
}

// The frame rate starts from the stored one: a frame-rate toggle that is already in its stored
// state runs no action, and confirming must not store a rate the user never chose.
void SettingViewController::SettingInit() {
    auto& settings = MaskedBallSettingManager::Get();
    const auto& sound = AudioSourcesManager::Get();
    auto& v = *_settingView;
    _fps = settings.TargetFps();
    _qualityLevel = settings.TargetQualityLevel();
    // Applied directly, so the stored level returns even when no quality toggle changes.
    settings.AdjustQuality(_qualityLevel);
    const bool soundOn = sound.VolumeToggle();
    if (v.SoundEffectTogs != nullptr) v.SoundEffectTogs->SetIsOn(soundOn);
    if (v.SliderAudio != nullptr) {
        v.SliderAudio->SetValue(soundOn ? sound.VolumeSize() : 0.0f);
        v.SliderAudio->SetEnabled(soundOn);
    }
    const int storedFps = settings.TargetFps();
    for (std::size_t i = 0; i < v.FpsTogs.size(); ++i) {
        if (v.FpsTogs[i] != nullptr) v.FpsTogs[i]->SetIsOn(storedFps == FpsOfToggle[i]);
    }
    for (std::size_t i = 0; i < v.QualityTogs.size(); ++i) {
        // For a level value of 2, index 1 is switched on, since 1 + 1 == 2.
        if (v.QualityTogs[i] != nullptr) v.QualityTogs[i]->SetIsOn(static_cast<int>(i) + 1 == static_cast<int>(_qualityLevel));
    }
}

void SettingViewController::OnSoundChanged(bool isOn) {
    auto& sound = AudioSourcesManager::Get();
    sound.SetIsPlayer(isOn);
    // Switching the sound on again puts the slider at VolumeSize(), not where it last stood; while
    // off it shows 0 and is disabled.
    if (auto* slider = _settingView->SliderAudio) {
        slider->SetValue(isOn ? sound.VolumeSize() : 0.0f);
        slider->SetEnabled(isOn);
    }
}

// Keeps the two toggles exclusive: choosing index 0 makes 1 - 0 = 1 the other, which is unlocked
// and switched off. The chosen one is locked, so a second tap can't leave both off. The nested
// call for the other toggle arrives with isOn false and returns at once.
void SettingViewController::OnFpsChanged(std::size_t index, bool isOn) {
    if (!isOn) return;
    auto& togs = _settingView->FpsTogs;
    auto* other = togs[1 - index];
    if (togs[index] != nullptr) togs[index]->SetInteractable(false);
    if (other != nullptr) {
        other->SetInteractable(true);
        other->SetIsOn(false);
    }
    _fps = FpsOfToggle[index];
    TesselEngine::Application::SetTargetFrameRate(_fps);
}

void SettingViewController::OnQualityChanged(std::size_t index, bool isOn) {
    if (!isOn) return;
    auto& togs = _settingView->QualityTogs;
    // Choosing index 2 clears and unlocks 0 and 1, leaving the chosen toggle as the only locked
    // one.
    for (std::size_t i = 0; i < togs.size(); ++i) {
        if (i == index || togs[i] == nullptr) continue;
        togs[i]->SetIsOn(false);
        togs[i]->SetInteractable(true);
    }
    if (togs[index] != nullptr) togs[index]->SetInteractable(false);
    _qualityLevel = LevelOfToggle[index];
    MaskedBallSettingManager::Get().AdjustQuality(_qualityLevel);
}

void SettingViewController::OnConfirm() {
    const auto& sound = AudioSourcesManager::Get();
    auto& v = *_settingView;
    const bool soundOn = v.SoundEffectTogs != nullptr && v.SoundEffectTogs->isOn();
    sound.SetVolumeToggle(soundOn);
    // With sound off the slider stands at 0, so storing it would overwrite the user's volume.
    if (soundOn && v.SliderAudio != nullptr) sound.SetVolumeSize(v.SliderAudio->value());
    const auto& prefs = Storage::GlobalSpacePrefs::Default();
    prefs.SetInt(Storage::ToString(GlobalSpacePrefKey::TargetFps), _fps);
    prefs.SetInt(Storage::ToString(GlobalSpacePrefKey::TargetQuality), static_cast<int32_t>(_qualityLevel));
    const bool fps30 = v.FpsTogs[0] != nullptr && v.FpsTogs[0]->isOn();
    LogHttpAPI::RecordSetting(RecordSettingType::Sound, soundOn ? 1 : 2, nullptr);
    LogHttpAPI::RecordSetting(RecordSettingType::FrameRate, fps30 ? 1 : 2, nullptr);
    LogHttpAPI::RecordSetting(RecordSettingType::ImageQuality, static_cast<int32_t>(_qualityLevel), nullptr);
    CloseTop();
}

void SettingViewController::OnCancel() {
    // Needs the view's controls, so it comes before the close.
    SettingInit();
    CloseTop();
}

} // namespace QuenFramework::Scenes::MaskedBall::Setting
