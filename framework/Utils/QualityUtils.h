// The device's default render quality and frame rate, chosen from its memory (Android) or
// its chip generation (iOS).
#pragma once

#include <cstdint>

namespace QuenFramework::Utils {

class QualityUtils final {
public:
    enum class QualityLevel { Low = 1, Middle = 2, Height = 3 };

    struct QualityInfo {
        QualityUtils::QualityLevel QualityLevel = QualityUtils::QualityLevel::Height;
        int32_t Fps = 60;  // frames per second
        friend bool operator==(const QualityInfo&, const QualityInfo&) = default;
    };

    static constexpr int32_t Fps30 = 30;
    static constexpr int32_t Fps60 = 60;

    [[nodiscard]] static QualityInfo DefaultQuality();
};

} // namespace QuenFramework::Utils
