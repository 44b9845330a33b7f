#include "platform/system/Random.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

DefaultRandom::DefaultRandom() : _engine(std::random_device{}()) {}

DefaultRandom::DefaultRandom(std::uint64_t seed) : _engine(seed) {}

double DefaultRandom::next()
{
    // 53 random bits give every double in [0, 1) its fair share and never 1.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next()
{
    if (_values.empty()) {
        return _fallback.next();
    }
    double value = _values.front();
    _values.pop_front();
    // Keep the contract even for a careless script.
    if (!(value >= 0.0)) {
        return 0.0;
    }
    return std::min(value, std::nextafter(1.0, 0.0));
}

} // namespace platform
