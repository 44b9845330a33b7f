/*
 * Runs the walking groups. Joining the stage fixes the leaving time, finds a way in and sets the
 * walkers off along it; each update then lowers the banner, steps the members, plays the chant and
 * last checks whether to leave. The concrete kinds differ in size and delay, and the group of
 * three also keeps a live count that helps to pick its members.
 */
#include "effects/ProtesterGroup.hpp"

#include "actors/Actor.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/Ticker.hpp"

#include <cmath>

namespace zozizav {

void ProtesterGroup::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    _removeAt = Ticker::instance().elapsed() + _removeDelay;
    // wayIn() never returns an empty list: with no route it holds the tile's corner alone, so
    // front() has a point to read.
    const auto path = wayIn();
    makeMembers(chooseMembers(), false, path.front(), path);

    _banner = std::make_shared<MovieSprite>();
    _banner->depth = Depths::EFFECTS;
    if (const auto holder = tile()) {
        _banner->setPosition(holder->x(), holder->y());
    }
    _banner->playAnimation(BANNER_UP);
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->addToScreen(_banner);
    }
}

void ProtesterGroup::update()
{
    ProtesterGroupBase::update();
    if (isDestroyed()) {
        return;
    }
    if (_banner && !_actors.empty() && _banner->animation() == BANNER_UP) {
        const auto& first = _actors.front();
        if (const auto holder = tile()) {
            const double d = std::hypot(first->x() - holder->centerX(), first->y() - holder->centerY());
            if (d < PlatformSettings::TILE_WIDTH) {
                _banner->playAnimation(BANNER_DOWN);
            }
        }
    }
    const bool chantDue = stepMembers();
    // Covers a first walker that stops without having come within a tile width of the centre.
    if (chantDue && _banner && _banner->animation() != BANNER_DOWN) {
        _banner->playAnimation(BANNER_DOWN);
    }
    if (chantDue) {
        PipeSounds::instance().play(chant());
    }
    // Comes last because it may destroy the group and empty its lists.
    leaveWhenDue();
}

void ProtesterGroup::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (_banner) {
        _banner->destroy();
        _banner.reset();
    }
    ProtesterGroupBase::destroy();
}

SingleProtester::SingleProtester() : ProtesterGroup(EffectTypes::PROTESTERS_10_SECONDS, 1, 10000) {}

DoubleProtester::DoubleProtester() : ProtesterGroup(EffectTypes::PROTESTERS_20_SECONDS, 2, 20000) {}

TripleProtester::TripleProtester() : ProtesterGroup(EffectTypes::PROTESTERS_30_SECONDS, 3, 30000) {}

int TripleProtester::joinGroupsOfThree()
{
    // Read before adding this group, because chooseMembers() needs the number of groups that were
    // there first.
    const int before = instances;
    instances.add(_counted);
    return before;
}

void TripleProtester::destroy()
{
    // Joining happens in addedToStage(), so a group without a parent leaves the count alone.
    if (parent()) {
        instances.remove(_counted);
    }
    ProtesterGroup::destroy();
}

} // namespace zozizav
