// The screens the demo passes, saved as PNG pictures from the engine's screen capture so that a
// person can look at them: one file per screen, numbered in the order they came
// ("004-FarmScene-ShopViewController.png"), taken once the screen has stood a few frames (its
// lists and images in), or on its last frame when it goes sooner.
//
//     ScreenShots shots("build/shots");
//     ... each frame, after the engine's step: if (auto file = shots.Frame(); !file.empty()) ...
#pragma once

#include "engine/Rendering/RenderTexture.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace QuenDemo {

// The screen as the walk names it: the scene, the panel up on it (the download question, a
// failure, the boot failure) and the farm's top screen.
[[nodiscard]] std::string ScreenName();

class ScreenShots final {
public:
    static constexpr int SettleFrames = 6;

    // Creates the folder. Throws std::filesystem::filesystem_error when it cannot.
    explicit ScreenShots(std::filesystem::path folder);

    // One frame on the named screen (ScreenName() by default); the file written, if any. A
    // picture that cannot be written is said on stderr and skipped.
    std::filesystem::path Frame();
    std::filesystem::path Frame(const std::string& screen);
    [[nodiscard]] std::size_t Count() const { return _count; }
    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path Save();

    std::filesystem::path _folder;
    std::size_t _count = 0;
    std::string _screen;                      // the screen now shown
    int _frames = 0;                          // frames it has stood
    bool _saved = true;                       // its picture is written
    std::shared_ptr<TesselEngine::RenderTexture> _last;  // its latest picture while not yet saved
};

} // namespace QuenDemo
