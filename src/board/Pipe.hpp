#pragma once
// The piece on a tile: its art, its build (a clip drawn over the piece for
// 30 updates after it is laid), the hidden-defect flag, and its gas fill, a
// separate sprite on the FILLS layer of the pipe's parent whose frame the
// pipe sets. Once the gas is in it, the fill advances each update at the
// level's speed and hands the gas to the flow controller at frame 62 (or at
// the end of a shorter fill); a fill that ends while the chain is complete
// earns the quick-completion bonus. Every board tile owns one pipe for the
// whole level; Tile::setPipe changes its piece. Pipes made outside a board
// (the dragged piece, the panel's pieces) only show their art.
#include "definitions/FillDefinition.hpp"
#include "definitions/PipeDefinition.hpp"
#include "vantorgame/MovieSprite.hpp"

#include <memory>
#include <string>

namespace zozizav {

class Tile;

class Pipe : public MovieSprite {
public:
    static constexpr int BUILD_DELAY = 30;
    /// Frames per update while the level has set no fill speed (the speed of a level off the tables).
    static constexpr double FALLBACK_FILL_SPEED = 0.2;
    /// How much faster the gas runs through a complete chain.
    static constexpr double COMPLETE_CHAIN_SPEED_UP = 30;

    Pipe();

    std::string type;
    /// The piece's catalog record; null for "noTile".
    std::shared_ptr<const PipeDefinition> config;
    /// Which way the gas runs through the piece.
    std::string fillType;
    std::shared_ptr<const FillDefinition> fillConfig;
    /// Build updates left.
    int buildDelay = 0;
    /// Laid with a hidden defect, or cracked: it passes no gas on.
    bool isBroken = false;

    /// The tile owning the pipe; null for pieces outside a board.
    [[nodiscard]] std::shared_ptr<Tile> tile() const { return _tile.lock(); }
    void setTile(const std::shared_ptr<Tile>& owner) { _tile = owner; }

    /// Shows another piece: ends a running build (revealing a defect), clears the
    /// defect flag and switches the art. The fill is left as it is.
    void setType(const std::string& kind);
    /// Starts a fresh fill of that kind, not yet filling, at frame 0 (none for
    /// "noFill"); a running fill of the pipe ends.
    void setFillType(const std::string& fill);
    /// Lets the gas in: nothing while building or already filling. A broken pipe
    /// leaks instead of passing it on; a repair under way learns that gas came.
    void fill();
    /// Shows the fill at its last frame; without a fill only a trace line.
    void full();
    [[nodiscard]] bool isFilling() const { return _filling; }
    /// The fill shows its last frame.
    [[nodiscard]] bool isFull() const;
    [[nodiscard]] bool isBuilding() const { return _isBuilding; }
    /// True hides the fill and starts a build of BUILD_DELAY updates (catalog
    /// pieces only); false shows the fill, removes the build clip and, for a
    /// broken pipe, adds its crack.
    void setBuilding(bool building);
    /// The art's own step, then (unless the level has ended) the build step and the fill step.
    void update() override;

    /// The fill sprite (null without a fill) and the build clip (null unless building).
    [[nodiscard]] const std::shared_ptr<MovieSprite>& fillSprite() const { return _fill; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& buildClip() const { return _buildClip; }

    /// Stops the fill and takes it off the screen, ends a build without a
    /// defect reveal, drops the references, then the sprite teardown.
    void destroy() override;

protected:
    std::weak_ptr<Tile> _tile;
    std::shared_ptr<MovieSprite> _fill;
    std::shared_ptr<MovieSprite> _buildClip;
    bool _isBuilding = false;
    bool _filling = false;
    double _fillFrame = 1;
    double _fillLastFrame = 0;
    /// Fill frames per update before the level's multiplier.
    double _fillSpeed = 1;

private:
    void dropFill();
    void buildStep();
    void fillStep();
    void earnQuickCompleteBonus();
    [[nodiscard]] double fillSpeedMultiplier();

    /// This fill has handed the gas on; a new fill type may do so again.
    bool _handedOver = false;
    /// This fill has earned its quick-completion bonus.
    bool _bonusEarned = false;
    bool _warnedAboutSpeed = false;
};

} // namespace zozizav
