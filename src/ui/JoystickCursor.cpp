/*
 * Turns keys into focus moves and pointer events. The key handlers on the stage record held keys
 * and call moveFocus(), which steps the NavigationMap and hands the new focus to placeFrame().
 * That stores the focus rectangle, whose middle is the point where send() dispatches mouse events.
 * enterFrame() places the frame again on each step, so the point follows an object that moves, and
 * it also drives key repeat and the countdown of the input block. The frame and key handlers hold
 * a reference to the cursor while they run, since a listener they reach may destroy it.
 */
#include "ui/JoystickCursor.hpp"

#include "platform/display/Stage.hpp"
#include "platform/events/HitTest.hpp"
#include "platform/events/Keyboard.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/SlicedBorder.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <array>

namespace zozizav {

namespace {

// One edge or corner of the frame. It ignores the mouse so that the search for a pointer target
// finds the control beneath it.
std::shared_ptr<MovieSprite> piece(const char* animation)
{
    auto sprite = std::make_shared<MovieSprite>();
    sprite->playAnimation(animation);
    sprite->setMouseEnabled(false);
    return sprite;
}

// When several direction keys are held, only the first in this order repeats: with D and S down,
// the focus keeps moving right.
constexpr std::array<unsigned, 4> REPEAT_ORDER = {platform::Keyboard::A, platform::Keyboard::D, platform::Keyboard::W,
                                                  platform::Keyboard::S};

bool isDirectionKey(unsigned key) { return std::find(REPEAT_ORDER.begin(), REPEAT_ORDER.end(), key) != REPEAT_ORDER.end(); }

} // namespace

JoystickCursor::JoystickCursor() : _map(std::make_shared<NavigationMap>()), _frame(std::make_shared<SlicedBorder>())
{
    setMouseEnabled(false);
    setMouseChildren(false);
    // Later pieces lie above earlier ones.
    _frame->useTopLeft(piece("topLeft"));
    _frame->useLeft(piece("middleLeft"));
    _frame->useBottomLeft(piece("bottomLeft"));
    _frame->useBottom(piece("bottomMiddle"));
    _frame->useBottomRight(piece("bottomRight"));
    _frame->useRight(piece("middleRight"));
    _frame->useTopRight(piece("topRight"));
    _frame->useTop(piece("topMiddle"));
    _frame->setMouseEnabled(false);
    _frame->setMouseChildren(false);
    _frame->setVisible(false);
    addChild(_frame);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &JoystickCursor::addedToStage);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &JoystickCursor::removedFromStage);
}

void JoystickCursor::addedToStage(platform::Event& /*event*/) { listen(true); }

void JoystickCursor::removedFromStage(platform::Event& /*event*/) { listen(false); }

void JoystickCursor::listen(bool on)
{
    // Old listeners come off first, so repeated calls never double them. The stage is remembered
    // on its own so that they leave the one they were put on, whatever stage() returns by now.
    if (auto old = _listeningOn.lock()) {
        old->removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &JoystickCursor::keyDown);
        old->removeEventListener(platform::KeyboardEvent::KEY_UP, this, &JoystickCursor::keyUp);
    }
    _listeningOn.reset();
    removeEventListener(platform::Event::ENTER_FRAME, this, &JoystickCursor::enterFrame);
    platform::Stage* stage = this->stage();
    if (!on || !stage) {
        return;
    }
    stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &JoystickCursor::keyDown);
    stage->addEventListener(platform::KeyboardEvent::KEY_UP, this, &JoystickCursor::keyUp);
    _listeningOn = stage->self();
    addEventListener(platform::Event::ENTER_FRAME, this, &JoystickCursor::enterFrame);
}

void JoystickCursor::useNavigationMap(std::shared_ptr<NavigationMap> map) { _map = std::move(map); }

void JoystickCursor::setFocus(const std::shared_ptr<platform::DisplayObject>& object)
{
    if (!_map) {
        _map = std::make_shared<NavigationMap>();
    }
    _map->setFocus(object);
}

void JoystickCursor::disableFor(int frames)
{
    _blockInput = true;
    // The count runs down only from a positive value: 3 lifts the block on the third enterFrame(),
    // while 0 sets a block with no end of its own. A later call replaces the frames that remain.
    _disableCounter = frames;
}

void JoystickCursor::setShowFocus(bool show)
{
    if (!GameSettings::arcadeModeActive) {
        return;
    }
    // placeFrame() reads this flag, so hiding the frame still keeps the pointer point on the
    // focus.
    _showFocus = show;
    auto focus = _map ? _map->currentFocus() : nullptr;
    if (focus) {
        placeFrame(focus);
    } else {
        _frame->setVisible(false);
    }
}

void JoystickCursor::enterFrame(platform::Event& /*event*/)
{
    auto keep = weak_from_this().lock();
    if (_disableCounter > 0 && --_disableCounter == 0) {
        _blockInput = false;
    }
    if (_map) {
        // The point follows the focus also while its frame is hidden (a tutorial bubble
        // takes the focus unframed), or Enter would press where the focus was before.
        if (auto focus = _map->currentFocus()) {
            placeFrame(focus);
        } else {
            _frame->setVisible(false);
        }
    }
    for (unsigned key : REPEAT_ORDER) {
        if (!_held.count(key)) {
            continue;
        }
        // keyDown() sets the delay to MAX_DELAY; were that 4, the next move would come on the
        // fourth enterFrame() after the press. All directions share the one delay, and releasing
        // any of them sets it to 0, so another direction key still held moves on the next step.
        if (--_repeatDelay > 0) {
            return;
        }
        _repeatDelay = MAX_DELAY;
        moveFocus(key);
        return;
    }
}

