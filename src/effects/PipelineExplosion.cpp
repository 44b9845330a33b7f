/*
 * Waits out a delay, plays a large explosion over a tile and clears the tile's pipe part of the
 * way through. Being added to the stage counts it in the shared instances and explodes at once if
 * no delay is set; otherwise update() counts down and calls explode(). From then on the clip's
 * frame decides when the pipe goes and when the effect ends.
 */
#include "effects/PipelineExplosion.hpp"

#include "board/Tile.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/GameConstants.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

namespace {
constexpr int SHAKE_FRAMES = 15;
constexpr double PIPE_GOES_AT = 0.6;
} // namespace

PipelineExplosion::PipelineExplosion()
{
    type = EffectTypes::PIPELINE_EXPLOSION;
    canBuildOnTile = false;
}

void PipelineExplosion::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    instances.add(_counted);
    if (delay <= 0) {
        explode();
    }
    if (const auto holder = tile()) {
        const bool edge = holder->tileI == 0 || holder->tileI == GameConstants::GRID_TILES_WIDE - 1 ||
                          holder->tileJ == 0 || holder->tileJ == GameConstants::GRID_TILES_HIGH - 1;
        if (edge) {
            setMask();
        }
    }
}

void PipelineExplosion::update()
{
    EffectBase::update();
    if (isDestroyed()) {
        return;
    }
    if (!hasExploded()) {
        // A delay of 3 explodes on the third update; the clip's frame is first tested on the
        // update after that.
        --delay;
        if (delay <= 0) {
            explode();
        }
        return;
    }
    // Leaving the tile's slot may drop the last other reference, while the lines below still use
    // this object.
    auto keep = weak_from_this().lock();
    const int last = maxFrame();
    // With a last frame of 42 the product is 25.2, so the pipe goes at frame 25. The flag keeps
    // later frames from clearing the tile again.
    if (!_pipeRemoved && frame() >= static_cast<int>(last * PIPE_GOES_AT)) {
        _pipeRemoved = true;
        // Out of the slot first: clearing the pipe ends every effect still on the tile.
        if (const auto holder = tile()) {
            // The slot is emptied only when it holds this very explosion, not another of the same
            // type.
            if (holder->getEffect(type).get() == this) {
                holder->removeEffect(type);
            }
            holder->setPipe(PipeTypes::NONE);
        }
    }
    if (frame() >= last) {
        destroy();
    }
}

void PipelineExplosion::explode()
{
    _exploded = true;
    playAnimation(ANIMATION);
    if (const auto holder = tile(); holder && _config) {
        setPosition(holder->centerX() - _config->frameWidth * 0.5, holder->centerY() - _config->frameHeight * 0.5);
    }
    if (VantorGame* game = VantorGame::instanceIfAny()) {
        if (auto state = game->getState()) {
            state->shake(SHAKE_FRAMES, 5, 5);
        }
    }
    PipeSounds::instance().play("pipelineExplode");
}

void PipelineExplosion::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Asked before the base teardown: one destroyed without a parent leaves the count alone.
    if (parent()) {
        instances.remove(_counted);
    }
    EffectBase::destroy();
}

} // namespace zozizav
