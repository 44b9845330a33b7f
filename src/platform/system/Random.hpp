#pragma once
// The one uniform random source of the game, r in [0, 1). Injected by the host
// so that tests script every draw.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A uniform draw with 0 <= r < 1.
    [[nodiscard]] virtual double next() = 0;
};

class DefaultRandom final : public RandomSource {
public:
    DefaultRandom();                           ///< seeded from the system's entropy
    explicit DefaultRandom(std::uint64_t seed);
    [[nodiscard]] double next() override;

private:
    std::mt19937_64 _engine;
};

/// Gives the scripted values in order, then draws from a fixed-seed generator,
/// so that a test that scripts too few draws still repeats exactly.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : _values(values) {}
    void push(double value) { _values.push_back(value); }
    [[nodiscard]] std::size_t remaining() const { return _values.size(); }
    [[nodiscard]] double next() override;

private:
    std::deque<double> _values;
    DefaultRandom _fallback{1};
};

} // namespace platform
