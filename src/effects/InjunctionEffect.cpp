/*
 * Shows the notice while a deadline kept in the session blocks the player, counts down to it in a
 * text, and finishes once the clock gets there. The deadline runs on the Ticker's elapsed time,
 * while setting it again and holding the clip go by frame number. Because the deadline is shared
 * through SessionInfo, another injunction that moves it also prolongs this one.
 */
#include "effects/InjunctionEffect.hpp"

#include "board/IPlayScreen.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectAnimations.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/Ticker.hpp"

#include <algorithm>

namespace zozizav {

namespace {
// The countdown's box on the notice's plate, from the notice's origin (design units;
// x from the middle of the screen).
constexpr double BOX_X = 125;
constexpr double BOX_Y = 250;
constexpr double BOX_WIDTH = 55;
constexpr double BOX_HEIGHT = 50;
constexpr double TEXT_SIZE = 32;
} // namespace

InjunctionEffect::InjunctionEffect() { type = EffectTypes::INJUNCTION; }

void InjunctionEffect::addedToStage(platform::Event& event)
{
    NoticeEffect::addedToStage(event);
    showNotice(EffectAnimations::INJUNCTION);
    auto session = SessionInfo::instance();
    session->blockInputFromInjunectionUntil = Ticker::instance().elapsed() + GameConstants::INJUNCTION_DURATION;
    ++session->injunctionCount;

    // The layout values are scaled at start-up already; only the design values here are.
    const double s = AnimationCollection::globalScale;
    _countdown = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _countdown->setSize(static_cast<int>(TEXT_SIZE * s));
    _countdown->setAlign(platform::TextAlign::Center);
    _countdown->setPosition(PlatformSettings::HALF_WIDTH + BOX_X * s, BOX_Y * s);
    _countdown->setWidth(BOX_WIDTH * s);
    _countdown->setHeight(BOX_HEIGHT * s);
    _countdown->setVisible(false);
    addChild(_countdown);

    PipeSounds::instance().play("injunctionStart");
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->clearSelected();
    }
}

void InjunctionEffect::update()
{
    NoticeEffect::update();
    // The base update may already have ended the effect, and then the session must not be written
    // nor the closing sound played.
    if (isDestroyed()) {
        return;
    }
    auto session = SessionInfo::instance();
    const std::int64_t now = Ticker::instance().elapsed();
    if (frame() == REARM_FRAME) {
        session->blockInputFromInjunectionUntil = now + GameConstants::INJUNCTION_DURATION;
    }
    const std::int64_t until = session->blockInputFromInjunectionUntil;
    // The division drops the fraction before 1 is added: 4999 ms left show 5, 999 ms show 1, and
    // exactly 5000 show 6. A deadline already past counts as 0.
    const std::int64_t secondsLeft = std::max<std::int64_t>(0, (until - now) / 1000) + 1;
    if (_countdown) {
        _countdown->setText(std::to_string(secondsLeft));
        // The clip is stopped on HOLD_FRAME, which is still inside this range, so the countdown
        // stays in view until the deadline.
        _countdown->setVisible(frame() >= REARM_FRAME && frame() <= HOLD_FRAME && now < until);
    }
    if (frame() == HOLD_FRAME) {
        stop();
    }
    if (now < until) {
        return;
    }
    // finish() destroys this effect, so it has to come last. The teardown stops the opening sound
    // only, and this one plays on.
    PipeSounds::instance().play("injunction");
    finish();
}

void InjunctionEffect::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Holds the effect through its own teardown, since the code after the base call still runs in
    // it.
    auto keep = weak_from_this().lock();
    _countdown.reset();
    NoticeEffect::destroy();
    if (PipeSounds* sounds = PipeSounds::instanceIfAny()) {
        sounds->stop("injunctionStart");
    }
}

} // namespace zozizav
