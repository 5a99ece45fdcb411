// The video-capture kit as the module reaches it: it is told the Android SDK version the host
// reports, which decides its encoder path on the phone. Headless, it keeps what it was told so the
// demo and tests can read it back. Lives as long as the engine.
//
//   TesselEngine::Kits::VideoCapture::Current().SetAndroidSdkVersion(30);
#pragma once

#include <atomic>

namespace TesselEngine::Kits {

class VideoCapture final {
public:
    VideoCapture() = default;

    // The running engine's kit.
    [[nodiscard]] static VideoCapture& Current();

    void SetAndroidSdkVersion(int version) { _androidSdkVersion.store(version); }
    // 0 until the module tells it.
    [[nodiscard]] int AndroidSdkVersion() const { return _androidSdkVersion.load(); }

private:
    std::atomic<int> _androidSdkVersion{0};
};

} // namespace TesselEngine::Kits
