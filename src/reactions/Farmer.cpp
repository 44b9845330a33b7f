/*
 * Keeps the threat number and shows it through a mood clip, a gauge needle and grunts. The gauge
 * exists only after buildChildren, which also sets the threat back to 0, while setThreat may be
 * called earlier. It stores the number and update derives the needle's angle from it; a shake is a
 * counter that update runs down.
 */
#include "reactions/Farmer.hpp"

#include "gameaudio/PipeSounds.hpp"
#include "reactions/FarmerAnimations.hpp"
#include "reactions/SpeechBubbleAnimations.hpp"
#include "utils/MathUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"

#include <algorithm>

namespace zozizav {

namespace {

SpeakingCharacter::Layout farmerLayout()
{
    SpeakingCharacter::Layout layout;
    layout.bubble = {115, -75, 1, 1};
    layout.bubbleTutorial = {115, -175, 2, 2};
    layout.hiddenX = 70;
    layout.hiddenY = -40;
    layout.text = {114, -50, 1, 1};
    layout.textTutorial = {116, -140, 2, 2};
    layout.pan = -1;
    layout.firstMood = FarmerAnimations::NEUTRAL1;
    return layout;
}

} // namespace

Farmer::Farmer() : SpeakingCharacter(farmerLayout()) {}

void Farmer::buildChildren()
{
    const double scale = AnimationCollection::globalScale;
    _meter = std::make_shared<MovieSprite>();
    _meter->setMouseEnabled(false);
    _meter->setMouseChildren(false);
    _meter->playAnimation("angergauge");
    _meter->setPosition(15 * scale, -170 * scale);
    addChild(_meter);

    _needleRotatable = std::make_shared<platform::Sprite>();
    _needleRotatable->setMouseEnabled(false);
    _needleRotatable->setMouseChildren(false);
    // The needle hangs inside this pivot at an offset, so turning the pivot swings it about a
    // fixed point on the gauge.
    _needleRotatable->setPosition(_meter->x() + 43 * scale, _meter->y() + 72 * scale);
    addChild(_needleRotatable);

    _needle = std::make_shared<MovieSprite>();
    _needle->playAnimation("gaugeneedle");
    _needle->setPosition(-4 * scale, -33 * scale);
    _needleRotatable->addChild(_needle);

    // Rest positions for stepShake, which adds each jitter to these and not to the current place,
    // so the gauge cannot drift.
    _meterPosition = {_meter->x(), _meter->y()};
    _needlePosition = {_needleRotatable->x(), _needleRotatable->y()};
    // On the stage the farmer starts calm; this is no rise.
    _threat = 0;
}

void Farmer::setThreat(int value)
{
    if (value > _threat || value > MAX_THREAT) {
        // Uses the threat before the rise: 0 and 1 give grunt 0, 2 and 3 give 1, 4 gives 2. Grunt
        // 3 needs a value above 5 while already at 5.
        const int grunt = 3 * std::min(_threat, MAX_THREAT) / MAX_THREAT;
        PipeSounds::instance().play("farmerGrunt" + std::to_string(grunt), -1);
        // Before the farmer is on the stage there is no gauge to shake.
        if (isBuilt()) {
            shakeMeter();
        }
    }
    // Below 0 there is no mood to show.
    _threat = std::clamp(value, 0, MAX_THREAT);
}

void Farmer::shakeMeter()
{
    if (_shakeCounter > 0) {
        return;
    }
    _shakeCounter = SHAKE_FRAMES;
}

int Farmer::getThreatAnimationIndex() const
{
    const int last = static_cast<int>(FarmerAnimations::THREAT_ORDER.size()) - 1;
    // Integer division leaves threat 1 on the neutral face (4 * 1 / 5 is 0); 2 to 5 give 1 to 4.
    return last * std::min(_threat, MAX_THREAT) / MAX_THREAT;
}

std::string Farmer::getThreatAnimation() const
{
    return FarmerAnimations::THREAT_ORDER[static_cast<std::size_t>(getThreatAnimationIndex())];
}

std::shared_ptr<platform::DisplayObject> Farmer::tutorialFocus() const { return _speechBubble; }

void Farmer::update()
{
    if (!isBuilt()) {
        return;
    }
    stepMood();
    stepSpeechBubble();
    _meter->update();
    _needle->update();
    // Each threat level turns the needle 18 degrees, from -45 at 0 to 45 at 5.
    _needleRotatable->setRotation(-45.0 + 90.0 * std::min(_threat, MAX_THREAT) / MAX_THREAT);
    moodTransition();
    stepShake();
}

void Farmer::stepShake()
{
    --_shakeCounter;
    // A counter set to 30 jitters on 29 down to 0, which is 30 steps; the step after puts both
    // parts back at rest.
    if (_shakeCounter >= 0) {
        const double dx = MathUtils::randomPlusOrMinus(5);
        const double dy = MathUtils::randomPlusOrMinus(5);
        _meter->setPosition(_meterPosition.x + dx, _meterPosition.y + dy);
        _needleRotatable->setPosition(_needlePosition.x + dx, _needlePosition.y + dy);
        return;
    }
    // Below 0 the counter stays put, so it cannot run down past any range.
    _shakeCounter = -1;
    _meter->setPosition(_meterPosition.x, _meterPosition.y);
    _needleRotatable->setPosition(_needlePosition.x, _needlePosition.y);
}

void Farmer::destroy()
{
    SpeakingCharacter::destroy();
    _instance.release(this);
}

} // namespace zozizav
