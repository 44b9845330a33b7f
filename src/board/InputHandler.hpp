#pragma once
// Pointer presses, moves and releases on the play screen become the drag of a
// piece from the piece panel and its drop on a board tile or on the dump
// truck. Presses are refused while the game is paused, locked for the end of
// the level, blocked by an injunction, or on a speech bubble; a drop is
// checked against the placement rules, laid, charged and taken from the panel.
//
// One input handler per level, enrolled in the level scope. The play state:
//   auto input = InputHandler::instance();
//   input->setStage(stage);      // where the pointer events arrive (the platform stage)
//   input->setGrid(grid);
//   input->setPanel(panel);      // the level's piece panel (IPiecePanel)
//   input->init();               // listeners, and the preview pipe on the play screen
//   (or input->setPreviewTile(pipe) with a preview pipe of the screen's own)
//   input->lastActionAt = Ticker::instance().elapsed();
// and at the level's end InputHandler::instanceIfAny()->destroy() (the end of
// the level scope does the same).
#include "board/IPiecePanel.hpp"
#include "platform/display/Geometry.hpp"
#include "vantorgame/Scopes.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class MouseEvent;
} // namespace platform

namespace zozizav {

class Animal;
class Grid;
class Pipe;
class Tile;

class InputHandler {
public:
    /// The handler, made on first use.
    [[nodiscard]] static std::shared_ptr<InputHandler> instance() { return _instance.instance(); }
    /// The handler, or null; never makes one.
    [[nodiscard]] static std::shared_ptr<InputHandler> instanceIfAny() { return _instance.ifAny(); }

    /// In joystick mode, the centre of the cursor's focus on the stage; the cursor fills it.
    /// Unset, the joystick cursor's focus counts in joystick mode (the event's own position
    /// without a cursor); set, it stands in for the cursor.
    static inline std::function<std::optional<platform::Point>()> arcadePointer;

    void setStage(platform::DisplayObjectContainer* stage) { _stage = stage; }
    void setGrid(std::shared_ptr<Grid> grid) { _grid = std::move(grid); }
    /// The level's piece panel (not owned).
    void setPanel(std::weak_ptr<IPiecePanel> panel) { _panel = std::move(panel); }

    /// Subscribes press, move and release on the stage and, unless one was
    /// handed over, puts a preview pipe (no pointer input, layer PREVIEW_PIPE)
    /// on the play screen.
    void init();
    /// The play screen's own preview pipe in place of the handler's; the one it made goes.
    void setPreviewTile(std::shared_ptr<Pipe> pipe);
    /// Unsubscribes, destroys the preview pipe, forgets stage, board and panel;
    /// the next instance() is a fresh handler.
    void destroy();

    /// Ends a drag: the preview pipe shows nothing.
    void clearPreview();
    [[nodiscard]] const std::shared_ptr<Pipe>& previewTile() const { return _previewTile; }

    /// Play-clock time of the last accepted press.
    std::int64_t lastActionAt = 0;

    void mouseDown(platform::MouseEvent& event);
    void mouseMove(platform::MouseEvent& event);
    void mouseUp(platform::MouseEvent& event);

    /// The animals that react to a placement on the tile: those on it or on a
    /// side neighbour, in the board's order.
    [[nodiscard]] std::vector<std::shared_ptr<Animal>> animalsNear(const Tile& tile) const;

private:
    [[nodiscard]] platform::Point pointer(const platform::MouseEvent& event) const;
    void centrePreviewOn(platform::Point at);
    /// The drop of a piece (or of nothing) on the truck.
    void dropOnTruck();
    /// The placement rules and the lay; false when the drop was refused.
    bool dropOnTile(Tile& tile, const std::string& kind, bool& layDrawsDefect);
    void afterPlacement(Tile& tile, const std::string& before, bool mayDrawDefect);
    /// A piece laid on the start tile takes the start's fill for it.
    void giveStartFill(Tile& tile, const std::string& kind) const;
    /// Draws a hidden defect for the piece just laid; true when it fell.
    bool drawDefect(Tile& tile) const;
    void badTouch() const;
    [[nodiscard]] std::string panelKind() const;

    static inline ScopedInstance<InputHandler, Scope::Level> _instance;

    platform::DisplayObjectContainer* _stage = nullptr;
    std::shared_ptr<Grid> _grid;
    std::weak_ptr<IPiecePanel> _panel;
    std::shared_ptr<Pipe> _previewTile;
    bool _ownPreview = false;
};

} // namespace zozizav
