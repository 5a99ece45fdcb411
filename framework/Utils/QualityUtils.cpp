#include "framework/Utils/QualityUtils.h"

#include "engine/Platform/SystemInfo.h"
#include "framework/Utils/ConvertUtils.h"
#include "framework/Utils/EnvUtils.h"

#include <string>

namespace QuenFramework::Utils {

namespace {

using Info = QualityUtils::QualityInfo;
using Level = QualityUtils::QualityLevel;

Info ByMemory(int megabytes) {
    if (megabytes >= 7169) return {Level::Height, QualityUtils::Fps60};
    if (megabytes >= 3073) return {Level::Middle, QualityUtils::Fps30};
    return {Level::Low, QualityUtils::Fps30};
}

// "Apple A12 GPU" names the chip generation 12.
Info ByChip(const std::string& deviceName) {
    std::string rest;
    for (const char c : deviceName) {
        if ((c >= '0' && c <= '9') || c == '.') rest += c;
    }
    const int32_t n = ConvertUtils::ToInt32(rest, 0);
    if (deviceName.find('A' + std::to_string(n)) == std::string::npos) return {Level::Height, QualityUtils::Fps60};
    if (n <= 7) return {Level::Low, QualityUtils::Fps30};
    if (n <= 10) return {Level::Middle, QualityUtils::Fps30};
    if (n <= 12) return {Level::Middle, QualityUtils::Fps60};
    return {Level::Height, QualityUtils::Fps60};
}

} // namespace

QualityUtils::QualityInfo QualityUtils::DefaultQuality() {
    switch (EnvUtils::GetPlatform()) {
    case Platform::Android: return ByMemory(TesselEngine::SystemInfo::SystemMemorySize());
    case Platform::IOS: return ByChip(TesselEngine::SystemInfo::GraphicsDeviceName());
    default: return {Level::Height, Fps60};
    }
}

} // namespace QuenFramework::Utils
