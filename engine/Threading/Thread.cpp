/*
 * Keeps each thread's id and name in thread-local storage, so only the id counter is shared.
 * NamedThread sets both before its body runs, and joins where a std::thread still joinable would
 * terminate the process.
 */
#include "engine/Threading/Thread.h"

#include <pthread.h>

#include <atomic>

namespace TesselEngine {

namespace {

std::atomic<int> nextManagedId{1};

struct ThreadIdentity {
    int managedId = 0;
    std::string name;
};

ThreadIdentity& Identity() {
    thread_local ThreadIdentity identity;
    return identity;
}

} // namespace

int Thread::CurrentManagedThreadId() {
    auto& identity = Identity();
    // Zero marks an id not yet assigned; the counter starts at 1.
    if (identity.managedId == 0) identity.managedId = nextManagedId.fetch_add(1);
    return identity.managedId;
}

const std::string& Thread::CurrentName() { return Identity().name; }

void Thread::SetCurrentName(std::string name) {
    // The OS limit is 15 bytes: "RenderingWorker12" shows there as "RenderingWorker", while
    // CurrentName keeps it whole.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    Identity().name = std::move(name);
}

NamedThread::NamedThread(std::string name, std::function<void()> body)
    : _thread([name = std::move(name), body = std::move(body)]() mutable {
          Thread::SetCurrentName(std::move(name));
          (void)Thread::CurrentManagedThreadId();
          body();
      }) {}

NamedThread& NamedThread::operator=(NamedThread&& other) noexcept {
    if (this == &other) return *this;
    // Blocks until the old body returns.
    if (_thread.joinable()) _thread.join();
    _thread = std::move(other._thread);
    return *this;
}

NamedThread::~NamedThread() {
    if (_thread.joinable()) _thread.join();
}

void NamedThread::Join() {
    // A thread cannot join itself, so such a call does nothing.
    if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

void NamedThread::Detach() {
    if (_thread.joinable()) _thread.detach();
}

} // namespace TesselEngine
