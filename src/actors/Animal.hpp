#pragma once
// An animal standing on a board tile: a cow, deer, bunny, sheep or fish. The
// board places it at its tile's centre and keeps it in its list of animals;
// on the play screen it grazes in its kind's idle clip (from a random frame,
// so that a herd does not move in step) and keeps track of the tile under it.
//
// Noise on its tile makes it react by kind: a cow or sheep is agitated first
// and then flees to the quietest walkable neighbour (a cow that finds none, or
// is frightened a second time, dies), a bunny flees at once, a deer runs off
// the board, a fish dies. A pipe or poison on its tile kills it.
#include "definitions/AnimalDefinition.hpp"
#include "actors/Actor.hpp"

#include <memory>
#include <optional>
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
    [[nodiscard]] bool isRunningOffTile() const { return _isRunningOfftile; }
    [[nodiscard]] int timesScared() const { return _timesScared; }
    [[nodiscard]] const std::optional<platform::Point>& target() const { return _target; }

    /// After a pipe is laid on or beside its tile, once the board's noise is up to date.
    void reactToTileNoiseOnCurrentTile();
    /// Kills the animal; a second call does nothing.
    void die();

    /// Its clip and walk, then its reaction, its tile and its pose.
    void update() override;
    /// Leaves the play screen; the board's list still holds it.
    void destroy() override;

protected:
    /// Takes the play state's board and its kind's record, starts the idle clip and tracks its tile.
    void addedToStage(platform::Event& event) override;
    /// Gone at the end of its way off the board.
    void completePath() override;
    /// No pipe on the tile, and terrain its kind may flee onto.
    [[nodiscard]] bool isWalkable(const Tile& tile) const;
    /// The tile under its position: column and row are kept, and a pipe or poison
    /// there kills it; off the board nothing changes.
    void updateGridPosition();
    /// Flees from the tile as its kind does; false when it is already on its way.
    bool runOffTile(Tile& tile);

    std::weak_ptr<Grid> _grid;
    std::weak_ptr<Tile> _current;
    std::optional<platform::Point> _target;
    std::shared_ptr<const AnimalDefinition> _animalConfig;
    bool _isAlive = true;
    bool _isRunningOfftile = false;
    int _timesScared = 0;

private:
    // Which agitated clip plays; kept apart from the clip so that a clip missing from
    // the cache cannot leave the animal agitated for ever.
    enum class Agitation { None, First, Second };

    void playCentred(const std::string& clip);
    void faceTowards(double pointX);
    void moveTowardsTarget();
    void runToQuietestNeighbour(const Tile& tile);
    void runOffBoard(const Tile& tile);
    [[nodiscard]] bool atLastFrame() const { return frame() >= maxFrame(); }

    Agitation _agitation = Agitation::None;
};

} // namespace zozizav
