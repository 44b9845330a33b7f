#pragma once
// The screen a board stands on: a state whose every child goes onto its display
// layer (Depths) — a child with a layer from 0 to 19 is inserted on top of that
// layer and below every higher one, anything else on top of everything,
// uncounted — and that holds the level's board. The play state is one; the
// board tests use another. It leaves the calls up (IPlayScreen's reactions,
// speech and level end) to the class that knows them.
#include "board/IPlayScreen.hpp"
#include "constants/Depths.hpp"
#include "vantorgame/BasicState.hpp"

#include <memory>

namespace zozizav {

class BoardScreen : public BasicState, public IPlayScreen {
public:
    BoardScreen();
    ~BoardScreen() override;

    [[nodiscard]] std::shared_ptr<Grid> getGrid() const override { return _grid; }
    void addToScreen(std::shared_ptr<platform::DisplayObject> object) override { addChild(std::move(object)); }

    /// Makes the level's board on this screen: 11 x 10 tiles at the board's
    /// origin, with their pipes and terrain, ready for Grid::load. A second board
    /// is a std::logic_error.
    std::shared_ptr<Grid> makeBoard();

    /// The children counted on each display layer.
    [[nodiscard]] const Depths& layers() const { return _layers; }

    /// On top of the child's layer (counted), or on top of everything. A child
    /// already on this screen is taken off first.
    std::shared_ptr<platform::DisplayObject> addChild(std::shared_ptr<platform::DisplayObject> child) override;
    /// Takes the child off its layer's count, then removes it.
    std::shared_ptr<platform::DisplayObject> removeChild(platform::DisplayObject* child) override;
    using BasicState::removeChild;
    std::shared_ptr<platform::DisplayObject> removeChildAt(int index) override;

    /// Tears the screen down: the registered sprites, the board, then every other
    /// child; ends the level scope, and stops being the current play screen.
    void destroy() override;

protected:
    /// A bare board screen builds nothing: its board is made on request (makeBoard).
    void create() override {}

private:
    Depths _layers;
    std::shared_ptr<Grid> _grid;
};

} // namespace zozizav
