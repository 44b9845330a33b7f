#pragma once
// The gas flow of one level: the chain (the tiles the gas will pass, start tile
// first, as the board last walked it), the countdown that the first placed
// piece starts, the start of the flow, the hand-over of the gas from each
// filled pipe to the next, and the flag that says whether the chain is
// complete and sound (the flow then runs fast and earns a bonus).
//
// One controller per level, enrolled in the level scope: instance() makes it on
// first use, destroy() (or the end of the level) drops it. The music reads the
// flow through IPipelineTensionSource; the play state hands it over.
#include "gameaudio/IPipelineTensionSource.hpp"
#include "vantorgame/Scopes.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace zozizav {

class Grid;
class Tile;

class FlowController : public IPipelineTensionSource {
public:
    /// The controller, made on first use. Holding the pointer keeps a destroyed one alive.
    [[nodiscard]] static std::shared_ptr<FlowController> instance() { return _instance.instance(); }
    /// The controller, or null when none has been made this level; never makes one.
    [[nodiscard]] static std::shared_ptr<FlowController> instanceIfAny() { return _instance.ifAny(); }

    /// Remembers the board (not owned; the play state keeps it).
    void init(std::shared_ptr<Grid> grid);
    /// Forgets the chain and the board; the next instance() is a fresh controller.
    void destroy();

    /// The board's new chain, and the complete flag recomputed for it (a piece
    /// still building keeps it false until its build ends).
    void setChain(std::vector<std::shared_ptr<Tile>> tiles);
    [[nodiscard]] const std::vector<std::shared_ptr<Tile>>& getChain() const { return _chain; }

    /// Starts the gas countdown: the HUD's counting line, the countdown sound and
    /// the build music. Nothing once it has started, or once the gas flows.
    void startCountDown();
    /// Lets the gas into the start tile. Nothing once it flows.
    void startFlow();
    /// The countdown step, the flow start when it runs out, then the gas moves
    /// on; once per unpaused frame, after the screen's sprites.
    void update();
    /// A pipe's fill passed its hand-over frame: the gas moves to the next tile,
    /// or the level ends where the chain ends.
    void fillComplete(Tile& tile);

    /// Recomputes the flag: true only when the chain runs from the start tile to
    /// the end tile and leaves it through the end kind's exit, with no bomber on
    /// the board, no pipe on it broken or building and no leak, crack, bomb or
    /// explosion on its tiles.
    void updateStatusForChainComplete();
    [[nodiscard]] bool isChainComplete() const override { return _isChainComplete; }
    [[nodiscard]] bool isFlowStarted() const { return _flowStarted; }
    [[nodiscard]] bool isCountDownStarted() const override { return _countDownStarted; }
    [[nodiscard]] int getChainLength() const override { return static_cast<int>(_chain.size()); }
    /// Tiles of the chain whose pipe is filling or full.
    [[nodiscard]] int getNumberOfFilledTiles() const override;
    /// Whether the gas has passed the tile in this level.
    [[nodiscard]] bool isChainTileFull(const Tile& tile) const;
    /// Where the gas is: the filling tile, or the tile it escapes into; null once it left the board.
    [[nodiscard]] std::shared_ptr<Tile> tileCurrentlyFilling() const { return _tileCurrentlyFilling; }
    /// When the countdown started on the play clock; follows the clock until then.
    [[nodiscard]] std::int64_t countDownStartedAt() const { return _countDownStartedAt; }

private:
    static inline ScopedInstance<FlowController, Scope::Level> _instance;

    [[nodiscard]] bool inChain(const Tile& tile) const;
    void openPipeLeak(Tile& tile);

    std::weak_ptr<Grid> _grid;
    std::vector<std::shared_ptr<Tile>> _chain;
    /// Every tile whose fill has handed the gas on, once each, in order.
    std::vector<std::shared_ptr<Tile>> _filledTiles;
    std::shared_ptr<Tile> _tileCurrentlyFilling;
    std::int64_t _countDownStartedAt = std::numeric_limits<std::int64_t>::max();
    std::int64_t _lastTimeStamp = 0;
    bool _countDownStarted = false;
    bool _flowStarted = false;
    bool _isChainComplete = false;
};

} // namespace zozizav
