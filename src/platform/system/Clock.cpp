/*
 * Reads the standard clocks as whole numbers; wall-clock changes do not move SteadyClock, which
 * counts from its own start.
 */
#include "platform/system/Clock.hpp"

#include <chrono>

namespace platform {

namespace {
std::int64_t steadyNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

SteadyClock::SteadyClock() : _startNs(steadyNs()) {}

// Subtracts before dividing, so 1,999,999 ns after construction gives 1.
std::int64_t SteadyClock::milliseconds() const { return (steadyNs() - _startNs) / 1'000'000; }

std::int64_t epochMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace platform
