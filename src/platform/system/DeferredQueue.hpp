#pragma once
// Notifications that must not run inside the call that caused them (a sound
// finished, an image decoded). Anything posted, from any thread, runs at the
// frame's fixed delivery point, in the order posted; what is posted while the
// queue delivers waits for the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class DeferredQueue {
public:
    void post(std::function<void()> task);
    /// Runs everything posted before this call. Returns how many ran.
    std::size_t deliver();
    [[nodiscard]] std::size_t pending() const;
    /// Drops everything pending without running it (shutdown).
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _tasks;
};

} // namespace platform
