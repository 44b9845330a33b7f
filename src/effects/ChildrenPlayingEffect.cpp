#include "effects/ChildrenPlayingEffect.hpp"

#include "constants/Depths.hpp"
#include "effects/ChildrenPlayingSecondTileEffect.hpp"
#include "effects/EffectAnimations.hpp"
#include "constants/EffectTypes.hpp"
#include "vantorgame/AnimationCollection.hpp"

#include <cmath>

namespace zozizav {

ChildrenPlayingEffect::ChildrenPlayingEffect()
{
    type = EffectTypes::CHILDREN_PLAYING;
    canBuildOnTile = false;
    depth = Depths::EFFECTS;
}

void ChildrenPlayingEffect::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    const double s = AnimationCollection::globalScale;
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
    if (_redChild) {
        _redChild->update();
    }
    if (_ball) {
        _ball->update();
    }
}

void ChildrenPlayingEffect::destroy()
{
    _redChild.reset();
    _ball.reset();
    secondTileEffect.reset();
    EffectBase::destroy();
}

} // namespace zozizav
