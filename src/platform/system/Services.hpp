#pragma once
// The services a host supplies to everything that runs on it: the clock, the
// random source and the deferred-notification queue. A host installs its own
// with a ServicesScope; outside any scope a process default serves (steady
// clock, entropy-seeded random), so that nothing ever finds them missing.
#include "platform/system/Clock.hpp"
#include "platform/system/DeferredQueue.hpp"
#include "platform/system/Random.hpp"

#include <memory>

namespace platform {

struct Services {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<DeferredQueue> deferred;
};

/// The services in force. Never has a null member.
[[nodiscard]] Services& services();

/// Installs services for its lifetime (a null member keeps the one in force)
/// and restores the previous ones when it ends. Scopes nest.
class ServicesScope {
public:
    explicit ServicesScope(Services replacement);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services _previous;
};

/// A hint that now is a good moment to release memory; nothing to do here.
inline void gcHint() {}

} // namespace platform
