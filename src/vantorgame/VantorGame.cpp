#include "vantorgame/VantorGame.hpp"

#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/system/Services.hpp"
#include "platform/system/Trace.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/Ticker.hpp"

#include <stdexcept>

namespace zozizav {

bool VantorGame::debugDisablePausing = false;
VantorGame* VantorGame::_instance = nullptr;

namespace {
constexpr double ACTIVE_FRAME_RATE = 30;
}

VantorGame::VantorGame()
{
    if (!_instance) {
        _instance = this;
    }
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &VantorGame::addedToStage);
    // Registered first, so that a waking press is taken before any other listener of the root.
    addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &VantorGame::pressWhileFrozen);
    addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &VantorGame::pressWhileFrozen);
}

VantorGame::~VantorGame()
{
    if (_instance == this) {
        _instance = nullptr;
    }
}

VantorGame& VantorGame::instance()
{
    if (!_instance) {
        throw std::logic_error("VantorGame.instance: there is no root game; make one first");
    }
    return *_instance;
}

void VantorGame::addedToStage(platform::Event& /*event*/)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &VantorGame::addedToStage);
    platform::Stage* stage = this->stage();
    // The window host reports focus changes and minimising as the stage's activate and deactivate.
    stage->addEventListener(platform::Event::ACTIVATE, this, &VantorGame::activate);
    stage->addEventListener(platform::Event::DEACTIVATE, this, &VantorGame::deactivate);
    // A waking press on nothing but the stage itself.
    stage->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &VantorGame::pressWhileFrozen);
    stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &VantorGame::pressWhileFrozen);
    stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &VantorGame::keyDownForDeviceHandling);
    create();
}

void VantorGame::create()
{
    throw std::logic_error("VantorGame.create() is being called. It should be overridden by an extending class.");
}

void VantorGame::activate(platform::Event& event) { applicationActivate(&event); }

void VantorGame::deactivate(platform::Event& event) { applicationDeactivate(&event); }

void VantorGame::applicationActivate(platform::Event* /*in_event*/)
{
    setPaused(false);
    // A desktop has no idle mode to change: SDL keeps the screen awake while its window is open.
    if (platform::Stage* stage = this->stage()) {
        stage->setFrameRate(ACTIVE_FRAME_RATE);
    }
    disarmWakeOnPress();
}

void VantorGame::applicationDeactivate(platform::Event* /*in_event*/)
{
    setPaused(true);
    if (platform::Stage* stage = this->stage()) {
        stage->setFrameRate(0);
    }
    armWakeOnPress();
}

void VantorGame::keyDownForDeviceHandling(platform::KeyboardEvent& event)
{
    if (event.keyCode == platform::Keyboard::MENU || event.keyCode == platform::Keyboard::BACK ||
        event.keyCode == platform::Keyboard::SEARCH) {
        applicationDeactivate(nullptr);
    }
}

void VantorGame::armWakeOnPress()
{
    platform::Stage* stage = this->stage();
    if (_wakeOnPress || !stage) {
        return;
    }
    // Presses then reach the root first: keys through the focus, the pointer because
    // no child of the root can be the target.
    _wakeOnPress = true;
    _mouseChildrenBeforeWake = mouseChildren();
    _focusBeforeWake = stage->focus();
    setMouseChildren(false);
    stage->setFocus(self());
}

void VantorGame::disarmWakeOnPress()
{
    if (!_wakeOnPress) {
        return;
    }
    _wakeOnPress = false;
    setMouseChildren(_mouseChildrenBeforeWake);
    platform::Stage* stage = this->stage();
    if (stage && stage->focus().get() == this) {
        stage->setFocus(_focusBeforeWake.lock());
    }
    _focusBeforeWake.reset();
}

void VantorGame::pressWhileFrozen(platform::Event& event)
{
    if (!_wakeOnPress) {
        return;
    }
    event.stopImmediatePropagation();
    // The auto-repeat of a held key (the device key that froze the game, say) wakes nothing.
    auto* key = dynamic_cast<platform::KeyboardEvent*>(&event);
    if (key && key->repeat) {
        return;
    }
    applicationActivate(nullptr);
}

void VantorGame::destroy()
{
    if (isDestroyed()) {
        return;
    }
    disarmWakeOnPress();
    if (_instance == this) {
        _instance = nullptr;
    }
    _currentState.reset();
    _changingToState = nullptr;
    // The runtime's teardown drops every listener, those on the stage included, and leaves the parent.
    platform::Sprite::destroy();
}

void VantorGame::changeState(StateClass stateClass)
{
    if (!stateClass) {
        throw std::logic_error("VantorGame.changeState: no state class given");
    }
    if (_changingToState) {
        return;
    }
    if (_currentState) {
        _currentState->prepForDestroy();
    }
    _changingToState = std::move(stateClass);
    addEventListener(platform::Event::ENTER_FRAME, this, &VantorGame::stateChangeEnterFrame);
}

void VantorGame::stateChangeEnterFrame(platform::Event& /*event*/)
{
    if (_currentState && !_currentState->isDestroyed()) {
        return;
    }
    removeEventListener(platform::Event::ENTER_FRAME, this, &VantorGame::stateChangeEnterFrame);
    platform::gcHint();
    StateClass make = _changingToState;
    std::shared_ptr<BasicState> state = make();
    if (!state) {
        throw std::logic_error("VantorGame.changeState: the state class made no state");
    }
    platform::trace("State instanced: " + state->describe());
    state->game = this;
    _changingToState = nullptr;
    _currentState = state;
    addChild(state);
}

void VantorGame::setPaused(bool paused)
{
    bool wasPaused = _isPaused;
    _isPaused = paused && !debugDisablePausing;
    if (wasPaused && !_isPaused) {
        Ticker::instance().resumeFromPause();
    }
}

} // namespace zozizav
