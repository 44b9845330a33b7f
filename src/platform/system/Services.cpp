/*
 * Keeps one process-wide set of services, which a scope swaps in part and later puts back whole.
 */
#include "platform/system/Services.hpp"

namespace platform {

Services& services()
{
    static Services current{std::make_shared<SteadyClock>(), std::make_shared<DefaultRandom>(),
                            std::make_shared<DeferredQueue>()};
    return current;
}

// The copy in _previous shares ownership, so replaced services stay alive until the scope ends.
// Nested scopes must end in reverse order.
ServicesScope::ServicesScope(Services replacement) : _previous(services())
{
    Services& current = services();
    if (replacement.clock) {
        current.clock = std::move(replacement.clock);
    }
    if (replacement.random) {
        current.random = std::move(replacement.random);
    }
    if (replacement.deferred) {
        current.deferred = std::move(replacement.deferred);
    }
}

ServicesScope::~ServicesScope() { services() = std::move(_previous); }

} // namespace platform
