#pragma once
// The play state: the screen of one running level. Every child it receives
// goes onto its display layer (Depths): a child with a layer from 0 to 19 is
// inserted on top of that layer and below every higher one, anything else on
// top of everything, uncounted. Effects, actors and the editor reach the board
// through the running play state (GameState::current()->getGrid()).
#include "vantorgame/BasicState.hpp"

#include <memory>

namespace zozizav {

class Grid;

namespace detail {
// A base constructed before BasicState, so that each level starts with empty layers.
struct FreshLayerCounts {
    FreshLayerCounts();
};
} // namespace detail

class GameState : private detail::FreshLayerCounts, public BasicState {
public:
    GameState();

    /// The play state on show, or null when the current state is another screen or
    /// there is no root.
    [[nodiscard]] static GameState* current();

    /// The board of the running level; null before it is made.
    [[nodiscard]] std::shared_ptr<Grid> getGrid() const { return _grid; }
    /// Makes the level's board on this screen: 11 x 10 tiles at the board's
    /// origin, with their pipes and terrain, ready for Grid::load. A second board
    /// is a std::logic_error.
    std::shared_ptr<Grid> makeBoard();

    /// On top of the child's layer (counted), or on top of everything. A child
    /// already on this screen is taken off first.
    std::shared_ptr<platform::DisplayObject> addChild(std::shared_ptr<platform::DisplayObject> child) override;
    /// Takes the child off its layer's count, then removes it.
    std::shared_ptr<platform::DisplayObject> removeChild(platform::DisplayObject* child) override;
    using BasicState::removeChild;
    std::shared_ptr<platform::DisplayObject> removeChildAt(int index) override;

    /// Tears the level down: the registered sprites, the board, the level's flow
    /// controller and dump truck, then every other child.
    void destroy() override;

protected:
    void create() override;

private:
    std::shared_ptr<Grid> _grid;
};

} // namespace zozizav
