#pragma once
// The runtime's own scene, which ./run shows until the game exists: vector
// shapes, a bitmap and its nearest-neighbour enlargement, a turning sprite, a
// masked sprite and a square to drag with the pointer or nudge with the arrow
// keys (with Shift, further). Space stops and starts the turning, F switches
// to full screen (Escape leaves it), H hides and shows the system pointer.
#include "platform/display/Sprite.hpp"

namespace platform {

class DemoScene : public Sprite {
public:
    DemoScene();

private:
    void onAddedToStage(Event& event);
    void onRemovedFromStage(Event& event);
    void onEnterFrame(Event& event);
    void onPress(MouseEvent& event);
    void onMove(MouseEvent& event);
    void onRelease(MouseEvent& event);
    void onKey(KeyboardEvent& event);

    std::shared_ptr<Sprite> _spinner;
    std::shared_ptr<Sprite> _masked;
    std::shared_ptr<Sprite> _handle;
    bool _turning = true;
    bool _dragging = false;
    Point _grab;
};

} // namespace platform
