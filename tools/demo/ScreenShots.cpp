/*
 * Turns a call per frame into numbered PNG files, with one try for each stay on a screen. Frame
 * captures a picture while the stay is unsaved and hands over to Save once the name has held for
 * SettleFrames calls, or has changed before that. _saved carries this between calls, so a screen
 * that comes back later is pictured again under a new number.
 */
#include "tools/demo/ScreenShots.h"

#include "engine/Assets/ImageConversion.h"
#include "engine/Rendering/ScreenCapture.h"
#include "engine/Scenes/SceneManager.h"
#include "tools/demo/FarmWalkParts.h"
#include "tools/demo/ScreenWatch.h"

#include <cstdio>
#include <fstream>

namespace QuenDemo {

namespace {

// A screen name as a file name: letters and digits kept, anything else a dash.
std::string FileNamePart(const std::string& name) {
    std::string part;
    for (const char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        part += plain ? c : '-';
    }
    return part.empty() ? "screen" : part;
}

} // namespace

// A panel coming up changes the name, so Frame takes it for a new screen with its own picture.
std::string ScreenName() {
    std::string name = TesselEngine::SceneManager::GetActiveScene().name();
    if (QuestionShown()) name += " question";
    if (FailureShown()) name += " failure";
    if (BootFailShown()) name += " boot-failure";
    if (auto* screens = WalkParts::Screens()) name += " " + screens->Peek().Name();
    return name;
}

ScreenShots::ScreenShots(std::filesystem::path folder) : _folder(std::move(folder)) { std::filesystem::create_directories(_folder); }

std::filesystem::path ScreenShots::Frame() { return Frame(ScreenName()); }

std::filesystem::path ScreenShots::Frame(const std::string& screen) {
    std::filesystem::path written;
    if (screen != _screen) {
        // Save names the file from _screen, so it must run before the new name is stored. _saved
        // starts true, so the first call has nothing to flush.
        if (!_saved) written = Save();  // it went before it settled: its last picture
        _screen = screen;
        _frames = 0;
        _saved = false;
    }
    if (_saved) return written;
    _last = TesselEngine::ScreenCapture::CaptureScreenshotAsTexture();
    if (++_frames >= SettleFrames) written = Save();
    return written;
}

std::filesystem::path ScreenShots::Save() {
    // Set before the attempt, so a failed picture is not tried again on the next frame.
    _saved = true;
    auto picture = std::move(_last);
    if (picture == nullptr) return {};
    char number[16];
    // _count rises only after a good write: with 3 files written this gives "004-", and a failure
    // leaves that number to the next picture.
    std::snprintf(number, sizeof number, "%03zu-", _count + 1);
    const auto file = _folder / (number + FileNamePart(_screen) + ".png");
    const auto png = TesselEngine::ImageConversion::EncodeToPNG(*picture);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        std::fprintf(stderr, "demo: the picture of %s could not be written to %s\n", _screen.c_str(), file.c_str());
        return {};
    }
    ++_count;
    return file;
}

} // namespace QuenDemo
