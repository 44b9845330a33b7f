/*
 * Drives a bomb through its clips and leaves the outcome to the subclass. While BOMB plays,
 * update() derives the digit from the current frame; at a clip's last frame it calls bombEnded()
 * for BOMB and explosionEnded() for another clip. bombEnded() should therefore change the clip or
 * destroy the bomb, or a clip resting on its last frame would trigger it again.
 */
#include "effects/TimeBomb.hpp"

#include "board/Tile.hpp"
#include "constants/Depths.hpp"
#include "settings/GameConstants.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

namespace {
constexpr double DIGIT_X = 21;
constexpr double DIGIT_Y = 25;
constexpr double DIGIT_BOX = 20;
constexpr int TOP_DIGIT = 5;
} // namespace

TimeBomb::TimeBomb(const std::string& kind)
{
    type = kind;
    canBuildOnTile = true;
    depth = Depths::ACTORS;
}

int TimeBomb::digitFor(int frame, int lastFrame)
{
    // A one-frame clip is over at once: 0, never a division by zero.
    if (lastFrame <= 0) {
        return 0;
    }
    // With a last frame of 50, frame 0 gives 5, frame 6 gives 4 (4.4 rounded), frame 25 gives 3
    // (2.5 rounded up) and frame 46 gives 0. The digits 5 and 0 thus last about half as long as
    // those between.
    const double share = 1.0 - double(frame) / double(lastFrame);
    return std::clamp(static_cast<int>(std::floor(TOP_DIGIT * share + 0.5)), 0, TOP_DIGIT);
}

void TimeBomb::addedToStage(platform::Event& event)
{
    EffectBase::addedToStage(event);
    playAnimation(BOMB);
    const double s = AnimationCollection::globalScale;
    _time = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _time->setPosition(DIGIT_X * s, DIGIT_Y * s);
    _time->setWidth(DIGIT_BOX * s);
    _time->setHeight(DIGIT_BOX * s);
    _time->setAlign(platform::TextAlign::Center);
    addChild(_time);
}

void TimeBomb::update()
{
    EffectBase::update();
    if (isDestroyed()) {
        return;
    }
    const bool counting = animation() == BOMB;
    if (_time) {
        _time->setVisible(counting);
        if (counting) {
            const int n = digitFor(frame(), maxFrame());
            const auto& colours = GameConstants::COUNTDOWN_COLOURS;
            // Digits 1 to 5 use entries 0 to 4 and 0 shares entry 0 with 1, so the table needs at
            // least five colours.
            _time->setColour(colours[std::size_t(std::max(0, n - 1))]);
            _time->setText(std::to_string(n));
        }
    }
    if (frame() != maxFrame()) {
        return;
    }
    if (counting) {
        bombEnded();
    } else {
        explosionEnded();
    }
}

void TimeBomb::playCentred(const std::string& id)
{
    playAnimation(id);
    const auto holder = tile();
    if (holder && _config) {
        // Half the frame size is taken off the centre: a frame 60 wide on a centre x of 100 is
        // placed at 70.
        setPosition(holder->centerX() - _config->frameWidth * 0.5, holder->centerY() - _config->frameHeight * 0.5);
    }
}

void TimeBomb::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (_time) {
        _time->destroy();
        _time.reset();
    }
    EffectBase::destroy();
}

} // namespace zozizav
