/*
 * Builds the board of tiles, fills it from a level record, answers questions about its cells and
 * writes it back into a record. init() must come first, since load() only refills the tiles, pipes
 * and terrains made there. Cells are stored column first, as tiles[i][j], and getTileByIndex()
 * gives null off the board, which the other methods use as their edge test. Terrain changes call
 * back into the board to redraw the joins, except while a level loads. getChain() follows the gas
 * from the start tile, and load() hands the result to the FlowController.
 */
#include "board/Grid.hpp"

#include "actors/Animal.hpp"
#include "art/board/BackgroundDrawer.hpp"
#include "art/board/PlantDrawer.hpp"
#include "art/kit/Canvas.hpp"
#include "board/DumpTruck.hpp"
#include "board/FlowController.hpp"
#include "board/IndicatorPulseClip.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/TileConstants.hpp"
#include "board/TileSides.hpp"
#include "board/TileUtils.hpp"
#include "collections/AnimalCollection.hpp"
#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/StartCollection.hpp"
#include "constants/Depths.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/ChildrenPlayingEffect.hpp"
#include "effects/ChildrenPlayingSecondTileEffect.hpp"
#include "effects/EffectCollection.hpp"
#include "effects/EffectFactory.hpp"
#include "constants/EffectTypes.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/system/Trace.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "utils/ArrayUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zozizav {

