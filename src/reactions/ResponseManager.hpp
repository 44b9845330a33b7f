#pragma once
// The reaction director: it turns what happens on the board (a pipe built, an
// animal dead, a leak, people poisoned) into the farmer's threat, speech lines,
// sounds, fines and the responses that the level lists for each threat level.
// It keeps no state of its own but the level's board; once the level is
// decided (the end-of-round lock) every operation does nothing.
//
// One per level, enrolled in the level scope: instance() makes it on first
// use; the play state gives it the board when the level is set up.
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <set>
#include <string>

namespace zozizav {

class Actor;
class Animal;
class Grid;
class Tile;

class ResponseManager {
public:
    [[nodiscard]] static std::shared_ptr<ResponseManager> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<ResponseManager> instanceIfAny() { return _instance.ifAny(); }

    /// The level's board (not owned).
    std::weak_ptr<Grid> grid;

    /// A pipe finished building on the tile: the terrain and neighbour rules, then the chain.
    void pipeBuilt(Tile& tile);
    /// An animal died on the tile.
    void animalDied(Tile& tile, const Animal& animal);
    /// An offence on the tile (null: none in particular) raises the threat by one.
    void incrementFarmerThreat(Tile* tile);

    /// The responses fired for the threat as it stands, at the tile that raised it.
    void respondToThreatLevel(Tile* tile);
    void fine(Tile& tile);
    void injunction(Tile& tile);
    void spawnTreeHugger();
    void spawnSingleProtester();
    void spawnDoubleProtester();
    /// A crack bomber to a random piped tile (one at a time: else the two-protester group).
    void crackPipeOnRandomTile();
    void crackPipeOnTile(const std::shared_ptr<Tile>& tile);
    /// A failed bomber to a random piped tile, one at a time in the same way.
    void failBombOnRandomTile();
    /// A graffiti vandal to the tile, or when it has no pipe to its first piped side neighbour.
    void graffitiTile(Tile& tile);
    /// A pipeline bomber to the chain's last tile; every call sends another.
    void explodePipeline();

    /// Forgets the board; the next instance() is a fresh director.
    void destroy();

private:
    void raiseThreat(Tile* tile);
    void spawnProtesters(const std::string& kind);
    /// The children beside the tile run home (through the right halves of pairs too).
    void childrenCheck(Tile& from, std::set<const Tile*>& visited);
    /// The tile, or when its pipe is broken its first side neighbour with a sound pipe; null for none.
    [[nodiscard]] std::shared_ptr<Tile> soundPipeAtOrBeside(const std::shared_ptr<Tile>& tile) const;
    /// Puts the walker outside the board's edge nearest the target and sends it in to the target.
    void sendWalker(const std::shared_ptr<Actor>& walker, const Tile& target, const std::string& operation);

    static inline ScopedInstance<ResponseManager, Scope::Level> _instance;
};

} // namespace zozizav
