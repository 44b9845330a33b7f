/*
 * Shows one wave of wind in place of a tile's corn. After its delay the effect hides the terrain
 * and plays the wind clip; at the last frame it shows the terrain again and destroys itself.
 */
#include "effects/WindOnCorn.hpp"

#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectAnimations.hpp"
#include "vantorgame/constants/MovieSpriteAlignment.hpp"

namespace zozizav {

WindOnCorn::WindOnCorn()
{
    type = EffectTypes::WIND_ON_CORN;
    canBuildOnTile = true;
    depth = Depths::UNDER_PIPES;
}

void WindOnCorn::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    if (auto home = tile()) {
        setPosition(home->centerX(), home->centerY());
    }
    if (delay <= 0) {
        startWave();
    }
}

void WindOnCorn::update()
{
    EffectBase::update();
    if (isDestroyed()) {
        return;
    }
    if (!_started) {
        // A delay of 3 starts the wave on the third update; 0 or less has already started it in
        // addedToStage().
        --delay;
        if (delay <= 0) {
            startWave();
        }
        return;
    }
    if (frame() >= maxFrame()) {
        showCorn(true);
        destroy();
    }
}

void WindOnCorn::startWave()
{
    _started = true;
    showCorn(false);
    // The wind bends the tile's own corn, not a field of another look.
    const auto home = tile();
    playAnimation(home && home->terrain ? home->terrain->windAnimation() : EffectAnimations::WIND_ON_CORN);
    // The effect sits at the tile's centre, so the clip must be centred on that point.
    alignClip(MovieSpriteAlignment::CENTER);
}

void WindOnCorn::showCorn(bool visible) const
{
    if (auto home = tile(); home && home->terrain) {
        home->terrain->setVisible(visible);
    }
}

void WindOnCorn::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    // Brings the corn back if the wave is cut short; an effect still waiting has hidden nothing
    // and leaves the terrain alone.
    if (_started) {
        showCorn(true);
    }
    EffectBase::destroy();
}

} // namespace zozizav
