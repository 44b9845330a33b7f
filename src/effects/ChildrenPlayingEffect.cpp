/*
 * Runs the pair of playing children from the left tile: it draws and steps the sprites, watches
 * its tile for poison, and ends both halves as one. Start-up completes the link by giving the
 * right half a weak pointer back, while this half holds a shared one, so the two don't keep each
 * other alive. A nearby pipe leads to reactToPipes, which picks the closest home, sends a runner
 * from each tile, drops the ball and then calls removeEffects. Whichever half ends first, destroy
 * passes the end on to the other.
 */
#include "effects/ChildrenPlayingEffect.hpp"

#include "actors/BlueChild.hpp"
#include "actors/RedChild.hpp"
#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/PathFinder.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/ChildrenPlayingSecondTileEffect.hpp"
#include "effects/EffectAnimations.hpp"
#include "effects/EffectFactory.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "vantorgame/AnimationCollection.hpp"

#include <cmath>

namespace zozizav {

namespace {

bool isHome(const Tile& tile)
{
    if (!tile.terrain) {
        return false;
    }
    const std::string& kind = tile.terrain->type;
    return kind == TerrainTypes::HOUSE || kind == TerrainTypes::BUNGALOW || kind == TerrainTypes::STORE ||
           kind == TerrainTypes::SPLIT_LEVEL_HOUSE;
}

std::shared_ptr<Tile> closestHome(const Grid& grid, const Tile& from)
{
    std::shared_ptr<Tile> best;
    double bestDistance = 0;
    for (const auto& column : grid.tiles) {
        for (const auto& tile : column) {
            if (!tile || !isHome(*tile)) {
                continue;
            }
            const double distance = TileUtils::getTileDistance(from, *tile);
            // The strict comparison keeps the first found of equally near homes: distances 5, 3, 3
            // in scan order give the second tile.
            if (!best || distance < bestDistance) {
                best = tile;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// A child runs from its tile's corner along the corners of its route; none without a route.
void sendHome(const std::shared_ptr<RunningChild>& child, const std::shared_ptr<Tile>& from, const Tile& home)
{
    auto finder = PathFinder::instanceIfAny();
    IPlayScreen* screen = IPlayScreen::current();
    if (!from || !finder || !screen) {
        return;
    }
    const auto route = finder->pathTo(*from, home, &ChildrenPlayingEffect::isTraversable);
    if (!route) {
        return;
    }
    child->setPosition(from->x(), from->y());
    child->setPath(TileUtils::convertTilePathToPointPath(*route));
    screen->addToScreen(child);
}

} // namespace

ChildrenPlayingEffect::ChildrenPlayingEffect()
{
    type = EffectTypes::CHILDREN_PLAYING;
    canBuildOnTile = false;
    depth = Depths::EFFECTS;
}

void ChildrenPlayingEffect::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    if (secondTileEffect) {
        secondTileEffect->firstTileEffect = std::static_pointer_cast<ChildrenPlayingEffect>(self());
    }
    const double s = AnimationCollection::globalScale;
    // Each offset is cut to a whole unit on its own before adding. At scale 0.5, 15 becomes 7 and
    // 67 becomes 33, so the red child stands at x 40, not at the 41 that cutting their sum would
    // give.
    auto units = [s](double designUnits) { return std::trunc(designUnits * s); };

    playAnimation(EffectAnimations::CHILD_BLUE_PLAYING);
    const double blueX = units(15);
    const double blueY = units(15);
    if (auto picture = clip()) {
        picture->setPosition(picture->x() + blueX, picture->y() + blueY);
    }

    // The red child stands over the right-hand tile, the ball just by the blue one.
    _redChild = std::make_shared<MovieSprite>();
    _redChild->setPosition(blueX + units(67), blueY);
    _redChild->playAnimation(EffectAnimations::CHILD_RED_PLAYING);
    addChild(_redChild);

    _ball = std::make_shared<MovieSprite>();
    _ball->setPosition(blueX + units(15), blueY + units(5));
    _ball->playAnimation(EffectAnimations::CHILD_BALL);
    addChild(_ball);
}

void ChildrenPlayingEffect::update()
{
    EffectBase::update();
    if (isDestroyed()) {
        return;
    }
    if (_redChild) {
        _redChild->update();
    }
    if (_ball) {
        _ball->update();
    }
    if (_poisoned) {
        return;
    }
    if (auto home = tile(); home && home->isPoisoned()) {
        // Set before the calls below and never cleared, so a tile that stays poisoned coughs and
        // calls for the explosion once.
        _poisoned = true;
        PipeSounds::instance().play("cough");
        if (IPlayScreen* screen = IPlayScreen::current()) {
            screen->explodePipeline();
        }
    }
}

void ChildrenPlayingEffect::reactToPipes()
{
    if (isDestroyed()) {
        return;
    }
    // Holds this effect until the method ends, because removeEffects takes it out of its tile and
    // the screen, which may be its last owners.
    auto keep = weak_from_this().lock();
    const auto leftTile = tile();
    IPlayScreen* screen = IPlayScreen::current();
    const auto grid = screen ? screen->getGrid() : nullptr;
    const auto home = (grid && leftTile) ? closestHome(*grid, *leftTile) : nullptr;
    if (!home) {
        removeEffects();
        return;
    }
    sendHome(std::make_shared<BlueChild>(), leftTile, *home);
    if (secondTileEffect) {
        sendHome(std::make_shared<RedChild>(), secondTileEffect->tile(), *home);
    }
    if (auto ball = EffectFactory::createFromType(EffectTypes::CHILDREN_BALL)) {
        leftTile->addEffect(ball);
    }
    // Comes last because ending the pair clears both halves' tiles, and the right child's start is
    // read from its half.
    removeEffects();
}

void ChildrenPlayingEffect::removeEffects()
{
    removeInnerSprites();
    // The right half's destroy already ends this one through its back link; the call below then
    // returns at once, and does the work only when there is no right half or no link yet.
    if (auto right = secondTileEffect) {
        right->destroy();
    }
    destroy();
}

bool ChildrenPlayingEffect::isTraversable(const Tile& tile)
{
    if (tile.pipe && tile.pipe->type != PipeTypes::NONE) {
        return false;
    }
    if (isHome(tile)) {
        return true;
    }
    if (tile.terrain && (TerrainSets::isIn(TerrainSets::TREES, tile.terrain->type) ||
                         TerrainSets::isIn(TerrainSets::BUSHES, tile.terrain->type))) {
        return true;
    }
    return TileUtils::isTraversableIgnoringPipes(tile);
}

void ChildrenPlayingEffect::removeInnerSprites()
{
    for (auto* inner : {&_redChild, &_ball}) {
        if (*inner) {
            (*inner)->destroy();
            inner->reset();
        }
    }
}

void ChildrenPlayingEffect::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    // Taken out before the teardown so that the partner can still be reached afterwards. By then
    // this half counts as destroyed, so the partner's call back into destroy stops at the first
    // check instead of looping.
    auto partner = std::move(secondTileEffect);
    secondTileEffect.reset();
    removeInnerSprites();
    EffectBase::destroy();
    if (partner) {
        partner->destroy();
    }
}

} // namespace zozizav
