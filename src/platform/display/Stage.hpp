#pragma once
// The top of the display tree: a fixed design size, the frame rate the host
// runs at, the display state and the keyboard focus.
#include "platform/display/DisplayObjectContainer.hpp"

namespace platform {

enum class DisplayState { Normal, FullScreen, FullScreenInteractive };

class Stage : public DisplayObjectContainer {
public:
    explicit Stage(int width = 1024, int height = 768);

    [[nodiscard]] int stageWidth() const { return _width; }
    [[nodiscard]] int stageHeight() const { return _height; }
    [[nodiscard]] double frameRate() const { return _frameRate; }
    /// 0 stops the frames (the host waits on events); negative counts as 0.
    void setFrameRate(double fps) { _frameRate = fps > 0 ? fps : 0; }
    [[nodiscard]] DisplayState displayState() const { return _displayState; }
    void setDisplayState(DisplayState s) { _displayState = s; }
    /// The object keyboard events go to; null (or one no longer on the stage) means the stage.
    [[nodiscard]] std::shared_ptr<DisplayObject> focus() const;
    void setFocus(const std::shared_ptr<DisplayObject>& object) { _focus = object; }
    /// Whether the system's pointer shows over the window (the game may draw its own).
    [[nodiscard]] bool pointerVisible() const { return _pointerVisible; }
    void setPointerVisible(bool v) { _pointerVisible = v; }
    [[nodiscard]] bool showDefaultContextMenu() const { return _showDefaultContextMenu; }
    void setShowDefaultContextMenu(bool v) { _showDefaultContextMenu = v; }
    /// Whether the host outlines, on every frame it shows, the blocks that frame drew again (a
    /// debugging aid: the outlines are not part of the picture, and the next frame takes them off).
    [[nodiscard]] bool showRedrawRegions() const { return _showRedrawRegions; }
    void setShowRedrawRegions(bool v) { _showRedrawRegions = v; }

private:
    int _width;
    int _height;
    double _frameRate = 30;
    DisplayState _displayState = DisplayState::Normal;
    std::weak_ptr<DisplayObject> _focus;
    bool _showDefaultContextMenu = true;
    bool _pointerVisible = true;
    bool _showRedrawRegions = false;
};

} // namespace platform
