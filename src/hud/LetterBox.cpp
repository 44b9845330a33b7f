#include "hud/LetterBox.hpp"

#include "constants/Depths.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "states/IGameShell.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

namespace {

// Three bar heights of black from `top` down, in the bar's own coordinates.
std::shared_ptr<platform::Sprite> bar(double top)
{
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->graphics().beginFill(0x000000);
    sprite->graphics().drawRect(0, top, PlatformSettings::WIDTH, 3 * LetterBox::barHeight());
    sprite->graphics().endFill();
    sprite->setMouseEnabled(false);
    return sprite;
}

// One move of at most MOVE_SPEED along the straight line to the target.
void moveTowards(platform::DisplayObject& object, double targetX, double targetY)
{
    const double dx = targetX - object.x();
    const double dy = targetY - object.y();
    const double distance = std::hypot(dx, dy);
    if (distance <= LetterBox::MOVE_SPEED) {
        object.setPosition(targetX, targetY);
        return;
    }
    object.setPosition(object.x() + dx / distance * LetterBox::MOVE_SPEED,
                       object.y() + dy / distance * LetterBox::MOVE_SPEED);
}

bool onLowEndDevice()
{
    const IGameShell* shell = IGameShell::current();
    if (!shell) {
        return false;
    }
    const auto& devices = GameSettings::LOW_END_DEVICES;
    return std::find(devices.begin(), devices.end(), shell->deviceType()) != devices.end();
}

} // namespace

LetterBox::LetterBox() : depth(Depths::LETTERBOX)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &LetterBox::addedToStage);
}

double LetterBox::barHeight() { return PlatformSettings::GRID_Y / 2; }

void LetterBox::addedToStage(platform::Event& /*event*/)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &LetterBox::addedToStage);
    const double h = barHeight();
    // The top bar's origin lies one bar height above its lower edge, so that at
    // y 0 it covers one bar height of the screen.
    _top = bar(-2 * h);
    _top->setY(-h);
    addChild(_top);
    _bottom = bar(0);
    _bottom->setY(PlatformSettings::HEIGHT);
    addChild(_bottom);
    if (onLowEndDevice()) {
        // It lies on the stage, outside the root that carries the same factor.
        setScale(2);
    }
    addEventListener(platform::Event::ENTER_FRAME, this, &LetterBox::enterFrame);
}

void LetterBox::enterFrame(platform::Event& /*event*/)
{
    VantorGame* game = VantorGame::instanceIfAny();
    if (!game || game->isPaused()) {
        return;
    }
    const double h = barHeight();
    if (auto state = game->getState()) {
        moveTowards(*state, 0, -h);
    }
    moveTowards(*_top, 0, 0);
    moveTowards(*_bottom, 0, PlatformSettings::HEIGHT - h);
}

void LetterBox::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    removeEventListener(platform::Event::ENTER_FRAME, this, &LetterBox::enterFrame);
    _top.reset();
    _bottom.reset();
    platform::Sprite::destroy();
    _instance.release(this);
}

} // namespace zozizav
