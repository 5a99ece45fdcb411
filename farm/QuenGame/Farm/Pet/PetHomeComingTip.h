// Which tip a fed pet back home gives its owner: since when it has been home, from the host's
// stamp of its return. Both the farm's tip and the pet page's speak it.
#pragma once

#include "comm/Modules/Foundation/ConfigTables/Model/PetTipsConfig.h"
#include "engine/Time/Clock.h"

#include <cstdint>

namespace QuenGame::Farm::Pet {

// The host stamps in seconds since 1970 UTC, so the age is taken in UTC: the device's own time
// zone never enters.
inline ::Modules::Foundation::ConfigTables::Model::PetTipsConfig::TipsType PetHomeComingTip(int64_t sendDt) {
    using TipsType = ::Modules::Foundation::ConfigTables::Model::PetTipsConfig::TipsType;
    constexpr int64_t SixHours = 21600;
    constexpr int64_t OneDay = 86400;
    const int64_t elapsed = TesselEngine::Clock::UtcNowMilliseconds() / 1000 - sendDt;
    if (elapsed <= SixHours) return TipsType::UnreadMsg6Hours;
    if (elapsed <= OneDay) return TipsType::UnreadMsg24Hours;
    return TipsType::UnreadMsg1Day;
}

} // namespace QuenGame::Farm::Pet
