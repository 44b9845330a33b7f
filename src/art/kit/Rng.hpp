#pragma once
// A small deterministic generator for placing strokes by hand-like scatter:
// the same seed draws the same picture on every run. Art only; the game's
// own chance goes through the injectable random source.
#include <cstdint>
#include <string_view>

namespace zozizav {

class Rng {
public:
    explicit Rng(std::uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
    /// Seeded from a name, so that each picture has its own scatter.
    explicit Rng(std::string_view name) : Rng(hash(name)) {}

    /// In [0, 1).
    double next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return double(_state >> 8) / double(1u << 24);
    }
    /// In [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
    /// A whole number in [0, n).
    int below(int n) { return n <= 0 ? 0 : int(next() * n); }

    static constexpr std::uint32_t hash(std::string_view text)
    {
        std::uint32_t h = 2166136261u;
        for (const char c : text) {
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return h;
    }

private:
    std::uint32_t _state;
};

} // namespace zozizav
