/*
 * Runs a per-update countdown, then a one-time pulse for an earned star; once both completion
 * flags are set, update() only runs the base step.
 */
#include "states/StarPulse.hpp"

#include "vantorgame/constants/MovieSpriteAlignment.hpp"

namespace zozizav {

StarPulse::StarPulse()
{
    playAnimation("scoreStar");
    stop();
    alignClip(MovieSpriteAlignment::CENTER);
}

void StarPulse::update()
{
    MovieSprite::update();
    if (_growComplete && _shrinkComplete) {
        return;
    }
    // Pre-decrement, so a delay of 3 lights the star on the third update, and 0 or 1 on the first.
    if (--delay > 0) {
        return;
    }
    if (!isGolden) {
        return;
    }
    setFrame(maxFrame());
    // Five updates up to 1.5, then five back to 1.
    if (!_growComplete) {
        const double grown = scaleX() + INCREMENT;
        // Compared with a little slack: five steps of 0.1 do not add up to 1.5 exactly.
        if (grown >= MAX - 1e-9) {
            setScale(MAX);
            _growComplete = true;
        } else {
            setScale(grown);
        }
        return;
    }
    const double shrunk = scaleX() - INCREMENT;
    if (shrunk <= 1 + 1e-9) {
        setScale(1);
        _shrinkComplete = true;
    } else {
        setScale(shrunk);
    }
}

} // namespace zozizav
