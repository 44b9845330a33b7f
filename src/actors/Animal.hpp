#pragma once
// An animal standing on a board tile: a cow, deer, bunny, sheep or fish. The
// board places it at its tile's centre and keeps it in its list of animals;
// on the play screen it grazes in its kind's idle clip (from a random frame,
// so that a herd does not move in step) and keeps track of the tile under it.
#include "definitions/AnimalDefinition.hpp"
#include "actors/Actor.hpp"

#include <memory>
#include <string>

namespace zozizav {

class Grid;
class Tile;

class Animal : public Actor {
public:
    Animal();

    /// The kind id; set by the creator before the animal joins the play screen.
    std::string type;
    /// Column and row of the tile it stood on at its last tracking (the
    /// creator sets them when it places the animal).
    int tileI = 0;
    int tileJ = 0;

    /// The tile under it at its last tracking; null off the board or once removed.
    [[nodiscard]] std::shared_ptr<Tile> getCurrentTile() const { return _current.lock(); }
    [[nodiscard]] bool isAlive() const { return _isAlive; }

    /// Its clip, then the tracking of its tile.
    void update() override;
    /// Leaves the play screen; the board's list still holds it.
    void destroy() override;

protected:
    /// Takes the play state's board and its kind's record, starts the idle clip and tracks its tile.
    void addedToStage(platform::Event& event) override;
    /// The tile under its position: column and row are kept; off the board nothing changes.
    void updateGridPosition();

    std::weak_ptr<Grid> _grid;
    std::weak_ptr<Tile> _current;
    std::shared_ptr<const AnimalDefinition> _animalConfig;
    bool _isAlive = true;
};

} // namespace zozizav
