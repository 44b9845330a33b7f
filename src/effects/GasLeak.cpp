/*
 * Runs a leak as a countdown. Being added to the stage sets the fuse, starts the picture, sound
 * and HUD line and poisons the tile; after that each update takes one from the fuse and picks the
 * clip's frame from what is left. Subclasses give the fuse length and steer the branches through
 * type, startExtras() and waitsForRepair(). destroy() ends the HUD line and the sound.
 */
#include "effects/GasLeak.hpp"

#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "board/TileConstants.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/EffectAnimations.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/WaterLeak.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

namespace {
const std::string GAS_LEAK_SOUND = "gasLeak";
const std::string LEAK_COUNTER_LINE = "leakCounter";
constexpr int LAST_LEAK_FRAME = 105;
} // namespace

GasLeak::GasLeak(int fuseLength) : _fuseLength(fuseLength)
{
    canBuildOnTile = true;
    depth = Depths::EFFECTS;
    offsetX = static_cast<int>(PlatformSettings::TILE_HALF_WIDTH);
    offsetY = static_cast<int>(PlatformSettings::TILE_HALF_WIDTH);
}

void GasLeak::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    playAnimation(EffectAnimations::CRACKED_PIPE_LEAK);
    if (_config) {
        // Shifts by half the picture's size, so the point where the leak stood becomes its centre.
        setPosition(x() - _config->frameWidth / 2.0, y() - _config->frameHeight / 2.0);
    }
    stop();
    PipeSounds::instance().play(GAS_LEAK_SOUND);
    startExtras();
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->say(IPlayScreen::Speaker::Hud, LEAK_COUNTER_LINE);
    }
    _fuse = _fuseLength;
    const auto home = tile();
    if (!home) {
        return;
    }
    if (!home->hasEffect(EffectTypes::POISONED_TILE)) {
        home->addEffect(EffectFactory::createFromType(EffectTypes::POISONED_TILE));
    }
    // An open leak over water soaks its own tile, once; in other cases the neighbours are tried
    // instead.
    if (type == EffectTypes::OPEN_PIPE_LEAK && home->terrain &&
        TerrainSets::isIn(TerrainSets::WATER, home->terrain->type)) {
        if (!home->hasEffect(EffectTypes::WATER_LEAK)) {
            home->addEffect(EffectFactory::createFromType(EffectTypes::WATER_LEAK));
        }
    } else {
        soakNeighbours(*home);
    }
    if (type == EffectTypes::LEAK) {
        if (IPlayScreen* screen = IPlayScreen::current()) {
            screen->incrementFarmerThreat(home.get());
        }
    }
    setMask();
}

void GasLeak::soakNeighbours(Tile& home) const
{
    WaterLeak::spreadFrom(home, 0);
}

void GasLeak::update()
{
    EffectBase::update();
    --_fuse;
    // The fuse meets 0 on one update only, so a leak ends the game at most once. A fuse that
    // waited runs on below 0 and is not tested again, which is why the share below is capped at 1.
    if (_fuse == 0) {
        if (waitsForRepair()) {
            return;
        }
        canBuildOnTile = false;
        if (IPlayScreen* screen = IPlayScreen::current()) {
            screen->endGame();
        }
        return;
    }
    // Share of the fuse already burnt: with 150 of 300 left it is 0.5, so a clip whose maxFrame()
    // is 80 shows frame 40. The frame is held at 105 even when the clip is longer.
    const double share = std::min(1.0, 1.0 - static_cast<double>(_fuse) / _fuseLength);
    const int last = std::min(LAST_LEAK_FRAME, maxFrame());
    setFrame(std::min(last, static_cast<int>(std::floor(share * maxFrame()))));
}

void GasLeak::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Keeps the leak alive to the end of this method, even if the teardown drops the last other
    // reference.
    auto keep = weak_from_this().lock();
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->stopSaying(LEAK_COUNTER_LINE);
    }
    if (PipeSounds* sounds = PipeSounds::instanceIfAny()) {
        sounds->stop(GAS_LEAK_SOUND);
    }
    EffectBase::destroy();
}

} // namespace zozizav
