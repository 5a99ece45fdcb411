// Runs a test in a POSIX time zone and puts the process's zone back when it ends, however the
// test ends, so that a later test in the same process reads the zone it started with.
//
//   QuenTest::TimeZoneOverride zone("CST-8");  // UTC+8, no summer time
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace QuenTest {

class TimeZoneOverride final {
public:
    explicit TimeZoneOverride(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        Set(zone);
    }
    ~TimeZoneOverride() {
        if (_old) {
            Set(_old->c_str());
            return;
        }
        ::unsetenv("TZ");
        ::tzset();
    }
    TimeZoneOverride(const TimeZoneOverride&) = delete;
    TimeZoneOverride& operator=(const TimeZoneOverride&) = delete;

private:
    static void Set(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    std::optional<std::string> _old;
};

} // namespace QuenTest
