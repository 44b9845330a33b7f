/*
 * Runs a screen from its arrival on the stage to its teardown. A tick is update(), which walks the
 * registered sprites and applies the shake, followed by postupdate(), which renders them. The add
 * and remove overrides keep _movieSprites in step with the display list, and _updateCursor lets
 * unregisterSprite correct a walk in progress. Sprite code may destroy the state in the middle of
 * a tick, hence the repeated isDestroyed() checks.
 */
#include "vantorgame/BasicState.hpp"

#include "platform/system/Trace.hpp"
#include "utils/MathUtils.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>

namespace zozizav {

BasicState::BasicState()
{
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &BasicState::addedToStage);
}

// typeid on *this yields the most derived class, so subclasses need no override.
// "zozizav::BasicState" is cut after the last "::" to "BasicState"; if demangling fails, the raw
// name is used.
std::string BasicState::stateName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    if (auto colons = name.rfind("::"); colons != std::string::npos) {
        name = name.substr(colons + 2);
    }
    return name;
}

std::string BasicState::describe() const { return "[object " + stateName() + "]"; }

void BasicState::create()
{
    throw std::logic_error("BasicState.create() is being called. It should be overridden by an extending class.");
}

void BasicState::addedToStage(platform::Event& /*event*/)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &BasicState::addedToStage);
    create();
    // The first tick comes with the start, paused or not.
    updateTick();
    // create() or the first tick may already have destroyed the state; subscribing then would put
    // a listener back after the teardown.
    if (!isDestroyed()) {
        addEventListener(platform::Event::ENTER_FRAME, this, &BasicState::enterFrame);
    }
}

void BasicState::enterFrame(platform::Event& /*event*/)
{
    VantorGame* root = VantorGame::instanceIfAny();
    // Without a root there is no pause to respect, and the state ticks on.
    if (root && root->isPaused()) {
        return;
    }
    updateTick();
    // Checked after the whole tick, so the last frame is still updated and drawn. A paused game
    // delays the destruction until it resumes.
    if (_isReadyToDestroy) {
        destroy();
    }
}

void BasicState::updateTick()
{
    update();
    postupdate();
}

void BasicState::update()
{
    if (isDestroyed()) {
        return;
    }
    // Resets the cursor on every way out, early return and exception included. A stale cursor
    // would make later removals outside a pass adjust it for nothing.
    struct PassEnd {
        int& cursor;
        ~PassEnd() { cursor = -1; }
    } passEnd{_updateCursor};
    // By index, so that sprites registered meanwhile are reached in this pass; leaving
    // sprites move the cursor back (unregisterSprite) so that nobody after them is skipped.
    for (_updateCursor = 0; _updateCursor < static_cast<int>(_movieSprites.size()); ++_updateCursor) {
        // The copied pointer keeps the sprite alive even if its own update() takes it off the
        // list.
        std::shared_ptr<MovieSprite> sprite = _movieSprites[static_cast<std::size_t>(_updateCursor)];
        sprite->update();
        if (isDestroyed()) {
            return;
        }
    }

    if (_isShaking) {
        // Each offset is taken from the stored start, not from the current position, so the jitter
        // cannot drift.
        setX(_positionAtStartOfShake.x + MathUtils::randomPlusOrMinus(_shakeRangeX));
        setY(_positionAtStartOfShake.y + MathUtils::randomPlusOrMinus(_shakeRangeY));
        // With frames = 3 the counter goes 2, 1, 0 and the third tick ends back at the start; a
        // count of 0 or less ends on the first tick.
        if (--_shakeCounter <= 0) {
            _isShaking = false;
            setPosition(_positionAtStartOfShake.x, _positionAtStartOfShake.y);
        }
    }
}

void BasicState::postupdate()
{
    if (isDestroyed()) {
        return;
    }
    // movieSprites() returns a copy, so render() may change the list without breaking the loop.
    // The parent test below skips sprites that have left since the copy was made.
    for (const auto& sprite : movieSprites()) {
        if (isDestroyed()) {
            return;
        }
        if (sprite->parent() == this) {
            sprite->render();
        }
    }
}

