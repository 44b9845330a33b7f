/*
 * Counts the pieces dumped and, once full, moves the truck out and back by the clock. _dumpCount
 * doubles as the state: below CAPACITY the truck takes pieces, at CAPACITY the trip runs and
 * further pieces are refused. Only update() advances _timeSpent, by the difference to _lastTick,
 * and it ends the trip by setting both count and time to 0.
 */
#include "board/DumpTruck.hpp"

#include "board/IPlayScreen.hpp"
#include "constants/Depths.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Shape.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

namespace {
constexpr std::uint32_t BAR_COLOUR = 0xBC9241;
constexpr double BAR_X = 6.5;
// In units before globalScale: a step of 8 with bars 7.5 wide leaves gaps of 0.5, and the seventh
// bar ends at 6.5 + 48 + 7.5 = 62.
constexpr double BAR_STEP = 8;
constexpr double BAR_Y = 3;
constexpr double BAR_WIDTH = 7.5;
constexpr double BAR_HEIGHT = 17;

bool paused()
{
    const VantorGame* root = VantorGame::instanceIfAny();
    return root && root->isPaused();
}
} // namespace

DumpTruck::DumpTruck()
{
    depth = Depths::DUMP_TRUCK;
    setMouseEnabled(false);
    setMouseChildren(false);
}

void DumpTruck::setEnabled(bool value)
{
    _enabled = value;
    setVisible(value);
    if (value && !SessionInfo::instance()->dumpTruckWasEnabledOnPreviousLevel) {
        // Full with 7500 of 15000 ms spent is the turning point, where the truck stands at its
        // farthest.
        _dumpCount = CAPACITY;
        _timeSpent = COOLDOWN / 2;
    }
}

void DumpTruck::dumpPiece(const std::string& kind)
{
    (void)kind; // every kind weighs the same
    if (!_enabled || isFull()) {
        return;
    }
    ++_dumpCount;
    PipeSounds::instance().play("dumpPipe");
    if (isFull()) {
        SessionInfo::instance()->budget -= DUMP_COST;
        if (IPlayScreen* screen = IPlayScreen::current()) {
            screen->say(IPlayScreen::Speaker::Boss, "dumpCost");
        }
    }
}

double DumpTruck::centerX() const { return x() + width() / 2; }

double DumpTruck::centerY() const { return y() + height() / 2; }

void DumpTruck::addedToStage(platform::Event& event)
{
    MovieSprite::addedToStage(event);
    if (!_window) {
        _window = std::make_shared<platform::Shape>();
        _window->graphics().beginFill(0x000000);
        _window->graphics().drawRect(PlatformSettings::DUMP_TRUCK_MASK_X, PlatformSettings::DUMP_TRUCK_MASK_Y,
                                     PlatformSettings::DUMP_TRUCK_MASK_WIDTH,
                                     PlatformSettings::DUMP_TRUCK_MASK_HEIGHT);
        _window->graphics().endFill();
    }
    // The window belongs to the parent, not to the truck, so it stays still while the truck drives
    // past it.
    if (auto* screen = parent(); screen && _window->parent() != screen) {
        screen->addChild(_window);
    }
    setMask(_window);
    if (startX == UNSET || startY == UNSET) {
        startX = int(x());
        startY = int(y());
    }
    _lastTick = Ticker::instance().elapsed();
    playAnimation("dumpTruck");
    if (!_fillBars) {
        _fillBars = std::make_shared<platform::Shape>();
        addChild(_fillBars);
    }
}

void DumpTruck::update()
{
    MovieSprite::update();
    if (_fillBars) {
        const double scale = AnimationCollection::globalScale;
        auto& bars = _fillBars->graphics();
        bars.clear();
        bars.beginFill(BAR_COLOUR);
        for (int k = 0; k < _dumpCount; ++k) {
            bars.drawRect((BAR_X + BAR_STEP * k) * scale, BAR_Y * scale, BAR_WIDTH * scale, BAR_HEIGHT * scale);
        }
        bars.endFill();
    }
    const std::int64_t now = Ticker::instance().elapsed();
    if (paused() || !isFull()) {
        // Moved along even while no trip runs, so that time spent parked or paused is not added to
        // the next step.
        _lastTick = now;
        return;
    }
    _timeSpent += now - _lastTick;
    _lastTick = now;
    const double p = double(_timeSpent) / double(COOLDOWN);
    // Off the stage it has no parking place to drive from; the trip's time still counts.
    const bool parked = startX != UNSET;
    if (p >= 1) {
        if (parked) {
            setX(startX);
        }
        _dumpCount = 0;
        _timeSpent = 0;
        return;
    }
    if (!parked) {
        return;
    }
    // Rises from 0 to 1 in the first half and falls back in the second: at 3750 ms p is 0.25 and
    // out 0.5, at 7500 ms out is 1, at 11250 ms 0.5 again.
    const double out = p < 0.5 ? 2 * p : 2 - 2 * p;
    setX(startX + (PlatformSettings::DUMP_TRUCK_OFFSCREEN_X - startX) * out);
}

void DumpTruck::destroy()
{
    auto keep = weak_from_this().lock();
    // The window is the screen's child, so destroying the truck's own children would not reach it.
    if (_window) {
        setMask(nullptr);
        _window->destroy();
        _window.reset();
    }
    MovieSprite::destroy();
    graphics().clear();
    _instance.release(this);
}

} // namespace zozizav
