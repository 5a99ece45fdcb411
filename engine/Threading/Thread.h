// Named threads with small managed ids, as log lines and main-thread checks need them.
// Every thread gets an id on first ask (1, 2, 3... in order of asking); a thread started
// through NamedThread also carries its name, which the OS sees too (first 15 bytes).
#pragma once

#include <functional>
#include <string>
#include <thread>

namespace TesselEngine {

class Thread final {
public:
    // The calling thread's managed id; assigned on first use, never reused.
    [[nodiscard]] static int CurrentManagedThreadId();
    // The calling thread's name, empty when it has none.
    [[nodiscard]] static const std::string& CurrentName();
    static void SetCurrentName(std::string name);
};

// A std::thread that names itself before running its body; joins on destruction.
class NamedThread final {
public:
    NamedThread() = default;
    NamedThread(std::string name, std::function<void()> body);
    NamedThread(NamedThread&&) noexcept = default;
    NamedThread& operator=(NamedThread&& other) noexcept;
    ~NamedThread();

    [[nodiscard]] bool Joinable() const { return _thread.joinable(); }
    [[nodiscard]] std::thread::id Id() const { return _thread.get_id(); }
    void Join();
    void Detach();

private:
    std::thread _thread;
};

} // namespace TesselEngine
