// The component at the root of every loading template: its widgets, wired in the template by
// the names of the children that hold them.
//
//   {"type": "LoadingPrefab", "text": "StatusText", "progressBar": "ProgressBar", "okButton": "OkButton", ...}
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

#include <map>
#include <string>

namespace QuenGame {

class LoadingPrefab final : public TesselEngine::Behaviour {
public:
    [[nodiscard]] TesselEngine::Image* loadingBackground() { return Find<TesselEngine::Image>("loadingBackground"); }
    [[nodiscard]] TesselEngine::Text* text() { return Find<TesselEngine::Text>("text"); }
    [[nodiscard]] TesselEngine::GameObject* accidentPanelUI() { return FindObject("accidentPanelUI"); }
    [[nodiscard]] TesselEngine::Slider* progressBar() { return Find<TesselEngine::Slider>("progressBar"); }
    [[nodiscard]] TesselEngine::GameObject* downloadUI() { return FindObject("downloadUI"); }
    [[nodiscard]] TesselEngine::Button* cancelButton() { return Find<TesselEngine::Button>("cancelButton"); }
    [[nodiscard]] TesselEngine::Button* downloadButton() { return Find<TesselEngine::Button>("downloadButton"); }
    [[nodiscard]] TesselEngine::Button* okButton() { return Find<TesselEngine::Button>("okButton"); }
    [[nodiscard]] TesselEngine::Text* AccidentText() { return Find<TesselEngine::Text>("AccidentText"); }

    // Exactly one of the download choice and the OK button is shown.
    void ShowDownload(bool show);

    // Status text, failure panel and progress bar, each only when wired.
    void SetStatus(const std::string& status);
    void SetAccidentPanelActive(bool active);
    void SetProgressBarActive(bool active);
    void SetProgress(float value);

    static void Register(TesselEngine::ComponentRegistry& registry);

private:
    [[nodiscard]] TesselEngine::GameObject* FindObject(const std::string& field) const;
    template <typename T>
    [[nodiscard]] T* Find(const std::string& field) const {
        TesselEngine::GameObject* object = FindObject(field);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    std::map<std::string, std::string> _wiring;  // field -> child name
};

} // namespace QuenGame
