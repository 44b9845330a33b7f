#pragma once
// The base of the editor's palettes: a small window dragged by a grey bar, with
// a "close" button, that paints the board of the play screen on show. A press
// on one of its items selects; a later pointer release anywhere off the
// window, over a board tile, applies the selection to that tile.
//
// A palette holds no board: it always paints the board of the play screen on
// show, so one left open across a change of level paints the new board, and
// none paints nothing. A drag ends on any release, wherever it is, and that
// release paints nothing.
//
// Closing: the palette is destroyed; one opened from the editor window
// (returnToEditor) unpauses and shows the editor again, which pauses again.
// One opened by a debug key leaves the pause as it is, since whoever paused
// the game (the pause menu, say) still holds it.
#include "constants/IHasDepth.hpp"
#include "platform/display/Sprite.hpp"

#include <cstdint>
#include <limits>
#include <memory>

namespace platform {
class PushButton;
}

namespace zozizav {

class Grid;
class Tile;

class DragWindow : public platform::Sprite, public IHasDepth {
public:
    DragWindow();

    /// When closed, show the editor window again.
    bool returnToEditor = false;
    /// Above every layer of the play screen.
    std::int32_t layer = std::numeric_limits<std::int32_t>::max();
    [[nodiscard]] std::int32_t depth() const override { return layer; }

    /// Removes the handlers, leaves the parent, tears every child down.
    void destroy() override;

    [[nodiscard]] bool isDragging() const { return _isDragging; }
    [[nodiscard]] bool isBuilt() const { return _built; }

    /// The board of the play screen on show, or null.
    [[nodiscard]] static std::shared_ptr<Grid> currentBoard();
    /// The board tile under a release at a stage point (divided by the root's scale), or null.
    [[nodiscard]] static std::shared_ptr<Tile> tileUnder(double stageX, double stageY);

    /// The close button's action: focus to the stage, destroy, then back to the editor
    /// when returnToEditor is set.
    void closeWindow();

protected:
    /// Builds the bar and the close button; runs once, when first on the stage.
    /// Overrides build the rest and call the base first.
    virtual void addedToStage(platform::Event& event);
    /// A release on the stage off this window that ended no drag.
    virtual void placeSelected(platform::MouseEvent& event) = 0;
    /// Whether the event's target is this window or lies inside it.
    [[nodiscard]] bool isInside(const platform::Event& event) const;
    /// The opaque or translucent black behind the content, from (x, y).
    void drawBackground(double x, double y, double w, double h, double alpha);

    std::shared_ptr<platform::Sprite> _dragBar;
    std::shared_ptr<platform::PushButton> _closeButton;

private:
    void mouseDown(platform::MouseEvent& event);
    void mouseMove(platform::MouseEvent& event);
    void stageUp(platform::MouseEvent& event);
    void unhookStage();

    bool _isDragging = false;
    bool _built = false;
    std::weak_ptr<platform::DisplayObject> _stage;
};

} // namespace zozizav
