// When a farm record happened, as the rows show it: local time "yyyy-MM-dd HH:mm:ss".
#pragma once

#include "framework/Utils/DateTime.h"

#include <cstdint>
#include <string>

namespace QuenGame::Farm::Notice {

[[nodiscard]] inline std::string RecordTime(int32_t unixSeconds) {
    using QuenFramework::Utils::DateTime;
    const DateTime at(DateTime::UnixEpochTicks + static_cast<int64_t>(unixSeconds) * DateTime::TicksPerSecond, QuenFramework::Utils::DateTimeKind::Utc);
    return at.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss");
}

} // namespace QuenGame::Farm::Notice
