/*
 * Plays one gas animation through, lets the pointer pass, and destroys itself on reaching the last
 * frame.
 */
#include "effects/GasCloudDissipate.hpp"

#include "constants/Depths.hpp"

namespace zozizav {

GasCloudDissipate::GasCloudDissipate()
{
    depth = Depths::EFFECTS;
    playAnimation("gasDissipate");
    setMouseEnabled(false);
}

// Without a config the size counts as 0, so the corner lands on the point itself.
void GasCloudDissipate::centreOn(double x, double y)
{
    const double width = _config ? _config->frameWidth : 0;
    const double height = _config ? _config->frameHeight : 0;
    setPosition(x - width / 2, y - height / 2);
}

void GasCloudDissipate::update()
{
    MovieSprite::update();
    if (frame() >= maxFrame()) {
        destroy();
    }
}

} // namespace zozizav
