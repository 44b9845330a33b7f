#pragma once
// The dump truck above the board, which takes pieces the player does not want.
// A level switches it on or off: a switched-off truck is hidden and takes
// nothing. Switching it on when the last level won with this game record had
// no truck sends it off loaded, half-way through its trip, so that it arrives
// back empty after half the trip's time.
//
// One truck per level, enrolled in the level scope: instance() makes it on first
// use, destroy() (or the end of the level) drops it.
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/Scopes.hpp"

#include <cstdint>
#include <memory>

namespace zozizav {

class DumpTruck : public MovieSprite {
public:
    /// Pieces that fill the truck.
    static constexpr int CAPACITY = 7;
    /// Milliseconds of play clock for the trip out and back.
    static constexpr std::uint32_t COOLDOWN = 15000;

    DumpTruck();

    /// The truck, made on first use.
    [[nodiscard]] static std::shared_ptr<DumpTruck> instance() { return _instance.instance(); }
    /// The truck, or null; never makes one.
    [[nodiscard]] static std::shared_ptr<DumpTruck> instanceIfAny() { return _instance.ifAny(); }

    [[nodiscard]] bool enabled() const { return _enabled; }
    /// Stores the switch and shows the truck exactly when it is on.
    void setEnabled(bool value);

    /// Pieces loaded, 0 to CAPACITY.
    [[nodiscard]] int dumpCount() const { return _dumpCount; }
    /// Milliseconds of the trip under way.
    [[nodiscard]] std::uint32_t timeSpent() const { return _timeSpent; }

    /// The sprite teardown; the next instance() is a fresh truck.
    void destroy() override;

private:
    static inline ScopedInstance<DumpTruck, Scope::Level> _instance;

    bool _enabled = true;
    int _dumpCount = 0;
    std::uint32_t _timeSpent = 0;
};

} // namespace zozizav
