// What a peer has seen of the module, kept for tests to read and wait on from any thread: every
// frame received, the connections and the problems met on the IO thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuenTools::Peer {

// `Frame` has a `std::size_t Index` the record sets.
template <typename Frame>
class FrameRecord final {
public:
    using Predicate = std::function<bool(const Frame&)>;

    // Runs `action` under the record's lock, for state a peer must keep in step with the record.
    template <typename Action>
    decltype(auto) Locked(Action&& action) const {
        std::lock_guard lock(_mutex);
        return action();
    }

    // Numbers and keeps `frame`, runs `alsoLocked(kept)` under the same lock and wakes the waiters.
    template <typename Action>
    Frame Add(Frame frame, Action&& alsoLocked) {
        {
            std::lock_guard lock(_mutex);
            frame.Index = _frames.size();
            _frames.push_back(frame);
            alsoLocked(_frames.back());
        }
        _changed.notify_all();
        return frame;
    }

    // The `connection`-th connection is open; `alsoLocked()` runs under the same lock.
    template <typename Action>
    void Connected(std::size_t connection, Action&& alsoLocked) {
        {
            std::lock_guard lock(_mutex);
            _connections = connection;
            _connected = true;
            alsoLocked();
        }
        _changed.notify_all();
    }
    void Connected(std::size_t connection) {
        Connected(connection, [] {});
    }

    // A connection closed; only the newest one counts for IsConnected.
    void Disconnected(std::size_t connection) {
        {
            std::lock_guard lock(_mutex);
            if (connection == _connections) _connected = false;
        }
        _changed.notify_all();
    }

    void NoteProblem(std::string problem) {
        std::lock_guard lock(_mutex);
        _problems.push_back(std::move(problem));
    }

    [[nodiscard]] std::vector<Frame> Frames() const { return Locked([&] { return _frames; }); }
    [[nodiscard]] std::size_t FrameCount() const { return Locked([&] { return _frames.size(); }); }
    [[nodiscard]] bool IsConnected() const { return Locked([&] { return _connected; }); }
    [[nodiscard]] std::size_t ConnectionCount() const { return Locked([&] { return _connections; }); }
    [[nodiscard]] std::vector<std::string> Problems() const { return Locked([&] { return _problems; }); }

    // The first kept frame at or after `fromIndex` that matches; empty on timeout.
    [[nodiscard]] std::optional<Frame> WaitForFrame(const Predicate& predicate, std::chrono::milliseconds timeout, std::size_t fromIndex) const {
        std::unique_lock lock(_mutex);
        std::size_t next = fromIndex;
        std::optional<Frame> found;
        _changed.wait_for(lock, timeout, [&] {
            for (; next < _frames.size(); ++next) {
                if (!predicate(_frames[next])) continue;
                found = _frames[next];
                return true;
            }
            return false;
        });
        return found;
    }

    [[nodiscard]] bool WaitForFrameCount(std::size_t count, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, timeout, [&] { return _frames.size() >= count; });
    }

    // True once the `count`-th connection has been accepted and is still open.
    [[nodiscard]] bool WaitForConnection(std::chrono::milliseconds timeout, std::size_t count) const {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, timeout, [&] { return _connected && _connections >= count; });
    }

    // True once a connection has been accepted and none is open any more.
    [[nodiscard]] bool WaitForDisconnection(std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, timeout, [&] { return !_connected && _connections > 0; });
    }

private:
    mutable std::mutex _mutex;  // guards everything below
    mutable std::condition_variable _changed;
    std::vector<Frame> _frames;
    std::vector<std::string> _problems;
    bool _connected = false;
    std::size_t _connections = 0;
};

} // namespace QuenTools::Peer