void BasicState::shake(int frames, int rangeX, int rangeY)
{
    // Overlapping shakes all come back to where the first one started.
    if (!_isShaking) {
        // During a shake x() and y() hold a jittered position, which must not become the new
        // start. Count and ranges are replaced by the newer shake.
        _positionAtStartOfShake = {x(), y()};
    }
    _isShaking = true;
    _shakeCounter = frames;
    _shakeRangeX = rangeX;
    _shakeRangeY = rangeY;
}

void BasicState::destroy()
{
    if (isDestroyed()) {
        return;
    }
    platform::trace("State destroyed: " + describe());
    // Iterates a copy because destroying a sprite can take it off the list through removeChild.
    // The explicit unregisterSprite covers a sprite whose destroy() did not.
    for (const auto& sprite : movieSprites()) {
        sprite->destroy();
        unregisterSprite(sprite.get());
    }
    _movieSprites.clear();
    if (auto* container = parent()) {
        container->removeChild(this);
        removeEventListener(platform::Event::ENTER_FRAME, this, &BasicState::enterFrame);
    }
    game = nullptr;
    _positionAtStartOfShake = {};
    // The runtime's teardown: every listener, the remaining children, the destroyed mark.
    platform::Sprite::destroy();
}

void BasicState::registerSprite(const std::shared_ptr<platform::DisplayObject>& child)
{
    auto sprite = std::dynamic_pointer_cast<MovieSprite>(child);
    // A handler run by the addition may already have taken the sprite away again.
    if (!sprite || sprite->parent() != this) {
        return;
    }
    // A second entry for the same sprite would advance it twice per tick.
    if (std::find(_movieSprites.begin(), _movieSprites.end(), sprite) == _movieSprites.end()) {
        _movieSprites.push_back(std::move(sprite));
    }
}

void BasicState::unregisterSprite(const platform::DisplayObject* child)
{
    auto it = std::find_if(_movieSprites.begin(), _movieSprites.end(),
                           [child](const auto& sprite) { return sprite.get() == child; });
    if (it == _movieSprites.end()) {
        return;
    }
    int index = static_cast<int>(it - _movieSprites.begin());
    _movieSprites.erase(it);
    // With the cursor at 2, erasing index 1 or 2 moves it to 1; the loop's increment then lands on
    // 2, where the former index 3 now sits. Erasing index 0 at cursor 0 gives -1, and the loop
    // resumes at 0.
    if (_updateCursor >= 0 && index <= _updateCursor) {
        --_updateCursor;
    }
}

std::shared_ptr<platform::DisplayObject> BasicState::addChild(std::shared_ptr<platform::DisplayObject> child)
{
    auto added = platform::Sprite::addChild(std::move(child));
    if (!isDestroyed()) {
        registerSprite(added);
    }
    return added;
}

std::shared_ptr<platform::DisplayObject> BasicState::addChildAt(std::shared_ptr<platform::DisplayObject> child,
                                                                int index)
{
    auto added = platform::Sprite::addChildAt(std::move(child), index);
    if (!isDestroyed()) {
        registerSprite(added);
    }
    return added;
}

std::shared_ptr<platform::DisplayObject> BasicState::removeChild(platform::DisplayObject* child)
{
    auto removed = platform::Sprite::removeChild(child);
    // A handler run by the removal may have added the child back; it then stays registered.
    if (!isDestroyed() && removed->parent() != this) {
        unregisterSprite(removed.get());
    }
    return removed;
}

std::shared_ptr<platform::DisplayObject> BasicState::removeChildAt(int index)
{
    auto removed = platform::Sprite::removeChildAt(index);
    if (!isDestroyed() && removed->parent() != this) {
        unregisterSprite(removed.get());
    }
    return removed;
}

} // namespace zozizav
