/*
 * Holds one process-wide record of what the program has told the reporter, with every access under
 * one mutex, and can hook std::terminate to print an uncaught exception. The setters work with or
 * without Start, and Current returns a copy that the caller can read without the lock.
 */
#include "engine/CrashReport/CrashReporter.h"

#include <exception>
#include <iostream>
#include <mutex>

namespace TesselEngine {

namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

CrashReporter::State& Recorded() {
    static CrashReporter::State state;
    return state;
}

std::terminate_handler previousTerminate = nullptr;

// Writes what ended the process (the exception's message and the scene index, never user data), then
// lets the previous handler end it.
void ReportUncaughtException() {
    int scene = -1;
    {
        // Held for this block only, so the previous handler can call the reporter without
        // deadlock.
        std::lock_guard lock(Mutex());
        auto& state = Recorded();
        ++state.uncaughtExceptionCount;
        scene = state.currentScene;
    }
    std::string what = "unknown exception";
    if (auto current = std::current_exception()) {
        // Rethrowing gives access to the message; anything not derived from std::exception keeps
        // the default text.
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
    }
    std::cerr << "CrashReporter: uncaught exception in scene " << scene << ": " << what << std::endl;
    if (previousTerminate != nullptr) previousTerminate();
    // A terminate handler must not return, so this covers a previous handler that is absent or
    // comes back.
    std::abort();
}

} // namespace

void CrashReporter::Start(std::string appId, CrashReportLevel reportLevel) {
    std::lock_guard lock(Mutex());
    auto& state = Recorded();
    state.started = true;
    state.appId = std::move(appId);
    state.reportLevel = reportLevel;
}

void CrashReporter::EnableUncaughtExceptionHandler() {
    std::lock_guard lock(Mutex());
    auto& state = Recorded();
    // A second installation could store this handler as its own predecessor, and it would then
    // call itself endlessly.
    if (state.uncaughtExceptionHandlerEnabled) return;
    state.uncaughtExceptionHandlerEnabled = true;
    previousTerminate = std::set_terminate(ReportUncaughtException);
}

void CrashReporter::SetCurrentScene(int buildIndex) {
    std::lock_guard lock(Mutex());
    Recorded().currentScene = buildIndex;
}

void CrashReporter::SetUserId(std::string userId) {
    std::lock_guard lock(Mutex());
    Recorded().userId = std::move(userId);
}

CrashReporter::State CrashReporter::Current() {
    std::lock_guard lock(Mutex());
    return Recorded();
}

} // namespace TesselEngine
