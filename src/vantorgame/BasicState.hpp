#pragma once
// The base of every screen state. The root makes a state, sets `game` and adds
// it as its child; on the stage the state runs create() and at once one tick,
// then ticks on every frame in which the game is not paused: each animated
// sprite registered on it is updated, then the state's own update() runs its
// part, then each registered sprite draws its frame.
//
// Registered sprites are the MovieSprites added to the state as direct
// children through its own add operations, each once, in the order added;
// sprites nested deeper are their owners' to advance. The sprite pass
// survives sprites that leave, join or destroy one another during it, and
// stops at once when the state itself is destroyed.
//
// A state marked by prepForDestroy destroys itself at the end of its next
// unpaused tick (the root is waiting for that to build the next state).
#include "platform/display/Geometry.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class MovieSprite;
class VantorGame;

class BasicState : public platform::Sprite {
public:
    BasicState();

    /// The root; set by the root after it made the state, before adding it (so not yet
    /// in the constructor, but in create()).
    VantorGame* game = nullptr;

    /// The class name of the state, by which tests and tools recognise it.
    [[nodiscard]] virtual std::string stateName() const;
    /// "[object " + stateName() + "]", as trace lines name the state.
    [[nodiscard]] std::string describe() const;

    /// The state destroys itself right after its next unpaused tick.
    virtual void prepForDestroy() { _isReadyToDestroy = true; }
    /// Destroys every registered sprite, leaves the root and stops ticking. Overriders call
    /// the base. A second call does nothing.
    void destroy() override;
    /// The per-tick step: the registered sprites, then the shake. Overriders call the base.
    virtual void update();
    /// Jitters the state for `frames` ticks by up to rangeX - 1 and rangeY - 1 either way,
    /// then puts it back where it was before the first of overlapping shakes.
    virtual void shake(int frames, int rangeX = 5, int rangeY = 5);

    /// As the container's, and a MovieSprite joins the registered sprites (once).
    std::shared_ptr<platform::DisplayObject> addChild(std::shared_ptr<platform::DisplayObject> child) override;
    std::shared_ptr<platform::DisplayObject> addChildAt(std::shared_ptr<platform::DisplayObject> child,
                                                        int index) override;
    /// As the container's, and a registered sprite leaves the list. After destroy() they only remove.
    std::shared_ptr<platform::DisplayObject> removeChild(platform::DisplayObject* child) override;
    using platform::Sprite::removeChild;
    std::shared_ptr<platform::DisplayObject> removeChildAt(int index) override;

    /// The registered sprites in registration order (a copy).
    [[nodiscard]] std::vector<std::shared_ptr<MovieSprite>> movieSprites() const { return _movieSprites; }
    [[nodiscard]] bool isShaking() const { return _isShaking; }

protected:
    /// Builds the state's content; runs once when the state reaches the stage. The base throws.
    virtual void create();

private:
    void addedToStage(platform::Event& event);
    void enterFrame(platform::Event& event);
    /// update() then the render pass.
    void updateTick();
    void postupdate();
    void registerSprite(const std::shared_ptr<platform::DisplayObject>& child);
    void unregisterSprite(const platform::DisplayObject* child);

    bool _isReadyToDestroy = false;
    std::vector<std::shared_ptr<MovieSprite>> _movieSprites;
    // Index of the sprite being updated by the pass in progress, or -1.
    int _updateCursor = -1;
    bool _isShaking = false;
    int _shakeCounter = 0;
    int _shakeRangeX = 0;
    int _shakeRangeY = 0;
    platform::Point _positionAtStartOfShake;
};

} // namespace zozizav
