#pragma once
// The board of one level: 11 x 10 tiles over a checkerboard, each with its
// pipe and terrain, the level's animals, the start and end tiles with their
// pulsing markers, the hidden-defect settings and the eight lists of farmer
// threat levels at which the level's responses fire.
//
// The grid is a plain object; everything it shows goes onto `useAsStage`, the
// play screen, which puts each sprite on its display layer. The play state
// owns the grid (and must outlive it as its screen); it sets `x`, `y` and
// `useAsStage`, then calls init and load.
#include "board/Tile.hpp"
#include "save/LevelSave.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class DisplayObjectContainer;
}

namespace zozizav {

class Animal;
class ArtResource;
class IndicatorPulseClip;
class MovieSprite;

class Grid {
public:
    using ThreatList = LevelSave::ThreatList;

    Grid();
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    /// The play screen that receives every sprite of the board (not owned).
    platform::DisplayObjectContainer* useAsStage = nullptr;
    /// The board's top-left corner on the play screen.
    double x = 0;
    double y = 0;
    std::string name;
    /// Columns and rows (counts, not lengths).
    int tileWidth = 0;
    int tileHeight = 0;
    std::shared_ptr<Tile> startTile;
    std::shared_ptr<Tile> endTile;
    std::string startType;
    std::string endType;
    /// Percent chance that a placed piece hides a defect.
    double percentChangeForBrokenPipes = 0;
    /// Most pieces laid with a hidden defect in one level.
    int maxLeaks = 0;
    /// The level has corn, so the wind may blow; only ever raised by load.
    bool allowWindEffect = false;
    /// [column][row].
    TileTable tiles;
    std::vector<std::shared_ptr<Animal>> animals;
    /// The level's threat lists, as loaded.
    ThreatLists threats;

    /// Makes the checkerboard and every tile with its pipe and terrain, column by
    /// column, on `useAsStage` (which must be set).
    void init(int columns, int rows);
    /// Fills the board from a level record. A record whose start or end kind or
    /// tile is not valid on this board is refused (a trace line, false) and the
    /// board is left as it was. Otherwise unknown terrain, pieces, animals and
    /// effects and anything off the board are traced and skipped, and the rest
    /// loads. Callers walk the chain again afterwards.
    [[nodiscard]] bool load(const LevelSave& record);
    /// Bare terrain and no pieces everywhere (so no effects), no animals, no
    /// defects, empty threat lists and no name. Start, end, markers and the wind
    /// flag stay.
    void clear();
    /// Forgets tiles, animals, start, end and markers; the play screen destroys the sprites.
    void destroy();

    /// Column (row) under a play-screen coordinate, cut to a whole number first; may lie off the board.
    [[nodiscard]] int getGridTileXByGlobal(double globalX) const;
    [[nodiscard]] int getGridTileYByGlobal(double globalY) const;
    /// The tile under a point of the play screen, or null off the board.
    [[nodiscard]] std::shared_ptr<Tile> getTileByGlobalCoords(double globalX, double globalY) const;
    /// The tile of column i and row j, or null off the board.
    [[nodiscard]] std::shared_ptr<Tile> getTileByIndex(int i, int j) const;
    /// Every tile whose centre lies at most `distance` tile widths from the tile's, column by column.
    [[nodiscard]] std::vector<std::shared_ptr<Tile>> getTilesWithinDistance(const Tile& tile, double distance) const;
    /// A tile holding a piece, drawn at random; null when none does.
    [[nodiscard]] std::shared_ptr<Tile> getRandomTileWithPipe() const;
    /// Recomputes the noise of the tile's side and diagonal neighbours and of the tile:
    /// 2 for a piece on it, 1 per piece beside it, 0.5 per piece on a corner.
    void updateNoiseAtTile(const Tile& tile);
    /// Gives a piece on the start tile the fill that enters from the start's side.
    void refreshStartTile();
    /// New start and end markers (and start label) at the current start and end.
    void refreshEndPointIndicators();
    /// Steps the markers and the start label; once per unpaused frame.
    void update();
    void removeStartLabel();

    /// The tiles the gas will pass, start tile first: each next tile is the piped
    /// neighbour across the current fill's exit that opens back towards it. Turns
    /// each joined pipe's fill to run the gas's way; stops before a tile already in it.
    [[nodiscard]] std::vector<std::shared_ptr<Tile>> getChain();

    [[nodiscard]] const std::shared_ptr<IndicatorPulseClip>& startIndicator() const { return _startIndicator; }
    [[nodiscard]] const std::shared_ptr<IndicatorPulseClip>& endIndicator() const { return _endIndicator; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& startLabel() const { return _startArrow; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& checkerboard() const { return _checkerboard; }

private:
    [[nodiscard]] double noiseOf(const Tile& tile) const;
    void refreshStartTileIndicator();
    void refreshEndTileIndicator();
    [[nodiscard]] std::shared_ptr<IndicatorPulseClip> makeIndicator(const ArtResource& art, int side,
                                                                    const Tile& tile) const;
    void loadAnimals(const LevelSave& record);
    void loadEffects(const LevelSave& record);
    /// Tells each terrain around column i, row j (and that one) which neighbours share its kind.
    void refreshTerrainJoins(int i, int j);
    void refreshTerrainJoins();
    void forgetTerrainCalls();

    std::shared_ptr<IndicatorPulseClip> _startIndicator;
    std::shared_ptr<IndicatorPulseClip> _endIndicator;
    std::shared_ptr<MovieSprite> _startArrow;
    std::shared_ptr<MovieSprite> _checkerboard;
    std::shared_ptr<platform::Bitmap> _margins;
    /// Set while a level loads: its terrain joins are worked out once at the end.
    bool _loading = false;
};

} // namespace zozizav