void JoystickCursor::moveFocus(unsigned keyCode)
{
    if (!_map) {
        return;
    }
    auto map = _map; // a control reached by the move may hand over another graph
    map->navigate(keyCode);
    placeFrame(map->currentFocus());
}

void JoystickCursor::keyDown(platform::KeyboardEvent& event)
{
    auto keep = weak_from_this().lock();
    // Further key-down events for a key already held end here; repeated moves come from
    // enterFrame() at the cursor's own pace.
    if (_blockInput || _held.count(event.keyCode)) {
        return;
    }
    _held.insert(event.keyCode);
    if (isDirectionKey(event.keyCode)) {
        if (_map) {
            _repeatDelay = MAX_DELAY;
            moveFocus(event.keyCode);
        }
    } else if (event.keyCode == platform::Keyboard::ENTER) {
        send(platform::MouseEvent::MOUSE_DOWN, cursorX(), cursorY());
    }
}

void JoystickCursor::keyUp(platform::KeyboardEvent& event)
{
    auto keep = weak_from_this().lock();
    // Releases are handled even while input is blocked, so a key let go during the block does not
    // stay in _held and go on repeating.
    if (isDirectionKey(event.keyCode)) {
        _repeatDelay = 0;
        _held.erase(event.keyCode);
    } else if (event.keyCode == platform::Keyboard::ENTER) {
        _held.erase(event.keyCode);
        // Read once before sending: a listener of the release may move the focus, and the click
        // must still go to the point of the release.
        const double x = cursorX();
        const double y = cursorY();
        send(platform::MouseEvent::MOUSE_UP, x, y);
        send(platform::MouseEvent::CLICK, x, y);
    } else {
        _held.erase(event.keyCode);
    }
}

void JoystickCursor::placeFrame(const std::shared_ptr<platform::DisplayObject>& object)
{
    if (!object) {
        _frame->setVisible(false);
        return;
    }
    _frame->setVisible(_showFocus);
    const platform::Point corner = object->localToGlobal({0, 0});
    // The size already includes the object's own scale, so that is divided out before
    // localToGlobal() applies it again. An object 80 wide at scaleX 2 is 40 wide in its own units,
    // which comes back as 80 on the stage when its parents are unscaled. The lower limit of 1e-9
    // keeps a scale of 0 from dividing by zero.
    double w = object->width();
    double h = object->height();
    if (w == 0 || h == 0 || (isTileSized && isTileSized(*object))) {
        w = h = PlatformSettings::TILE_WIDTH;
    }
    // The size in stage units, as the object's own transform shows it.
    const platform::Point far = object->localToGlobal({w / std::max(object->scaleX(), 1e-9), h / std::max(object->scaleY(), 1e-9)});
    _rectX = corner.x;
    _rectY = corner.y;
    _rectWidth = far.x - corner.x;
    _rectHeight = far.y - corner.y;
    // The new point is stored before the move is sent, so a listener that causes another placing
    // at the same point does not set off a second move. An object that stays still sends nothing
    // on later frames.
    if (cursorX() != _sentX || cursorY() != _sentY) {
        _sentX = cursorX();
        _sentY = cursorY();
        send(platform::MouseEvent::MOUSE_MOVE, _sentX, _sentY);
    }
    _frame->setWidth(_rectWidth);
    _frame->setHeight(_rectHeight);
    // The rectangle is in stage coordinates; the cursor may stand anywhere.
    const platform::Point local = globalToLocal(corner);
    _frame->setPosition(local.x, local.y);
}

void JoystickCursor::send(const char* type, double stageX, double stageY)
{
    platform::Stage* stage = this->stage();
    if (!stage) {
        return;
    }
    // Looked up anew for each event, so the click after a release goes to whatever lies at the
    // point once the release has been handled. The shared pointer keeps the target alive while its
    // listeners run.
    std::shared_ptr<platform::DisplayObject> target = platform::pointerTarget(*stage, {stageX, stageY});
    if (!target) {
        if (VantorGame* root = VantorGame::instanceIfAny()) {
            target = root->self();
        } else {
            target = stage->self();
        }
    }
    platform::MouseEvent event(type, true, stageX, stageY);
    target->dispatchEvent(event);
}

void JoystickCursor::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    listen(false);
    // Removed before the base class takes the cursor off the stage, so that leaving does not call
    // back into a cursor being destroyed.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &JoystickCursor::addedToStage);
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &JoystickCursor::removedFromStage);
    if (_frame) {
        _frame->destroy();
    }
    _map.reset();
    _held.clear();
    platform::Sprite::destroy();
    // Released last, as this may drop the final outside reference; `keep` holds the cursor until
    // the method returns.
    _instance.release(this);
}

} // namespace zozizav
