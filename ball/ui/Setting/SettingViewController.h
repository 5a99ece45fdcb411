// The room's settings popup, opened from the menu bar. Every change applies to the room at once;
// confirm stores sound, volume, frame rate and quality and reports them to the log server,
// cancel shows and applies the stored values again.
//
//   Popup<Setting::SettingViewController>();
#pragma once

#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "framework/Utils/QualityUtils.h"

#include <any>
#include <cstddef>

namespace QuenFramework::Scenes::MaskedBall::Setting {

class SettingView;

class SettingViewController final : public UI::SceneViewController {
public:
    using QualityLevel = Utils::QualityUtils::QualityLevel;

    static void OnSceneLoading(SceneController& controller);
    static constexpr ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] SettingView* View() const { return _settingView; }
    [[nodiscard]] int Fps() const { return _fps; }
    [[nodiscard]] QualityLevel CurrentQualityLevel() const { return _qualityLevel; }

protected:
    void OnCreate(const std::any& param) override;

private:
    void SettingInit();
    void OnSoundChanged(bool isOn);
    void OnFpsChanged(std::size_t index, bool isOn);
    void OnQualityChanged(std::size_t index, bool isOn);
    void OnConfirm();
    void OnCancel();

    SettingView* _settingView = nullptr;
    int _fps = 60;
    QualityLevel _qualityLevel = QualityLevel::Low;
};

} // namespace QuenFramework::Scenes::MaskedBall::Setting
