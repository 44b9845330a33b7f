#pragma once
// The root of the game's display tree and the one game object. It owns the
// screen state on show, switches states on a frame boundary and holds the
// game-wide pause flag.
//
// The first root made registers itself as instance(); reading instance()
// while there is none is a programming error (std::logic_error). Make the
// root with std::make_shared and add it to the stage; when it gets there it
// follows the stage's activate and deactivate notifications and the device's
// Menu, Back and Search keys (each pauses like a deactivation), then calls
// create(), which every game overrides.
//
// Deactivation sets the frame rate to 0. A desktop window keeps its focus,
// so nothing would start the frames again: until the next activation the next
// key or pointer press in the window counts as the activation and is consumed
// (it reaches nothing else). Its release passes on as usual.
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>

namespace zozizav {

class BasicState;

class VantorGame : public platform::Sprite {
public:
    /// Makes a fresh state of some kind; changeState stores one as the pending "class".
    using StateClass = std::function<std::shared_ptr<BasicState>()>;

    /// While true the pause flag can never be set.
    static bool debugDisablePausing;

    VantorGame();
    ~VantorGame() override;

    /// The root; a std::logic_error when none exists.
    [[nodiscard]] static VantorGame& instance();
    /// The root, or null: for per-frame handlers that must not throw.
    [[nodiscard]] static VantorGame* instanceIfAny() noexcept { return _instance; }

    /// Clears the pause flag, keeps the device awake and runs at 30 frames per second.
    /// `in_event` is the notification, or null.
    virtual void applicationActivate(platform::Event* in_event);
    /// Sets the pause flag, lets the device idle and stops the frames (frame rate 0).
    /// Also called, with no notification, for the device keys.
    virtual void applicationDeactivate(platform::Event* in_event);
    /// Drops the subscriptions, leaves the parent and clears instance() if it is this root.
    void destroy() override;

    /// Requests a switch to a fresh state made by `stateClass`; ignored while a request is
    /// pending. The current state runs one more unpaused tick and destroys itself; the next
    /// frame after that builds the new state. A null maker is a std::logic_error.
    virtual void changeState(StateClass stateClass);
    template <class State> void changeState()
    {
        changeState([] { return std::make_shared<State>(); });
    }
    /// The current state, or null before the first switch; during a switch still the old one.
    [[nodiscard]] virtual std::shared_ptr<BasicState> getState() const { return _currentState; }

    [[nodiscard]] virtual bool isPaused() const { return _isPaused; }
    /// Stores the flag (false while debugDisablePausing); a clear after a set restarts
    /// Ticker's counting from now.
    virtual void setPaused(bool paused);

protected:
    /// Builds the game; runs once when the root has reached the stage. The base throws.
    virtual void create();

private:
    void addedToStage(platform::Event& event);
    void activate(platform::Event& event);
    void deactivate(platform::Event& event);
    void keyDownForDeviceHandling(platform::KeyboardEvent& event);
    void stateChangeEnterFrame(platform::Event& event);
    void armWakeOnPress();
    void disarmWakeOnPress();
    void pressWhileFrozen(platform::Event& event);

    static VantorGame* _instance;

    bool _isPaused = false;
    std::shared_ptr<BasicState> _currentState;
    StateClass _changingToState;
    // The press that wakes a frozen desktop window.
    bool _wakeOnPress = false;
    bool _mouseChildrenBeforeWake = true;
    std::weak_ptr<platform::DisplayObject> _focusBeforeWake;
};

} // namespace zozizav
