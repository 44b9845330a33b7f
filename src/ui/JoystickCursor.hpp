#pragma once
// The one cursor of arcade mode. It walks the focus graph that the screen on
// show hands it, with W, A, S and D (a held key moves on the press and again
// every MAX_DELAY frames), draws a frame around the focused object and turns
// Enter into a pointer press, release and click at the object's middle, so
// that every control works without a pointer.
//
// Each event goes once to the topmost object that takes the pointer there (the
// root game when nothing does) and bubbles from it as a real press would, so a
// listener on the stage hears it once. The cursor and its frame never take the
// pointer themselves.
//
// It takes keys and steps on every displayed frame, paused or not, only while
// it is on the stage; the frame is placed in stage coordinates wherever the
// cursor itself stands. One cursor for the run (it lives across screens):
// instance() makes it, destroy() drops it so that the next use makes a new one.
#include "platform/display/Sprite.hpp"
#include "settings/GameConstants.hpp"
#include "vantorgame/Scopes.hpp"

#include <functional>
#include <memory>
#include <set>

namespace zozizav {

class NavigationMap;
class SlicedBorder;

class JoystickCursor : public platform::Sprite {
public:
    /// Frames between repeated moves of a held direction key.
    static inline std::int32_t MAX_DELAY = GameConstants::JOYSTICK_SLOW_SPEED;

    JoystickCursor();

    [[nodiscard]] static std::shared_ptr<JoystickCursor> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<JoystickCursor> instanceIfAny() { return _instance.ifAny(); }

    /// The graph to walk (null: none). The screen that owns it hands it over.
    void useNavigationMap(std::shared_ptr<NavigationMap> map);
    [[nodiscard]] const std::shared_ptr<NavigationMap>& navigationMap() const { return _map; }
    /// Puts the focus on the object (with its events), making an empty graph when there is none.
    void setFocus(const std::shared_ptr<platform::DisplayObject>& object);

    /// Blocks key presses for `frames` frames of the cursor's step.
    void disableFor(int frames);
    [[nodiscard]] bool blockInput() const { return _blockInput; }
    void setBlockInput(bool block) { _blockInput = block; }

    [[nodiscard]] bool showFocus() const { return _showFocus; }
    /// Changes nothing unless arcade mode is on; then shows the frame on the focus, or hides it.
    void setShowFocus(bool show);

    /// The middle of the focus rectangle, in stage coordinates.
    [[nodiscard]] double cursorX() const { return _rectX + _rectWidth / 2; }
    [[nodiscard]] double cursorY() const { return _rectY + _rectHeight / 2; }
    [[nodiscard]] const std::shared_ptr<SlicedBorder>& frame() const { return _frame; }

    /// Whether the object is framed as one tile whatever its drawn size (the board's
    /// tiles and the piece panel's pieces). The floor that knows those kinds installs
    /// it; objects without width or height are framed so anyway.
    static inline std::function<bool(const platform::DisplayObject&)> isTileSized;

    void destroy() override;

private:
    void addedToStage(platform::Event& event);
    void removedFromStage(platform::Event& event);
    void listen(bool on);
    void enterFrame(platform::Event& event);
    void keyDown(platform::KeyboardEvent& event);
    void keyUp(platform::KeyboardEvent& event);
    /// Frames the object (null hides the frame) and sends a pointer move when its middle moved.
    void placeFrame(const std::shared_ptr<platform::DisplayObject>& object);
    void moveFocus(unsigned keyCode);
    /// One pointer event of the type at the cursor's point.
    void send(const char* type, double stageX, double stageY);

    static inline ScopedInstance<JoystickCursor, Scope::Run> _instance;

    std::shared_ptr<NavigationMap> _map;
    std::shared_ptr<SlicedBorder> _frame;
    bool _showFocus = true;
    double _rectX = 0, _rectY = 0, _rectWidth = 0, _rectHeight = 0;
    double _sentX = 0, _sentY = 0;
    int _repeatDelay = 0;
    bool _blockInput = false;
    int _disableCounter = 0;
    std::set<unsigned> _held;
    std::weak_ptr<platform::DisplayObject> _listeningOn;
};

} // namespace zozizav
