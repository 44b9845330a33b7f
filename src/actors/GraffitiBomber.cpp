/*
 * Drives the vandal through two paths with a spraying clip between them. The first completePath()
 * adds the graffiti and starts the clip, update() sends him off at its last frame, and the second
 * completePath() destroys him.
 */
#include "actors/GraffitiBomber.hpp"

#include "animations/VandalAnimations.hpp"
#include "board/PathFinder.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectFactory.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/PlatformSettings.hpp"

namespace zozizav {

GraffitiBomber::GraffitiBomber() = default;

void GraffitiBomber::addedToStage(platform::Event& event)
{
    Actor::addedToStage(event);
    playOnFeet(VandalAnimations::WALK);
    setMask();
}

void GraffitiBomber::playOnFeet(const char* id)
{
    playAnimation(id);
    standOnFeet();
}

void GraffitiBomber::completePath()
{
    Actor::completePath();
    if (_sprayed) {
        destroy();
        return;
    }
    // A path end reported while the clip plays must not add a second graffiti.
    if (_spraying) {
        return;
    }
    _spraying = true;
    if (const auto tile = target.lock()) {
        tile->addEffect(EffectFactory::createFromType(EffectTypes::GRAFFITI));
    }
    playOnFeet(VandalAnimations::VANDALIZE);
    PipeSounds::instance().play("sprayPaint");
}

void GraffitiBomber::update()
{
    Actor::update();
    if (isDestroyed() || _sprayed || animation() != VandalAnimations::VANDALIZE || frame() < maxFrame()) {
        return;
    }
    // Set before walking off, as it tells completePath() that the next path end is the way out.
    _sprayed = true;
    walkOff();
}

void GraffitiBomber::walkOff()
{
    playOnFeet(VandalAnimations::WALK);
    const double half = PlatformSettings::TILE_HALF_WIDTH;
    // The target is held weakly, so the tile passed here may be null.
    auto points = wayOffBoard(target.lock().get(), half, half);
    if (!points) {
        destroy();
        return;
    }
    setPath(std::move(*points));
}

void GraffitiBomber::destroy()
{
    target.reset();
    Actor::destroy();
}

} // namespace zozizav
