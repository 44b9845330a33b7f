#include "actors/BomberActor.hpp"

#include "animations/BomberAnimations.hpp"
#include "board/FlowController.hpp"
#include "board/IPlayScreen.hpp"
#include "board/PathFinder.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/TimeBomb.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/AnimationCollection.hpp"

namespace zozizav {

namespace {
// Where a planting bomber's feet are, from the bombed tile's centre (design units).
constexpr double PLANT_X = -24;
constexpr double PLANT_Y = 14;
} // namespace

BomberActor::BomberActor(std::string bombType) : _bombType(std::move(bombType)) {}

void BomberActor::addedToStage(platform::Event& event)
{
    Actor::addedToStage(event);
    count().add(_counted);
    playOnFeet(BomberAnimations::WALK);
    setMask();
}

void BomberActor::playOnFeet(const std::string& id)
{
    playAnimation(id);
    standOnFeet();
}

void BomberActor::update()
{
    Actor::update();
    if (isDestroyed() || _isLeaving || frame() != maxFrame()) {
        return;
    }
    if (animation() == BomberAnimations::SET_BOMB) {
        plantingPassEnded();
    } else if (animation() != BomberAnimations::WALK) {
        otherClipEnded();
    }
}

void BomberActor::completePath()
{
    Actor::completePath();
    auto keep = weak_from_this().lock();
    if (animation() == BomberAnimations::WALK && !_isLeaving) {
        // Arrived: plant. A kind without a bomb, or a tile that refuses a second
        // one, leaves a destroyed bomb, and the bomber walks off after one pass.
        auto effect = EffectFactory::createFromType(_bombType);
        _effect = std::dynamic_pointer_cast<TimeBomb>(effect);
        const auto tile = target.lock();
        if (tile && effect) {
            tile->addEffect(effect);
        }
        playOnFeet(BomberAnimations::SET_BOMB);
        // Kneel at the bomb's left, in front of it, so that its digit stays in sight.
        if (tile) {
            const double s = AnimationCollection::globalScale;
            setPosition(tile->centerX() + PLANT_X * s, tile->centerY() + PLANT_Y * s);
        }
        if (IPlayScreen* screen = IPlayScreen::current(); screen && parent()) {
            screen->addToScreen(self());
        }
        return;
    }
    leaveAndRecheckTheChain();
}

void BomberActor::leaveAndRecheckTheChain()
{
    destroy();
    // Without this bomber the chain may be complete again; a flag left stale would
    // keep a finished pipeline waiting for the next board event.
    if (auto flow = FlowController::instanceIfAny()) {
        flow->updateStatusForChainComplete();
    }
}

void BomberActor::walkOffScreen()
{
    if (_isLeaving) {
        return;
    }
    if (!_keepClipWhenLeaving) {
        playOnFeet(BomberAnimations::WALK);
    }
    _isLeaving = true;
    const double half = PlatformSettings::TILE_HALF_WIDTH;
    auto points = wayOffBoard(target.lock().get(), half, half);
    if (!points) {
        leaveAndRecheckTheChain();
        return;
    }
    setPath(std::move(*points));
}

void BomberActor::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (parent()) {
        count().remove(_counted);
    }
    _effect.reset();
    target.reset();
    Actor::destroy();
}

} // namespace zozizav
