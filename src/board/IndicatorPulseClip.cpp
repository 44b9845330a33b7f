/*
 * Runs a marker's single pulse from two flags and the sprite's own scale: update counts the delay
 * down, then grows until the first flag is set and shrinks until the second is.
 */
#include "board/IndicatorPulseClip.hpp"

#include "gameaudio/PipeSounds.hpp"
#include "constants/Depths.hpp"
#include "utils/GeneralUtils.hpp"

namespace zozizav {

namespace {
// Steps of 0.1 do not add up exactly; the peak and the rest are taken at a hair's breadth.
constexpr double SLACK = 1e-9;
} // namespace

IndicatorPulseClip::IndicatorPulseClip() { setMouseChildren(false); }

std::int32_t IndicatorPulseClip::depth() const { return Depths::START_END_INDICATORS; }

void IndicatorPulseClip::update()
{
    if (_growComplete && _shrinkComplete) {
        return;
    }
    // With the delay of 30 and a scale of 1, the 30th update takes the first step; updates 30 to
    // 34 grow to 1.5 and 35 to 39 shrink back.
    --delay;
    if (delay > 0) {
        return;
    }
    if (_growComplete) {
        double scale = scaleX() - INCREMENT;
        if (scale <= 1 + SLACK) {
            scale = 1;
            _shrinkComplete = true;
        }
        setScale(scale);
        return;
    }
    double scale = scaleX() + INCREMENT;
    if (scale >= MAX - SLACK) {
        scale = MAX;
        _growComplete = true;
    }
    setScale(scale);
    if (_growComplete) {
        PipeSounds::instance().play(sound);
    }
}

void IndicatorPulseClip::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Keeps a shared clip alive until the base destroy has run.
    auto keep = weak_from_this().lock();
    GeneralUtils::smartDestroy(this);
    platform::Sprite::destroy();
}

} // namespace zozizav
