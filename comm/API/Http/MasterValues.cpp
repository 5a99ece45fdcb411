/*
 * Keeps one process-wide MasterValues behind a mutex; Read copies it out and Store replaces it
 * whole, so readers never see a half-written set.
 */
#include "comm/API/Http/MasterValues.h"

#include <mutex>

namespace QuenFramework::API::Http {

namespace {

std::mutex& StoreMutex() {
    static std::mutex mutex;
    return mutex;
}

MasterValues& Stored() {
    static MasterValues values;
    return values;
}

} // namespace

MasterValues MasterValues::Read() {
    std::lock_guard lock(StoreMutex());
    // The copy is finished before the lock is released.
    return Stored();
}

void MasterValues::Store(MasterValues values) {
    std::lock_guard lock(StoreMutex());
    Stored() = std::move(values);
}

} // namespace QuenFramework::API::Http
