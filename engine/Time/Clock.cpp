/*
 * Derives every reading from one mutex-guarded ClockState. The tick reading comes either from the
 * steady clock plus an offset or, in virtual mode, from a stored counter that Advance moves. Wall
 * time is a base in milliseconds plus the ticks elapsed since first use, so it follows virtual
 * time too. Sleepers wait on a shared condition variable; mode changes, Advance and WakeSleepers
 * bump the generation under the lock and then notify them.
 */
#include "engine/Time/Clock.h"

#include <condition_variable>
#include <ctime>
#include <mutex>

namespace TesselEngine {

namespace {

using Steady = std::chrono::steady_clock;

struct ClockState {
    std::mutex mutex;
    std::condition_variable wake;
    bool isVirtual = false;
    int64_t virtualTicks = 0;       // reading while virtual
    int64_t realOffset = 0;         // reading = steady + realOffset while real
    int64_t startTicks = 0;         // reading at first use
    int64_t wallAtStartMs = 0;      // UTC ms at the start reading
    uint64_t generation = 0;        // bumped on every advance and wake

    ClockState() {
        realOffset = 0;
        startTicks = SteadyNow();
        wallAtStartMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    }

    static int64_t SteadyNow() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now().time_since_epoch()).count();
    }

    // The caller must hold mutex, since the mode and the value that goes with it change together.
    int64_t ReadLocked() const { return isVirtual ? virtualTicks : SteadyNow() + realOffset; }
};

ClockState& State() {
    // Built on the first call to a Clock method that needs it, which fixes the zero point of
    // RealtimeSinceStartup.
    static ClockState state;
    return state;
}

DateTimeParts FromTm(const std::tm& tm, int millisecond) {
    DateTimeParts parts;
    parts.year = tm.tm_year + 1900;
    parts.month = tm.tm_mon + 1;
    parts.day = tm.tm_mday;
    parts.hour = tm.tm_hour;
    parts.minute = tm.tm_min;
    parts.second = tm.tm_sec;
    parts.millisecond = millisecond;
    parts.dayOfWeek = tm.tm_wday;
    return parts;
}

// Rounds down where plain division rounds toward zero, so instants before 1970 split correctly:
// -1500 ms gives second -2, and -1500 + 2000 leaves millisecond 500, within 0..999.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

} // namespace

int64_t Clock::Ticks() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.ReadLocked();
}

double Clock::RealtimeSinceStartup() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return static_cast<double>(s.ReadLocked() - s.startTicks) / static_cast<double>(Frequency);
}

int64_t Clock::UtcNowMilliseconds() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The system clock is read just once, in ClockState, so later changes to it do not show here.
    return s.wallAtStartMs + FloorDiv(s.ReadLocked() - s.startTicks, 1'000'000);
}

DateTimeParts Clock::UtcNow() { return ToUtc(UtcNowMilliseconds()); }
DateTimeParts Clock::LocalNow() { return ToLocal(UtcNowMilliseconds()); }

DateTimeParts Clock::ToLocal(int64_t utcMilliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMilliseconds, 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return FromTm(tm, static_cast<int>(utcMilliseconds - FloorDiv(utcMilliseconds, 1000) * 1000));
}

DateTimeParts Clock::ToUtc(int64_t utcMilliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMilliseconds, 1000));
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    return FromTm(tm, static_cast<int>(utcMilliseconds - FloorDiv(utcMilliseconds, 1000) * 1000));
}

int64_t Clock::LocalOffsetSeconds(int64_t utcMilliseconds) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMilliseconds, 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    // Seconds east of UTC, with daylight saving time counted if it applies at that instant.
    return tm.tm_gmtoff;
}

void Clock::SetVirtual(bool isVirtual) {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.isVirtual == isVirtual) return;
        // Read under the old mode, before the flag flips, so the new mode can go on from the same
        // value.
        const int64_t now = s.ReadLocked();
        s.isVirtual = isVirtual;
        if (isVirtual) {
            s.virtualTicks = now;
        } else {
            // Chosen so that steady + realOffset equals now: leaving virtual mode at 500 with the
            // steady clock at 2000 gives -1500, and the next reading continues from 500.
            s.realOffset = now - ClockState::SteadyNow();
        }
        ++s.generation;
    }
    s.wake.notify_all();
}

bool Clock::IsVirtual() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.isVirtual;
}

void Clock::Advance(std::chrono::nanoseconds delta) {
    if (delta.count() <= 0) return;
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        // In real mode the call is ignored, as is a zero or negative delta above, so the reading
        // cannot be pushed back.
        if (!s.isVirtual) return;
        s.virtualTicks += delta.count();
        ++s.generation;
    }
    s.wake.notify_all();
}

void Clock::SetWallClock(int64_t utcMilliseconds) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Solves UtcNowMilliseconds for its base: with 5000 ms elapsed, asking for 100000 stores
    // 95000. Ticks stay as they are, so sleepers' deadlines are unaffected.
    s.wallAtStartMs = utcMilliseconds - FloorDiv(s.ReadLocked() - s.startTicks, 1'000'000);
}

bool Clock::SleepUntil(int64_t deadlineTicks, const std::atomic<bool>& stop) {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    while (true) {
        // Tested before the deadline, so a stopped sleeper gets false even when its time has also
        // come.
        if (stop.load()) return false;
        const int64_t now = s.ReadLocked();
        if (now >= deadlineTicks) return true;
        if (s.isVirtual) {
            // Taken under the lock, which wait gives up only once it is waiting, so an Advance in
            // between cannot be missed. This wait has no timeout: setting stop alone does not end
            // it, WakeSleepers must follow.
            const uint64_t seen = s.generation;
            s.wake.wait(lock, [&] { return s.generation != seen; });
            continue;
        }
        // Bounded waits, so that a switch to virtual mode is noticed.
        const auto wait = std::min<int64_t>(deadlineTicks - now, 50'000'000);
        // Needs no predicate, because the loop checks everything again after any wakeup. A
        // deadline 120 ms away is waited for in steps of about 50, 50 and 20 ms.
        s.wake.wait_for(lock, std::chrono::nanoseconds(wait));
    }
}

void Clock::WakeSleepers() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        // Without the bump a virtual sleeper would find its generation unchanged and go back to
        // waiting. Set the stop flag before calling this, or the sleeper may re-check too early.
        ++s.generation;
    }
    s.wake.notify_all();
}

} // namespace TesselEngine
