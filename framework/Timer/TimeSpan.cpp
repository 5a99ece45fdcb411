/*
 * Formats a duration by splitting its magnitude into days, hours, minutes, seconds and a
 * seven-digit fraction, leaving out days and fraction when they are zero. For example,
 * 937,845,000,000 units are 93,784.5 seconds and print as 1.02:03:04.5000000.
 */
#include "framework/Timer/TimeSpan.h"

#include <cstdio>

namespace QuenFramework::Timer {

std::string TimeSpanText(TimeSpan value) {
    int64_t units = value.count();
    const bool negative = units < 0;
    // Work on the magnitude as unsigned so that the most negative value has one too.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    // The remainder below one second, in 100-ns units; each division below then strips one larger
    // unit, so the order matters.
    const uint64_t fraction = magnitude % 10'000'000;
    magnitude /= 10'000'000;
    const uint64_t seconds = magnitude % 60;
    magnitude /= 60;
    const uint64_t minutes = magnitude % 60;
    magnitude /= 60;
    const uint64_t hours = magnitude % 24;
    const uint64_t days = magnitude / 24;

    char buffer[64];
    int length = 0;
    if (days > 0) {
        length = std::snprintf(buffer, sizeof buffer, "%s%llu.%02llu:%02llu:%02llu", negative ? "-" : "",
                               static_cast<unsigned long long>(days), static_cast<unsigned long long>(hours),
                               static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
    } else {
        length = std::snprintf(buffer, sizeof buffer, "%s%02llu:%02llu:%02llu", negative ? "-" : "",
                               static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                               static_cast<unsigned long long>(seconds));
    }
    std::string text(buffer, static_cast<size_t>(length));
    if (fraction == 0) return text;
    // The buffer can be reused because text already holds its own copy. Zero padding keeps the
    // place value: a fraction of 5 units prints as .0000005.
    std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
    return text + buffer;
}

} // namespace QuenFramework::Timer
