#pragma once
// The gas flow of one level. For now it holds the chain (the tiles the gas
// will pass, start tile first, as the board last walked it), keeps the flag
// that says whether that chain is complete and sound, and answers whether the
// gas has already passed a tile. The countdown and the flow itself build on it.
//
// One controller per level, enrolled in the level scope: instance() makes it on
// first use, destroy() (or the end of the level) drops it.
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <vector>

namespace zozizav {

class Grid;
class Tile;

class FlowController {
public:
    /// The controller, made on first use. Holding the pointer keeps a destroyed one alive.
    [[nodiscard]] static std::shared_ptr<FlowController> instance() { return _instance.instance(); }
    /// The controller, or null when none has been made this level; never makes one.
    [[nodiscard]] static std::shared_ptr<FlowController> instanceIfAny() { return _instance.ifAny(); }

    /// Remembers the board (not owned; the play state keeps it).
    void init(std::shared_ptr<Grid> grid);
    /// Forgets the chain and the board; the next instance() is a fresh controller.
    void destroy();

    /// The board's new chain. The complete flag is not recomputed here.
    void setChain(std::vector<std::shared_ptr<Tile>> tiles);
    [[nodiscard]] const std::vector<std::shared_ptr<Tile>>& getChain() const { return _chain; }

    /// Recomputes the flag: true only when the chain runs from the start tile to
    /// the end tile and leaves it through the end kind's exit, with no pipe on it
    /// broken or building and no leak, crack, bomb or explosion on its tiles.
    void updateStatusForChainComplete();
    [[nodiscard]] bool isChainComplete() const { return _isChainComplete; }
    /// True from the moment the level's first pipe is laid.
    [[nodiscard]] bool isCountDownStarted() const { return _countDownStarted; }
    /// Whether the gas has passed the tile in this level.
    [[nodiscard]] bool isChainTileFull(const Tile& tile) const;

private:
    static inline ScopedInstance<FlowController, Scope::Level> _instance;

    std::weak_ptr<Grid> _grid;
    std::vector<std::shared_ptr<Tile>> _chain;
    /// Every tile whose fill has handed the gas on, once each, in order.
    std::vector<std::shared_ptr<Tile>> _filledTiles;
    bool _isChainComplete = false;
    bool _countDownStarted = false;
};

} // namespace zozizav
