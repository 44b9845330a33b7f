/*
 * Stands in for the right-hand tile: it watches that tile for poison with its own flag and passes
 * pipe news and its own end on to the left half through a weak pointer.
 */
#include "effects/ChildrenPlayingSecondTileEffect.hpp"

#include "board/IPlayScreen.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/ChildrenPlayingEffect.hpp"
#include "gameaudio/PipeSounds.hpp"

namespace zozizav {

ChildrenPlayingSecondTileEffect::ChildrenPlayingSecondTileEffect()
{
    type = EffectTypes::CHILDREN_PLAYING_SECOND_TILE;
    canBuildOnTile = false;
    depth = Depths::EFFECTS;
}

void ChildrenPlayingSecondTileEffect::update()
{
    EffectBase::update();
    if (isDestroyed() || _poisoned) {
        return;
    }
    if (auto home = tile(); home && home->isPoisoned()) {
        _poisoned = true;
        PipeSounds::instance().play("cough");
        if (IPlayScreen* screen = IPlayScreen::current()) {
            screen->explodePipeline();
        }
    }
}

void ChildrenPlayingSecondTileEffect::reactToPipes()
{
    // Before the left half has started, the link is empty and the call does nothing.
    if (auto left = firstTileEffect.lock(); left && !left->isDestroyed()) {
        left->reactToPipes();
    }
}

void ChildrenPlayingSecondTileEffect::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    auto partner = firstTileEffect.lock();
    firstTileEffect.reset();
    // This half is destroyed before its partner, whose destroy may call back here and then stops
    // at the first check.
    EffectBase::destroy();
    if (partner) {
        partner->destroy();
    }
}

} // namespace zozizav
