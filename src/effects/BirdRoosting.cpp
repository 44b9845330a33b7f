/*
 * Keeps a bird at its tile's centre and swaps it for a flying one at the first noise. Start-up
 * places the sprite; from then on each update adds up the noise around the tile, and a sum above
 * zero leads to takeOff. That hands the play screen a separate Bird actor with a two-point path
 * and ends this effect, so the flight goes on without it.
 */
#include "effects/BirdRoosting.hpp"

#include "actors/Bird.hpp"
#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectAnimations.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "utils/MathUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/constants/MovieSpriteAlignment.hpp"

namespace zozizav {

namespace {
// How far beyond the board's side the bird flies before it is gone (not scaled).
constexpr double FLY_OFF_MARGIN = 100;
} // namespace

BirdRoosting::BirdRoosting()
{
    type = EffectTypes::BIRD_ROOSTING;
    canBuildOnTile = true;
    depth = Depths::EFFECTS;
}

void BirdRoosting::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    if (auto home = tile()) {
        setPosition(home->centerX(), home->centerY());
    }
    playAnimation(EffectAnimations::BIRD_ROOSTING);
    alignClip(MovieSpriteAlignment::CENTER);
}

void BirdRoosting::update()
{
    EffectBase::update();
    if (isDestroyed()) {
        return;
    }
    // Read after the destroyed check, since destroy clears the tile; the local pointer also keeps
    // the tile alive while takeOff works on its reference.
    const auto home = tile();
    if (!home || noiseAround(*home) <= 0) {
        return;
    }
    takeOff(*home);
}

double BirdRoosting::noiseAround(const Tile& home) const
{
    double sum = home.noise;
    IPlayScreen* screen = IPlayScreen::current();
    // Without a grid only the tile's own noise counts. With a quiet home and sides of 0, 2 and
    // null the sum is 2, enough to start the flight.
    const auto grid = screen ? screen->getGrid() : nullptr;
    if (grid) {
        for (const auto& side : TileUtils::getConnected(home, grid->tiles)) {
            if (side) {
                sum += side->noise;
            }
        }
    }
    return sum;
}

void BirdRoosting::takeOff(const Tile& home)
{
    IPlayScreen* screen = IPlayScreen::current();
    const auto grid = screen ? screen->getGrid() : nullptr;
    const double boardX = grid ? grid->x : PlatformSettings::GRID_X;
    const double boardWidth = GameConstants::GRID_TILES_WIDE * PlatformSettings::TILE_WIDTH;
    // With the board at 40 and 600 wide, the bird heads for -60 or 740, beyond one side or the
    // other.
    const double toX = MathUtils::fiftyFifty() ? boardX - FLY_OFF_MARGIN : boardX + boardWidth + FLY_OFF_MARGIN;
    const double toY = AnimationCollection::globalScale * (50 + MathUtils::random(600));
    auto bird = std::make_shared<Bird>();
    bird->setPosition(home.centerX(), home.centerY());
    bird->setPath({{home.centerX(), home.centerY()}, {toX, toY}});
    if (screen) {
        screen->addToScreen(bird);
    }
    destroy();
}

} // namespace zozizav
