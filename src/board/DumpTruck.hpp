#pragma once
// The dump truck above the board, which takes pieces the player does not want.
// A level switches it on or off: a switched-off truck is hidden and takes
// nothing. Switching it on when the last level won with this game record had
// no truck sends it off loaded, half-way through its trip, so that it arrives
// back empty after half the trip's time.
//
// A piece dumped on it adds one bar to its gauge; the seventh fills it, costs
// 50 and sends it off to the right and back over COOLDOWN of play clock, during
// which it takes nothing; it comes back empty. It is seen only through a window
// over the top bar, so it vanishes past the window's right edge.
//
// One truck per level, enrolled in the level scope: instance() makes it on first
// use, destroy() (or the end of the level) drops it. The play state places it
// before it reaches the stage, where it takes that place as its parking spot.
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/Scopes.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace platform {
class Shape;
}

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
    [[nodiscard]] std::int64_t timeSpent() const { return _timeSpent; }
    [[nodiscard]] bool isFull() const { return _dumpCount >= CAPACITY; }
    /// One more piece, with "dumpPipe"; the one that fills the truck also costs
    /// DUMP_COST and brings the boss's "dumpCost". Ignored while off or full.
    void dumpPiece(const std::string& kind);
    /// Drops are measured from here.
    [[nodiscard]] double centerX() const;
    [[nodiscard]] double centerY() const;

    /// What a full truck costs.
    static constexpr std::int32_t DUMP_COST = 50;
    /// The parked position, whole numbers; only x is used. Unless set before,
    /// the truck takes its position when it reaches the stage.
    static constexpr int UNSET = std::numeric_limits<int>::min();
    int startX = UNSET;
    int startY = UNSET;

    /// The gauge (one bar per piece) and, while full and unpaused, the trip.
    void update() override;
    /// The gauge's bars, for checks.
    [[nodiscard]] const std::shared_ptr<platform::Shape>& fillBars() const { return _fillBars; }
    /// The window the truck is seen through; made once.
    [[nodiscard]] const std::shared_ptr<platform::Shape>& window() const { return _window; }

    /// The sprite teardown; the next instance() is a fresh truck.
    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    static inline ScopedInstance<DumpTruck, Scope::Level> _instance;

    bool _enabled = true;
    int _dumpCount = 0;
    std::int64_t _timeSpent = 0;
    std::int64_t _lastTick = 0;
    std::shared_ptr<platform::Shape> _fillBars;
    std::shared_ptr<platform::Shape> _window;
};

} // namespace zozizav
