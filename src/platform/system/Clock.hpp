#pragma once
// Millisecond clocks. The game reads time only through a Clock that the host
// installs, so tests step a ManualClock and never sleep.
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the clock started.
    [[nodiscard]] virtual std::int64_t milliseconds() const = 0;
};

/// Real time since construction, from the monotonic clock.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    [[nodiscard]] std::int64_t milliseconds() const override;

private:
    std::int64_t _startNs;
};

/// Time that moves only when told to.
class ManualClock final : public Clock {
public:
    [[nodiscard]] std::int64_t milliseconds() const override { return _ms; }
    void set(std::int64_t ms) { _ms = ms; }
    void advance(std::int64_t ms) { _ms += ms; }

private:
    std::int64_t _ms = 0;
};

/// Wall-clock milliseconds since the Unix epoch (screenshot names and the like).
[[nodiscard]] std::int64_t epochMilliseconds();

} // namespace platform