namespace {
// The first prefix marks a single bad entry or value, traced where it is met; the second marks a
// total of surplus entries, traced once after the whole list is read.
const std::string LEVEL_DATA_ERROR = "LEVEL DATA ERROR: ";
const std::string LEVEL_FILE_REPAIRED = "LEVEL FILE REPAIRED: ";
// A level file is small, but its lists are not: more than this many animals on one
// tile are dropped, as are repeats of an effect kind on a tile.
constexpr int MOST_ANIMALS_A_TILE = 2;

// The region whose side meadows frame the level: eight levels a region in the play order,
// or by the number of a level the order does not hold ("17"), the woods for any other.
BackgroundDrawer::Region regionOf(const std::string& levelName)
{
    using R = BackgroundDrawer::Region;
    // An index of -1 means that no place was found, and it falls under the first region below.
    const auto& order = GameConstants::LEVEL_ORDER;
    int index = -1;
    if (const auto it = std::find(order.begin(), order.end(), levelName); it != order.end()) {
        index = int(it - order.begin());
    } else if (!levelName.empty() && levelName.size() <= 3 &&
               std::all_of(levelName.begin(), levelName.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // At most three digits reach this call, so the number fits an int, and the test for an
        // empty name keeps stoi from throwing. "9" gives index 8, the first of Farmland; "17"
        // gives 16, the first of Town; "0" gives -1 and so Forest.
        index = std::stoi(levelName) - 1;
    }
    constexpr int LEVELS_A_REGION = 8;
    if (index < LEVELS_A_REGION) {
        return R::Forest;
    }
    return index < 2 * LEVELS_A_REGION ? R::Farmland : R::Town;
}

// Text for the traces, the kind and then its cell, such as "corn 3 4".
std::string at(const std::string& kind, int i, int j)
{
    return kind + " " + std::to_string(i) + " " + std::to_string(j);
}

/// Entry [i][j] of a record's table, or `missing` where the table is short.
const std::string& cell(const std::vector<std::vector<std::string>>& table, int i, int j, const std::string& missing)
{
    // A negative index turns into a huge size_t and so also counts as missing. The result is a
    // reference into the table or to `missing` itself, so both must outlive its use.
    if (std::size_t(i) >= table.size() || std::size_t(j) >= table[std::size_t(i)].size()) {
        return missing;
    }
    return table[std::size_t(i)][std::size_t(j)];
}

// init() gives each tile a Pipe object, and an empty tile holds one of type NONE, so the pointer
// alone does not tell whether a piece lies there.
bool hasPiece(const Tile& tile) { return tile.pipe && tile.pipe->type != PipeTypes::NONE; }
} // namespace

Grid::Grid() = default;
// The terrain callbacks hold a bare pointer to this board, and a terrain may live on through
// another owner, so they are cut before the board goes.
Grid::~Grid() { forgetTerrainCalls(); }

void Grid::init(int columns, int rows)
{
    if (!useAsStage) {
        throw std::logic_error("Grid.init: the board has no screen to go on");
    }
    tileWidth = columns;
    tileHeight = rows;
    _checkerboard = std::make_shared<MovieSprite>();
    _checkerboard->depth = Depths::BACKGROUND;
    useAsStage->addChild(_checkerboard);

    const double side = PlatformSettings::TILE_WIDTH;
    auto& squares = _checkerboard->graphics();
    // A negative count would become a huge size_t, so it is raised to zero first.
    tiles.assign(std::size_t(std::max(columns, 0)), {});
    for (int i = 0; i < columns; ++i) {
        auto& column = tiles[std::size_t(i)];
        for (int j = 0; j < rows; ++j) {
            const double cornerX = x + i * side;
            const double cornerY = y + j * side;
            auto tile = std::make_shared<Tile>();
            tile->setPosition(cornerX, cornerY);
            tile->tileI = i;
            tile->tileJ = j;
            useAsStage->addChild(tile);

            // Each square its own faint grass, picked by its cell, so that bare ground is not a flat tint.
            const Canvas placed = Canvas(squares).translated(cornerX, cornerY);
            // 65 drawing units span exactly one tile side at this scale, whatever TILE_WIDTH is.
            Canvas ground = placed.scaled(side / 65, side / 65);
            // The colour alternates with the parity of i + j, and the seed depends on the cell
            // alone, so a cell gets the same seed each time a board is built. Cell (1, 2) is odd,
            // takes CHECKER_ONE and mixes in 7919 + 209458 = 217377.
            PlantDrawer::ground(ground, (i + j) % 2 == 1 ? GameConstants::CHECKER_ONE : GameConstants::CHECKER_TWO,
                                0x6A09E667u ^ std::uint32_t(i * 7919 + j * 104729));

            auto pipe = std::make_shared<Pipe>();
            pipe->setTile(tile);
            pipe->setPosition(cornerX, cornerY);
            useAsStage->addChild(pipe);
            tile->pipe = pipe;

            auto terrain = std::make_shared<Terrain>();
            terrain->setPosition(cornerX, cornerY);
            terrain->setCell(i, j);
            // Runs when a terrain changes its type. During load() it stays quiet, because the
            // neighbours are then only half filled in and load() sets the joins itself.
            terrain->kindChanged = [this, i, j](Terrain&) {
                if (!_loading) {
                    refreshTerrainJoins(i, j);
                }
            };
            useAsStage->addChild(terrain);
            tile->terrain = terrain;

            column.push_back(std::move(tile));
        }
    }
    // The side meadows of the level's region lie over the backdrop with the board's ground.
    const double scale = AnimationCollection::globalScale;
    // Forest only stands in until load() knows the level's name and swaps the bitmap.
    _margins = std::make_shared<platform::Bitmap>(BackgroundDrawer::margins(BackgroundDrawer::Region::Forest));
    // The margins are a child of the checkerboard, so its own position is subtracted to place them
    // by the backdrop's coordinates rather than the checkerboard's.
    _margins->setPosition(-_checkerboard->x(), BackgroundDrawer::STATIC_Y * scale - _checkerboard->y());
    _margins->setScale(scale);
    _checkerboard->addChild(_margins);
    _checkerboard->setCacheAsBitmap(true);
}

// Both end points are checked before anything is changed, so a refused record returns false and
// leaves the board as it was. Other bad entries are traced and skipped, and the level still loads.
bool Grid::load(const LevelSave& record)
{
    // A level the gas cannot enter or leave cannot be played: refuse it whole.
    if (!StartCollection::getDefinition(record.startType) || !getTileByIndex(record.startI, record.startJ)) {
        platform::trace(LEVEL_DATA_ERROR + "Level refused, no valid start on the board: " +
                        at(record.startType, record.startI, record.startJ));
        return false;
    }
    if (!EndCollection::getDefinition(record.endType) || !getTileByIndex(record.endI, record.endJ)) {
        platform::trace(LEVEL_DATA_ERROR + "Level refused, no valid end on the board: " +
                        at(record.endType, record.endI, record.endJ));
        return false;
    }

    // Set before clear(), which changes the terrain of the whole board and would otherwise redo
    // the joins after each change.
    _loading = true;
    // Has to come before the record's values are copied, since it also resets the name, the defect
    // chance, the leak limit and the threats.
    clear();
    name = record.name;
    if (_margins) {
        _margins->setBitmapData(BackgroundDrawer::margins(regionOf(name)));
    }
    DumpTruck::instance()->setEnabled(record.dumpTruckEnabled);
    percentChangeForBrokenPipes = record.percentChangeForBrokenPipes;
    // Catches NaN as well as both infinities.
    if (!std::isfinite(percentChangeForBrokenPipes)) {
        platform::trace(LEVEL_DATA_ERROR + "Defect chance is not a number, none used");
        percentChangeForBrokenPipes = 0;
    }
    maxLeaks = record.maxLeaks;
    threats = record.threats;

    for (int i = 0; i < tileWidth; ++i) {
        for (int j = 0; j < tileHeight; ++j) {
            const auto& tile = tiles[std::size_t(i)][std::size_t(j)];
            const std::string& terrain = cell(record.terrainTypes, i, j, TerrainTypes::NONE);
            if (terrain != TerrainTypes::NONE && !TerrainSets::isIn(TerrainSets::ALL_TYPES, terrain)) {
                platform::trace(LEVEL_DATA_ERROR + "Terrain type doesn't exist: " + at(terrain, i, j));
            } else {
                // The joins first, so that the look is drawn once, for its real neighbours.
                unsigned same = 0;
                // The order of the steps fixes the bits: 1 for the column before, 2 for the row
                // before, 4 for the column after and 8 for the row after. Cell (0, 0) with the
                // same terrain only in the next column gets 1 + 2 for the board's edges and 4, so
                // 7.
                const int steps[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
                for (int side = 0; side < 4; ++side) {
                    const int ni = i + steps[side][0], nj = j + steps[side][1];
                    // Compares with the record and not with the neighbouring tiles, because those
                    // later in the loop do not hold their terrain yet.
                    if (!getTileByIndex(ni, nj) || cell(record.terrainTypes, ni, nj, TerrainTypes::NONE) == terrain) {
                        same |= 1u << side;
                    }
                }
                tile->terrain->setSameSides(same);
                tile->terrain->setType(terrain);
            }
            if (terrain == TerrainTypes::CORN) {
                allowWindEffect = true;
            }
            const std::string& piece = cell(record.pipeTypes, i, j, PipeTypes::NONE);
            if (piece != PipeTypes::NONE && !PipeCollection::getDefinition(piece)) {
                platform::trace(LEVEL_DATA_ERROR + "Pipe type doesn't exist: " + at(piece, i, j));
                tile->setPipe(PipeTypes::NONE, false);
            } else {
                tile->setPipe(piece, false);
            }
        }
    }

    _loading = false;
    // A second pass over the whole board, this time by the terrain really placed: an unknown type
    // in the record has left its tile at NONE.
    refreshTerrainJoins();
    if (allowWindEffect) {
        for (const auto& column : tiles) {
            for (const auto& tile : column) {
                tile->terrain->prepareWind();
            }
        }
    }

    // Neither tile can be null here, as the checks at the top have already looked up the same
    // indices.
    startTile = getTileByIndex(record.startI, record.startJ);
    startType = record.startType;
    endTile = getTileByIndex(record.endI, record.endJ);
    endType = record.endType;

    loadAnimals(record);
    loadEffects(record);

    // getChain() starts at startTile and follows the placed pieces, so both must be in place
    // before this call.
    FlowController::instance()->setChain(getChain());
    refreshStartTile();
    refreshEndPointIndicators();
    return true;
}

// Entries are taken in the record's order, so when a tile is overfull the first ones stay and the
// later ones are dropped. Unknown types and cells off the board are skipped before the count and
// use up no place.
void Grid::loadAnimals(const LevelSave& record)
{
    std::vector<int> perTile(std::size_t(tileWidth > 0 && tileHeight > 0 ? tileWidth * tileHeight : 0), 0);
    std::size_t dropped = 0;
    for (const auto& saved : record.animals) {
        if (!AnimalCollection::getDefinition(saved.type)) {
            platform::trace(LEVEL_DATA_ERROR + "Animal type doesn't exist: " + at(saved.type, saved.tileI, saved.tileJ));
            continue;
        }
        const auto tile = getTileByIndex(saved.tileI, saved.tileJ);
        if (!tile) {
            platform::trace(LEVEL_DATA_ERROR + "Animal off the board: " + at(saved.type, saved.tileI, saved.tileJ));
            continue;
        }
        // Numbers the cells column by column: with 8 rows, cell (2, 3) is 2 * 8 + 3 = 19.
        const std::size_t cell = std::size_t(tile->tileI) * std::size_t(tileHeight) + std::size_t(tile->tileJ);
        // The count goes up before the test, so the first two animals read 1 and 2 and pass, and
        // the third reads 3 and is dropped.
        if (cell < perTile.size() && ++perTile[cell] > MOST_ANIMALS_A_TILE) {
            ++dropped;
            continue;
        }
        auto animal = std::make_shared<Animal>();
        animal->type = saved.type;
        animal->tileI = tile->tileI;
        animal->tileJ = tile->tileJ;
        animal->setPosition(tile->centerX(), tile->centerY());
        useAsStage->addChild(animal);
        animals.push_back(std::move(animal));
    }
    if (dropped > 0) {
        platform::trace(LEVEL_FILE_REPAIRED + std::to_string(dropped) + " animals beyond " +
                        std::to_string(MOST_ANIMALS_A_TILE) + " a tile left out");
    }
}

// Each entry must name a kind that levels may hold and a cell on the board. A repeated kind on a
// tile is only counted, for one trace at the end; the children's effect takes a longer path
// because it is built from two linked halves.
void Grid::loadEffects(const LevelSave& record)
{
    std::size_t repeats = 0;
    for (const auto& saved : record.effects) {
        const std::string where = at(saved.type, saved.tileI, saved.tileJ);
        // Only the kinds that level files keep may come from one.
        const auto row = EffectCollection::getDefinition(saved.type);
        if (!row || !row->savedWithLevels) {
            platform::trace(LEVEL_DATA_ERROR + "Effect type can't be placed by a level: " + where);
            continue;
        }
        const auto tile = getTileByIndex(saved.tileI, saved.tileJ);
        if (!tile) {
            platform::trace(LEVEL_DATA_ERROR + "Effect off the board: " + where);
            continue;
        }
        if (tile->hasEffect(saved.type)) {
            ++repeats;
            continue;
        }
        if (saved.type != EffectTypes::CHILDREN_PLAYING) {
            auto effect = EffectFactory::createFromType(saved.type);
            if (!effect) {
                platform::trace(LEVEL_DATA_ERROR + "Effect type has no class: " + where);
                continue;
            }
            tile->addEffect(effect);
            continue;
        }
        // The children's pair covers this tile and the one to its right.
        const auto rightTile = getTileByIndex(saved.tileI + 1, saved.tileJ);
        if (!rightTile) {
            platform::trace(LEVEL_DATA_ERROR + "Children need a tile to their right: " + where);
            continue;
        }
        if (tile->hasEffect(EffectTypes::CHILDREN_PLAYING) ||
            rightTile->hasEffect(EffectTypes::CHILDREN_PLAYING_SECOND_TILE)) {
            platform::trace(LEVEL_DATA_ERROR + "Children overlap another pair: " + where);
            continue;
        }
        auto left = std::dynamic_pointer_cast<ChildrenPlayingEffect>(
            EffectFactory::createFromType(EffectTypes::CHILDREN_PLAYING));
        auto right = std::dynamic_pointer_cast<ChildrenPlayingSecondTileEffect>(
            EffectFactory::createFromType(EffectTypes::CHILDREN_PLAYING_SECOND_TILE));
        // Both halves are made before either tile is touched, so a failure here leaves no half
        // pair on the board.
        if (!left || !right) {
            platform::trace(LEVEL_DATA_ERROR + "Effect type has no class: " + where);
            continue;
        }
        left->setTile(tile);
        // The left half keeps hold of the right one; the link and both tiles are set before the
        // halves are added to the board.
        left->secondTileEffect = right;
        right->setTile(rightTile);
        tile->addEffect(left);
        rightTile->addEffect(right);
    }
    if (repeats > 0) {
        platform::trace(LEVEL_FILE_REPAIRED + std::to_string(repeats) + " repeated effects on a tile left out");
    }
}

// Empties the cells but keeps the Tile, Pipe and Terrain objects for the next level. The start and
// end tiles with their types are left alone, and load() replaces them.
void Grid::clear()
{
    for (const auto& column : tiles) {
        for (const auto& tile : column) {
            tile->terrain->setType(TerrainTypes::NONE);
            tile->setPipe(PipeTypes::NONE);
        }
    }
    // The list is moved aside first, so whatever destroy() does to the board's own list cannot
    // upset the loop below.
    const auto leaving = std::move(animals);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    animals.clear();
    for (const auto& animal : leaving) {
        if (animal) {
            animal->destroy();
        }
    }
    percentChangeForBrokenPipes = 0;
    maxLeaks = 0;
    threats = {};
    name.clear();
}

void Grid::forgetTerrainCalls()
{
    for (const auto& column : tiles) {
        for (const auto& tile : column) {
            if (tile && tile->terrain) {
                tile->terrain->kindChanged = nullptr;
            }
        }
    }
}

// A change at one cell also alters what its four side neighbours border on, so all five are worked
// out again. The bits are the same as in load().
void Grid::refreshTerrainJoins(int i, int j)
{
    static constexpr int STEP[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    const auto join = [this](int ti, int tj) {
        const auto tile = getTileByIndex(ti, tj);
        if (!tile || !tile->terrain) {
            return;
        }
        Terrain& terrain = *tile->terrain;
        // Terrain that does not join its neighbours keeps the sides it has.
        if (!terrain.joinsNeighbours()) {
            return;
        }
        // The board's edge counts as more of the same: the field runs on under the frame.
        unsigned same = 0;
        for (int side = 0; side < 4; ++side) {
            const auto next = getTileByIndex(ti + STEP[side][0], tj + STEP[side][1]);
            if (!next || (next->terrain && next->terrain->type == terrain.type)) {
                same |= 1u << side;
            }
        }
        terrain.setSameSides(same);
    };
    join(i, j);
    for (const auto& step : STEP) {
        join(i + step[0], j + step[1]);
    }
}

void Grid::refreshTerrainJoins()
{
    // Inner cells are worked out five times, once for themselves and once for each side neighbour,
    // with the same result each time because no type changes during the pass.
    for (int i = 0; i < tileWidth; ++i) {
        for (int j = 0; j < tileHeight; ++j) {
            refreshTerrainJoins(i, j);
        }
    }
}

void Grid::destroy()
{
    // Must come before tiles.clear(), after which the board can no longer reach the terrains to
    // cut their callbacks.
    forgetTerrainCalls();
    startTile.reset();
    endTile.reset();
    _startIndicator.reset();
    _endIndicator.reset();
    _startArrow.reset();
    _checkerboard.reset();
    _margins.reset();
    tiles.clear();
    animals.clear();
}

// The result is not held to the board and may be negative or past the last column. Rounding down
// matters left of the board: with x = 10 and tiles 40 wide, a globalX of 5.9 is cut to 5 and gives
// -5 / 40, so column -1, where a plain cast would give 0.
int Grid::getGridTileXByGlobal(double globalX) const
{
    return static_cast<int>(std::floor((std::trunc(globalX) - x) / PlatformSettings::TILE_WIDTH));
}

int Grid::getGridTileYByGlobal(double globalY) const
{
    return static_cast<int>(std::floor((std::trunc(globalY) - y) / PlatformSettings::TILE_WIDTH));
}

// Null for a point off the board and for a coordinate that is not finite.
std::shared_ptr<Tile> Grid::getTileByGlobalCoords(double globalX, double globalY) const
{
    if (!std::isfinite(globalX) || !std::isfinite(globalY)) {
        return nullptr;
    }
    const double column = std::floor((std::trunc(globalX) - x) / PlatformSettings::TILE_WIDTH);
    const double row = std::floor((std::trunc(globalY) - y) / PlatformSettings::TILE_WIDTH);
    // The range is tested while the values are still doubles, because casting one too large for an
    // int is undefined.
    if (column < 0 || row < 0 || column >= tileWidth || row >= tileHeight) {
        return nullptr;
    }
    return getTileByIndex(static_cast<int>(column), static_cast<int>(row));
}

std::shared_ptr<Tile> Grid::getTileByIndex(int i, int j) const
{
    if (i < 0 || j < 0 || i >= tileWidth || j >= tileHeight) {
        return nullptr;
    }
    return TileUtils::cellAt(tiles, i, j);
}

// The limit itself counts as near, and the given tile is not left out of the result.
std::vector<std::shared_ptr<Tile>> Grid::getTilesWithinDistance(const Tile& tile, double distance) const
{
    std::vector<std::shared_ptr<Tile>> near;
    for (const auto& column : tiles) {
        for (const auto& other : column) {
            if (TileUtils::getTileDistance(tile, *other) <= distance) {
                near.push_back(other);
            }
        }
    }
    return near;
}

std::shared_ptr<Tile> Grid::getRandomTileWithPipe() const
{
    std::vector<std::shared_ptr<Tile>> piped;
    for (const auto& column : tiles) {
        for (const auto& tile : column) {
            if (hasPiece(*tile)) {
                piped.push_back(tile);
            }
        }
    }
    // An empty pick becomes a null tile, so the caller has to test for it.
    return ArrayUtils::pickRandom(piped).value_or(nullptr);
}

// A piece on the tile itself counts 2, one beside it 1 and one at a corner 0.5. A tile with a
// piece, two pieced sides and one pieced corner gives 2 + 2 + 0.5 = 4.5.
double Grid::noiseOf(const Tile& tile) const
{
    double noise = hasPiece(tile) ? 2 : 0;
    for (const auto& side : TileUtils::getConnected(tile, tiles)) {
        noise += hasPiece(*side) ? 1 : 0;
    }
    for (const auto& corner : TileUtils::getConnectedDiagonals(tile, tiles)) {
        noise += hasPiece(*corner) ? 0.5 : 0;
    }
    return noise;
}

// Since noiseOf() counts the pieces around a tile, a change here alters the noise of the
// surrounding tiles too. The values are computed afresh rather than adjusted, so repeated calls do
// not add up.
void Grid::updateNoiseAtTile(const Tile& tile)
{
    for (const auto& side : TileUtils::getConnected(tile, tiles)) {
        side->setNoise(noiseOf(*side));
    }
    for (const auto& corner : TileUtils::getConnectedDiagonals(tile, tiles)) {
        corner->setNoise(noiseOf(*corner));
    }
    // The argument is const, so the board's own pointer is looked up to write through. The
    // comparison keeps a tile from elsewhere with the same indices from changing this board's
    // cell.
    if (auto self = getTileByIndex(tile.tileI, tile.tileJ); self.get() == &tile) {
        self->setNoise(noiseOf(*self));
    }
}

// getChain() picks a pipe's fill from the tile before it, and the start tile has none before it,
// so its fill comes from the start kind instead.
void Grid::refreshStartTile()
{
    const auto start = StartCollection::getDefinition(startType);
    if (!start || !startTile || !hasPiece(*startTile)) {
        return;
    }
    startTile->pipe->setFillType(start->getFillForPipe(startTile->pipe->type));
}

void Grid::refreshEndPointIndicators()
{
    refreshStartTileIndicator();
    refreshEndTileIndicator();
}

// A marker is returned even when the art gives no picture, so the callers can use it without a
// test. The caller puts it on the screen.
std::shared_ptr<IndicatorPulseClip> Grid::makeIndicator(const ArtResource& art, int side, const Tile& tile) const
{
    std::shared_ptr<platform::DisplayObject> picture;
    if (art.kind() == ArtResource::Kind::Clip) {
        picture = art.makeClip();
    } else {
        picture = std::make_shared<platform::Bitmap>(art.makeBitmap());
    }
    auto marker = std::make_shared<IndicatorPulseClip>();
    if (picture) {
        picture->setScale(AnimationCollection::globalScale);
        marker->addChild(picture);
    }
    // An unknown direction leaves the marker on the tile's centre. An offset of (1, 0) moves it
    // half a tile right, onto the middle of the right edge.
    const auto offset = TileUtils::getOffsetForDirection(side).value_or(platform::Point{});
    marker->setPosition(tile.centerX() + offset.x * PlatformSettings::TILE_HALF_WIDTH,
                        tile.centerY() + offset.y * PlatformSettings::TILE_HALF_WIDTH);
    return marker;
}

// The old marker and arrow go first, so repeated calls do not pile them up, and a board without a
// valid start ends with neither.
void Grid::refreshStartTileIndicator()
{
    if (_startIndicator) {
        _startIndicator->destroy();
        _startIndicator.reset();
    }
    removeStartLabel();
    const auto start = StartCollection::getDefinition(startType);
    if (!start || !startTile) {
        return;
    }
    _startIndicator = makeIndicator(start->assetClass, start->startDirection, *startTile);
    _startIndicator->sound = "startIndicator";
    _startIndicator->delay = 30;
    useAsStage->addChild(_startIndicator);

    _startArrow = std::make_shared<MovieSprite>();
    // The arrow lies over the board and takes no mouse input, neither itself nor through its
    // children.
    _startArrow->setMouseEnabled(false);
    _startArrow->setMouseChildren(false);
    _startArrow->depth = Depths::PREVIEW_PIPE;
    _startArrow->setPosition(startTile->centerX() - _startArrow->width() - PlatformSettings::TILE_HALF_WIDTH * 0.5,
                             startTile->centerY() - _startArrow->height() * 0.5);
    useAsStage->addChild(_startArrow);
}

// Works like the start marker, but sits on the side where the gas leaves the end tile and has no
// arrow.
void Grid::refreshEndTileIndicator()
{
    if (_endIndicator) {
        _endIndicator->destroy();
        _endIndicator.reset();
    }
    const auto end = EndCollection::getDefinition(endType);
    if (!end || !endTile) {
        return;
    }
    _endIndicator = makeIndicator(end->assetClass, end->exitDirection, *endTile);
    _endIndicator->sound = "endIndicator";
    _endIndicator->delay = 60;
    useAsStage->addChild(_endIndicator);
}

void Grid::update()
{
    // The corn's wind is drawn a frame at a time while the level plays.
    Terrain::prepareWindStep();
    // Each marker may be absent: before a level is loaded, or for the arrow once
    // removeStartLabel() has dropped it.
    if (_startIndicator) {
        _startIndicator->update();
    }
    if (_endIndicator) {
        _endIndicator->update();
    }
    if (_startArrow) {
        _startArrow->update();
    }
}

// Removes only the arrow and leaves the pulsing start marker. A second call finds nothing and does
// nothing.
void Grid::removeStartLabel()
{
    if (_startArrow) {
        _startArrow->destroy();
        _startArrow.reset();
    }
}

// Walks from the start tile through each pipe's exit until the way is broken, and returns the
// tiles passed in order. It is more than a query, since it also sets the fill of the pipes it
// enters. Without a start tile the chain is empty; with a start tile that has no piece it holds
// that tile alone.
std::vector<std::shared_ptr<Tile>> Grid::getChain()
{
    std::vector<std::shared_ptr<Tile>> chain;
    std::shared_ptr<Tile> current = startTile;
    while (current) {
        chain.push_back(current);
        const auto& pipe = current->pipe;
        if (!pipe || !pipe->config || !pipe->fillConfig) {
            break;
        }
        const int exit = pipe->fillConfig->exit;
        // The exit indexes the direction tables below, so a value outside 0 to 3 ends the walk
        // first.
        if (exit < 0 || exit > 3) {
            break;
        }
        auto next = getTileByIndex(current->tileI + TileConstants::iDirections[std::size_t(exit)],
                                   current->tileJ + TileConstants::jDirections[std::size_t(exit)]);
        if (!next || !hasPiece(*next)) {
            break;
        }
        // Pipes leading round into the start tile end the chain before it.
        if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
            // The search covers the whole chain so far and not just the start, so a tile enters
            // once at most and the loop must end on any layout.
            break;
        }
        if (!next->pipe->config) {
            break;
        }
        // Leaving by one side means entering the next tile by the opposite one: exit 1 enters by
        // side 3, and exit 3 gives 5, which wraps to 1.
        const std::string& fill = next->pipe->config->getFillByStart(TileUtils::wrapDirection(exit + 2));
        // The next piece has no opening on that side, so it stays out of the chain.
        if (fill == FillTypes::NONE) {
            break;
        }
        // Set only when it differs, so walking an unchanged chain again leaves its pipes
        // untouched.
        if (fill != next->pipe->fillType) {
            next->pipe->setFillType(fill);
        }
        current = std::move(next);
    }
    return chain;
}

// The record's side of a board: declared with the record, written here, where the
// board is known, so that the level files never include the board.
void LevelSave::save(const Grid& board)
{
    name = board.name;
    dumpTruckEnabled = DumpTruck::instance()->enabled();
    // Starts each table again with empty columns, so nothing of an earlier board remains; the rows
    // are then pushed in order, which gives the [i][j] layout that load() reads.
    pipeTypes.assign(std::size_t(std::max(board.tileWidth, 0)), {});
    terrainTypes.assign(std::size_t(std::max(board.tileWidth, 0)), {});
    effects.clear();
    for (int i = 0; i < board.tileWidth; ++i) {
        for (int j = 0; j < board.tileHeight; ++j) {
            const auto tile = board.getTileByIndex(i, j);
            pipeTypes[std::size_t(i)].push_back(tile && tile->pipe ? tile->pipe->type : PipeTypes::NONE);
            terrainTypes[std::size_t(i)].push_back(tile && tile->terrain ? tile->terrain->type : TerrainTypes::NONE);
            // Only the listed kinds are written. Of a children's pair that means the left half
            // alone, from which loadEffects() builds the right half again.
            for (const std::string& kind : GameSettings::effectsToSaveWithLevels) {
                if (tile && tile->hasEffect(kind)) {
                    effects.push_back({kind, tile->tileI, tile->tileJ});
                }
            }
        }
    }
    percentChangeForBrokenPipes = board.percentChangeForBrokenPipes;
    maxLeaks = board.maxLeaks;
    threats = board.threats;
    startType = board.startType;
    if (board.startTile) {
        startI = board.startTile->tileI;
        startJ = board.startTile->tileJ;
    }
    endType = board.endType;
    if (board.endTile) {
        endI = board.endTile->tileI;
        endJ = board.endTile->tileJ;
    }
    // The record describes this board alone, also when it held another level before.
    animals.clear();
    for (const auto& animal : board.animals) {
        if (animal) {
            animals.push_back({animal->type, animal->tileI, animal->tileJ});
        }
    }
}

} // namespace zozizav
