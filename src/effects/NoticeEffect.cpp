/*
 * Places a notice at a fixed point of the screen, plays its clip and, where layers exist for that
 * clip, shows them in its place. Subclasses call showNotice() once on the stage and finish() at
 * their end; in between, update() hands the current frame to the layers.
 */
#include "effects/NoticeEffect.hpp"

#include "actors/ManInBlack.hpp"
#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "effects/NoticeLayers.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/AnimationCollection.hpp"

namespace zozizav {

namespace {
constexpr double RAISE = 150;
}

NoticeEffect::NoticeEffect()
{
    canBuildOnTile = true;
    depth = Depths::FINES_INJUNCTIONS;
    setMouseEnabled(false);
    setMouseChildren(false);
}

platform::Point NoticeEffect::origin()
{
    return {0, PlatformSettings::HALF_HEIGHT - RAISE * AnimationCollection::globalScale};
}

void NoticeEffect::showNotice(const std::string& id)
{
    const platform::Point at = origin();
    setPosition(at.x, at.y);
    playAnimation(id);
    // Only the art's own live clip is replaced; a sheet or a missing clip plays as it is.
    if (!_movieClip || !_config) {
        return;
    }
    _layers = NoticeLayers::make(id);
    if (!_layers) {
        return;
    }
    // Position and scale come from the clip and its config, so they are read after playAnimation()
    // and before the clip is dropped.
    _layers->setPosition(_movieClip->x(), _movieClip->y());
    _layers->setScale(_config->scaleForBitmapConversion);
    removeChild(_movieClip.get());
    _movieClip.reset();
    addChildAt(_layers, 0);
}

void NoticeEffect::update()
{
    EffectBase::update();
    // The base update may have destroyed the notice.
    if (_layers && !isDestroyed()) {
        _layers->show(frame());
    }
}

void NoticeEffect::destroy()
{
    _layers.reset();
    EffectBase::destroy();
}

void NoticeEffect::finish()
{
    // destroy() below may drop the last other reference. The tile is taken before it as well; if
    // the tile, screen or grid stage is null, no agent comes but the notice still ends.
    auto keep = weak_from_this().lock();
    const auto home = tile();
    IPlayScreen* screen = IPlayScreen::current();
    const auto grid = screen ? screen->getGrid() : nullptr;
    if (home && grid && grid->useAsStage) {
        auto agent = std::make_shared<ManInBlack>();
        agent->target = home;
        agent->setPosition(home->x(), home->y());
        grid->useAsStage->addChild(agent);
    }
    destroy();
}

} // namespace zozizav
